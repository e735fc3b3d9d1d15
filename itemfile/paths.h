#pragma once

#include <filesystem>
#include <string>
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

// The path a command line's argument names. On Windows the argument is UTF-8
// (os::Arguments reads the UTF-16 command line); elsewhere a name is its bytes,
// which need not be UTF-8, and they are kept as they are.
std::filesystem::path PathOfArgument(std::string_view argument);

// A path as the tool prints it: the inverse of PathOfArgument.
std::string ArgumentOfPath(const std::filesystem::path& path);

}  // namespace tarvoss
