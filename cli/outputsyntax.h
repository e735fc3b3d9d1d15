#pragma once

// The syntax of the command line's data output: JSON strings (CSV fields
// are the weapon table's own; lists are Join's). Texts are UTF-8.

#include <string>
#include <string_view>

#include "fieldtexts.h"
#include "weaponcsv.h"

namespace tarvoss::cli {

// A JSON string literal, quotes included. Control characters (C0, DEL, C1)
// are written as \u00XX.
std::string JsonString(std::string_view utf8);

// A field's JSON value as written: a number as it is, a text as a JSON
// string.
std::string JsonLiteral(const JsonValue& value);

}  // namespace tarvoss::cli
