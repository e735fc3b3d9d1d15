#pragma once

// A patch: the weapon values one item file changes from another, as
// diff --format json prints them, and how patch and merge bring patches into
// a file: where the file holds a value's `a` it gets `b`, where it holds `b`
// already nothing is to do, and where it holds neither the value conflicts.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "filecompare.h"
#include "layout.h"
#include "outcome.h"
#include "saving.h"
#include "valuetext.h"

namespace tarvoss::cli {

// The form of diff's JSON that patch reads; a later form gets another.
inline constexpr int PatchVersion = 1;

struct ValueChange {
  Field field;
  FieldValue a;
  FieldValue b;
};

// What a patch changes in one record, by the record's index.
struct RecordPatch {
  int index = 0;
  std::string name;                    // side a's, UTF-8
  std::optional<std::string> newName;  // side b's, when the patch renames the record
  std::vector<ValueChange> values;
  // What else differs outside the ten values (stale bytes, words), as diff says it.
  std::vector<std::string> untouched;
};

struct Patch {
  std::string a;  // the files the sides were, as they were named to diff
  std::string b;
  std::vector<RecordPatch> records;  // ascending indices, each once
  std::optional<std::string> rest;   // how the bytes after the weapons differ, as diff says it
};

// What diff of the two files prints, as a patch.
Patch PatchOfFiles(const OpenedFile& a, const OpenedFile& b, const std::optional<RestDiff>& rest);

// A patch from the JSON text diff --format json prints. A text that is no
// such patch is refused with the line where it stops being one, `name`
// before it.
Result<Patch, Failure> ReadPatch(std::string_view text, const std::string& name);

// How conflicts are decided: not at all (they stop the command), by the value
// already there, or by the patch's.
enum class Prefer { None, Ours, Theirs };

// Brings patches into the records of a file, one after another, in memory:
// a later patch meets the values the earlier ones brought. Records are
// matched by index; a record of the file whose name is neither the patch's
// nor the one the patch gives it is another weapon, a conflict as a whole,
// which only Prefer::Ours decides (by leaving it alone). Names and
// everything else outside the ten values are never taken, only listed.
class PatchMerge {
 public:
  PatchMerge(const ItemFile& file, std::string fileName, Prefer prefer);

  void Take(const Patch& patch);

  // The changes that bring the file to the merged values, by ascending
  // index, each record's in save order.
  std::vector<RecordEdit> Edits() const;

  // One line each: "conflict: ..." for each conflict no --prefer decided;
  // notes are "kept: ..." and "taken: ..." for those it decided, and
  // "not written (FILE): ..." for what is left alone.
  const std::vector<std::string>& Conflicts() const { return conflicts_; }
  const std::vector<std::string>& Notes() const { return notes_; }
  bool Partial() const { return partial_; }
  bool OtherWeapons() const { return otherWeapons_; }  // among the conflicts

 private:
  void TakeRecord(const Patch& patch, const RecordPatch& record);

  const ItemFile& file_;
  std::string fileName_;
  Prefer prefer_;
  std::vector<WeaponRecord> merged_;
  // Where each record's values came from: the file, or a patch's side b.
  std::vector<std::array<std::string, EditedFields.size()>> origin_;
  std::vector<std::string> conflicts_;
  std::vector<std::string> notes_;
  bool partial_ = false;
  bool otherWeapons_ = false;
};

}  // namespace tarvoss::cli
