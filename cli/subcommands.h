#pragma once

// The commands, each given the arguments after its name.

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "arguments.h"

namespace tarvoss::cli {

Outcome ListCommand(std::span<const std::string> args, Console& console);
Outcome DiffCommand(std::span<const std::string> args, Console& console);
Outcome SetCommand(std::span<const std::string> args, Console& console);
Outcome ApplyCommand(std::span<const std::string> args, Console& console);

// The --help texts.
std::string_view ProgramHelp();
std::string_view ListHelp();
std::string_view DiffHelp();
std::string_view SetHelp();
std::string_view ApplyHelp();

// The usage lines that errors quote.
inline constexpr std::string_view ListUsage = "list FILE [--format table|csv|json]";
inline constexpr std::string_view DiffUsage = "diff A B [--format table|json]";
inline constexpr std::string_view SetUsage = "set FILE RECORD FIELD=VALUE... [--backup]";
inline constexpr std::string_view ApplyUsage = "apply FILE TABLE [--backup] [--dry-run]";

}  // namespace tarvoss::cli
