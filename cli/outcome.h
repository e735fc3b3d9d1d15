#pragma once

// How a command ends: its exit status, or the failure that ends it, and the
// streams it reads and prints on.

#include <cstddef>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "cli/commands.h"
#include "os/result.h"

namespace tarvoss::cli {

// As diff and cmp have them.
inline constexpr int ExitSuccess = 0;
inline constexpr int ExitDiffer = 1;
inline constexpr int ExitError = 2;
// patch and merge: written, but what lies outside the ten values was left
// alone; and conflicts that no --prefer decided stopped them.
inline constexpr int ExitPartial = 1;
inline constexpr int ExitConflict = 3;

// What went wrong: the one line shown after the program's name, and the
// exit status it ends with.
struct Failure {
  std::string message;
  int status = ExitError;
};

// A command's exit status, or the failure that ends it with ExitError.
using Outcome = Result<int, Failure>;

// Where a command reads and prints, where its output goes, and whether it
// has changed a file: once it has, a report that cannot be printed (a full
// disk, a closed pipe) must not turn the saved change into a failed command.
struct Console {
  std::istream& in;
  std::ostream& out;
  OutputTarget target;
  std::optional<std::size_t> columns;  // a terminal's width, when it says
  bool fileChanged = false;
};

}  // namespace tarvoss::cli
