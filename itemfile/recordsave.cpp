#include "recordsave.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "osfile.h"

namespace tarvoss {

std::string_view SaveErrorPhrase(SaveError error) {
  switch (error) {
    case SaveError::CannotOpen:
      return "unable to open file for writing ";
    case SaveError::ChangedOnDisk:
      return "file changed on disk since it was read; open it again: ";
    case SaveError::BackupFailed:
      return "unable to make backup copy ";
    case SaveError::WriteFailed:
      return "unable to write to file ";
  }
  return "unable to write to file ";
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
  const auto got = file.ReadAt(offset, onDisk.Bytes);
  if (!got) return RecordOnDisk::Unreadable;
  return *got == onDisk.Bytes.size() && onDisk == held ? RecordOnDisk::Same : RecordOnDisk::Differs;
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

// Copies every byte of `from`, from its start to its end as it is now.
bool CopyContents(const os::File& from, const os::File& to) {
  std::vector<std::uint8_t> buffer(std::size_t{1} << 16);
  std::int64_t offset = 0;
  for (;;) {
    const auto got = from.ReadAt(offset, buffer);
    if (!got) return false;
    if (!to.WriteAt(offset, std::span(buffer.data(), *got))) return false;
    if (*got < buffer.size()) return true;  // the end of the file
    offset += static_cast<std::int64_t>(*got);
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
    constexpr auto width = static_cast<std::size_t>(Layout::ObjectWidth);
    return {offset, std::min(text->size() + 1, width)};
  }
  return {offset, 4};
}

bool TooLongForItsField(const FieldChange& change) {
  const auto* text = std::get_if<std::string>(&change.value);
  return text != nullptr && text->size() > static_cast<std::size_t>(Layout::ObjectWidth);
}

// One change as it goes to the file: where, and the record's bytes with
// this change and all before it applied.
struct Piece {
  FieldBytes place;
  WeaponRecord after;
};

bool WriteFrom(const os::File& file, std::int32_t recordOffset, const FieldBytes& place,
               const WeaponRecord& record) {
  const auto first = static_cast<std::size_t>(place.offset);
  return file.WriteAt(std::int64_t{recordOffset} + place.offset,
                      std::span(record.Bytes).subspan(first, place.count));
}

}  // namespace

struct RecordSave::Impl {
  os::File file;
  std::filesystem::path path;
  std::int32_t recordOffset;
  WeaponRecord onDisk;  // the record as the file holds it now
};

RecordSave::RecordSave(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
RecordSave::RecordSave(RecordSave&&) noexcept = default;
RecordSave& RecordSave::operator=(RecordSave&&) noexcept = default;
RecordSave::~RecordSave() = default;

Result<RecordSave, SaveFailure> RecordSave::Begin(const std::filesystem::path& path,
                                                  std::int32_t recordOffset,
                                                  const WeaponRecord& held) {
  if (path.empty()) return SaveFailure{SaveError::CannotOpen, path};
  auto file = os::File::OpenExisting(path, os::Access::ReadWrite);
  if (!file) return SaveFailure{SaveError::CannotOpen, path};
  // No file holds a record before its start.
  if (recordOffset < 0) return SaveFailure{SaveError::ChangedOnDisk, path};
  switch (CompareRecord(*file, recordOffset, held)) {
    case RecordOnDisk::Same:
      break;
    case RecordOnDisk::Differs:
      return SaveFailure{SaveError::ChangedOnDisk, path};
    case RecordOnDisk::Unreadable:
      return SaveFailure{SaveError::CannotOpen, path};
  }
  return RecordSave(std::make_unique<Impl>(Impl{std::move(*file), path, recordOffset, held}));
}

Result<std::monostate, SaveFailure> RecordSave::Backup(const std::filesystem::path& backupPath) {
  const SaveFailure failed{SaveError::BackupFailed, backupPath};
  if (!backupPath.has_filename()) return failed;
  // A file is no backup of itself.
  const auto isItemFile = IsTheItemFile(impl_->path, backupPath);
  if (!isItemFile || *isItemFile) return failed;
  // As Windows' CopyFile would, a backup the user made read-only is kept.
  const auto readOnly = os::IsReadOnlyFile(backupPath);
  if (!readOnly || *readOnly) return failed;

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
    // Only the temporary file made above is ever removed, and only until
    // the rename has given it the backup's name.
    const bool written = CopyContents(impl_->file, *copy) && copy->Sync() && copy->Close();
    copy.reset();
    if (!written || !os::ReplaceEntry(temporary, backupPath)) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return failed;
    }
    std::error_code error;
    const auto backup = std::filesystem::absolute(backupPath, error);
    if (error || !os::SyncFolder(backup.parent_path())) return failed;
    return std::monostate{};
  }
  return failed;
}

std::optional<SaveFailure> RecordSave::Write(std::span<const FieldChange> changes,
                                             WeaponRecord& held) {
  const SaveFailure failed{SaveError::WriteFailed, impl_->path};
  if (std::any_of(changes.begin(), changes.end(), TooLongForItsField)) return failed;

  // Every change becomes its bytes before the first one is written, each
  // encoded by the same StoreField that keeps the record in memory.
  std::vector<Piece> pieces;
  WeaponRecord after = impl_->onDisk;
  for (const FieldChange& change : changes) {
    StoreField(after, change.field, change.value);
    pieces.push_back({BytesWritten(change), after});
  }

  // The backup may have taken a while: check the record once more just
  // before changing it.
  switch (CompareRecord(impl_->file, impl_->recordOffset, impl_->onDisk)) {
    case RecordOnDisk::Same:
      break;
    case RecordOnDisk::Differs:
      return SaveFailure{SaveError::ChangedOnDisk, impl_->path};
    case RecordOnDisk::Unreadable:
      return failed;
  }

  std::size_t tried = 0;
  bool written = true;
  while (written && tried < pieces.size()) {
    const Piece& piece = pieces[tried++];
    written = WriteFrom(impl_->file, impl_->recordOffset, piece.place, piece.after);
  }
  if (written && impl_->file.Sync()) {
    for (const FieldChange& change : changes) StoreField(held, change.field, change.value);
    impl_->onDisk = after;
    return std::nullopt;
  }

  // Put back what was there, the failed piece included (it may be half
  // written). This is the best left to do; the failure is reported either
  // way.
  for (std::size_t i = tried; i-- > 0;) {
    (void)WriteFrom(impl_->file, impl_->recordOffset, pieces[i].place, impl_->onDisk);
  }
  (void)impl_->file.Sync();
  return failed;
}

}  // namespace tarvoss
