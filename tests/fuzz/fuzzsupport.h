#pragma once

// What the fuzz targets share: a check that stops the run with the
// property it broke, files in a folder of the run's own, and the tool run
// in this process. A target is a libFuzzer entry point; the same source,
// linked with replay.cpp instead of libFuzzer, replays a corpus as a test.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "itemfixture.h"

namespace tarvoss::fuzz {

using testing::Bytes;
using testing::ReadFile;
using testing::WriteFile;

// Prints what broke and aborts: a finding for libFuzzer, a failure for the
// replay test.
[[noreturn]] void Broken(const char* property, const std::string& detail = "");
inline void Check(bool holds, const char* property, const std::string& detail = "") {
  if (!holds) Broken(property, detail);
}

// A fresh folder for this run, removed at exit.
const std::filesystem::path& RunFolder();

// The made-up item file of the examples: 35 weapons and bytes after them.
const Bytes& DemoFile();

struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};
// tarvoss-weapons with `args`, through its entry function.
ToolRun RunTool(const std::vector<std::string>& args);

}  // namespace tarvoss::fuzz
