#include "cli/inputtext.h"

#include <array>
#include <filesystem>

#include "itemfile/loader.h"
#include "itemfile/paths.h"

namespace tarvoss::cli {

std::string InputName(const std::string& name) { return name == "-" ? "standard input" : name; }

Result<std::string, Failure> ReadInputText(const std::string& name, std::istream& standardInput,
                                           std::size_t largest, std::string_view what,
                                           std::string_view tooLarge) {
  if (name != "-") {
    // Opened as item files are: a pipe or device named is refused, never
    // waited on ("-" is the way to give a text on standard input).
    auto bytes = ReadWholeFile(PathOfArgument(name), largest);
    if (bytes) return std::move(bytes).value();
    if (bytes.error() == WholeFileError::TooLarge) {
      return Failure{std::string(tooLarge) + ": " + name};
    }
    return Failure{std::string(LoadErrorPhrase(LoadError::CannotOpen)) + name};
  }
  std::string text;
  std::array<char, 1 << 16> buffer{};
  while (standardInput) {
    standardInput.read(buffer.data(), buffer.size());
    text.append(buffer.data(), static_cast<std::size_t>(standardInput.gcount()));
    if (text.size() > largest) return Failure{std::string(tooLarge) + ": " + InputName(name)};
  }
  if (standardInput.bad()) {
    return Failure{"unable to read " + std::string(what) + ' ' + InputName(name)};
  }
  return text;
}

}  // namespace tarvoss::cli
