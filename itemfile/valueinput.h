#pragma once

// How a value given as text (an argument of set, a cell of apply's table)
// becomes the value a save writes. One conversion for both commands, so
// that what set takes apply takes, and both take back whatever list prints.

#include <optional>
#include <string>
#include <string_view>

#include "itemfile/fieldedit.h"
#include "itemfile/layout.h"
#include "itemfile/valuetext.h"
#include "itemfile/weaponrecord.h"

namespace tarvoss {

// ASCII letters compared without case; other bytes exactly.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// The edited field of that name, in any case.
std::optional<Field> FieldNamed(std::string_view name);

// The names of the edited fields, comma-separated, for messages.
std::string FieldNames();

// A record index is written with digits only, as many as one likes ("003"
// is 3); its value, or nullopt for any other text (a name). Values too large
// for an int come back as the largest int.
std::optional<int> IndexValue(std::string_view text);

// Converts `text` for `field` of the record `stored`, or says why it cannot
// (a message without the field's name). An integer field takes a whole
// number only, as the editor does: digits with a sign, or "25.0" (a fraction,
// an exponent or a thousands separator is refused, never cut or guessed), in
// the int32 range. Floats round to the nearest 32-bit float, and also take
// "Infinity", "-Infinity" and "NaN(0x7FC00000)" with the NaN's bits, as list
// prints them, and "inf", "-inf" and "nan" in any case, as pandas writes them
// (a "nan" for a stored NaN leaves its bits). `mark` is the number's decimal mark ('.' or, in a
// table, ','). A coded field takes a caption of its table (any case) or a code of it; a code
// missing from the table is taken only when it is the stored one, which leaves it as it is. Object
// takes at most 16 Windows-1252 characters, none of them NUL.
Result<FieldValue, Phrase> ConvertValue(Field field, std::string_view text,
                                        const WeaponRecord& stored, char mark = '.');

// The first character of a new Object (UTF-8) that no Windows file name
// holds ('?', '*', '"', '<', '>', '|' or a control character U+0001 to
// U+001F) and the stored Object (UTF-8) does not hold either; nullopt when there is
// none. Such a character was most likely put there on the text's way (a
// letter an encoding lacked saved as '?', a quote of a cell's syntax), while
// one the stored Object already holds is the file's own.
std::optional<std::string> NewCharacterNoFileNameHolds(std::string_view text,
                                                       std::string_view stored);

}  // namespace tarvoss
