#include "commands.h"

#include <algorithm>
#include <array>

#include "subcommands.h"
#include "textsafety.h"

namespace tarvoss::cli {

namespace {

struct Command {
  std::string_view name;
  Outcome (*run)(std::span<const std::string> args, Console& console);
  std::string_view (*help)();
};

constexpr std::array<Command, 4> Commands = {{
    {"list", ListCommand, ListHelp},
    {"diff", DiffCommand, DiffHelp},
    {"set", SetCommand, SetHelp},
    {"apply", ApplyCommand, ApplyHelp},
}};

const Command* FindCommand(std::string_view name) {
  const auto found = std::find_if(Commands.begin(), Commands.end(),
                                  [name](const Command& command) { return command.name == name; });
  return found == Commands.end() ? nullptr : &*found;
}

// One line, whatever the message holds: its control characters are escaped.
int Fail(std::ostream& err, std::string_view message) {
  err << ProgramName << ": " << Printable(message) << '\n';
  return ExitError;
}

// Output that never arrived must not pass for success, unless a file was
// changed: then the change stands, and the status says so.
int Finish(int status, const Console& console, std::ostream& err) {
  console.out.flush();
  if (console.out) return status;
  if (console.fileChanged) {
    err << ProgramName << ": the file was changed, but its report could not be written to "
        << "standard output\n";
    return status;
  }
  err << ProgramName << ": unable to write to standard output\n";
  return ExitError;
}

int Dispatch(std::span<const std::string> args, Console& console, std::ostream& err) {
  const std::string seeHelp = " (see " + std::string(ProgramName) + " --help)";
  if (args.empty()) return Fail(err, "missing command" + seeHelp);
  const std::string& name = args.front();
  if (name == "--help" || name == "-h") {
    console.out << ProgramHelp();
    return ExitSuccess;
  }
  const Command* command = FindCommand(name);
  if (command == nullptr) return Fail(err, "unknown command " + Echo(name) + seeHelp);

  const auto rest = args.subspan(1);
  if (AsksForHelp(rest)) {
    console.out << command->help();
    return ExitSuccess;
  }
  const Outcome outcome = command->run(rest, console);
  if (!outcome) return Fail(err, outcome.error().message);
  return outcome.value();
}

}  // namespace

int Run(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err) {
  Console console{in, out};
  const int status = Dispatch(args, console, err);
  return Finish(status, console, err);
}

}  // namespace tarvoss::cli
