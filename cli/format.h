#pragma once

// Text forms of the command line's output: exact floats, and texts made
// safe for a terminal, a CSV file or a JSON document. Texts are UTF-8.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tarvoss::cli {

// A float32 given by its bits, exactly: the shortest decimal that reads back
// to the same value ("150.75", "0.1", "-0", "1e+10"). The values that are no
// number read "Infinity", "-Infinity" and "NaN(0x7FC00000)" with the NaN's
// bits, since two NaNs may differ.
std::string FloatText(std::uint32_t bits);

// JSON has no infinities or NaNs: those become strings of FloatText.
std::string JsonFloat(std::uint32_t bits);

// "0x" and eight upper-case hexadecimal digits.
std::string Hex32(std::uint32_t value);

// A JSON string literal, quotes included. Control characters (C0, DEL, C1)
// are written as \u00XX.
std::string JsonString(std::string_view utf8);

// A CSV field, quoted (quotes doubled) when it holds a comma, a quote or a
// line break.
std::string CsvField(std::string_view utf8);

// The text with its control characters (C0, DEL, C1) and the bytes that are
// not well-formed UTF-8 written as \xNN, so that no name in a file and no
// argument can send codes to a terminal.
std::string Printable(std::string_view utf8);

// Printable text between double quotes.
std::string Quoted(std::string_view utf8);

// A text the user gave, between single quotes, for a message: whole when
// short, else its first 40 characters, "..." and its length, so that a
// pasted page does not flood the terminal. Not yet Printable.
std::string Echo(std::string_view text);

// Columns aligned with spaces for reading; cells should be Printable.
class Table {
 public:
  enum class Align { Left, Right };

  explicit Table(std::vector<Align> columns);
  void AddRow(std::vector<std::string> cells);
  void Write(std::ostream& out) const;

 private:
  std::vector<Align> columns_;
  std::vector<std::vector<std::string>> rows_;
};

// The rendered items separated by ", ". Appended piece by piece: GCC 12
// gives a false -Wrestrict for "literal" + std::string at -O3.
template <class Items, class Render>
std::string Join(const Items& items, Render render) {
  std::string text;
  for (const auto& item : items) {
    if (!text.empty()) text += ", ";
    text += render(item);
  }
  return text;
}

}  // namespace tarvoss::cli
