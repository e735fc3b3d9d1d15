#pragma once

#include <string>
#include <string_view>

namespace tarvoss {

// Paths are handled as texts here. Folders may be separated by "\", "/" or
// a drive's ":", so that Windows paths and POSIX paths both work.

// What follows the last folder separator.
std::string_view FileNamePart(std::string_view path);

// The path of the backup copy kept beside an item file: the extension (from
// the last "." of the file-name part) replaced by ".bak", or ".bak" appended
// when there is none. A ".bak" path names itself.
std::string BackupPathOf(std::string_view path);

}  // namespace tarvoss
