#include "cli/tableinput.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "cli/outputsyntax.h"
#include "cli/tablecolumns.h"
#include "itemfile/jsonnumber.h"
#include "itemfile/textcodepage.h"
#include "itemfile/textplace.h"
#include "itemfile/textsafety.h"
#include "itemfile/valueinput.h"

namespace tarvoss::cli {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark) text.remove_prefix(3);
  return text;
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && EqualIgnoringCase(text.substr(text.size() - end.size()), end);
}

std::string LinePlace(int line) { return "line " + std::to_string(line); }

// "line 3, column 7" of the byte at `pos`, as TextPlaces counts them.
std::string PlaceOfByte(std::string_view text, std::size_t pos) {
  const TextPlace place = PlaceIn(text, pos);
  return LinePlace(place.line) + ", column " + std::to_string(place.column);
}

// How much of a text is UTF-8: its first byte that is not, if one is, and
// whether a character beyond ASCII is (a stray byte among such characters
// is no table in a single-byte code page, but one whose encodings are mixed).
struct Utf8Scan {
  std::optional<std::size_t> firstInvalid;
  bool beyondAscii = false;
};

Utf8Scan ScanUtf8(std::string_view text) {
  Utf8Scan scan;
  for (std::size_t pos = 0; pos < text.size() && !(scan.firstInvalid && scan.beyondAscii);) {
    const std::size_t length = os::Utf8SequenceLength(text, pos);
    if (length == 0 && !scan.firstInvalid) scan.firstInvalid = pos;
    scan.beyondAscii = scan.beyondAscii || length > 1;
    pos += std::max<std::size_t>(length, 1);
  }
  return scan;
}

// A column name of a header: known, and not given before (in any case).
std::optional<std::string> ColumnProblem(std::string_view name,
                                         const std::vector<std::string>& before) {
  if (!ColumnNamed(name)) {
    const std::string known =
        Join(TableColumnsWithFigures(), [](const Column& each) { return each.name; });
    std::string cause;
    if (name.find_first_of(",;\t") != std::string_view::npos) {
      cause =
          "; a separator in the name: save the table with ',', ';' or tab between cells, "
          "the same one throughout";
    }
    return "unknown column " + Echo(name) + " (known: " + known + ")" + cause;
  }
  const bool repeated = std::any_of(before.begin(), before.end(), [&](const std::string& other) {
    return EqualIgnoringCase(other, name);
  });
  if (repeated) return "column " + Echo(name) + " given twice";
  return std::nullopt;
}

constexpr std::size_t LongestCell = std::size_t{64} << 10;

constexpr std::array<char, 3> Separators = {',', ';', '\t'};

// CSV as list writes it, and as spreadsheets save it: cells separated by
// one separator, a cell that holds it, a quote or a line break in double
// quotes with its quotes doubled, rows ended by "\n", "\r\n" or "\r" alone
// (spreadsheets on the Mac).
class CsvReader {
 public:
  // A text in the code page in force is read as it is, its cells decoded one
  // by one: its separators, quotes and line ends are the ASCII bytes, and the
  // table is never held decoded whole beside its bytes.
  CsvReader(std::string_view text, char separator, bool inCodePage)
      : text_(text), separator_(separator), inCodePage_(inCodePage) {
    // Where lines end with "\r" alone, so do the lines within quoted cells.
    const auto lineEnd = text.find_first_of("\r\n");
    crLines_ = lineEnd != std::string_view::npos && text.substr(lineEnd, 2) != "\r\n" &&
               text[lineEnd] == '\r';
  }

  // The header's names, and why they are no header if they are not. Empty
  // cells at its end are dropped; reading stops at the first bad name, so
  // that a huge header costs no more than its first bad cell.
  // `known` counts the known names read, those after pandas' index
  // column too, so that the separator that splits them is told.
  struct Header {
    std::vector<std::string> names;
    std::optional<std::string> problem;
    std::size_t known = 0;
  };
  Header ReadHeader() {
    Header header;
    std::size_t emptyCells = 0;
    bool afterIndex = false;
    const auto failure = EachCell([&](std::string& cell) {
      if (afterIndex) {
        const bool named = ColumnNamed(cell).has_value();
        header.known += named ? 1 : 0;
        return named;
      }
      if (cell.empty()) {
        ++emptyCells;
        return true;
      }
      if (emptyCells > 0) {
        const std::size_t column = header.names.size() + 1;
        header.problem =
            "column " + std::to_string(column) + " has no name, but a column after it has";
        // pandas writes its row numbers first, under an empty name.
        if (column == 1) {
          *header.problem += " (pandas' index: write the table with index=False)";
          afterIndex = emptyCells == 1 && ColumnNamed(cell).has_value();
          header.known += afterIndex ? 1 : 0;
          return afterIndex;
        }
        return false;
      }
      header.problem = ColumnProblem(cell, header.names);
      if (header.problem) return false;
      header.names.push_back(std::move(cell));
      ++header.known;
      return true;
    });
    if (failure) {
      header.problem = *failure;
    } else if (header.problem) {
      header.problem = LinePlace(headerLine_) + ": " + *header.problem;
    }
    return header;
  }

