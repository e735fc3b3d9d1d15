#pragma once

// A patch written: the JSON the tool's diff --format json prints and the
// window's File, Export Patch saves, through this one writer, so that what
// either writes the tool's patch and the window's Apply Patch read back
// (ReadPatch).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "itemfile/filecompare.h"
#include "itemfile/recorddiff.h"
#include "itemfile/weaponrecord.h"

namespace tarvoss {

// The two sides compared: their names as the patch records them (UTF-8),
// and their records, in which each diff's index is.
struct PatchSide {
  std::string_view name;
  const std::vector<WeaponRecord>& records;
};

// The patch of `records` (DifferingRecords(a.records, b.records)) and how
// the bytes after the weapons differ (none: the same, or not compared).
std::string PatchJson(const PatchSide& a, const PatchSide& b,
                      const std::vector<RecordDiff>& records, const std::optional<RestDiff>& rest);

}  // namespace tarvoss
