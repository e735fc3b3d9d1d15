#pragma once

#include <filesystem>

namespace tarvoss {

enum class CopyResult {
  Copied,
  SameFile,  // source and target are one file: nothing to copy
  Failed,
};

// Makes `to` a byte-for-byte copy of `from`, replacing a file of that name.
// A failed copy leaves an existing `to` as it was.
CopyResult CopyItemFile(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace tarvoss
