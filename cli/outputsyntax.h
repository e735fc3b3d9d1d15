#pragma once

// The syntax of the command line's data output: JSON strings, CSV fields and
// lists. Texts are UTF-8.

#include <string>
#include <string_view>

#include "fieldtexts.h"

namespace tarvoss::cli {

// A JSON string literal, quotes included. Control characters (C0, DEL, C1)
// are written as \u00XX.
std::string JsonString(std::string_view utf8);

// A field's JSON value as written: a number as it is, a text as a JSON
// string.
std::string JsonLiteral(const JsonValue& value);

// A CSV field, quoted (quotes doubled) when it holds a comma, a quote or a
// line break.
std::string CsvField(std::string_view utf8);

// A CSV field that holds a text, always quoted (quotes doubled): a
// spreadsheet told to keep quoted fields as text then keeps "0012", "3/4" or
// "1E5" as written instead of reading a number or a date into it.
std::string CsvText(std::string_view utf8);

// The rendered items separated by ", ".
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
