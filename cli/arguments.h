#pragma once

// Argument parsing: options, operands and the --format option.

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "outcome.h"
#include "outputformat.h"
#include "result.h"

namespace tarvoss::cli {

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

// The --format option, table when absent; only `allowed` formats are taken.
Result<Format, Failure> FormatOf(std::string_view command, const ParsedArgs& args,
                                 std::span<const Format> allowed);

}  // namespace tarvoss::cli
