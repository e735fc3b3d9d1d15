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

}  // namespace tarvoss
