#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "osfile.h"
#include "result.h"
#include "weaponrecord.h"

namespace tarvoss {

// The weapon records of an item file and where each lies in the file.
struct ItemFile {
  std::vector<WeaponRecord> Records;        // RecordCount records, file order
  std::vector<std::int32_t> RecordOffsets;  // RecordOffsets[i] == RecordSize * i
  // Which file was read, so that one put in its place later is noticed.
  std::optional<os::FileIdentity> Identity;
};

enum class LoadError {
  CannotOpen,  // missing, unreadable, or not a regular file
  TooShort,    // fewer than RecordCount whole records
};

// The fixed phrase a message puts before the path, e.g.
// "unable to open file for reading ".
std::string_view LoadErrorPhrase(LoadError error);

// Reads the first RecordCount records in binary mode. Bytes after them are
// never read. Never blocks on a pipe or device: such paths are refused.
Result<ItemFile, LoadError> LoadItemFile(const std::filesystem::path& path);

// The two steps of LoadItemFile, for a caller that reads more of the file
// through the same open file: opening it for reading (refused as
// LoadItemFile refuses it), and reading its weapon records.
Result<os::File, LoadError> OpenItemFile(const std::filesystem::path& path);
Result<ItemFile, LoadError> ReadItemFile(const os::File& file);

}  // namespace tarvoss
