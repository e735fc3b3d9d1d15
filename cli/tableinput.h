#pragma once

// Reads back the tables that list writes, and the ones spreadsheets save
// from them: CSV (a header row, then a row per record) and JSON (an array of
// objects, one object, or a stream of objects as JSON Lines). Only the shape
// is read here, and the column names checked; what the columns mean is for
// the command that applies them.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "os/result.h"

namespace tarvoss::cli {

struct TableRow {
  std::string place;                 // where the row is, for messages: "line 5", "object 3"
  std::string columnsPlace;          // where its column names are: "line 1" in CSV
  std::vector<std::string> columns;  // known column names, none twice
  // A JSON null has no text; every CSV cell has one, maybe empty.
  std::vector<std::optional<std::string>> values;
  char separator = ',';  // its table's ('\0' in JSON): where it is ',', a ',' is no decimal mark
};

enum class TableFormat { Csv, Json };

// The format a table's name says (.csv, .json, any case), else the one its
// text shows: JSON when its first non-blank character is '[' or '{'.
TableFormat FormatOfTable(std::string_view name, std::string_view text);

// A table's text, its format (as FormatOfTable tells it) and the encoding
// its bytes were in: UTF-8 (a byte order mark skipped), UTF-16 LE or BE
// after their byte order mark or, without one, told by a zero byte in its
// first character (the text is then UTF-8), or else, for CSV, the code page
// in force when the bytes are not well-formed UTF-8, as Excel and Calc save
// "CSV" in the system's code page: that text stays in its bytes, and
// ReadTable decodes each cell. Bytes that are UTF-8 beyond ASCII in places and not UTF-8 in
// others are refused as mixed encodings. JSON is UTF-8 by definition; its
// parser refuses other bytes.
struct DecodedTable {
  std::string text;
  TableFormat format = TableFormat::Csv;
  std::string encoding;     // "UTF-8", "UTF-16LE", "UTF-16BE", or the code page's: "Windows-1250"
  bool inCodePage = false;  // the text is still in the bytes of that code page
};
Result<DecodedTable, std::string> DecodeTable(std::string_view name, std::string bytes);

// How a CSV table separates its cells: ',' as list writes it, ';' as
// spreadsheets in most European languages save it, or a tab (Excel's
// "Unicode Text"). The one a first line "sep=;" names, else the one that
// splits the header row into known column names; ',' for JSON.
struct TableShape {
  char separator = ',';
};

// A separator as messages name it: "','", "';'" or "tab".
std::string SeparatorName(char separator);

// Hands each row of a (decoded) table to `row` as it is read, so that memory
// stays that of one row (which `row` may take apart); stops at the first failure, the reader's or
// the one `row` returns. A failure says where the text is not a table, without the table's name.
// Rows whose cells are all empty (a spreadsheet's blank rows) are skipped, and so are empty header
// cells at the end of the header with the cells under them.
using RowHandler = std::function<std::optional<std::string>(TableRow&)>;
Result<TableShape, std::string> ReadTable(const DecodedTable& table, const RowHandler& row);

}  // namespace tarvoss::cli
