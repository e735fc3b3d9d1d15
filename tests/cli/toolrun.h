#pragma once

// Runs the real tarvoss-weapons program, as a user's shell would.

#include <filesystem>
#include <string>
#include <vector>

namespace tarvoss::testing {

struct ToolRun {
  int status = -1;  // the exit status; -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// Runs the program that the environment variable TARVOSS_WEAPONS names with
// `args`, its standard output and error going to files in `dir`; throws when
// the variable is unset.
ToolRun RunTool(const std::vector<std::string>& args, const std::filesystem::path& dir);

}  // namespace tarvoss::testing
