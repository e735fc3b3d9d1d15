#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "fieldedit.h"
#include "result.h"
#include "weaponrecord.h"

namespace tarvoss {

enum class SaveError {
  CannotOpen,     // not openable for writing, or not a regular file
  ChangedOnDisk,  // the record on disk is not the one held: changed, replaced or cut short
  BackupFailed,   // the backup copy could not be made durably; the item file is untouched
  WriteFailed,    // writing or syncing the item file failed
};

// The fixed phrase a message puts before the path, e.g.
// "unable to open file for writing ".
std::string_view SaveErrorPhrase(SaveError error);

struct SaveFailure {
  SaveError error;
  std::filesystem::path path;  // the item file, or the backup for BackupFailed
};

enum class BackupResult {
  Copied,
  IsTheItemFile,  // the backup path names the item file's own entry: nothing to copy
};

// One save of one record, the only way the window and the command line
// change an item file. The file is opened once, the record is checked
// against the copy held in memory before anything is asked or written, the
// optional backup is made durably before the first byte changes, and every
// change goes through that one open file, which is synced at the end.
class RecordSave {
 public:
  // Opens `path` for reading and writing without blocking (a path that is
  // not a regular file is refused on the open file), and reads the record at
  // `recordOffset` back through it: ChangedOnDisk unless its bytes equal
  // `held`'s.
  static Result<RecordSave, SaveFailure> Begin(const std::filesystem::path& path,
                                               std::int32_t recordOffset,
                                               const WeaponRecord& held);

  RecordSave(RecordSave&&) noexcept;
  RecordSave& operator=(RecordSave&&) noexcept;
  ~RecordSave();  // closes the file

  // Copies the open file to `backupPath`: a fresh temporary file beside it,
  // created exclusively, synced, renamed over the backup, the folder synced.
  // A backup entry that links to the item file is replaced by a real copy;
  // only when `backupPath` is the item file's own entry is nothing copied.
  // On failure the old backup and the item file are as they were.
  Result<BackupResult, SaveFailure> Backup(const std::filesystem::path& backupPath);

  // Writes every change in place through the open file, in the order
  // given, then syncs it; only then are the changes stored in `held`. On a
  // failure the bytes already changed are put back as far as the system
  // allows, `held` is left as it was, and the failure is returned.
  std::optional<SaveFailure> Write(std::span<const FieldChange> changes, WeaponRecord& held);

 private:
  struct Impl;
  explicit RecordSave(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace tarvoss
