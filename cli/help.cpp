#include "cli/help.h"

#include <CLI/CLI.hpp>

#include "cli/commands.h"

namespace tarvoss::cli {

namespace {

// Where an argument's or option's description begins; a longer name puts it
// on the next line.
constexpr std::size_t DescriptionColumn = 14;

// Operands that only collect surplus words have no group: they are not shown.
bool Shown(const CLI::Option* option) { return !option->get_group().empty(); }

bool IsFlag(const CLI::Option* option) { return option->get_expected_max() == 0; }

// Every line of `text` indented by `width` spaces.
std::string Indented(const std::string& text, std::size_t width) {
  std::string indented;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::size_t next = end == std::string::npos ? text.size() : end + 1;
    indented += std::string(width, ' ') + text.substr(start, next - start);
    start = next;
  }
  return indented;
}

// The text with exactly one line break at its end.
std::string OneLineEnd(std::string text) {
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text + '\n';
}

class HelpFormatter : public CLI::Formatter {
 public:
  HelpFormatter() {
    column_width(DescriptionColumn);
    label("Positionals", "Arguments");
  }

  std::string make_help(const CLI::App* app, std::string, CLI::AppFormatMode mode) const override {
    if (app->get_parent() == nullptr) return ProgramHelp(*app, mode);
    return "Usage: " + std::string(ProgramName) + ' ' + UsageOf(*app) + "\n\n" +
           app->get_description() + make_positionals(app) + OneLineEnd(make_groups(app, mode)) +
           '\n' + app->get_footer();
  }

  // An option that takes a value shows its choices; a flag or an operand
  // shows nothing after its name.
  std::string make_option_opts(const CLI::Option* option) const override {
    if (option->get_positional() || IsFlag(option)) return "";
    return ' ' + option->get_type_name();
  }

 private:
  std::string ProgramHelp(const CLI::App& program, CLI::AppFormatMode mode) const {
    const std::string name(ProgramName);
    std::string help = "Usage: " + name + " COMMAND ARGUMENTS...\n       " + name +
                       " COMMAND --help\n       " + name + " --version\n\n" +
                       program.get_description() + "\nCommands:\n";
    for (const CLI::App* command : program.get_subcommands([](const CLI::App*) { return true; })) {
      help += "  " + UsageOf(*command) + '\n' + Indented(command->get_description(), 6);
    }
    return help + OneLineEnd(make_groups(&program, mode)) + '\n' + program.get_footer();
  }
};

}  // namespace

std::string UsageOf(const CLI::App& command) {
  std::string usage = command.get_name();
  for (const CLI::Option* operand : command.get_options(
           [](const CLI::Option* option) { return option->get_positional() && Shown(option); })) {
    usage += ' ' + operand->get_name() + (operand->get_items_expected_max() > 1 ? "..." : "");
  }
  for (const CLI::Option* option : command.get_options([&](const CLI::Option* option) {
         return !option->get_positional() && Shown(option) && option != command.get_help_ptr();
       })) {
    usage +=
        " [" + option->get_name() + (IsFlag(option) ? "" : ' ' + option->get_type_name()) + ']';
  }
  return usage;
}

std::shared_ptr<CLI::FormatterBase> MakeHelpFormatter() {
  return std::make_shared<HelpFormatter>();
}

}  // namespace tarvoss::cli
