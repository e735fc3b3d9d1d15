#pragma once

// A patch: the weapon values one item file changes from another, as the
// tool's diff --format json prints them, and the rule by which a patch
// meets a file: where the file holds a value's `a` it gets `b`, where it
// holds `b` already nothing is to do, and where it holds neither the value
// conflicts. The tool's patch and merge and the window's Merge Mod and
// Apply Patch all bring values in by this rule.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "itemfile/filecompare.h"
#include "itemfile/layout.h"
#include "itemfile/loader.h"
#include "itemfile/phrase.h"
#include "itemfile/valuetext.h"
#include "itemfile/weaponrecord.h"
#include "os/result.h"

namespace tarvoss {

// The form of diff's JSON that a patch is read in; a later form gets another.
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
  std::vector<Phrase> untouched;
  // Another record of the original that has side b's name, when the patch
  // was made from the files (diff's JSON does not say it): see MovedFrom.
  std::optional<int> movedFrom = std::nullopt;
};

struct Patch {
  std::string a;  // the files the sides were, as they were named to diff
  std::string b;
  std::vector<RecordPatch> records;  // ascending indices, each once
  std::optional<Phrase> rest;        // how the bytes after the weapons differ, as diff says it
};

// What diff of the two files prints, as a patch.
Patch PatchOfFiles(const OpenedFile& a, const OpenedFile& b, const std::optional<RestDiff>& rest);

// A patch from the JSON text diff --format json prints (UTF-8). A text that
// is no such patch is refused with the line where it stops being one,
// `name` before it: "NAME, line N: why", a phrase whose places are
// the JSON's keys and values.
Result<Patch, Phrase> ReadPatch(std::string_view text, const std::string& name);

// Far more than diff writes for 35 records.
inline constexpr std::size_t LargestPatch = std::size_t{1} << 20;

// The bytes of a patch file, read as ReadWholeFile reads them: no file
// larger than LargestPatch.
using PatchFileError = WholeFileError;
Result<std::string, PatchFileError> ReadPatchFile(const std::filesystem::path& path);

// A patch from a patch file's bytes, as the tool's patch and the window's
// Apply Patch read it: UTF-8 (a byte order mark skipped), or UTF-16 as
// Utf16FormOf tells it (as Windows PowerShell's ">" saves diff's output),
// then ReadPatch. UTF-16 that breaks off or holds no character is refused
// as "NAME: not a patch: its text is not valid UTF-16LE".
Result<Patch, Phrase> ReadPatchBytes(std::string_view bytes, const std::string& name);

// How a value of a patch meets the value a record holds.
enum class Meeting {
  Done,      // the record holds `b` already (or an earlier mod brought it)
  Takes,     // the record holds `a`: it is to get `b`
  Conflicts  // the record holds neither
};
Meeting Meet(const WeaponRecord& held, const ValueChange& change);

// The record whose weapon the patch's record is in side b, when that is
// another record's: side b names it as another record of the original
// (known whole when the patch was made from the files, else as far as the
// patch names its records), or of the file the patch meets. That is the
// weapon moved here, and its values are the other weapon's: nothing of the
// record is taken, and its rename is no change left undone but the move.
// A rename to a name that neither holds is no move.
std::optional<int> MovedFrom(const Patch& patch, const RecordPatch& record,
                             const std::vector<WeaponRecord>& held);

// Whether `held` is the weapon the patch changes: its name is the patch's,
// before or after the patch renames it. Another weapon at that index is a
// conflict as a whole, and none of the patch's values are taken into it.
bool IsPatchedWeapon(const WeaponRecord& held, const RecordPatch& record);

// What the patch changes in the record outside the ten values, which is
// never written, each as diff says it: a rename the record does not have
// yet, which reports name before everything else left alone (a record's
// words must not hide another's rename), and stale bytes and words.
struct LeftAloneTexts {
  std::optional<Phrase> rename;
  std::vector<Phrase> others;
};
LeftAloneTexts LeftAlone(const WeaponRecord& held, const RecordPatch& record);

// How one record of a patch meets a file, by the rules above in the order
// every merge takes them: another weapon moved here is met no further; a
// record of another weapon than the patch's takes no value; else each of
// the patch's values meets the record's. The tool words this and the
// window turns it into pending values.
struct ValueMeeting {
  const ValueChange* change;
  Meeting meeting;
};
struct RecordMeeting {
  const RecordPatch* record;
  std::optional<int> movedFrom;  // see MovedFrom: nothing else is met
  bool otherWeapon = false;      // see IsPatchedWeapon: no value is met
  std::vector<ValueMeeting> values;
  LeftAloneTexts left;  // none when moved
};
// Each record of `patch` that `file` and `now` have, in the patch's order.
// Which weapon a record is, and what it lacks outside the ten values, is
// met with `file`, the records as read; the values with `now`, the values
// as they stand (with what an earlier patch or a pending edit brought).
std::vector<RecordMeeting> MeetPatch(const Patch& patch, const std::vector<WeaponRecord>& file,
                                     const std::vector<WeaponRecord>& now);

}  // namespace tarvoss
