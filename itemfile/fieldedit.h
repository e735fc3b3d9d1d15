#pragma once

#include "valuetext.h"
#include "weaponrecord.h"

namespace tarvoss {

// One changed value of a record, converted and ready to be saved.
struct FieldChange {
  Field field;
  FieldValue value;
};

// Stores a converted value in a record: the same bytes a save puts in the
// file at that field's place (a text with its zero byte when there is room
// for one; the field's later bytes keep their contents).
void StoreField(WeaponRecord& record, Field field, const FieldValue& value);

// The value a record holds in a field, as StoreField would store it: a
// float by its bits, Object up to its zero byte.
FieldValue StoredValue(const WeaponRecord& record, Field field);

// Equal as the file holds it: numbers by their bits (so 0 and -0 differ),
// Object's bytes up to its zero.
bool SameAsStored(const WeaponRecord& record, Field field, const FieldValue& value);

// Whether the UTF-8 text of a field's control stands for the value stored,
// so that a save would write nothing for it: the value's own text
// (ExactText), or a text that converts (ConvertFieldText) to the same
// bytes, such as "33,25" for 33.25 or "06" and "6.0" for 6. A text that
// does not convert is a change, which a save then refuses by name.
bool TextStandsForStored(const WeaponRecord& record, Field field, std::string_view text);

}  // namespace tarvoss
