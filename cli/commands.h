#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace tarvoss::cli {

inline constexpr std::string_view ProgramName = "tarvoss-weapons";

// Where standard output goes. A terminal gets texts with their control
// characters escaped; a file or a pipe gets their exact bytes.
enum class OutputTarget { FileOrPipe, Terminal };

// Runs the program on the arguments after its name, reading a table from
// `in` when asked to, writing results to `out`, which goes to `target`, and
// each error as one line to `err`; returns the exit status. `out` is flushed
// before it returns. On a terminal `columns` wide, list's table is fitted to it.
int Run(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err,
        OutputTarget target, std::optional<std::size_t> columns = std::nullopt);

}  // namespace tarvoss::cli
