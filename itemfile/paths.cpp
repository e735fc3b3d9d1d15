#include "paths.h"

namespace tarvoss {

namespace {
constexpr std::string_view FolderSeparators = "\\/:";
}

std::string_view FileNamePart(std::string_view path) {
  const auto separator = path.find_last_of(FolderSeparators);
  return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

std::string BackupPathOf(std::string_view path) {
  const std::string_view name = FileNamePart(path);
  const auto dot = name.rfind('.');
  const std::size_t stemLength =
      path.size() - name.size() + (dot == std::string_view::npos ? name.size() : dot);
  return std::string(path.substr(0, stemLength)) + ".bak";
}

}  // namespace tarvoss
