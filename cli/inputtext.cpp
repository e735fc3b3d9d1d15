/*
 * Reads a named input whole into memory in pieces of 64 KiB and gives up once it outgrows the
 * caller's limit.
 */
#include "inputtext.h"

#include <array>
#include <filesystem>
#include <fstream>

#include "loader.h"
#include "paths.h"

namespace tarvoss::cli {

std::string InputName(const std::string& name) { return name == "-" ? "standard input" : name; }

Result<std::string, Failure> ReadInputText(const std::string& name, std::istream& standardInput,
                                           std::size_t largest, std::string_view what,
                                           std::string_view tooLarge) {
  std::ifstream file;
  std::istream* in = &standardInput;
  if (name != "-") {
    file.open(PathOfArgument(name), std::ios::in | std::ios::binary);
    if (!file.is_open()) return Failure{std::string(LoadErrorPhrase(LoadError::CannotOpen)) + name};
    in = &file;
  }
  std::string text;
  std::array<char, 1 << 16> buffer{};
  // The last read usually comes up short and sets eof and fail, which ends the loop; gcount still
  // counts its bytes, so they are kept.
  while (*in) {
    in->read(buffer.data(), buffer.size());
    text.append(buffer.data(), static_cast<std::size_t>(in->gcount()));
    if (text.size() > largest) return Failure{std::string(tooLarge) + ": " + InputName(name)};
  }
  // Reaching the end also sets fail, so only bad tells a real read error.
  if (in->bad()) return Failure{"unable to read " + std::string(what) + ' ' + InputName(name)};
  return text;
}

}  // namespace tarvoss::cli
