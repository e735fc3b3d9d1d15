#pragma once

// The weapon table as CSV: the columns the tool's list writes and its apply
// reads back, and the one writer of that CSV, which the tool's list and the
// window's copy share, so that whatever either gives apply takes. The figure
// columns (list --figures) are computed from the values; apply reads past them.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "itemfile/figures.h"
#include "itemfile/layout.h"
#include "itemfile/weaponrecord.h"

namespace tarvoss {

enum class ColumnKind { Index, Name, Value, Caption, Figure };

struct Column {
  std::string name;
  ColumnKind kind;
  Field field = Field::Object;              // for Value and Caption
  Figure figure = Figure::RoundsPerMinute;  // for Figure
};

// The caption column of a coded field: "SoundTypeCaption".
std::string CaptionColumnName(Field field);

// Index, Name, then the ten fields in the window's order; a coded field is
// followed by its caption column.
const std::vector<Column>& TableColumns();

// TableColumns(), then a column for each figure, by its name.
const std::vector<Column>& TableColumnsWithFigures();

// A record's value in a column, as CSV gives it (UTF-8): the index and
// numbers as digits, floats exactly, Object and Name as texts, a code as its
// number and, in its caption column, as its caption. A code its table lacks
// has no caption: an empty cell that is not a text. A figure as its text
// writes it; no figure is an empty cell.
struct CellText {
  std::string text;
  bool isText = false;  // a name, an object or a caption: always quoted
};
CellText CellOf(const Column& column, int index, const WeaponRecord& record);

// A CSV field, quoted (quotes doubled) when it holds a comma, a quote or a
// line break.
std::string CsvField(std::string_view utf8);

// A CSV field that holds a text, always quoted (quotes doubled): a
// spreadsheet told to keep quoted fields as text then keeps "0012", "3/4" or
// "1E5" as written instead of reading a number or a date into it.
std::string CsvText(std::string_view utf8);

// What a writer does to each text before it is quoted: nothing, or making
// it safe for a terminal.
using TextFilter = std::string (*)(std::string_view utf8);

// The header line, then a line for each of `indexes` (positions in
// `records`), in that order, of `columns`; every line ends with "\n".
std::string WeaponCsv(const std::vector<WeaponRecord>& records, std::span<const int> indexes,
                      TextFilter filter = nullptr,
                      std::span<const Column> columns = TableColumns());

}  // namespace tarvoss
