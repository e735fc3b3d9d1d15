/*
 * Loads an item file from a path argument, turning a load error into its phrase followed by that
 * path.
 */
#include "cli/itemload.h"

#include <filesystem>
#include <utility>

#include "itemfile/paths.h"

namespace tarvoss::cli {

Result<ItemFile, Failure> LoadItems(const std::string& path) {
  auto loaded = LoadItemFile(PathOfArgument(path));
  if (!loaded) return Failure{std::string(LoadErrorPhrase(loaded.error())) + path};
  return std::move(loaded).value();
}

}  // namespace tarvoss::cli