  Result<TableShape, std::string> Rows(const std::vector<std::string>& header,
                                       const RowHandler& handle) {
    // One row, filled again for each line: a table of blank lines costs no
    // allocation per line.
    TableRow row{{}, LinePlace(headerLine_), header, {}, separator_};
    while (pos_ < text_.size()) {
      const int line = line_;
      row.values.clear();
      std::size_t cells = 0;
      bool empty = true;
      std::optional<std::string> problem;
      const auto failure = EachCell([&](std::string& cell) {
        ++cells;
        empty = empty && cell.empty();
        if (cells <= header.size()) {
          row.values.emplace_back(std::move(cell));
        } else if (!cell.empty()) {
          problem = LinePlace(line) + ": cell " + std::to_string(cells) + ", " + Echo(cell) +
                    ", is beyond the " + std::to_string(header.size()) +
                    " columns of the header (" + LinePlace(headerLine_) + ")";
          return false;
        }
        return true;
      });
      if (failure) return *failure;
      if (problem) return *problem;
      if (empty) continue;  // a blank line, or a row of bare separators
      if (cells < header.size()) return TooFewCells(line, cells, header.size(), row.values);
      row.place = LinePlace(line);
      if (auto refused = handle(row)) return *refused;
    }
    return TableShape{separator_};
  }

  std::string HeaderPlace() const { return LinePlace(headerLine_); }

  // Excel's first line "sep=;" names the separator and is no header (a
  // spreadsheet that read it as a row may add separators after it): the
  // separator it names, or why it names none; nullopt without such a line.
  std::optional<Result<char, std::string>> SeparatorLine() {
    constexpr std::string_view Start = "sep=";
    if (!EqualIgnoringCase(text_.substr(0, Start.size()), Start)) return std::nullopt;
    const std::size_t end = std::min(text_.find_first_of("\r\n"), text_.size());
    const std::string_view named = text_.substr(Start.size(), end - Start.size());
    const bool known = !named.empty() && std::find(Separators.begin(), Separators.end(),
                                                   named[0]) != Separators.end();
    if (!known || named.find_first_not_of(named[0]) != std::string_view::npos) {
      return Result<char, std::string>(LinePlace(line_) + ": " + Echo(text_.substr(0, end)) +
                                       " names no separator this tool reads (',', ';' or a tab)");
    }
    pos_ = end;
    EndLine();
    return Result<char, std::string>(named[0]);
  }

  // Moves to the first line that is not blank, where the header is.
  void SkipBlankLines() {
    while (pos_ < text_.size() && (At("\n") || At("\r"))) EndLine();
    headerLine_ = line_;
  }

 private:
  bool At(std::string_view what) const { return text_.substr(pos_, what.size()) == what; }

  bool AtRowEnd() const { return pos_ == text_.size() || At("\n") || At("\r"); }

  // Past the line end at pos_, if one is there.
  void EndLine() {
    pos_ += At("\r\n") ? 2u : At("\n") || At("\r") ? 1u : 0u;
    ++line_;
  }

  // A row that ends early: most likely its cells are separated by another
  // separator than the header's.
  std::string TooFewCells(int line, std::size_t cells, std::size_t columns,
                          const std::vector<std::optional<std::string>>& values) const {
    std::string message = LinePlace(line) + ": " + Counted(cells, "cell", "cells") +
                          ", but the header (" + LinePlace(headerLine_) + ") has " +
                          std::to_string(columns) + ", separated by " + SeparatorName(separator_);
    for (const char other : Separators) {
      const bool found =
          other != separator_ && std::any_of(values.begin(), values.end(), [&](const auto& value) {
            return value && value->find(other) != std::string::npos;
          });
      if (found) {
        return message + ", and this row by " + SeparatorName(other) +
               ": save the table with one separator throughout";
      }
    }
    return message;
  }

