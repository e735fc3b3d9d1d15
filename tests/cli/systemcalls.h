#pragma once

// The system calls of one run of tarvoss-weapons, as strace logs them: for
// the tests of the order of a save's calls and of what a power loss during
// one may leave.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace tarvoss::testing {

// A quoted argument as strace -xx writes it, every byte as \xHH, back to
// its bytes; other escapes (\n, \", \\) too, as plain strace writes them.
inline std::string Unescaped(const std::string& quoted) {
  std::string bytes;
  for (std::size_t i = 0; i < quoted.size(); ++i) {
    if (quoted[i] != '\\' || i + 1 == quoted.size()) {
      bytes += quoted[i];
      continue;
    }
    const char kind = quoted[++i];
    if (kind == 'x' && i + 2 < quoted.size()) {
      bytes += static_cast<char>(std::stoi(quoted.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else if (kind == 'n') {
      bytes += '\n';
    } else if (kind == 't') {
      bytes += '\t';
    } else {
      bytes += kind;
    }
  }
  return bytes;
}

// One traced call: its name, the paths and the file descriptor it names,
// its flags and what it returned.
struct Call {
  std::string name;
  std::vector<std::string> paths;  // the quoted arguments
  long fd = -1;                    // the first argument, when it is a number
  std::string arguments;
  long result = -1;
};

// A line of strace's log: "PID name(arguments)   = result ...", the result
// padded to a column.
inline std::optional<Call> ParseCall(const std::string& line) {
  const std::size_t start = line.find_first_not_of("0123456789 ");
  const std::size_t open = line.find('(', start);
  const std::size_t equals = line.rfind(" = ");
  const std::size_t close = equals == std::string::npos ? equals : line.rfind(')', equals);
  if (start == std::string::npos || open == std::string::npos || close == std::string::npos ||
      close < open) {
    return std::nullopt;
  }
  Call call;
  call.name = line.substr(start, open - start);
  call.arguments = line.substr(open + 1, close - open - 1);
  call.result = std::strtol(line.c_str() + equals + 3, nullptr, 10);
  if (!call.arguments.empty() && call.arguments.front() >= '0' && call.arguments.front() <= '9') {
    call.fd = std::strtol(call.arguments.c_str(), nullptr, 10);
  }
  for (std::size_t q = call.arguments.find('"'); q != std::string::npos;) {
    const std::size_t end = call.arguments.find('"', q + 1);
    if (end == std::string::npos) break;
    call.paths.push_back(Unescaped(call.arguments.substr(q + 1, end - q - 1)));
    q = call.arguments.find('"', end + 1);
  }
  return call;
}

inline bool IsOpen(const Call& call) {
  return call.name == "open" || call.name == "openat" || call.name == "creat";
}
inline bool IsWrite(const Call& call) { return call.name == "write" || call.name == "pwrite64"; }
inline bool IsSync(const Call& call) { return call.name == "fsync" || call.name == "fdatasync"; }
inline bool IsRename(const Call& call) { return call.name.rfind("rename", 0) == 0; }
inline bool Writable(const Call& call) {
  return call.arguments.find("O_RDWR") != std::string::npos ||
         call.arguments.find("O_WRONLY") != std::string::npos || call.name == "creat";
}

// Whether strace can trace here: not on Windows, and not where ptrace is
// not permitted (some containers). A missing strace is a setup fault, not
// a reason to skip: scripts/setup.sh installs it.
inline std::optional<std::string> WhyStraceCannotTrace() {
#ifdef _WIN32
  return "no strace on Windows";
#else
  EXPECT_EQ(std::system("strace -V >/dev/null 2>&1"), 0)
      << "strace is missing; bash scripts/setup.sh installs it";
  if (std::system("strace -f -o /dev/null true >/dev/null 2>&1") != 0) {
    return "strace cannot trace here (ptrace not permitted)";
  }
  return std::nullopt;
#endif
}

inline std::vector<Call> ReadCalls(const std::filesystem::path& log) {
  std::ifstream in(log);
  std::vector<Call> calls;
  for (std::string line; std::getline(in, line);) {
    EXPECT_EQ(line.find("unfinished"), std::string::npos) << "interleaved calls: " << line;
    if (auto call = ParseCall(line)) calls.push_back(std::move(*call));
  }
  return calls;
}

}  // namespace tarvoss::testing
