#include "tableinput.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "textsafety.h"
#include "valueinput.h"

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

// CSV as list writes it, and as spreadsheets save it: cells separated by
// commas, a cell that holds a comma, a quote or a line break in double
// quotes with its quotes doubled, rows ended by "\n" or "\r\n".
class CsvReader {
 public:
  explicit CsvReader(std::string_view text) : text_(text) {}

  Result<std::vector<TableRow>, std::string> Rows() {
    std::vector<std::pair<int, std::vector<std::string>>> rows;
    while (pos_ < text_.size()) {
      const int first = line_;
      auto cells = Row();
      if (!cells) return cells.error();
      // Blank lines (a last line break, say) hold no row.
      if (cells.value().size() == 1 && cells.value().front().empty()) continue;
      rows.emplace_back(first, std::move(cells).value());
    }
    if (rows.empty()) return std::string("the table is empty: not even a header row");

    const auto& [headerLine, header] = rows.front();
    std::vector<TableRow> table;
    for (std::size_t r = 1; r < rows.size(); ++r) {
      auto& [line, cells] = rows[r];
      if (cells.size() != header.size()) {
        return LinePlace(line) + ": " + std::to_string(cells.size()) + " cells, but the header (" +
               LinePlace(headerLine) + ") has " + std::to_string(header.size());
      }
      TableRow row{LinePlace(line), LinePlace(headerLine), header, {}};
      for (std::string& cell : cells) row.values.emplace_back(std::move(cell));
      table.push_back(std::move(row));
    }
    return table;
  }

 private:
  bool At(std::string_view what) const { return text_.substr(pos_, what.size()) == what; }

  bool AtRowEnd() const { return pos_ == text_.size() || At("\n") || At("\r\n"); }

  Result<std::vector<std::string>, std::string> Row() {
    const int first = line_;
    std::vector<std::string> cells;
    while (true) {
      std::string cell;
      if (At("\"")) {
        ++pos_;
        while (true) {
          if (pos_ == text_.size()) {
            return LinePlace(first) + ": a quoted cell is not closed";
          }
          const char c = text_[pos_++];
          if (c == '"') {
            if (!At("\"")) break;
            ++pos_;
          }
          if (c == '\n') ++line_;
          cell += c;
        }
        if (!AtRowEnd() && !At(",")) {
          return LinePlace(line_) + ": text after the closing quote of a cell";
        }
      } else {
        while (!AtRowEnd() && !At(",")) cell += text_[pos_++];
      }
      cells.push_back(std::move(cell));
      if (At(",")) {
        ++pos_;
        continue;
      }
      pos_ += At("\r\n") ? 2u : At("\n") ? 1u : 0u;
      ++line_;
      return cells;
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

using Json = nlohmann::json;

// Collects the objects of the array (or the one object) as rows, each value
// as the text it was written with: a float's own digits, so that nothing is
// rounded through a double on the way to a 32-bit float.
class JsonRows : public nlohmann::json_sax<Json> {
 public:
  std::vector<TableRow> rows;
  std::string failure;  // set when the JSON is no table

  bool null() override { return Value(std::nullopt); }
  bool boolean(bool value) override {
    return Fail(KeyPlace() + ": " + (value ? "true" : "false") + " is neither a number nor a text");
  }
  // The parser gives negative integers here and others as unsigned, so a
  // zero here was written "-0": a float's sign that must survive.
  bool number_integer(number_integer_t value) override {
    return Value(value == 0 ? std::string("-0") : std::to_string(value));
  }
  bool number_unsigned(number_unsigned_t value) override { return Value(std::to_string(value)); }
  bool number_float(number_float_t, const string_t& text) override { return Value(text); }
  bool string(string_t& text) override { return Value(std::move(text)); }
  bool binary(binary_t&) override { return Fail("binary data is no table"); }

  bool start_object(std::size_t) override {
    if (depth_ == 0 || (depth_ == 1 && inArray_)) {
      ++depth_;
      ++objects_;
      const std::string place = "object " + std::to_string(objects_);
      rows.push_back({place, place, {}, {}});
      return true;
    }
    return Fail(KeyPlace() + ": an object is neither a number nor a text");
  }
  bool key(string_t& name) override {
    rows.back().columns.push_back(std::move(name));
    return true;
  }
  bool end_object() override {
    --depth_;
    return true;
  }
  bool start_array(std::size_t) override {
    if (depth_ == 0) {
      inArray_ = true;
      ++depth_;
      return true;
    }
    if (depth_ == 1) return Fail("item " + std::to_string(objects_ + 1) + ": not an object");
    return Fail(KeyPlace() + ": an array is neither a number nor a text");
  }
  bool end_array() override {
    --depth_;
    return true;
  }
  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception&) override {
    errorPosition = position;
    return false;
  }

  std::optional<std::size_t> errorPosition;  // bytes read when the text stopped being JSON

 private:
  bool Fail(std::string message) {
    failure = std::move(message);
    return false;
  }

  std::string KeyPlace() const {
    if (rows.empty() || depth_ < (inArray_ ? 2 : 1)) return "the table";
    const TableRow& row = rows.back();
    return row.place + ", " + Echo(row.columns.empty() ? "" : row.columns.back());
  }

  bool Value(std::optional<std::string> value) {
    if (depth_ == (inArray_ ? 2 : 1) && !rows.empty()) {
      rows.back().values.push_back(std::move(value));
      return true;
    }
    if (depth_ == 1 && inArray_) {
      return Fail("item " + std::to_string(objects_ + 1) + ": not an object");
    }
    return Fail("the table is neither an array of objects nor an object");
  }

  int depth_ = 0;
  bool inArray_ = false;
  int objects_ = 0;
};

Result<std::vector<TableRow>, std::string> ReadJson(std::string_view text) {
  JsonRows rows;
  const bool parsed = Json::sax_parse(text.begin(), text.end(), &rows);
  if (!parsed) {
    if (!rows.failure.empty()) return rows.failure;
    // The line and column of the last byte read, as an editor counts them.
    const std::size_t read = std::min(rows.errorPosition.value_or(0), text.size());
    const std::string_view before = text.substr(0, read > 0 ? read - 1 : 0);
    const auto lineStart = before.rfind('\n');
    const auto line = std::count(before.begin(), before.end(), '\n') + 1;
    const auto column =
        before.size() - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return "not valid JSON at line " + std::to_string(line) + ", column " + std::to_string(column);
  }
  return std::move(rows.rows);
}

}  // namespace

TableFormat FormatOfTable(std::string_view name, std::string_view text) {
  if (EndsWithIgnoringCase(name, ".csv")) return TableFormat::Csv;
  if (EndsWithIgnoringCase(name, ".json")) return TableFormat::Json;
  text = WithoutByteOrderMark(text);
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first != std::string_view::npos && (text[first] == '[' || text[first] == '{')) {
    return TableFormat::Json;
  }
  return TableFormat::Csv;
}

Result<std::vector<TableRow>, std::string> ReadTable(TableFormat format, std::string_view text) {
  text = WithoutByteOrderMark(text);
  if (format == TableFormat::Json) return ReadJson(text);
  return CsvReader(text).Rows();
}

}  // namespace tarvoss::cli
