#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "itemfile/fieldedit.h"
#include "itemfile/weaponrecord.h"
#include "os/osfile.h"
#include "os/result.h"

namespace tarvoss {

enum class SaveError {
  CannotOpen,     // not openable for writing, not a regular file, or the record unreadable
  ChangedOnDisk,  // the record on disk is not the one held: changed or replaced
  CutShort,       // the file no longer holds RecordCount whole records
  NotThere,       // nothing at the path any more: moved away or deleted
  BackupFailed,   // the backup copy could not be made durably; the item file is untouched
  WriteFailed,    // writing or syncing the item file failed
  Busy,           // another save held the file's lock for the whole wait; nothing written
};

// The fixed phrase a message puts before the path, e.g.
// "unable to open file for writing ".
std::string_view SaveErrorPhrase(SaveError error);

struct SaveFailure {
  SaveError error;
  std::filesystem::path path;  // the item file, or the backup for BackupFailed
  // A write failed and not every byte already written could be put back.
  bool leftChanged = false;
  // Why, when it can be told in a few words ("" otherwise): shown after the
  // path in brackets; a text marked TARVOSS_SHOWN, which the window translates.
  std::string reason = {};
};

// Why no backup can be made at a path, told before anyone is asked.
enum class BackupObstacle {
  None,                 // a backup can be tried
  IsTheItemFile,        // the backup path is the item file itself
  Folder,               // a folder, which no rename replaces
  ReadOnly,             // a backup the user made read-only, which is kept
  TemporaryNamesTaken,  // every name for the temporary copy is held by what no save removes
  Unknown,              // where the path leads cannot be told
};

// What stands in the way of a backup of the item file at `itemPath` to
// `backupPath`, as far as can be told without trying; Backup refuses for
// the same reasons.
BackupObstacle FindBackupObstacle(const std::filesystem::path& itemPath,
                                  const std::filesystem::path& backupPath);

// A record a save may change: where it starts in the file, and its bytes as
// they were read.
struct HeldRecord {
  std::int32_t offset;
  WeaponRecord record;
};

// How long Begin waits for another save to let go of the file.
inline constexpr std::chrono::milliseconds LockWait{1000};

// The names Backup tries in turn for its temporary copy, beside the backup:
// "<backup>.0.tmp", "<backup>.1.tmp", ... A save cut off before its rename
// (a crash, a power loss) leaves its copy behind: Backup first removes such
// leftovers, regular files of these names that no save has open (each copy
// is locked while it is written) and that were last written seconds before
// this save began. A name still taken is skipped, and whatever has it is left
// alone.
inline constexpr int BackupTemporaryNames = 100;
std::filesystem::path BackupTemporaryPath(const std::filesystem::path& backupPath, int attempt);

// One save of one or more records, the only way the window and the command
// line change an item file. The file is opened once and locked against
// other saves, every record is checked against the copy held in memory
// before anything is asked or written, the optional backup is made durably
// before the first byte changes, and every change goes through that one
// open file, which is synced at the end; the lock goes with the save:
//
//   auto save = RecordSave::Begin(path, offset, record);  // before any question
//   if (!save) return Report(save.error());
//   if (wantBackup) {
//     auto backup = save.value().Backup(backupPath);
//     if (!backup) return Report(backup.error());  // nothing written
//   }
//   if (auto failure = save.value().Write(changes, record)) return Report(*failure);
//
// A message is SaveErrorPhrase(failure.error) followed by failure.path.
// A moved-from save is not to be used.
class RecordSave {
 public:
  // Opens `path` for reading and writing without blocking, locks it (see
  // os::File::TryLock), trying again for up to LockWait while another save
  // holds it, and reads each record back through it. Busy when the lock
  // stayed taken; CannotOpen when the path cannot be opened so, is not a
  // regular file (checked on the open file), cannot be locked, or a record
  // cannot be read; NotThere when `identity` is given (a file was read
  // there) and nothing is at the path any more; ChangedOnDisk
  // when `identity` is given and the open file is another (one renamed into
  // the path since it was read, even with the same bytes) or a record's
  // bytes differ from those held; CutShort when the file no longer holds
  // RecordCount whole records. Nothing is written.
  static Result<RecordSave, SaveFailure> Begin(
      const std::filesystem::path& path, std::span<const HeldRecord> records,
      const std::optional<os::FileIdentity>& identity = std::nullopt);
  // The same for one record.
  static Result<RecordSave, SaveFailure> Begin(
      const std::filesystem::path& path, std::int32_t recordOffset, const WeaponRecord& held,
      const std::optional<os::FileIdentity>& identity = std::nullopt);

  RecordSave(RecordSave&&) noexcept;
  RecordSave& operator=(RecordSave&&) noexcept;
  ~RecordSave();  // closes the file

  // Copies the open file to `backupPath`: a fresh temporary file beside it,
  // created exclusively, synced, renamed over the backup, the folder synced.
  // A backup entry that links to the item file is replaced by a real copy.
  // Fails for every FindBackupObstacle: when `backupPath` is the item file
  // itself (the entry it was opened by, or the one that leads to through
  // links, folders included), a folder, or a read-only file
  // (os::IsReadOnlyFile); a backup path whose folder cannot be resolved
  // fails rather than risk being the item file. On failure the item file is
  // untouched and BackupFailed names `backupPath`; the old backup is as it
  // was, except when only the final folder sync failed, after the new copy
  // had already replaced it. A backup is only ever made of a whole item
  // file holding the records Begin checked: one cut short or changed since
  // (by a writer that takes no lock) fails as CutShort or ChangedOnDisk,
  // naming the item file, and the old backup stays.
  Result<std::monostate, SaveFailure> Backup(const std::filesystem::path& backupPath);

  // Writes each record's changes (`changes[i]` to the i-th record Begin was
  // given) in place through the open file, in the order given, record by
  // record, checking each record on disk once more just before its first
  // write, then syncs the file. All or nothing: nothing is written when a
  // text is longer than its field (WriteFailed); when a record on disk is no
  // longer the one held (ChangedOnDisk: a writer that takes no lock) or a
  // write or the sync fails (WriteFailed), every byte already written in
  // this call, of every record, is put back and synced (leftChanged tells
  // when that failed too). After a success the save may write again,
  // starting from the records as now written.
  std::optional<SaveFailure> WriteRecords(std::span<const std::vector<FieldChange>> changes);

  // WriteRecords for a save of one record; after a success the changes are
  // stored in `held` too, which a failure leaves as it was.
  std::optional<SaveFailure> Write(std::span<const FieldChange> changes, WeaponRecord& held);

  // For tests: called with a record's place in the list just before
  // WriteRecords checks it on disk for the last time.
  void SetBeforeRecordCheck(std::function<void(std::size_t)> hook);

 private:
  struct Impl;
  explicit RecordSave(std::unique_ptr<Impl> impl);
  // Whether the file still holds whole records, those held among them:
  // nothing when it does, else why not (`unreadable` when it cannot be read).
  std::optional<SaveFailure> CheckStillWhole(const SaveFailure& unreadable) const;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tarvoss
