/*
 * Sorts a command's words into operands and options, and words each failure so that it begins with
 * the command's name. ParseArguments does the sorting by a table of OptionSpec; CheckOperandCount
 * and FormatOf then judge the ParsedArgs it made, so they come after it. AsksForHelp reads the raw
 * words and needs no parse.
 */
#include "arguments.h"

#include "format.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tarvoss::cli {

namespace {

const OptionSpec* FindSpec(std::span<const OptionSpec> specs, std::string_view name) {
  // The pointer leads into `specs` and is good only as long as that array is; null means no such
  // option.
  const auto found = std::find_if(specs.begin(), specs.end(),
                                  [name](const OptionSpec& spec) { return spec.name == name; });
  return found == specs.end() ? nullptr : &*found;
}

// The size test leaves a lone "-" an operand. "--" passes too, and ParseArguments tells it apart.
bool IsOption(std::string_view arg) { return arg.size() > 1 && arg.front() == '-'; }

}  // namespace

bool ParsedArgs::Has(std::string_view option) const {
  return options.find(option) != options.end();
}

// The view refers to the map's text or to `fallback` and must not outlive them. A flag that was
// given yields an empty view, not the fallback.
std::string_view ParsedArgs::Value(std::string_view option, std::string_view fallback) const {
  const auto found = options.find(option);
  return found == options.end() ? fallback : std::string_view(found->second);
}

bool AsksForHelp(std::span<const std::string> args) {
  for (const std::string& arg : args) {
    if (arg == "--") return false;
    if (arg == "--help" || arg == "-h") return true;
  }
  return false;
}

Result<ParsedArgs, Failure> ParseArguments(std::string_view command,
                                           std::span<const std::string> args,
                                           std::span<const OptionSpec> specs) {
  const std::string prefix = std::string(command) + ": ";
  ParsedArgs parsed;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || !IsOption(arg)) {
      parsed.operands.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    const auto equals = arg.find('=');
    // Without "=", `equals` is npos and the whole word is the name; "--format=csv" gives
    // "--format".
    const std::string name = arg.substr(0, equals);
    const OptionSpec* spec = FindSpec(specs, name);
    if (spec == nullptr) return Failure{prefix + "unknown option " + Echo(arg)};
    if (!spec->takesValue) {
      if (equals != std::string::npos)
        return Failure{prefix + "option " + name + " takes no value"};
      parsed.options[name] = "";
    } else if (equals != std::string::npos) {
      parsed.options[name] = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      // The next word is taken whatever it looks like, even "--", and the increment keeps the loop
      // from reading it again. An option given twice keeps its last value.
      parsed.options[name] = args[++i];
    } else {
      return Failure{prefix + "option " + name + " needs a value"};
    }
  }
  return parsed;
}

std::optional<Failure> CheckOperandCount(std::string_view command, const ParsedArgs& args,
                                         std::size_t least, std::size_t most,
                                         std::string_view usage) {
  const std::size_t count = args.operands.size();
  if (count >= least && count <= most) return std::nullopt;
  return Failure{std::string(command) + ": " + (count < least ? "missing" : "too many") +
                 " arguments; usage: " + std::string(usage)};
}

Result<Format, Failure> FormatOf(std::string_view command, const ParsedArgs& args,
                                 std::span<const Format> allowed) {
  // An absent option is looked up as "table" too, so a command whose `allowed` lacks that format
  // fails without the option.
  const std::string_view text = args.Value("--format", "table");
  for (const Format format : allowed) {
    if (NameOf(format) == text) return format;
  }
  const std::string choices =
      Join(allowed, [](Format format) { return std::string(NameOf(format)); });
  return Failure{std::string(command) + ": unknown format " + Echo(text) + " (one of " + choices +
                 ")"};
}

}  // namespace tarvoss::cli
