#pragma once

#include <filesystem>
#include <string_view>

namespace tarvoss {

// What follows the last folder separator of a path given as text, for
// showing a file's name. Folders may be separated by "\", "/" or a drive's
// ":", so that Windows paths and POSIX paths both work.
std::string_view FileNamePart(std::string_view path);

// The path of the backup copy kept beside an item file: the extension (from
// the last "." of the file-name part) replaced by ".bak", or ".bak" appended
// when there is none. A ".bak" path names itself. The file-name part is the
// system's: after the last "/" on POSIX, where "\" and ":" are characters
// of a name; after the last "\" or "/", or a drive's ":", on Windows.
std::filesystem::path BackupPathOf(const std::filesystem::path& path);

}  // namespace tarvoss