  bool AtSeparator() const { return pos_ < text_.size() && text_[pos_] == separator_; }

  // The blanks around a cell: spaces, and tabs where they do not separate cells.
  std::string_view Blanks() const { return separator_ == '\t' ? " " : " \t"; }

  // Reads one row, giving each cell to `take`, which returns false to stop.
  template <class Take>
  std::optional<std::string> EachCell(Take take) {
    const int first = line_;
    std::string cell;
    std::size_t cells = 0;
    bool tooLong = false;
    // A cell is held only up to a length no value comes near, so that a
    // table of one huge cell is not held twice.
    const auto append = [&](std::string_view run) {
      tooLong = tooLong || cell.size() + run.size() > LongestCell;
      if (!tooLong) cell += run;
    };
    while (true) {
      cell.clear();
      ++cells;
      // Blanks before a cell are not part of it, nor of a quoted cell after
      // them (", \"x.4ds\"", as people type it).
      pos_ = std::min(text_.find_first_not_of(Blanks(), pos_), text_.size());
      if (At("\"")) {
        ++pos_;
        while (true) {
          if (pos_ == text_.size()) {
            return LinePlace(first) + ": a quoted cell is not closed";
          }
          // Up to the next quote at once: a long cell is no slower than its bytes.
          const std::size_t quote = std::min(text_.find('"', pos_), text_.size());
          const std::string_view run = text_.substr(pos_, quote - pos_);
          line_ += static_cast<int>(std::count(run.begin(), run.end(), crLines_ ? '\r' : '\n'));
          append(run);
          pos_ = quote;
          if (pos_ == text_.size()) continue;
          ++pos_;
          if (!At("\"")) break;
          append("\"");
          ++pos_;
        }
        if (!AtRowEnd() && !AtSeparator()) {
          // Other programs read blanks there into the cell: which is meant is unclear.
          pos_ = std::min(text_.find_first_not_of(Blanks(), pos_), text_.size());
          if (AtRowEnd() || AtSeparator()) {
            return LinePlace(line_) +
                   ": blanks after the closing quote of a cell: remove them, or put them inside "
                   "the quotes";
          }
          return LinePlace(line_) + ": text after the closing quote of a cell";
        }
      } else {
        // Blanks after an unquoted cell are not part of it either.
        const char ends[] = {separator_, '\n', '\r', '\0'};
        const std::size_t end = std::min(text_.find_first_of(ends, pos_), text_.size());
        const std::string_view run = text_.substr(pos_, end - pos_);
        append(run.substr(0, run.find_last_not_of(Blanks()) + 1));
        pos_ = end;
      }
      if (inCodePage_ && !tooLong) {
        cell = TextCodePage().Decode(cell);
        tooLong = cell.size() > LongestCell;
      }
      if (tooLong) {
        return LinePlace(first) + ", cell " + std::to_string(cells) +
               ": longer than 64 KiB, which no value of a weapon record is";
      }
      if (!take(cell)) return std::nullopt;
      if (AtSeparator()) {
        ++pos_;
        continue;
      }
      EndLine();
      return std::nullopt;
    }
  }

  std::string_view text_;
  char separator_;
  bool inCodePage_;
  bool crLines_ = false;
  std::size_t pos_ = 0;
  int line_ = 1;
  int headerLine_ = 1;
};

// The separator that splits the header into known names; else the one that
// finds most of them before a bad one, so that its message names that one.
char SeparatorOf(std::string_view text, bool inCodePage) {
  char best = ',';
  std::size_t bestKnown = 0;
  for (const char separator : Separators) {
    CsvReader reader(text, separator, inCodePage);
    reader.SkipBlankLines();
    const auto header = reader.ReadHeader();
    if (!header.problem) return separator;
    if (header.known > bestKnown) {
      best = separator;
      bestKnown = header.known;
    }
  }
  return best;
}

Result<TableShape, std::string> ReadCsv(std::string_view text, bool inCodePage,
                                        const RowHandler& handle) {
  CsvReader probe(text, ',', inCodePage);
  const auto declared = probe.SeparatorLine();
  if (declared && !*declared) return declared->error();
  const char separator = declared ? declared->value() : SeparatorOf(text, inCodePage);
  CsvReader reader(text, separator, inCodePage);
  if (declared) reader.SeparatorLine();
  reader.SkipBlankLines();
  auto header = reader.ReadHeader();
  if (header.problem) return *header.problem;
  if (header.names.empty()) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
      return std::string("the table is empty: not even a header row");
    }
    return reader.HeaderPlace() + ": the header row names no columns, its cells are empty";
  }
  return reader.Rows(header.names, handle);
}

