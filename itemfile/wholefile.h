#pragma once

// A file written whole or not at all: the bytes go to a fresh temporary
// file beside it, are flushed to the disk, and only then is it renamed to
// the name asked for, so that a failure at any point leaves whatever had the
// name as it was, and never half a file.

#include <filesystem>
#include <string_view>

#include "os/result.h"

namespace tarvoss {

enum class WholeFileWriteError {
  NamesTaken,  // every temporary name beside it, .0.tmp to .99.tmp, is taken
  Failed,      // the temporary file could not be made, written or renamed
};

Result<std::monostate, WholeFileWriteError> WriteWholeFile(const std::filesystem::path& path,
                                                           std::string_view bytes);

}  // namespace tarvoss
