#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvoss {

// A JSON number's text as it was written, from the token nlohmann/json's
// parser hands a reader (number_float's text). The parser puts the C
// library's decimal mark where the JSON has its ".", so that a Czech or a
// German locale turns 150.75 into "150,75": every character of a number
// token but the digits, the signs and the exponent's letter is that mark,
// and is "." again here, whatever the locale.
inline std::string JsonNumberText(std::string_view token) {
  std::string text(token);
  for (char& c : text) {
    const bool kept = (c >= '0' && c <= '9') || c == '-' || c == '+' || c == 'e' || c == 'E';
    if (!kept) c = '.';
  }
  return text;
}

// A JSON integer's text from what the parser hands number_integer: it
// gives negative integers there and the others to number_unsigned, so a
// zero there was written "-0", a float's sign that must survive.
inline std::string JsonIntegerText(std::int64_t value) {
  return value == 0 ? std::string("-0") : std::to_string(value);
}

}  // namespace tarvoss
