/*
 * Picks the text for one field of a weapon record, for people or for JSON, with ValueText as the
 * fallback of both.
 */
#include "fieldtext.h"

#include "outputsyntax.h"
#include "textsafety.h"

namespace tarvoss::cli {

std::string ReadableText(const WeaponRecord& record, Field field) {
  if (field == Field::Object) return Quoted(ValueText(record, field));
  if (const auto caption = CaptionOf(field, record.Int(field))) return std::string(*caption);
  return ValueText(record, field);
}

std::string JsonValue(const WeaponRecord& record, Field field) {
  switch (InfoOf(field).kind) {
    case FieldKind::Text:
      return JsonString(ValueText(record, field));
    // Passes the bits because infinities and NaNs, which JSON numbers lack, become strings.
    case FieldKind::Float32:
      return JsonFloat(BitsOf(record, field));
    case FieldKind::Int32:
      break;
  }
  return ValueText(record, field);
}

}  // namespace tarvoss::cli
