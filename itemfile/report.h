#pragma once

// How the tool's reports name a record and a changed value: diff, set and
// apply say it in the same words, so that what set reports diff shows.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "itemfile/layout.h"
#include "itemfile/phrase.h"
#include "itemfile/weaponrecord.h"

namespace tarvoss {

// "record N "NAME"", the name made Printable.
Phrase RecordHeading(int index, const WeaponRecord& record);

// "  FIELD: OLD -> NEW", each value readable and Printable.
std::string ChangeLine(Field field, const WeaponRecord& before, const WeaponRecord& after);

// "record N "NAME" is "OTHER" in MOD, moved from record M": a record to which
// a mod moved another weapon (MovedFrom), named by the file's record.
Phrase MovedText(int index, const WeaponRecord& held, std::string_view other, std::string_view mod,
                 int movedFrom);

// What differs outside the ten values, as diff lists it and patch and merge
// say they leave alone: "Name: "OLD" -> "NEW"" (names in UTF-8, made
// Printable), "Object: bytes after the text differ at 3, 5-9", "word 4:
// 0x00000001 -> 0x00000002", and "after the weapon records: first difference
// at byte N (sizes A and B)".
Phrase NameChangeText(std::string_view a, std::string_view b);
Phrase StaleText(std::string_view field, const std::vector<int>& positions);
Phrase WordText(int word, std::uint32_t a, std::uint32_t b);
Phrase RestText(std::uintmax_t firstDifference, std::uintmax_t sizeA, std::uintmax_t sizeB);

}  // namespace tarvoss
