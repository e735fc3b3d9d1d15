#pragma once

// Runs tarvoss-weapons: in this process through its entry function, or the
// real program, as a user's shell would.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"

namespace tarvoss::testing {

struct ToolRun {
  int status = -1;  // the exit status; -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// Where the program's standard streams go, and what runs it.
struct ToolStreams {
  std::string input;                // a file to read; empty: none (the null device)
  std::string output;               // a file to write instead of `dir`'s (e.g. /dev/full)
  std::vector<std::string> prefix;  // a program that starts it, e.g. setpriv and its options
};

// Runs the tool's entry function in this process with `args`, `input` as
// its standard input, its standard output going to `target`, a terminal
// `columns` wide when given.
ToolRun RunInProcess(const std::vector<std::string>& args, const std::string& input = "",
                     cli::OutputTarget target = cli::OutputTarget::FileOrPipe,
                     std::optional<std::size_t> columns = std::nullopt);

// Runs the program that the environment variable TARVOSS_WEAPONS names with
// `args`, its standard output and error going to files in `dir`; throws when
// the variable is unset.
ToolRun RunTool(const std::vector<std::string>& args, const std::filesystem::path& dir,
                const ToolStreams& streams = {});

}  // namespace tarvoss::testing
