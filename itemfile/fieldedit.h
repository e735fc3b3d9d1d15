#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "valuetext.h"
#include "weaponrecord.h"
#include "writer.h"

namespace tarvoss {

// Writes one field's converted value into the file in place, with the
// writer that fits its kind.
[[nodiscard]] WriteResult WriteField(const std::filesystem::path& path, std::int32_t recordOffset,
                                     Field field, const FieldValue& value);

// Stores the same value in a record held in memory, byte for byte as
// WriteField puts it in the file.
void StoreField(WeaponRecord& record, Field field, const FieldValue& value);

struct FieldChange {
  Field field;
  FieldValue value;
};

struct FieldWriteFailure {
  Field field;
  WriteResult result;
};

// Saves a record's changed fields: each is written into the file in place,
// in the order given, and only once it is written is it stored in `record`.
// A failed field keeps its old value in memory and the later fields are
// still tried; there is no transaction. Returns the fields that failed.
std::vector<FieldWriteFailure> SaveChanges(const std::filesystem::path& path,
                                           std::int32_t recordOffset, WeaponRecord& record,
                                           std::span<const FieldChange> changes);

}  // namespace tarvoss
