#include "os/osfile.h"

#include <algorithm>
#include <string>
#include <utility>

// Syncing to the disk, non-blocking opens and checks on an open handle have
// no standard C++ form, so this one file speaks to the system directly.
#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#endif

namespace tarvoss::os {

namespace {

FailureHook& Hook() {
  static FailureHook hook;
  return hook;
}

// Whether a test's hook makes this call fail.
bool Injected(Call call) { return Hook() && Hook()(call); }

}  // namespace

void SetFailureHook(FailureHook hook) { Hook() = std::move(hook); }

File::File(File&& other) noexcept : handle_(std::exchange(other.handle_, Closed())) {}

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    if (handle_ != Closed()) (void)Close();
    handle_ = std::exchange(other.handle_, Closed());
  }
  return *this;
}

// A failure to close here is not reported: callers that wrote call Close()
// themselves and check it.
File::~File() {
  if (handle_ != Closed()) (void)Close();
}

#ifdef _WIN32

namespace {

// ReadFile and WriteFile take 32-bit counts; larger requests go in pieces.
constexpr std::size_t MostPerCall = std::size_t{1} << 30;

OVERLAPPED At(std::int64_t offset, std::size_t done) {
  const auto position = static_cast<std::uint64_t>(offset) + done;
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(position & 0xFFFFFFFFu);
  at.OffsetHigh = static_cast<DWORD>(position >> 32);
  return at;
}

}  // namespace

NativeHandle File::Closed() { return INVALID_HANDLE_VALUE; }

std::optional<File> File::OpenExisting(const std::filesystem::path& path, Access access) {
  if (Injected(Call::Open)) return std::nullopt;
  const DWORD wanted = access == Access::Read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
  // Shared for reading, writing and deleting: the game or another editor
  // may have it open, and a backup may replace a link to it.
  const HANDLE handle =
      CreateFileW(path.c_str(), wanted, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  File file(handle);
  if (GetFileType(handle) != FILE_TYPE_DISK) return std::nullopt;
  // Windows refuses to write a read-only file; wine run by root would not,
  // so the attribute is checked here too.
  BY_HANDLE_FILE_INFORMATION information{};
  if (access == Access::ReadWrite && (!GetFileInformationByHandle(handle, &information) ||
                                      (information.dwFileAttributes & FILE_ATTRIBUTE_READONLY))) {
    return std::nullopt;
  }
  return file;
}

std::optional<FileIdentity> File::Identity() const {
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(handle_, &information)) return std::nullopt;
  return FileIdentity{
      information.dwVolumeSerialNumber,
      (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow};
}

CreateResult File::CreateNew(const std::filesystem::path& path, std::optional<File>& created) {
  if (Injected(Call::Create)) return CreateResult::Failed;
  const HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle != INVALID_HANDLE_VALUE) {
    created.emplace(File(handle));
    return CreateResult::Created;
  }
  const DWORD error = GetLastError();
  // A folder of that name gives "access denied" rather than "exists".
  if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ||
      GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) {
    return CreateResult::NameTaken;
  }
  return CreateResult::Failed;
}

std::optional<std::size_t> File::ReadAt(std::int64_t offset, std::span<std::uint8_t> buffer) const {
  if (Injected(Call::Read)) return std::nullopt;
  std::size_t done = 0;
  while (done < buffer.size()) {
    const auto ask = static_cast<DWORD>(std::min(buffer.size() - done, MostPerCall));
    OVERLAPPED at = At(offset, done);
    DWORD got = 0;
    if (!ReadFile(handle_, buffer.data() + done, ask, &got, &at)) {
      if (GetLastError() == ERROR_HANDLE_EOF) break;
      return std::nullopt;
    }
    if (got == 0) break;
    done += got;
  }
  return done;
}

namespace {

bool WriteAll(HANDLE handle, std::int64_t offset, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const auto ask = static_cast<DWORD>(std::min(bytes.size() - done, MostPerCall));
    OVERLAPPED at = At(offset, done);
    DWORD put = 0;
    if (!WriteFile(handle, bytes.data() + done, ask, &put, &at) || put == 0) return false;
    done += put;
  }
  return true;
}

}  // namespace

LockResult File::TryLock() const {
  if (Injected(Call::Lock)) return LockResult::Failed;
  OVERLAPPED at{};
  if (LockFileEx(handle_, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                 MAXDWORD, &at)) {
    return LockResult::Locked;
  }
  return GetLastError() == ERROR_LOCK_VIOLATION ? LockResult::Busy : LockResult::Failed;
}

bool File::Sync() const { return !Injected(Call::Sync) && FlushFileBuffers(handle_) != 0; }

bool File::Close() {
  // Windows may free a lock only a while after its handle is closed, so it
  // is let go first; a file never locked merely says so.
  OVERLAPPED at{};
  (void)UnlockFileEx(handle_, 0, MAXDWORD, MAXDWORD, &at);
  const bool closed = CloseHandle(std::exchange(handle_, Closed())) != 0;
  return !Injected(Call::Close) && closed;
}

