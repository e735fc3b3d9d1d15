#pragma once

// How two versions of the weapon records differ: the one comparison behind
// the tool's diff and the window's marks of what changed since a backup.

#include <cstdint>
#include <string_view>
#include <vector>

#include "layout.h"
#include "weaponrecord.h"

namespace tarvoss {

// Bytes of a text field that differ past both texts and their zero bytes:
// writing either text leaves them alone.
struct StaleBytes {
  std::string_view field;      // "Name" or "Object"
  std::vector<int> positions;  // within the field
};

// Everything in which two records differ; together these cover every byte.
struct RecordDiff {
  int index = 0;
  bool nameDiffers = false;
  std::vector<Field> fields;  // the edited fields whose values differ
  std::vector<StaleBytes> stale;
  std::vector<int> words;  // the words no field names

  bool Empty() const { return !nameDiffers && fields.empty() && stale.empty() && words.empty(); }
  bool Differs(Field field) const;
};

RecordDiff CompareRecords(int index, const WeaponRecord& a, const WeaponRecord& b);

// The records that differ between `a` and `b`, by index; records past the
// shorter of the two are not compared.
std::vector<RecordDiff> DifferingRecords(const std::vector<WeaponRecord>& a,
                                         const std::vector<WeaponRecord>& b);

// A record's word (0 to Layout::WordCount - 1) as the file holds it.
std::uint32_t WordAt(const WeaponRecord& record, int word);

}  // namespace tarvoss
