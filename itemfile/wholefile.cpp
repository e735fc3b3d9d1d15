/*
 * Replaces a file by way of a numbered temporary beside it, which is written, synced and closed
 * before it takes the target's name.
 */
#include "itemfile/wholefile.h"

#include <cstdint>
#include <span>
#include <string>
#include <system_error>
#include <variant>

#include "os/osfile.h"

namespace tarvoss {

Result<std::monostate, WholeFileWriteError> WriteWholeFile(const std::filesystem::path& path,
                                                           std::string_view bytes) {
  const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                           bytes.size());
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path temporary = path;
    // += adds no separator: "a.dat" gives "a.dat.0.tmp" in the same folder.
    temporary += "." + std::to_string(attempt) + ".tmp";
    std::optional<os::File> file;
    switch (os::File::CreateNew(temporary, file)) {
      case os::CreateResult::NameTaken:
        // Continues the for loop with the next number; after 99 the names are used up.
        continue;
      case os::CreateResult::Failed:
        return WholeFileWriteError::Failed;
      case os::CreateResult::Created:
        break;
    }
    // Only the temporary file made here is ever removed, and only until the
    // rename has given it the name.
    const bool written = file->WriteAt(0, data) && file->Sync() && file->Close();
    file.reset();
    if (!written || !os::ReplaceEntry(temporary, path)) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return WholeFileWriteError::Failed;
    }
    std::error_code error;
    // A bare "a.dat" has an empty parent path, so the folder is taken from the absolute one.
    // Failing here comes after the replacement: the new content already stands under `path`.
    const auto whole = std::filesystem::absolute(path, error);
    if (error || !os::SyncFolder(whole.parent_path())) return WholeFileWriteError::Failed;
    return std::monostate{};
  }
  return WholeFileWriteError::NamesTaken;
}

}  // namespace tarvoss
