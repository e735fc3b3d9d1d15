#include "fieldedit.h"

#include <bit>
#include <type_traits>

#include "fieldtexts.h"

namespace tarvoss {

void StoreField(WeaponRecord& record, Field field, const FieldValue& value) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::int32_t>) {
          record.SetInt(field, v);
        } else if constexpr (std::is_same_v<T, float>) {
          record.SetFloat(field, v);
        } else {
          record.SetObject(v);
        }
      },
      value);
}

FieldValue StoredValue(const WeaponRecord& record, Field field) {
  switch (InfoOf(field).kind) {
    case FieldKind::Text:
      return record.Object();
    case FieldKind::Float32:
      return std::bit_cast<float>(BitsOf(record, field));
    case FieldKind::Int32:
      break;
  }
  return record.Int(field);
}

bool SameAsStored(const WeaponRecord& record, Field field, const FieldValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return record.Object() == *text;
  if (const auto* number = std::get_if<float>(&value)) {
    return BitsOf(record, field) == std::bit_cast<std::uint32_t>(*number);
  }
  return record.Int(field) == std::get<std::int32_t>(value);
}

bool TextStandsForStored(const WeaponRecord& record, Field field, std::string_view text) {
  // Its own text first: it stands for every value, a NaN's or an
  // infinity's too, which no typed text converts to.
  if (text == ExactText(record, field)) return true;
  const auto converted = ConvertFieldText(field, text);
  return converted && SameAsStored(record, field, converted.value());
}

}  // namespace tarvoss
