#pragma once

// Reading a text the command line names, a table or a patch: a file, or
// standard input for "-".

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

#include "cli/outcome.h"

namespace tarvoss::cli {

// "standard input" for "-", else the name as given.
std::string InputName(const std::string& name);

// The whole text, read in binary mode (a file as ReadWholeFile reads it:
// never a pipe or device), but never more than `largest` bytes
// of it held: a larger one fails with `tooLarge` and the name. `what` names
// the kind of text in the message of a failed read ("table").
Result<std::string, Failure> ReadInputText(const std::string& name, std::istream& standardInput,
                                           std::size_t largest, std::string_view what,
                                           std::string_view tooLarge);

}  // namespace tarvoss::cli
