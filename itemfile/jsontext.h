#pragma once

// JSON texts as the tool's output and the patches write them (UTF-8).

#include <string>
#include <string_view>

#include "itemfile/fieldtexts.h"

namespace tarvoss {

// A JSON string literal, quotes included. Control characters (C0, DEL, C1)
// are written as \u00XX.
std::string JsonString(std::string_view utf8);

// A field's JSON value as written: a number as it is, a text as a JSON
// string.
std::string JsonLiteral(const JsonValue& value);

}  // namespace tarvoss
