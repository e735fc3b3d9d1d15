#pragma once

// Reading the item file a command is given.

#include <string>

#include "cli/outcome.h"
#include "itemfile/loader.h"

namespace tarvoss::cli {

// Loads the weapon records; a failure names the file as given.
Result<ItemFile, Failure> LoadItems(const std::string& path);

}  // namespace tarvoss::cli
