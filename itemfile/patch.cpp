/*
 * Turns two opened files into a patch, and works out how a patch meets the records of a file.
 * PatchOfFiles keeps both sides of every differing value, so that Meet can later tell a record
 * still at the old value from one already at the new. MeetPatch drives the other functions:
 * MovedFrom goes first, then IsPatchedWeapon, and Meet runs when both let the record through. No
 * record is written here, and the meetings point into the patch, which must outlive them.
 */
#include "itemfile/patch.h"

#include <algorithm>
#include <utility>

#include "itemfile/fieldedit.h"
#include "itemfile/fieldtexts.h"
#include "itemfile/recorddiff.h"
#include "itemfile/report.h"

namespace tarvoss {

namespace {

std::size_t At(int index) { return static_cast<std::size_t>(index); }

// The first record but `except` named `name`.
std::optional<int> IndexOfName(const std::vector<WeaponRecord>& records, const std::string& name,
                               int except) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    const int index = static_cast<int>(i);
    if (index != except && NameText(records[i]) == name) return index;
  }
  return std::nullopt;
}

}  // namespace

Patch PatchOfFiles(const OpenedFile& a, const OpenedFile& b, const std::optional<RestDiff>& rest) {
  Patch patch{a.path, b.path, {}, std::nullopt};
  for (const RecordDiff& diff : DifferingRecords(a.items.Records, b.items.Records)) {
    const WeaponRecord& before = a.items.Records[At(diff.index)];
    const WeaponRecord& after = b.items.Records[At(diff.index)];
    RecordPatch record{diff.index, NameText(before), std::nullopt, {}, {}};
    if (diff.nameDiffers) {
      record.newName = NameText(after);
      // Looked up in side a: if a has Axe at 3 and Bow at 5, and b has Bow at 3, record 3 gets
      // movedFrom 5.
      record.movedFrom = IndexOfName(a.items.Records, *record.newName, diff.index);
    }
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
  // Done is tested first, so a change whose two sides are stored alike leaves nothing to do. With
  // a 10 and b 12, a held 12 is Done, 10 Takes and 11 Conflicts.
  if (SameAsStored(held, change.field, change.b)) return Meeting::Done;
  if (SameAsStored(held, change.field, change.a)) return Meeting::Takes;
  return Meeting::Conflicts;
}

std::optional<int> MovedFrom(const Patch& patch, const RecordPatch& record,
                             const std::vector<WeaponRecord>& held) {
  if (!record.newName) return std::nullopt;
  if (record.movedFrom) return record.movedFrom;
  for (const RecordPatch& other : patch.records) {
    // Compares side a's names, so a swap of records 3 and 5 gives 5 for record 3 and 3 for record
    // 5.
    if (other.index != record.index && other.name == *record.newName) return other.index;
  }
  return IndexOfName(held, *record.newName, record.index);
}

bool IsPatchedWeapon(const WeaponRecord& held, const RecordPatch& record) {
  const std::string name = NameText(held);
  return name == record.name || name == record.newName.value_or(record.name);
}

LeftAloneTexts LeftAlone(const WeaponRecord& held, const RecordPatch& record) {
  LeftAloneTexts texts{std::nullopt, record.untouched};
  // A name the file has already is no change left undone.
  if (record.newName && NameText(held) != *record.newName) {
    texts.rename = NameChangeText(record.name, *record.newName);
  }
  return texts;
}

std::vector<RecordMeeting> MeetPatch(const Patch& patch, const std::vector<WeaponRecord>& file,
                                     const std::vector<WeaponRecord>& now) {
  std::vector<RecordMeeting> meetings;
  for (const RecordPatch& record : patch.records) {
    // A record beyond the shorter list is passed over, so the result can be shorter than the
    // patch's records.
    if (record.index < 0 || At(record.index) >= std::min(file.size(), now.size())) continue;
    const WeaponRecord& held = file[At(record.index)];
    RecordMeeting meeting{&record, MovedFrom(patch, record, file), false, {}, {}};
    if (!meeting.movedFrom) {
      meeting.otherWeapon = !IsPatchedWeapon(held, record);
      if (!meeting.otherWeapon) {
        for (const ValueChange& change : record.values) {
          meeting.values.push_back({&change, Meet(now[At(record.index)], change)});
        }
      }
      // Filled for another weapon too, so its report still tells what was left alone.
      meeting.left = LeftAlone(held, record);
    }
    meetings.push_back(std::move(meeting));
  }
  return meetings;
}

}  // namespace tarvoss
