#include "fieldedit.h"

#include <type_traits>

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

}  // namespace tarvoss
