#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace tarvoss::cli {

inline constexpr std::string_view ProgramName = "tarvoss-weapons";

// Runs the program on the arguments after its name, writing results to
// `out` and each error as one line to `err`; returns the exit status. `out`
// is flushed before it returns.
int Run(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace tarvoss::cli
