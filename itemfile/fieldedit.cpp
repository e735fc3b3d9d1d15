#include "fieldedit.h"

#include <type_traits>

namespace tarvoss {

WriteResult WriteField(const std::filesystem::path& path, std::int32_t recordOffset, Field field,
                       const FieldValue& value) {
  const std::int32_t fieldOffset = OffsetOf(field);
  return std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::int32_t>) {
          return WriteIntField(path, recordOffset, fieldOffset, v);
        } else if constexpr (std::is_same_v<T, float>) {
          return WriteFloatField(path, recordOffset, fieldOffset, v);
        } else {
          return WriteTextField(path, recordOffset, fieldOffset, v);
        }
      },
      value);
}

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

std::vector<FieldWriteFailure> SaveChanges(const std::filesystem::path& path,
                                           std::int32_t recordOffset, WeaponRecord& record,
                                           std::span<const FieldChange> changes) {
  std::vector<FieldWriteFailure> failures;
  for (const FieldChange& change : changes) {
    const WriteResult result = WriteField(path, recordOffset, change.field, change.value);
    if (result == WriteResult::Written) {
      StoreField(record, change.field, change.value);
    } else {
      failures.push_back({change.field, result});
    }
  }
  return failures;
}

}  // namespace tarvoss
