#pragma once

// The help the program prints, laid out by CLI11 from the commands'
// declarations, and the usage line each command has there and in errors.

#include <memory>
#include <string>

namespace CLI {
class App;
class FormatterBase;
}  // namespace CLI

namespace tarvoss::cli {

// The command's name, its operands, then its options with their choices:
// "list FILE [--format table|csv|json]".
std::string UsageOf(const CLI::App& command);

// Lays out --help: the program's own, which lists every command by its
// usage line, and each command's.
std::shared_ptr<CLI::FormatterBase> MakeHelpFormatter();

}  // namespace tarvoss::cli
