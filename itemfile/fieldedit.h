#pragma once

#include <cstdint>
#include <filesystem>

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

}  // namespace tarvoss
