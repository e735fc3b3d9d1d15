#pragma once

// The syntax of the command line's data output: JSON strings, CSV fields and
// lists. Texts are UTF-8.

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvoss::cli {

// A JSON string literal, quotes included. Control characters (C0, DEL, C1)
// are written as \u00XX.
std::string JsonString(std::string_view utf8);

// JSON has no infinities or NaNs: those become strings of FloatText.
std::string JsonFloat(std::uint32_t bits);

// A CSV field, quoted (quotes doubled) when it holds a comma, a quote or a
// line break.
std::string CsvField(std::string_view utf8);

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
