#include "filecopy.h"

#include <string>
#include <system_error>

namespace tarvoss {

namespace {

bool IsSameFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code error;
  if (!std::filesystem::exists(from, error) || !std::filesystem::exists(to, error)) return false;
  const bool same = std::filesystem::equivalent(from, to, error);
  return !error && same;
}

void RemoveQuietly(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

}  // namespace

CopyResult CopyItemFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  // Copying a file onto itself would destroy it on some systems.
  if (IsSameFile(from, to)) return CopyResult::SameFile;

  std::error_code error;
  if (!std::filesystem::is_regular_file(from, error)) return CopyResult::Failed;

  // Copy to a fresh name beside the target, then rename it over the target:
  // a copy that fails half-way never damages an existing file. The copy
  // does not overwrite, since some runtimes fail to overwrite an existing
  // target; a name that is taken is skipped.
  std::filesystem::path temporary;
  bool copied = false;
  for (int attempt = 0; attempt < 100 && !copied; ++attempt) {
    temporary = to;
    temporary += ".copy" + std::to_string(attempt) + ".tmp";
    error.clear();
    copied =
        std::filesystem::copy_file(from, temporary, std::filesystem::copy_options::none, error);
    if (!copied && error != std::errc::file_exists) {
      // The name was free, so whatever the failed copy left there is ours.
      RemoveQuietly(temporary);
      return CopyResult::Failed;
    }
  }
  if (!copied) return CopyResult::Failed;

  std::filesystem::rename(temporary, to, error);
  if (error) {
    RemoveQuietly(temporary);
    return CopyResult::Failed;
  }
  return CopyResult::Copied;
}

}  // namespace tarvoss
