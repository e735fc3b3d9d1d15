#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "itemfile/phrase.h"
#include "itemfile/weaponrecord.h"
#include "os/osfile.h"
#include "os/result.h"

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

// The whole of a small file a person names (a patch, a table), opened as
// item files are, so that a pipe, folder or device put at the path is
// refused, never waited on; one larger than `largest` is refused without
// more than that held.
enum class WholeFileError { CannotOpen, TooLarge };
Result<std::string, WholeFileError> ReadWholeFile(const std::filesystem::path& path,
                                                  std::size_t largest);

// Whether weapon records are an item file's as far as their names tell. A
// Name holds text when a zero byte ends it within its 36 bytes after at
// least one byte, none of them a control byte (below 0x20, or 0x7F); when
// more than half of the records' Names hold none, the file is no item file
// whatever its size: a text file (no zero byte, line breaks), random bytes,
// a file of zeros (every Name empty). Any file is still opened to edit, and
// diff compares any two; this guards what the window compares with and what
// a merge takes values from, where such bytes read as values are nonsense.
bool NamesAreText(const std::vector<WeaponRecord>& records);

// "NAME is not an item file: most of its weapon names are not text"
Phrase NotItemFileText(std::string_view name);

}  // namespace tarvoss
