/*
 * Brings patches into an in-memory copy of the file's records and gathers the report lines on the
 * way. Take has MeetPatch match a patch against both the file's records and the merged ones,
 * TakeRecord settles a record as a whole, and TakeValues settles its values one by one. Edits
 * compares the copy with the file, so it belongs after the last Take.
 */
#include "cli/patchmerge.h"

#include <utility>

#include "itemfile/fieldedit.h"
#include "itemfile/fieldtexts.h"
#include "itemfile/report.h"
#include "itemfile/textsafety.h"

namespace tarvoss::cli {

namespace {

std::size_t Slot(Field field) { return static_cast<std::size_t>(field); }
std::size_t At(int index) { return static_cast<std::size_t>(index); }

// A value as the reports show it: Object quoted, a code with its caption.
std::string ValueText(Field field, const FieldValue& value) {
  // ReadableText takes a whole record, so the bare value is first stored in an otherwise default
  // one.
  WeaponRecord scratch;
  StoreField(scratch, field, value);
  return Printable(ReadableText(scratch, field));
}

}  // namespace

PatchMerge::PatchMerge(const ItemFile& file, std::string fileName, Prefer prefer)
    : file_(file), fileName_(std::move(fileName)), prefer_(prefer), merged_(file.Records) {
  std::array<std::string, EditedFields.size()> fromFile;
  fromFile.fill(fileName_);
  // One row per record, as in merged_, so the same index serves both; until a patch is taken every
  // value names the file as its source.
  origin_.assign(merged_.size(), fromFile);
}

void PatchMerge::Take(const Patch& patch) {
  // MeetPatch is called once, before the loop body changes merged_.
  for (const RecordMeeting& meeting : MeetPatch(patch, file_.Records, merged_)) {
    TakeRecord(patch, meeting);
  }
  if (patch.rest) {
    notes_.push_back("not written (" + Printable(patch.b) + "): " + English(*patch.rest));
    partial_ = true;
  }
}

void PatchMerge::TakeRecord(const Patch& patch, const RecordMeeting& meeting) {
  const RecordPatch& record = *meeting.record;
  // At turns a negative index into a huge one, so at() throws for it as for an index past the end.
  const WeaponRecord& ours = file_.Records.at(At(record.index));
  const std::string heading = English(RecordHeading(record.index, ours));
  const std::string from = Printable(patch.b);

  // Another weapon moved here: none of it is taken, its rename included.
  if (meeting.movedFrom) {
    // Relies on movedFrom being set only together with newName, which is dereferenced unchecked.
    const std::string what =
        English(MovedText(record.index, ours, *record.newName, from, *meeting.movedFrom));
    if (prefer_ == Prefer::Ours) {
      // Inserted behind the earlier moved lines: with one moved note and one rename present, the
      // new line goes to position 1 and the rename shifts to 2.
      notes_.insert(notes_.begin() + static_cast<std::ptrdiff_t>(movedNotes_++),
                    "kept: " + what + ": its values not taken");
    } else {
      conflicts_.insert(conflicts_.begin() + static_cast<std::ptrdiff_t>(movedConflicts_++),
                        "conflict: " + what);
      otherWeapons_ = true;
    }
    // Leaves before the left-alone texts, so a moved record adds no "not written" line and does
    // not set partial_.
    return;
  }
  if (meeting.otherWeapon) {
    const std::string what = heading + " is " + Quoted(record.name) + " in " + Printable(patch.a);
    if (prefer_ == Prefer::Ours) {
      notes_.push_back("kept: " + what + ", another weapon: " + from +
                       "'s changes to it not taken");
    } else {
      // Prefer::Theirs ends up here as None does: it decides single values, not which weapon a
      // record is.
      conflicts_.push_back("conflict: " + what + ", another weapon");
      otherWeapons_ = true;
    }
  } else {
    TakeValues(patch, meeting);
  }
  // Reached for another weapon too, so what its patch leaves alone is still listed.
  const LeftAloneTexts& left = meeting.left;
  const std::string notWritten = "not written (" + from + "): " + heading + ' ';
  if (left.rename) {
    notes_.insert(notes_.begin() + static_cast<std::ptrdiff_t>(movedNotes_ + renameNotes_++),
                  notWritten + English(*left.rename));
    partial_ = true;
  }
  for (const Phrase& text : left.others) {
    notes_.push_back(notWritten + English(text));
    partial_ = true;
  }
}

void PatchMerge::TakeValues(const Patch& patch, const RecordMeeting& meeting) {
  const int index = meeting.record->index;
  const std::size_t at = At(index);
  const std::string heading = English(RecordHeading(index, file_.Records.at(at)));
  const std::string from = Printable(patch.b);
  const std::string base = Printable(patch.a);
  // The unchecked index is good because at() above has tested it on file_.Records, which has as
  // many records as merged_.
  WeaponRecord& merged = merged_[at];
  for (const auto& [met, how] : meeting.values) {
    const ValueChange& change = *met;
    const Field field = change.field;
    // The origin stays as it is, so a value two patches agree on keeps naming the earlier source.
    if (how == Meeting::Done) continue;  // there already, or agreed
    std::string& origin = origin_[at][Slot(field)];
    if (how == Meeting::Conflicts) {
      const std::string line = heading + ' ' + std::string(InfoOf(field).name) + ": ";
      const std::string held = ValueText(field, StoredValue(merged, field));
      const std::string given = ValueText(field, change.b);
      const std::string holder = Printable(origin);
      // Here continue goes on to the next value with merged_ untouched; only Theirs breaks out to
      // the store below, where values without a conflict arrive directly.
      switch (prefer_) {
        case Prefer::None:
          conflicts_.push_back("conflict: " + line + ValueText(field, change.a) + " in " + base +
                               ", " + held + " in " + holder + ", " + given + " in " + from);
          continue;
        case Prefer::Ours:
          notes_.push_back("kept: " + line + held + " (" + holder + "), not " + given + " (" +
                           from + ")");
          continue;
        case Prefer::Theirs:
          notes_.push_back("taken: " + line + given + " (" + from + "), not " + held + " (" +
                           holder + ")");
          break;
      }
    }
    // Value and origin change together, so that a later conflict names the right holder: after a
    // first mod turns 10 into 12, a second one wanting 15 is told that 12 is in the first mod.
    StoreField(merged, field, change.b);
    origin = patch.b;
  }
}

std::vector<RecordEdit> PatchMerge::Edits() const {
  std::vector<RecordEdit> edits;
  for (std::size_t i = 0; i < merged_.size(); ++i) {
    RecordEdit edit{static_cast<int>(i), {}};
    for (const Field field : SaveOrder) {
      FieldValue value = StoredValue(merged_[i], field);
      // Compared with the file, not with the patches, so a value brought back to the stored one is
      // no change.
      if (!SameAsStored(file_.Records[i], field, value)) edit.changes.push_back({field, value});
    }
    if (!edit.changes.empty()) edits.push_back(std::move(edit));
  }
  return edits;
}

}  // namespace tarvoss::cli
