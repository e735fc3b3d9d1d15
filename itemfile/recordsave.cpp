#include "itemfile/recordsave.h"

#include <algorithm>
#include <array>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "itemfile/phrases.h"
#include "os/osfile.h"

namespace tarvoss {

namespace {

constexpr std::array<std::pair<SaveError, std::string_view>, 7> SaveErrorPhrases{{
    {SaveError::CannotOpen, TARVOSS_SHOWN("ItemFile", "unable to open file for writing ")},
    {SaveError::ChangedOnDisk,
     TARVOSS_SHOWN("ItemFile", "file changed on disk since it was read; open it again: ")},
    {SaveError::CutShort,
     TARVOSS_SHOWN("ItemFile",
                   "file cut short, it no longer holds 35 weapon records; nothing was written: ")},
    {SaveError::NotThere,
     TARVOSS_SHOWN("ItemFile", "file no longer there, moved or deleted since it was read: ")},
    {SaveError::BackupFailed, TARVOSS_SHOWN("ItemFile", "unable to make backup copy ")},
    {SaveError::WriteFailed, TARVOSS_SHOWN("ItemFile", "unable to write to file ")},
    {SaveError::Busy, TARVOSS_SHOWN("ItemFile", "file is busy, another save is writing it: ")},
}};

}  // namespace

std::string_view SaveErrorPhrase(SaveError error) {
  // Every error has its phrase; a value beyond them failed to write.
  return PhraseOf(SaveErrorPhrases, error, PhraseOf(SaveErrorPhrases, SaveError::WriteFailed, {}));
}

std::filesystem::path BackupTemporaryPath(const std::filesystem::path& backupPath, int attempt) {
  std::filesystem::path temporary = backupPath;
  temporary += "." + std::to_string(attempt) + ".tmp";
  return temporary;
}

namespace {

enum class RecordOnDisk { Same, Differs, Unreadable };

// Reads the record at `offset` back through the open file; a file too short
// to hold all of it no longer holds that record.
RecordOnDisk CompareRecord(const os::File& file, std::int32_t offset, const WeaponRecord& held) {
  WeaponRecord onDisk;
  const auto got = file.ReadAt(offset, onDisk.bytes);
  if (!got) return RecordOnDisk::Unreadable;
  return *got == onDisk.bytes.size() && onDisk == held ? RecordOnDisk::Same : RecordOnDisk::Differs;
}

// Whether the open file still holds RecordCount whole records.
std::optional<bool> HoldsWholeRecords(const os::File& file) {
  std::array<std::uint8_t, 1> last{};
  const auto got = file.ReadAt(WeaponBytes - 1, last);
  if (!got) return std::nullopt;
  return *got == last.size();
}

// The entry `path` names: its folder resolved, links included, but not the
// entry itself. Nothing when it cannot be told.
std::optional<std::filesystem::path> EntryOf(const std::filesystem::path& path) {
  std::error_code error;
  const auto absolute = std::filesystem::absolute(path, error);
  if (error) return std::nullopt;
  const auto folder = std::filesystem::weakly_canonical(absolute.parent_path(), error);
  if (error) return std::nullopt;
  return folder / absolute.filename();
}

// Whether `backupPath` is the item file itself: the entry it was opened by
// (whose name would then lead to the copy, not to the file saved), or the
// entry that one leads to through links (renaming over it would leave the
// open file nameless and every later write lost). A backup that is another
// entry merely linking to the item file is not. Nothing when it cannot be
// told.
std::optional<bool> IsTheItemFile(const std::filesystem::path& itemPath,
                                  const std::filesystem::path& backupPath) {
  std::error_code error;
  const auto item = std::filesystem::canonical(itemPath, error);
  if (error) return std::nullopt;
  const auto opened = EntryOf(itemPath);
  const auto backup = EntryOf(backupPath);
  if (!opened || !backup) return std::nullopt;
  return os::SameEntryName(*backup, *opened) || os::SameEntryName(*backup, item);
}

// Copies every byte of `from`, from its start to its end as it is now;
// how many, or nothing on a failure.
std::optional<std::int64_t> CopyContents(const os::File& from, const os::File& to) {
  std::vector<std::uint8_t> buffer(std::size_t{1} << 16);
  std::int64_t offset = 0;
  for (;;) {
    const auto got = from.ReadAt(offset, buffer);
    if (!got) return std::nullopt;
    if (!to.WriteAt(offset, std::span(buffer.data(), *got))) return std::nullopt;
    offset += static_cast<std::int64_t>(*got);
    if (*got < buffer.size()) return offset;  // the end of the file
  }
}

// Which bytes of the record a change writes: a number's four bytes, or a
// text's bytes and its zero byte (none when the text fills the field).
struct FieldBytes {
  std::int32_t offset;
  std::size_t count;
};

FieldBytes BytesWritten(const FieldChange& change) {
  const std::int32_t offset = OffsetOf(change.field);
  if (const auto* text = std::get_if<std::string>(&change.value)) {
    constexpr auto Width = static_cast<std::size_t>(Layout::ObjectWidth);
    return {offset, std::min(text->size() + 1, Width)};
  }
  return {offset, 4};
}

bool TooLongForItsField(const FieldChange& change) {
  const auto* text = std::get_if<std::string>(&change.value);
  return text != nullptr && text->size() > static_cast<std::size_t>(Layout::ObjectWidth);
}

// One change as it goes to the file: to which record, where, and that
// record's bytes with this change and all its earlier ones applied.
struct Piece {
  std::size_t record;
  FieldBytes place;
  WeaponRecord after;
};

bool WriteFrom(const os::File& file, std::int32_t recordOffset, const FieldBytes& place,
               const WeaponRecord& record) {
  const auto first = static_cast<std::size_t>(place.offset);
  return file.WriteAt(std::int64_t{recordOffset} + place.offset,
                      std::span(record.bytes).subspan(first, place.count));
}

// Puts a piece's bytes back as `original` has them. A write that fails may
// have changed nothing (the piece whose write failed, say): what counts is
// what the file then holds.
bool PutBack(const os::File& file, std::int32_t recordOffset, const FieldBytes& place,
             const WeaponRecord& original) {
  if (WriteFrom(file, recordOffset, place, original)) return true;
  WeaponRecord onDisk;
  const auto got = file.ReadAt(recordOffset, onDisk.bytes);
  const auto bytes = [&](const WeaponRecord& record) {
    return std::span(record.bytes).subspan(static_cast<std::size_t>(place.offset), place.count);
  };
  return got && *got == onDisk.bytes.size() && std::ranges::equal(bytes(onDisk), bytes(original));
}

// Removes what a save cut off before its rename left at the temporary names
// of `backupPath`: a regular file (no link, no folder) last written well
// before `started`, which no save has open. A save that is writing its copy
// holds a lock on it, and so keeps it. Well before: file systems keep write
// times to the second (FAT to two), so a copy of the save's first seconds is
// kept, to be removed by a later save.
constexpr std::chrono::seconds LeftoverAge{3};
bool IsLeftoverCopy(const std::filesystem::path& temporary,
                    std::filesystem::file_time_type started) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(temporary, error))) {
    return false;
  }
  const auto written = std::filesystem::last_write_time(temporary, error);
  if (error || written > started - LeftoverAge) return false;
  const auto leftover = os::File::OpenExisting(temporary, os::Access::ReadWrite);
  return leftover && leftover->TryLock() == os::LockResult::Locked;
}

