#pragma once

// Reads back the tables that list writes: CSV (a header row, then a row per
// record) and JSON (an array of objects, or one object). Only the shape is
// read here; what the columns mean is for the command that applies them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "result.h"

namespace tarvoss::cli {

struct TableRow {
  std::string place;         // where the row is, for messages: "line 5", "object 3"
  std::string columnsPlace;  // where its column names are: "line 1" in CSV
  std::vector<std::string> columns;
  // A JSON null has no text; every CSV cell has one, maybe empty.
  std::vector<std::optional<std::string>> values;
};

enum class TableFormat { Csv, Json };

// The format a table's name says (.csv, .json, any case), else the one its
// text shows: JSON when its first non-blank character is '[' or '{'.
TableFormat FormatOfTable(std::string_view name, std::string_view text);

// The rows of a table in either format; a failure says where the text is
// not a table, without the table's name. A UTF-8 byte order mark at the
// start is skipped, as spreadsheets write one.
Result<std::vector<TableRow>, std::string> ReadTable(TableFormat format, std::string_view text);

}  // namespace tarvoss::cli
