#pragma once

// The commands, each given the arguments after its name.

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "arguments.h"

namespace tarvoss::cli {

Outcome ListCommand(std::span<const std::string> args, Output& output);
Outcome DiffCommand(std::span<const std::string> args, Output& output);
Outcome SetCommand(std::span<const std::string> args, Output& output);

// The --help texts.
std::string_view ProgramHelp();
std::string_view ListHelp();
std::string_view DiffHelp();
std::string_view SetHelp();

// The usage lines that errors quote.
inline constexpr std::string_view ListUsage = "list FILE [--format table|csv|json]";
inline constexpr std::string_view DiffUsage = "diff A B [--format table|json]";
inline constexpr std::string_view SetUsage = "set FILE RECORD FIELD=VALUE... [--backup]";

}  // namespace tarvoss::cli
