/*
 * Works on file paths: the name to show, the backup's path, and conversion to and from
 * command-line text. The conversions go through UTF-8 on Windows and leave the bytes untouched
 * elsewhere.
 */
#include "itemfile/paths.h"

namespace tarvoss {

namespace {
constexpr std::string_view FolderSeparators = "\\/:";
}

std::string_view FileNamePart(std::string_view path) {
  const auto separator = path.find_last_of(FolderSeparators);
  return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

std::filesystem::path BackupPathOf(const std::filesystem::path& path) {
  using Text = std::filesystem::path::string_type;
  // The path's own characters are kept as they are (no separator is
  // rewritten), so the backup lies beside the very file named.
  const Text& whole = path.native();
  const Text name = path.filename().native();
  const auto dot = name.rfind(std::filesystem::path::value_type{'.'});
  // The stem is measured in the whole path: "dir/items.dat" has 13 characters and a name of 9 with
  // its dot at 5, so 13 - 9 + 5 = 9 keeps "dir/items".
  const std::size_t stemLength =
      whole.size() - name.size() + (dot == Text::npos ? name.size() : dot);
  std::filesystem::path backup(whole.substr(0, stemLength));
  backup += ".bak";
  return backup;
}

std::filesystem::path PathOfArgument(std::string_view argument) {
#ifdef _WIN32
  // The char8_t text makes the path decode UTF-8; plain char would be read in the system's code
  // page.
  return std::filesystem::path(std::u8string(argument.begin(), argument.end()));
#else
  return std::filesystem::path(argument);
#endif
}

std::string ArgumentOfPath(const std::filesystem::path& path) {
#ifdef _WIN32
  const std::u8string utf8 = path.u8string();
  return std::string(utf8.begin(), utf8.end());
#else
  return path.native();
#endif
}

}  // namespace tarvoss
