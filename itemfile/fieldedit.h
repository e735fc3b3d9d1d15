#pragma once

#include <string>
#include <string_view>

#include "result.h"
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

// A type field's text: a caption of its table, or a code of its table as a
// whole number.
// On failure the message the user is shown ("SoundType: 'x' is not in the
// list").
Result<FieldValue, std::string> ConvertCodeText(Field field, std::string_view text);

// Any edited field's text converted as a save converts it: ConvertCodeText
// for the type fields, ConvertFieldText for the others.
Result<FieldValue, std::string> ConvertValueText(Field field, std::string_view text);

// Whether `text` stands for what `record` holds in `field`: the text the
// value shows as, or one that converts to exactly its bytes ("33,25" for
// 33.25, "06" for 6), so that saving it would change nothing.
bool TextHoldsValue(const WeaponRecord& record, Field field, std::string_view text);

// Several values changed at once: each multiplied by a factor, or an amount
// added to it.
enum class AdjustKind { Multiply, Add };
// The amount of an adjustment as typed: a decimal number, "." or "," for
// its mark. On failure the message the user is shown.
Result<double, std::string> AdjustmentAmount(std::string_view text);
// The text of the value `record` holds in the numeric `field`, adjusted:
// an integer field's result rounded to the nearest whole number (halves
// away from zero), a float field's to its nearest float32. On failure (a
// text or type field, a value or result that is no number or does not fit)
// the message the user is shown.
struct AdjustedValue {
  std::string text;  // as the value shows (ExactText)
};
Result<AdjustedValue, std::string> AdjustedText(const WeaponRecord& record, Field field,
                                                AdjustKind kind, double amount);

}  // namespace tarvoss
