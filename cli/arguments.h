#pragma once

// What the commands share: exit statuses, failures, argument parsing, the
// output formats and loading an item file.

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "loader.h"
#include "result.h"

namespace tarvoss::cli {

// As diff and cmp have them.
inline constexpr int ExitSuccess = 0;
inline constexpr int ExitDiffer = 1;
inline constexpr int ExitError = 2;

// What went wrong: the one line shown after the program's name.
struct Failure {
  std::string message;
};

// A command's exit status, or the failure that ends it with ExitError.
using Outcome = Result<int, Failure>;

// Where a command prints, and whether it has changed a file: once it has, a
// report that cannot be printed (a full disk, a closed pipe) must not turn
// the saved change into a failed command.
struct Output {
  std::ostream& out;
  bool fileChanged = false;
};

struct OptionSpec {
  std::string_view name;  // e.g. "--format"
  bool takesValue;
};

struct ParsedArgs {
  std::vector<std::string> operands;
  std::map<std::string, std::string, std::less<>> options;  // a flag's value is empty

  bool Has(std::string_view option) const;
  std::string_view Value(std::string_view option, std::string_view fallback) const;
};

// True when "--help" or "-h" comes before any "--".
bool AsksForHelp(std::span<const std::string> args);

// Options may stand anywhere among the operands, with their value as the
// next argument or after "="; "--" makes every later argument an operand
// (a weapon name may start with "-"). A lone "-" is an operand.
Result<ParsedArgs, Failure> ParseArguments(std::string_view command,
                                           std::span<const std::string> args,
                                           std::span<const OptionSpec> specs);

// A failure naming the command and its usage unless the operands number
// from `least` to `most`.
std::optional<Failure> CheckOperandCount(std::string_view command, const ParsedArgs& args,
                                         std::size_t least, std::size_t most,
                                         std::string_view usage);

enum class Format { Table, Csv, Json };

// The --format option, table when absent; only `allowed` formats are taken.
Result<Format, Failure> FormatOf(std::string_view command, const ParsedArgs& args,
                                 std::span<const Format> allowed);

// Loads the weapon records; a failure names the file as given.
Result<ItemFile, Failure> LoadItems(const std::string& path);

}  // namespace tarvoss::cli