void RemoveLeftoverCopies(const std::filesystem::path& backupPath,
                          std::filesystem::file_time_type started) {
  for (int attempt = 0; attempt < BackupTemporaryNames; ++attempt) {
    const auto temporary = BackupTemporaryPath(backupPath, attempt);
    std::error_code ignored;
    if (IsLeftoverCopy(temporary, started)) std::filesystem::remove(temporary, ignored);
  }
}

// Whether no name is left for the temporary copy, even once the leftovers
// are gone: each is held by something no save removes.
bool EveryTemporaryNameKept(const std::filesystem::path& backupPath) {
  const auto now = std::filesystem::file_time_type::clock::now();
  for (int attempt = 0; attempt < BackupTemporaryNames; ++attempt) {
    const auto temporary = BackupTemporaryPath(backupPath, attempt);
    std::error_code error;
    const auto status = std::filesystem::symlink_status(temporary, error);
    if (!std::filesystem::exists(status) || IsLeftoverCopy(temporary, now)) return false;
  }
  return true;
}

// Tries the lock every 20 ms until `wait` has passed: another save holds it
// only for the few milliseconds its writes take, or while its user answers
// the backup question.
os::LockResult LockWithin(const os::File& file, std::chrono::milliseconds wait) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    const os::LockResult result = file.TryLock();
    if (result != os::LockResult::Busy || std::chrono::steady_clock::now() >= deadline) {
      return result;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace

BackupObstacle FindBackupObstacle(const std::filesystem::path& itemPath,
                                  const std::filesystem::path& backupPath) {
  if (!backupPath.has_filename()) return BackupObstacle::Folder;  // a path ending in a separator
  // A file is no backup of itself.
  const auto isItemFile = IsTheItemFile(itemPath, backupPath);
  if (!isItemFile) return BackupObstacle::Unknown;
  if (*isItemFile) return BackupObstacle::IsTheItemFile;
  std::error_code error;
  const auto status = std::filesystem::symlink_status(backupPath, error);
  if (status.type() == std::filesystem::file_type::none) return BackupObstacle::Unknown;
  // Any other entry, a link or a pipe say, is replaced by the copy.
  if (std::filesystem::is_directory(status)) return BackupObstacle::Folder;
  // As Windows' CopyFile would, a backup the user made read-only is kept.
  const auto readOnly = os::IsReadOnlyFile(backupPath);
  if (!readOnly) return BackupObstacle::Unknown;
  if (*readOnly) return BackupObstacle::ReadOnly;
  if (EveryTemporaryNameKept(backupPath)) return BackupObstacle::TemporaryNamesTaken;
  return BackupObstacle::None;
}

struct RecordSave::Impl {
  os::File file;
  std::filesystem::path path;
  std::vector<HeldRecord> onDisk;  // the records as the file holds them now
  std::filesystem::file_time_type started;
  std::function<void(std::size_t)> beforeRecordCheck;
};

RecordSave::RecordSave(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
RecordSave::RecordSave(RecordSave&&) noexcept = default;
RecordSave& RecordSave::operator=(RecordSave&&) noexcept = default;
RecordSave::~RecordSave() = default;

Result<RecordSave, SaveFailure> RecordSave::Begin(const std::filesystem::path& path,
                                                  std::span<const HeldRecord> records,
                                                  const std::optional<os::FileIdentity>& identity) {
  const auto started = std::filesystem::file_time_type::clock::now();
  if (path.empty()) return SaveFailure{SaveError::CannotOpen, path};
  auto file = os::File::OpenExisting(path, os::Access::ReadWrite);
  if (!file) {
    // A file that was read there and is gone now; a device name such as
    // Windows' NUL is not found either, but was never a file read.
    std::error_code error;
    const bool gone = identity && std::filesystem::symlink_status(path, error).type() ==
                                      std::filesystem::file_type::not_found;
    return SaveFailure{gone ? SaveError::NotThere : SaveError::CannotOpen, path};
  }
  switch (LockWithin(*file, LockWait)) {
    case os::LockResult::Locked:
      break;
    case os::LockResult::Busy:
      return SaveFailure{SaveError::Busy, path};
    case os::LockResult::Failed:
      return SaveFailure{SaveError::CannotOpen, path};
  }
  if (identity && file->Identity() != identity) return SaveFailure{SaveError::ChangedOnDisk, path};
  // Only a whole item file is written, or backed up: one cut short is
  // damaged, whichever record is being saved.
  const auto whole = HoldsWholeRecords(*file);
  if (!whole) return SaveFailure{SaveError::CannotOpen, path};
  if (!*whole) return SaveFailure{SaveError::CutShort, path};
  for (const HeldRecord& held : records) {
    // No file holds a record before its start.
    if (held.offset < 0) return SaveFailure{SaveError::ChangedOnDisk, path};
    switch (CompareRecord(*file, held.offset, held.record)) {
      case RecordOnDisk::Same:
        break;
      case RecordOnDisk::Differs:
        return SaveFailure{SaveError::ChangedOnDisk, path};
      case RecordOnDisk::Unreadable:
        return SaveFailure{SaveError::CannotOpen, path};
    }
  }
  const std::vector<HeldRecord> onDisk(records.begin(), records.end());
  return RecordSave(std::make_unique<Impl>(Impl{std::move(*file), path, onDisk, started, {}}));
}

Result<RecordSave, SaveFailure> RecordSave::Begin(const std::filesystem::path& path,
                                                  std::int32_t recordOffset,
                                                  const WeaponRecord& held,
                                                  const std::optional<os::FileIdentity>& identity) {
  const HeldRecord record{recordOffset, held};
  return Begin(path, std::span(&record, 1), identity);
}

Result<std::monostate, SaveFailure> RecordSave::Backup(const std::filesystem::path& backupPath) {
  const SaveFailure failed{SaveError::BackupFailed, backupPath};
  static_assert(BackupTemporaryNames == 100);  // the reason names the last one
  SaveFailure taken = failed;
  taken.reason =
      TARVOSS_SHOWN("ItemFile", "every temporary name beside it, .0.tmp to .99.tmp, is taken");
  switch (FindBackupObstacle(impl_->path, backupPath)) {
    case BackupObstacle::None:
      break;
    case BackupObstacle::TemporaryNamesTaken:
      return taken;
    default:
      return failed;
  }
  // The backup may be the only copy of the original: it is only ever
  // replaced by a whole item file, still the one checked, as the question
  // that came before may have taken a while.
  if (auto refusal = CheckStillWhole(failed)) return *refusal;

  RemoveLeftoverCopies(backupPath, impl_->started);
  for (int attempt = 0; attempt < BackupTemporaryNames; ++attempt) {
    const auto temporary = BackupTemporaryPath(backupPath, attempt);
    std::optional<os::File> copy;
    switch (os::File::CreateNew(temporary, copy)) {
      case os::CreateResult::NameTaken:
        continue;
      case os::CreateResult::Failed:
        return failed;
      case os::CreateResult::Created:
        break;
    }
    // Held until the copy is closed, so that another save sees it in use.
    (void)copy->TryLock();
    // Only the temporary file made above is ever removed, and only until
    // the rename has given it the backup's name.
    const auto copied = CopyContents(impl_->file, *copy);
    const bool written = copied && copy->Sync() && copy->Close();
    copy.reset();
    // Cut short while it was copied: the copy is no item file.
    std::optional<SaveFailure> refusal;
    if (written && *copied < WeaponBytes) refusal = SaveFailure{SaveError::CutShort, impl_->path};
    if (!written || refusal || !os::ReplaceEntry(temporary, backupPath)) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return refusal.value_or(failed);
    }
    std::error_code error;
    const auto backup = std::filesystem::absolute(backupPath, error);
    if (error || !os::SyncFolder(backup.parent_path())) return failed;
    return std::monostate{};
  }
  return taken;
}

std::optional<SaveFailure> RecordSave::CheckStillWhole(const SaveFailure& unreadable) const {
  const auto whole = HoldsWholeRecords(impl_->file);
  if (!whole) return unreadable;
  if (!*whole) return SaveFailure{SaveError::CutShort, impl_->path};
  for (const HeldRecord& held : impl_->onDisk) {
    if (CompareRecord(impl_->file, held.offset, held.record) != RecordOnDisk::Same) {
      return SaveFailure{SaveError::ChangedOnDisk, impl_->path};
    }
  }
  return std::nullopt;
}

std::optional<SaveFailure> RecordSave::WriteRecords(
    std::span<const std::vector<FieldChange>> changes) {
  SaveFailure failed{SaveError::WriteFailed, impl_->path};
  std::vector<HeldRecord>& records = impl_->onDisk;
  if (changes.size() != records.size()) return failed;
  for (const auto& record : changes) {
    if (std::any_of(record.begin(), record.end(), TooLongForItsField)) return failed;
  }

  // Every change becomes its bytes before the first one is written, each
  // encoded by the same StoreField that keeps the record in memory.
  std::vector<Piece> pieces;
  std::vector<WeaponRecord> after;
  for (std::size_t r = 0; r < records.size(); ++r) {
    after.push_back(records[r].record);
    for (const FieldChange& change : changes[r]) {
      StoreField(after[r], change.field, change.value);
      pieces.push_back({r, BytesWritten(change), after[r]});
    }
  }

  std::optional<SaveFailure> failure;
  std::size_t tried = 0;
  for (std::size_t r = 0; r < records.size() && !failure; ++r) {
    // The backup, or the records before, may have taken a while, and a
    // writer that takes no lock may have come meanwhile: check the record
    // once more just before changing it.
    if (impl_->beforeRecordCheck) impl_->beforeRecordCheck(r);
    switch (CompareRecord(impl_->file, records[r].offset, records[r].record)) {
      case RecordOnDisk::Same:
        break;
      case RecordOnDisk::Differs:
        failure = SaveFailure{SaveError::ChangedOnDisk, impl_->path};
        continue;
      case RecordOnDisk::Unreadable:
        failure = failed;
        continue;
    }
    while (!failure && tried < pieces.size() && pieces[tried].record == r) {
      const Piece& piece = pieces[tried++];
      if (!WriteFrom(impl_->file, records[r].offset, piece.place, piece.after)) failure = failed;
    }
  }
  if (!failure && impl_->file.Sync()) {
    for (std::size_t r = 0; r < records.size(); ++r) records[r].record = after[r];
    return std::nullopt;
  }
  if (!failure) failure = failed;
  if (tried == 0) return failure;

  // Put back what was there, the failed piece included (it may be half
  // written), so that a failure leaves the file as it was; the failure is
  // reported either way.
  bool putBack = true;
  for (std::size_t i = tried; i-- > 0;) {
    const HeldRecord& record = records[pieces[i].record];
    putBack = PutBack(impl_->file, record.offset, pieces[i].place, record.record) && putBack;
  }
  putBack = impl_->file.Sync() && putBack;
  failure->leftChanged = !putBack;
  return failure;
}

std::optional<SaveFailure> RecordSave::Write(std::span<const FieldChange> changes,
                                             WeaponRecord& held) {
  const std::vector<FieldChange> record(changes.begin(), changes.end());
  if (auto failure = WriteRecords(std::span(&record, 1))) return failure;
  for (const FieldChange& change : changes) StoreField(held, change.field, change.value);
  return std::nullopt;
}

void RecordSave::SetBeforeRecordCheck(std::function<void(std::size_t)> hook) {
  impl_->beforeRecordCheck = std::move(hook);
}

}  // namespace tarvoss
