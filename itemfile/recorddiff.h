#pragma once

// How two versions of the weapon records differ: the one comparison behind
// the tool's diff and the window's marks of what changed since a backup.

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "itemfile/layout.h"
#include "itemfile/weaponrecord.h"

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
  // The values a person sees differ: the edited fields and the name.
  int ValuesDiffering() const { return static_cast<int>(fields.size()) + (nameDiffers ? 1 : 0); }
};

RecordDiff CompareRecords(int index, const WeaponRecord& a, const WeaponRecord& b);

// The records that differ between `a` and `b`, by index; records past the
// shorter of the two are not compared.
std::vector<RecordDiff> DifferingRecords(const std::vector<WeaponRecord>& a,
                                         const std::vector<WeaponRecord>& b);

// What an existing backup would lose if a copy of the item file replaced it.
struct BackupComparison {
  enum class State {
    Missing,     // no backup yet: nothing is lost
    Same,        // byte for byte the item file
    Differs,     // see values and weapons
    Unreadable,  // there, but not readable as an item file
  };
  State state = State::Missing;
  int values = 0;   // the values that differ (the name among them), over all weapons
  int weapons = 0;  // the weapons with at least one of them

  // Whether a copy of the item file put in its place may lose something:
  // it holds other bytes, or bytes that cannot be told. The backup
  // question's Enter keeps such a backup.
  bool Loses() const { return state == State::Differs || state == State::Unreadable; }
};
// Compares the files as they are on disk now. A backup that differs from
// the item file in bytes outside the names and edited values only counts
// no values.
BackupComparison CompareBackup(const std::filesystem::path& file,
                               const std::filesystem::path& backup);

// A record's word (0 to Layout::WordCount - 1) as the file holds it.
std::uint32_t WordAt(const WeaponRecord& record, int word);

}  // namespace tarvoss
