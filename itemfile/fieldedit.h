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

}  // namespace tarvoss
