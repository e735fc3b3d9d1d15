#include "fieldedit.h"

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

Result<FieldValue, std::string> ConvertCodeText(Field field, std::string_view text) {
  const auto table = CodeTableOf(field);
  for (const TypeEntry& row : table) {
    if (row.Caption == text) return FieldValue{row.Value};
  }
  // A code alone only when its table has it: any other number is no choice
  // the list offers.
  if (const auto code = TextToWholeInt32(text); code && RowOfCode(table, code.value())) {
    return FieldValue{code.value()};
  }
  return std::string(InfoOf(field).name) + ": '" + std::string(text) + "' is not in the list";
}

Result<FieldValue, std::string> ConvertValueText(Field field, std::string_view text) {
  if (!CodeTableOf(field).empty()) return ConvertCodeText(field, text);
  return ConvertFieldText(field, text);
}

bool TextHoldsValue(const WeaponRecord& record, Field field, std::string_view text) {
  if (text == ExactText(record, field)) return true;
  const auto converted = ConvertValueText(field, text);
  if (!converted) return false;
  // Stored in a copy: the same bytes mean nothing to write.
  WeaponRecord stored = record;
  StoreField(stored, field, converted.value());
  return stored == record;
}

}  // namespace tarvoss
