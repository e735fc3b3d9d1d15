#pragma once

#include <string>
#include <string_view>

#include "itemfile/valuetext.h"
#include "itemfile/weaponrecord.h"
#include "os/result.h"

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

// A type field's text: a caption of its table, or a code of its table as a
// whole number.
// On failure the message the user is shown ("SoundType: 'x' is not in the
// list").
Result<FieldValue, Phrase> ConvertCodeText(Field field, std::string_view text);

// Any edited field's text converted as a save converts it: ConvertCodeText
// for the type fields, ConvertFieldText for the others.
Result<FieldValue, Phrase> ConvertValueText(Field field, std::string_view text);

// The value a record holds in a field, as StoreField would store it: a
// float by its bits, Object up to its zero byte.
FieldValue StoredValue(const WeaponRecord& record, Field field);

// Equal as the file holds it: numbers by their bits (so 0 and -0 differ),
// Object's bytes up to its zero.
bool SameAsStored(const WeaponRecord& record, Field field, const FieldValue& value);

// Whether the UTF-8 text of a field's control stands for the value stored,
// so that a save would write nothing for it: the value's own text
// (ExactText), or a text that converts (ConvertValueText) to the same
// bytes, such as "33,25" for 33.25, "06" and "6.0" for 6, or a type's
// caption for its code. A text that does not convert is a change, which a
// save then refuses by name.
bool TextStandsForStored(const WeaponRecord& record, Field field, std::string_view text);

// Several values changed at once: each multiplied by a factor, or an amount
// added to it.
enum class AdjustKind { Multiply, Add };
// The amount of an adjustment as typed: a decimal number, "." or "," for
// its mark. On failure the message the user is shown.
Result<double, Phrase> AdjustmentAmount(std::string_view text);
// The text of the value `record` holds in the numeric `field`, adjusted:
// an integer field's result rounded to the nearest whole number (halves
// away from zero), a float field's to its nearest float32. On failure (a
// text or type field, a value or result that is no number or does not fit)
// the message the user is shown.
struct AdjustedValue {
  std::string text;  // as the value shows (ExactText)
};
Result<AdjustedValue, Phrase> AdjustedText(const WeaponRecord& record, Field field, AdjustKind kind,
                                           double amount);

}  // namespace tarvoss
