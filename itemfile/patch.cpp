/*
 * Turns two compared item files into a patch and decides how a patch meets a record. PatchOfFiles
 * walks the differing records and keeps the values to bring in apart from the texts of what is
 * only reported. For a held record, IsPatchedWeapon tells whether it is the right weapon, Meet
 * sorts each value, and LeftAlone gathers what is not written.
 */
#include "patch.h"

#include <utility>

#include "fieldedit.h"
#include "fieldtexts.h"
#include "recorddiff.h"
#include "report.h"

namespace tarvoss {

namespace {

std::size_t At(int index) { return static_cast<std::size_t>(index); }

}  // namespace

Patch PatchOfFiles(const OpenedFile& a, const OpenedFile& b, const std::optional<RestDiff>& rest) {
  Patch patch{a.path, b.path, {}, std::nullopt};
  for (const RecordDiff& diff : DifferingRecords(a.items.Records, b.items.Records)) {
    const WeaponRecord& before = a.items.Records[At(diff.index)];
    const WeaponRecord& after = b.items.Records[At(diff.index)];
    RecordPatch record{diff.index, NameText(before), std::nullopt, {}, {}};
    if (diff.nameDiffers) record.newName = NameText(after);
    for (const Field field : diff.fields) {
      record.values.push_back({field, StoredValue(before, field), StoredValue(after, field)});
    }
    for (const StaleBytes& stale : diff.stale) {
      record.untouched.push_back(StaleText(stale.field, stale.positions));
    }
    for (const int word : diff.words) {
      record.untouched.push_back(WordText(word, WordAt(before, word), WordAt(after, word)));
    }
    patch.records.push_back(std::move(record));
  }
  if (rest) patch.rest = RestText(rest->firstDifference, rest->sizeA, rest->sizeB);
  return patch;
}

Meeting Meet(const WeaponRecord& held, const ValueChange& change) {
  // b is tested first, so a change whose two sides are stored alike is Done, not Takes. With a 30
  // and b 40, a record holding 40 is Done, 30 Takes and 35 Conflicts.
  if (SameAsStored(held, change.field, change.b)) return Meeting::Done;
  if (SameAsStored(held, change.field, change.a)) return Meeting::Takes;
  return Meeting::Conflicts;
}

bool IsPatchedWeapon(const WeaponRecord& held, const RecordPatch& record) {
  const std::string name = NameText(held);
  // Without a rename, value_or repeats the first test, so only one name fits.
  return name == record.name || name == record.newName.value_or(record.name);
}

std::vector<std::string> LeftAlone(const WeaponRecord& held, const RecordPatch& record) {
  std::vector<std::string> untouched = record.untouched;
  // A name the file has already is no change left undone.
  if (record.newName && NameText(held) != *record.newName) {
    untouched.insert(untouched.begin(), NameChangeText(record.name, *record.newName));
  }
  return untouched;
}

}  // namespace tarvoss
