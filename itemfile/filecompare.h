#pragma once

// Two item files read for comparing: their weapon records, and whether the
// bytes after them differ. diff prints the comparison; merge, in the tool
// and in the window, takes a mod's changes from it.

#include <cstdint>
#include <optional>
#include <string>

#include "itemfile/loader.h"
#include "os/osfile.h"
#include "os/result.h"

namespace tarvoss {

// An item file open for reading, its weapon records read through it, so
// that the bytes after them come from the very file the records did.
struct OpenedFile {
  std::string path;  // as the user gave it
  os::File file;
  ItemFile items;
};

Result<OpenedFile, Phrase> OpenForDiff(const std::string& path);

// An original or a mod that a merge takes values from: opened as
// OpenForDiff opens it, and refused when its names say it is no item file
// (NamesAreText).
Result<OpenedFile, Phrase> OpenForMerge(const std::string& path);

// The bytes after the 35 records: where they first differ, length included.
struct RestDiff {
  std::uintmax_t firstDifference = 0;
  std::uintmax_t sizeA = 0;
  std::uintmax_t sizeB = 0;
};

// Compares what follows the weapon records, reading both files to their
// ends for their sizes; nothing when it is the same.
Result<std::optional<RestDiff>, Phrase> CompareRest(const OpenedFile& a, const OpenedFile& b);

}  // namespace tarvoss