using Json = nlohmann::json;

// Hands each object of the array (or the stream of objects) on as a row
// when it ends, each value as the text it was written with: a float's own
// digits, so that nothing is rounded through a double on the way to a
// 32-bit float.
class JsonRows : public nlohmann::json_sax<Json> {
 public:
  explicit JsonRows(const RowHandler& handle) : handle_(handle) {}

  std::string failure;  // set when the JSON is no table, or a row is refused

  bool null() override { return Value(std::nullopt); }
  bool boolean(bool value) override {
    return Fail(KeyPlace() + ": " + (value ? "true" : "false") + " is neither a number nor a text");
  }
  bool number_integer(number_integer_t value) override { return Value(JsonIntegerText(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Value(std::to_string(value)); }
  bool number_float(number_float_t, const string_t& text) override {
    return Value(JsonNumberText(text));
  }
  bool string(string_t& text) override { return Value(std::move(text)); }
  bool binary(binary_t&) override { return Fail("binary data is no table"); }

  bool start_object(std::size_t) override {
    if (depth_ == 0 || (depth_ == 1 && inArray_)) {
      ++depth_;
      ++objects_;
      const std::string place = "object " + std::to_string(objects_);
      row_ = {place, place, {}, {}, '\0'};
      return true;
    }
    return Fail(KeyPlace() + ": an object is neither a number nor a text");
  }
  bool key(string_t& name) override {
    if (auto problem = ColumnProblem(name, row_.columns)) return Fail(row_.place + ": " + *problem);
    row_.columns.push_back(std::move(name));
    return true;
  }
  bool end_object() override {
    --depth_;
    if (auto refused = handle_(row_)) return Fail(std::move(*refused));
    return true;
  }
  bool start_array(std::size_t) override {
    if (depth_ == 0 && objects_ == 0) {
      inArray_ = true;
      ++depth_;
      return true;
    }
    if (depth_ <= 1) return Fail("item " + std::to_string(objects_ + 1) + ": not an object");
    return Fail(KeyPlace() + ": an array is neither a number nor a text");
  }
  bool end_array() override {
    --depth_;
    return true;
  }
  bool parse_error(std::size_t position, const std::string& token,
                   const nlohmann::detail::exception& error) override {
    errorPosition = position;
    // The parser stops at a number beyond a double, though it is valid JSON.
    constexpr int NumberOverflow = 406;
    if (error.id == NumberOverflow) {
      failure = KeyPlace() + ": " + Echo(token) +
                " is valid JSON, but outside the range of a 32-bit float (-3.4028235e+38 to "
                "3.4028235e+38)";
    }
    return false;
  }

  std::optional<std::size_t> errorPosition;  // bytes read when the text stopped being JSON
  bool InArray() const { return inArray_; }

 private:
  bool Fail(std::string message) {
    failure = std::move(message);
    return false;
  }

  std::string KeyPlace() const {
    if (depth_ < (inArray_ ? 2 : 1)) return "the table";
    return row_.place + ", " + Echo(row_.columns.empty() ? "" : row_.columns.back());
  }

  bool Value(std::optional<std::string> value) {
    if (depth_ == (inArray_ ? 2 : 1)) {
      row_.values.push_back(std::move(value));
      return true;
    }
    if (depth_ == 1 && inArray_) {
      return Fail("item " + std::to_string(objects_ + 1) + ": not an object");
    }
    return Fail("the table is neither an array of objects nor an object");
  }

  const RowHandler& handle_;
  TableRow row_;
  int depth_ = 0;
  bool inArray_ = false;
  int objects_ = 0;
};

// Where the JSON value that starts at `start` ends, by its brackets and
// strings (the text's end when it does not), and where its first string
// or number longer than any value starts (less one: a string's quote), if
// one does.
struct ValueSpan {
  std::size_t end;
  std::optional<std::size_t> longText;
};

ValueSpan ValueEnd(std::string_view text, std::size_t start) {
  int depth = 0;
  std::optional<std::size_t> stringStart;
  std::size_t runStart = std::string_view::npos;  // of a number being read
  std::optional<std::size_t> longText;
  for (std::size_t pos = start; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (stringStart) {
      if (c == '\\') {
        ++pos;
      } else if (c == '"') {
        if (!longText && pos - *stringStart - 1 > LongestCell) longText = stringStart;
        stringStart.reset();
      }
    } else if (std::string_view("{}[],:\" \t\r\n").find(c) == std::string_view::npos) {
      // A number (or a bare word): as long a run is as costly to parse.
      if (runStart == std::string_view::npos) runStart = pos;
      if (!longText && pos - runStart + 1 > LongestCell) longText = runStart - 1;
      continue;
    } else if (c == '"') {
      stringStart = pos;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if ((c == '}' || c == ']') && --depth == 0) {
      return {pos + 1, longText};
    }
    runStart = std::string_view::npos;
  }
  return {text.size(), longText};
}

constexpr std::string_view JsonBlanks = " \t\r\n";

// An array of objects, one object, or objects one after another (JSON
// Lines, or what jq '.[]' writes), each parsed in turn.
Result<TableShape, std::string> ReadJson(std::string_view text, const RowHandler& handle) {
  JsonRows rows(handle);
  std::size_t start = text.find_first_not_of(JsonBlanks);
  if (start == std::string_view::npos) start = text.size();
  do {
    const auto [end, longText] = ValueEnd(text, start);
    // A text longer than any value is refused before the parser holds it,
    // after the rows before it are read.
    const std::string_view value = text.substr(start, longText.value_or(end) - start);
    if (!Json::sax_parse(value.begin(), value.end(), &rows)) {
      if (!rows.failure.empty()) return rows.failure;
      if (longText) {
        return PlaceOfByte(text, *longText + 1) +
               ": a text or number longer than 64 KiB, which no value of a weapon record is";
      }
      const std::size_t read = start + std::min(rows.errorPosition.value_or(0), value.size());
      return "not valid JSON at " + PlaceOfByte(text, read > 0 ? read - 1 : 0);
    }
    start = std::min(text.find_first_not_of(JsonBlanks, end), text.size());
    if (start < text.size() && rows.InArray()) {
      return std::string("text after the table's array");
    }
  } while (start < text.size());
  return TableShape{','};
}

}  // namespace

std::string SeparatorName(char separator) {
  return separator == '\t' ? std::string("tab") : "'" + std::string(1, separator) + "'";
}

TableFormat FormatOfTable(std::string_view name, std::string_view text) {
  if (EndsWithIgnoringCase(name, ".csv")) return TableFormat::Csv;
  if (EndsWithIgnoringCase(name, ".json") || EndsWithIgnoringCase(name, ".jsonl")) {
    return TableFormat::Json;
  }
  text = WithoutByteOrderMark(text);
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first != std::string_view::npos && (text[first] == '[' || text[first] == '{')) {
    return TableFormat::Json;
  }
  return TableFormat::Csv;
}

Result<DecodedTable, std::string> DecodeTable(std::string_view name, std::string bytes) {
  const std::string_view view = bytes;
  if (const auto utf16 = Utf16FormOf(view)) {
    DecodedTable decoded{{}, TableFormat::Csv, std::string(Utf16Name(*utf16))};
    if (auto problem = DecodeUtf16(view, *utf16, decoded.text)) return *problem;
    decoded.format = FormatOfTable(name, decoded.text);
    return decoded;
  }
  const TableFormat format = FormatOfTable(name, view);
  const Utf8Scan scan = ScanUtf8(view);
  if (format == TableFormat::Json || !scan.firstInvalid) {
    if (view.starts_with(ByteOrderMark)) bytes.erase(0, ByteOrderMark.size());
    return DecodedTable{std::move(bytes), format, "UTF-8"};
  }
  if (scan.beyondAscii) {
    // Read in a single-byte code page, every UTF-8 character of it would change.
    const std::size_t at = *scan.firstInvalid;
    return "mixed encodings: the byte " + Printable(view.substr(at, 1)) + " at " +
           PlaceOfByte(view, at) +
           " is not UTF-8, but other text of the table is: save the whole table as UTF-8";
  }
  // Decoded cell by cell as it is read (ReadTable).
  return DecodedTable{std::move(bytes), format, TextCodePage().Name(), true};
}

Result<TableShape, std::string> ReadTable(const DecodedTable& table, const RowHandler& row) {
  const std::string_view text = WithoutByteOrderMark(table.text);
  if (table.format == TableFormat::Json) return ReadJson(text, row);
  return ReadCsv(text, table.inCodePage, row);
}

}  // namespace tarvoss::cli
