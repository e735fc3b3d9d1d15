#pragma once

// How patch and merge bring patches into a file and say what they did.

#include <array>
#include <string>
#include <vector>

#include "cli/saving.h"
#include "itemfile/layout.h"
#include "itemfile/loader.h"
#include "itemfile/patch.h"

namespace tarvoss::cli {

// How conflicts are decided: not at all (they stop the command), by the value
// already there, or by the patch's.
enum class Prefer { None, Ours, Theirs };

// Brings patches into the records of a file, one after another, in memory:
// a later patch meets the values the earlier ones brought. Records are
// matched by index; a record of the file that is another weapon, and one
// to which the mod moved another weapon, is a conflict as a whole, which
// only Prefer::Ours decides (by leaving it alone). Names and everything else
// outside the ten values are never taken, only listed.
class PatchMerge {
 public:
  PatchMerge(const ItemFile& file, std::string fileName, Prefer prefer);

  void Take(const Patch& patch);

  // The changes that bring the file to the merged values, by ascending
  // index, each record's in save order.
  std::vector<RecordEdit> Edits() const;

  // One line each: "conflict: ..." for each conflict no --prefer decided;
  // notes are "kept: ..." and "taken: ..." for those it decided, and
  // "not written (FILE): ..." for what is left alone. The moved records
  // come first, then the renames, so that neither is lost among the rest.
  const std::vector<std::string>& Conflicts() const { return conflicts_; }
  const std::vector<std::string>& Notes() const { return notes_; }
  bool Partial() const { return partial_; }
  bool OtherWeapons() const { return otherWeapons_; }  // among the conflicts

 private:
  void TakeRecord(const Patch& patch, const RecordMeeting& meeting);
  void TakeValues(const Patch& patch, const RecordMeeting& meeting);

  const ItemFile& file_;
  std::string fileName_;
  Prefer prefer_;
  std::vector<WeaponRecord> merged_;
  // Where each record's values came from: the file, or a patch's side b.
  std::vector<std::array<std::string, EditedFields.size()>> origin_;
  std::vector<std::string> conflicts_;
  std::vector<std::string> notes_;
  // How many lines at the start of conflicts_ and notes_ name moved records,
  // and how many notes after those name renames.
  std::size_t movedConflicts_ = 0;
  std::size_t movedNotes_ = 0;
  std::size_t renameNotes_ = 0;
  bool partial_ = false;
  bool otherWeapons_ = false;
};

}  // namespace tarvoss::cli
