#pragma once

// How the commands show a weapon record's values.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "layout.h"
#include "weaponrecord.h"

namespace tarvoss::cli {

// The 32 bits of a numeric field as the file holds them. Floats are compared
// and printed from their bits, never through a float load that could alter a
// NaN.
std::uint32_t BitsOf(const WeaponRecord& record, Field field);

// The caption of a code in its field's table, if the table has the code.
std::optional<std::string_view> CaptionOf(Field field, std::int32_t code);

// The weapon's name, decoded to UTF-8.
std::string NameText(const WeaponRecord& record);

// A field's value as data: Object decoded to UTF-8, numbers exactly (floats
// by FloatText), codes as numbers.
std::string ValueText(const WeaponRecord& record, Field field);

// A field's value for people: Object quoted, a code as its caption, or the
// code alone when its table lacks it; numbers as in ValueText.
std::string ReadableText(const WeaponRecord& record, Field field);

// A field's value as a JSON value.
std::string JsonValue(const WeaponRecord& record, Field field);

}  // namespace tarvoss::cli
