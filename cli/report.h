#pragma once

// How the tool's reports name a record and a changed value: diff, set and
// apply say it in the same words, so that what set reports diff shows.

#include <string>

#include "layout.h"
#include "weaponrecord.h"

namespace tarvoss::cli {

// "record N "NAME"", the name made Printable.
std::string RecordHeading(int index, const WeaponRecord& record);

// "  FIELD: OLD -> NEW", each value readable and Printable.
std::string ChangeLine(Field field, const WeaponRecord& before, const WeaponRecord& after);

}  // namespace tarvoss::cli
