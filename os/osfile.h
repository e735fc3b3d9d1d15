#pragma once

// The few file operations a safe save needs that the standard library has no
// form for: opening without ever blocking and checking the kind of file on
// the open handle, locking it against other saves, reading and writing at
// an offset through one handle,
// syncing a file and its folder to the disk, creating a file only when its
// name is free, and renaming over an existing entry. POSIX and Win32 only
// here; the rest of the item-file core stays standard C++.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>

namespace tarvoss::os {

#ifdef _WIN32
using NativeHandle = void*;  // a HANDLE
#else
using NativeHandle = int;  // a file descriptor
#endif

enum class Access { Read, ReadWrite };

enum class LockResult {
  Locked,
  Busy,  // another open file holds a lock on it
  Failed,
};

enum class CreateResult {
  Created,
  NameTaken,  // something (a file, a folder, a link) already has the name
  Failed,
};

// What tells one file from another whatever names it: its volume and its
// number there (st_dev and st_ino; on Windows the volume serial number and
// the file index). A file put in another's place by a rename has another.
struct FileIdentity {
  std::uint64_t volume = 0;
  std::uint64_t number = 0;
  bool operator==(const FileIdentity&) const = default;
};

// One open file, closed when the object goes.
class File {
 public:
  // Opens an existing file (never creating or truncating it) without
  // blocking, and refuses it unless the open handle is a regular file: a
  // pipe, folder or device swapped in at the path is never waited on.
  static std::optional<File> OpenExisting(const std::filesystem::path& path, Access access);

  // Creates a new file for writing only when no entry has the name yet; an
  // existing entry is never opened, followed or replaced.
  static CreateResult CreateNew(const std::filesystem::path& path, std::optional<File>& created);

  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File();

  // Reads into `buffer` from `offset` until it is full or the file ends.
  // Returns how many bytes were read, or nothing on an error.
  std::optional<std::size_t> ReadAt(std::int64_t offset, std::span<std::uint8_t> buffer) const;

  // Writes all of `bytes` at `offset`; false when any could not be written.
  [[nodiscard]] bool WriteAt(std::int64_t offset, std::span<const std::uint8_t> bytes) const;

  // Takes an exclusive lock on the whole file without waiting, held until
  // the file is closed. It belongs to this open file, not to the process, so
  // another open file of the same process is refused too: an open file
  // description lock on Linux (other POSIX systems: flock), LockFileEx on
  // Windows, where it also keeps other handles from reading or writing.
  [[nodiscard]] LockResult TryLock() const;

  // The identity of the open file; nothing when the system cannot tell it.
  std::optional<FileIdentity> Identity() const;
  // Flushes the file's contents to the disk.
  [[nodiscard]] bool Sync() const;

  // Closes the file, reporting a failure the system only tells on close.
  [[nodiscard]] bool Close();

 private:
  explicit File(NativeHandle handle) : handle_(handle) {}
  static NativeHandle Closed();
  NativeHandle handle_;
};

// Renames `from` over `to`, replacing the entry `to` (not what it links to),
// and on Windows waits until the rename is on the disk.
[[nodiscard]] bool ReplaceEntry(const std::filesystem::path& from, const std::filesystem::path& to);

// Flushes a folder's entries to the disk, so a rename in it survives a power
// loss. Windows has no such call (its rename above writes through): true.
[[nodiscard]] bool SyncFolder(const std::filesystem::path& folder);

// Whether `path` is a file the user made read-only, which Windows' CopyFile
// refuses to replace and so does a backup here: on Windows one with the
// read-only attribute; on POSIX one with no write permission bit at all
// (so the rule holds for root too) or one this process may not write. A
// missing entry, or one that is no regular file, is not. Nothing when it
// cannot be told.
std::optional<bool> IsReadOnlyFile(const std::filesystem::path& path);

// Whether two full paths name the same entry the way this system compares
// names: exactly on POSIX, ignoring case on Windows.
bool SameEntryName(const std::filesystem::path& a, const std::filesystem::path& b);

// For tests that make the system fail where it seldom does (a full disk, a
// device gone, a lock refused): the calls below ask the hook before they go
// to the system, and fail as the system would when it says so. A failed
// WriteAt has written the first half of its bytes, as a full disk may leave
// a write; a failed Close has closed the file. No hook, as in the programs:
// nothing is asked.
enum class Call { Open, Create, Read, Write, Sync, Lock, Close, Rename, SyncFolder };
using FailureHook = std::function<bool(Call)>;
void SetFailureHook(FailureHook hook);

}  // namespace tarvoss::os
