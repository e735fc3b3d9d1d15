#pragma once

// How the commands show a weapon record's values.

#include <string>

#include "fieldtexts.h"
#include "layout.h"
#include "weaponrecord.h"

namespace tarvoss::cli {

// A field's value for people: Object quoted, a code as its caption, or the
// code alone when its table lacks it; numbers as in ValueText.
std::string ReadableText(const WeaponRecord& record, Field field);

// A field's value as a JSON value.
std::string JsonValue(const WeaponRecord& record, Field field);

}  // namespace tarvoss::cli