bool ReplaceEntry(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (Injected(Call::Rename)) return false;
  return MoveFileExW(from.c_str(), to.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool SyncFolder(const std::filesystem::path&) { return !Injected(Call::SyncFolder); }

std::optional<bool> IsReadOnlyFile(const std::filesystem::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return false;
    return std::nullopt;
  }
  if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) return false;
  return (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

bool SameEntryName(const std::filesystem::path& a, const std::filesystem::path& b) {
  const std::wstring left = a.lexically_normal().native();
  const std::wstring right = b.lexically_normal().native();
  return CompareStringOrdinal(left.c_str(), -1, right.c_str(), -1, TRUE) == CSTR_EQUAL;
}

#else

namespace {

// Retries a call the delivery of a signal interrupted.
template <class Call>
auto Retrying(Call call) {
  for (;;) {
    const auto result = call();
    if (result != -1 || errno != EINTR) return result;
  }
}

bool IsRegular(int descriptor) {
  struct stat status {};
  return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

bool SyncDescriptor(int descriptor) {
#ifdef __APPLE__
  // fsync on macOS stops at the drive's cache; this reaches the medium.
  if (Retrying([&] { return fcntl(descriptor, F_FULLFSYNC); }) == 0) return true;
#endif
  return Retrying([&] { return fsync(descriptor); }) == 0;
}

}  // namespace

NativeHandle File::Closed() { return -1; }

std::optional<File> File::OpenExisting(const std::filesystem::path& path, Access access) {
  if (Injected(Call::Open)) return std::nullopt;
  // O_NONBLOCK: opening a pipe or a device never waits for the other side.
  // O_NOCTTY: a terminal swapped in never becomes ours.
  const int mode = access == Access::Read ? O_RDONLY : O_RDWR;
  const int descriptor =
      Retrying([&] { return ::open(path.c_str(), mode | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); });
  if (descriptor < 0) return std::nullopt;
  File file(descriptor);
  if (!IsRegular(descriptor)) return std::nullopt;
  return file;
}

std::optional<FileIdentity> File::Identity() const {
  struct stat status {};
  if (fstat(handle_, &status) != 0) return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(status.st_dev),
                      static_cast<std::uint64_t>(status.st_ino)};
}

CreateResult File::CreateNew(const std::filesystem::path& path, std::optional<File>& created) {
  if (Injected(Call::Create)) return CreateResult::Failed;
  // O_EXCL refuses any existing entry, a link included, without following it.
  const int descriptor =
      Retrying([&] { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); });
  if (descriptor >= 0) {
    created.emplace(File(descriptor));
    return CreateResult::Created;
  }
  return errno == EEXIST ? CreateResult::NameTaken : CreateResult::Failed;
}

std::optional<std::size_t> File::ReadAt(std::int64_t offset, std::span<std::uint8_t> buffer) const {
  if (Injected(Call::Read)) return std::nullopt;
  std::size_t done = 0;
  while (done < buffer.size()) {
    const auto at = static_cast<off_t>(offset + static_cast<std::int64_t>(done));
    const ssize_t got =
        Retrying([&] { return ::pread(handle_, buffer.data() + done, buffer.size() - done, at); });
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

namespace {

bool WriteAll(int descriptor, std::int64_t offset, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const auto at = static_cast<off_t>(offset + static_cast<std::int64_t>(done));
    const ssize_t put = Retrying(
        [&] { return ::pwrite(descriptor, bytes.data() + done, bytes.size() - done, at); });
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return true;
}

}  // namespace

LockResult File::TryLock() const {
  if (Injected(Call::Lock)) return LockResult::Failed;
#ifdef F_OFD_SETLK
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;  // from the start, length 0: the whole file, however long
  if (Retrying([&] { return ::fcntl(handle_, F_OFD_SETLK, &lock); }) == 0) {
    return LockResult::Locked;
  }
  return errno == EAGAIN || errno == EACCES ? LockResult::Busy : LockResult::Failed;
#else
  if (Retrying([&] { return ::flock(handle_, LOCK_EX | LOCK_NB); }) == 0) return LockResult::Locked;
  return errno == EWOULDBLOCK ? LockResult::Busy : LockResult::Failed;
#endif
}

bool File::Sync() const { return !Injected(Call::Sync) && SyncDescriptor(handle_); }

bool File::Close() {
  // Not retried on EINTR: the descriptor is gone either way, and the
  // interrupted close may have lost an error.
  const bool closed = ::close(std::exchange(handle_, Closed())) == 0;
  return !Injected(Call::Close) && closed;
}

bool ReplaceEntry(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (Injected(Call::Rename)) return false;
  return ::rename(from.c_str(), to.c_str()) == 0;
}

bool SyncFolder(const std::filesystem::path& folder) {
  if (Injected(Call::SyncFolder)) return false;
  const int descriptor =
      Retrying([&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  if (descriptor < 0) return false;
  // EINVAL: this file system keeps no separate folder data to sync.
  const bool synced = SyncDescriptor(descriptor) || errno == EINVAL;
  ::close(descriptor);
  return synced;
}

std::optional<bool> IsReadOnlyFile(const std::filesystem::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) {
    if (errno == ENOENT) return false;
    return std::nullopt;
  }
  if (!S_ISREG(status.st_mode)) return false;
  if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  // As the effective user, not the real one, since that is who renames.
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0) {
    return false;
  }
  if (errno == EACCES || errno == EPERM || errno == EROFS) return true;
  return errno == ENOENT ? std::optional<bool>(false) : std::nullopt;
}

bool SameEntryName(const std::filesystem::path& a, const std::filesystem::path& b) {
  return a.lexically_normal() == b.lexically_normal();
}

#endif

bool File::WriteAt(std::int64_t offset, std::span<const std::uint8_t> bytes) const {
  if (Injected(Call::Write)) {
    (void)WriteAll(handle_, offset, bytes.first(bytes.size() / 2));
    return false;
  }
  return WriteAll(handle_, offset, bytes);
}

}  // namespace tarvoss::os
