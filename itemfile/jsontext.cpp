/*
 * Turns field values into JSON: numbers pass through as written, texts are quoted and escaped.
 */
#include "itemfile/jsontext.h"

#include "itemfile/textsafety.h"

namespace tarvoss {

std::string JsonLiteral(const JsonValue& value) {
  return value.isString ? JsonString(value.text) : value.text;
}

std::string JsonString(std::string_view utf8) {
  std::string json = "\"";
  SplitControls(
      utf8,
      [&json](std::string_view run) {
        // No byte of a multi-byte UTF-8 character equals a quote or backslash, so such characters
        // stay whole.
        for (const char c : run) {
          if (c == '"' || c == '\\') json += '\\';
          json += c;
        }
      },
      [&json](unsigned code) { json += "\\u" + HexDigits(code, 4); });
  return json + '"';
}

}  // namespace tarvoss
