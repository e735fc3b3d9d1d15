#include "commands.h"

#include <algorithm>
#include <array>

#include "format.h"
#include "subcommands.h"

namespace tarvoss::cli {

namespace {

struct Command {
  std::string_view name;
  Outcome (*run)(std::span<const std::string> args, Output& output);
  std::string_view (*help)();
};

constexpr std::array<Command, 3> Commands = {{
    {"list", ListCommand, ListHelp},
    {"diff", DiffCommand, DiffHelp},
    {"set", SetCommand, SetHelp},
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
int Finish(int status, const Output& output, std::ostream& err) {
  output.out.flush();
  if (output.out) return status;
  if (output.fileChanged) {
    err << ProgramName << ": the file was changed, but its report could not be written to "
        << "standard output\n";
    return status;
  }
  err << ProgramName << ": unable to write to standard output\n";
  return ExitError;
}

int Dispatch(std::span<const std::string> args, Output& output, std::ostream& err) {
  const std::string seeHelp = " (see " + std::string(ProgramName) + " --help)";
  if (args.empty()) return Fail(err, "missing command" + seeHelp);
  const std::string& name = args.front();
  if (name == "--help" || name == "-h") {
    output.out << ProgramHelp();
    return ExitSuccess;
  }
  const Command* command = FindCommand(name);
  if (command == nullptr) return Fail(err, "unknown command " + Echo(name) + seeHelp);

  const auto rest = args.subspan(1);
  if (AsksForHelp(rest)) {
    output.out << command->help();
    return ExitSuccess;
  }
  const Outcome outcome = command->run(rest, output);
  if (!outcome) return Fail(err, outcome.error().message);
  return outcome.value();
}

}  // namespace

int Run(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  Output output{out};
  const int status = Dispatch(args, output, err);
  return Finish(status, output, err);
}

}  // namespace tarvoss::cli
