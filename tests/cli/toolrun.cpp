#include "toolrun.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "cli/commands.h"
#include "itemfile/paths.h"

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace tarvoss::testing {

namespace {

#ifdef _WIN32
// cmd.exe: double quotes, with quotes inside doubled. A port may need
// another path form for the program (e.g. under wine).
std::string Quote(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + '"';
}
constexpr const char* NoInput = "NUL";
int ExitStatus(int raw) { return raw; }
#else
// sh: single quotes, each quote inside written as '\''.
std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + '\'';
}
constexpr const char* NoInput = "/dev/null";
int ExitStatus(int raw) { return raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1; }
#endif

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

ToolRun RunInProcess(const std::vector<std::string>& args, const std::string& input,
                     cli::OutputTarget target, std::optional<std::size_t> columns) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  ToolRun run;
  run.status = cli::Run(args, in, out, err, target, columns);
  run.out = out.str();
  run.err = err.str();
  return run;
}

ToolRun RunTool(const std::vector<std::string>& args, const std::filesystem::path& dir,
                const ToolStreams& streams) {
  const char* tool = std::getenv("TARVOSS_WEAPONS");
  if (tool == nullptr || *tool == '\0') {
    throw std::runtime_error("TARVOSS_WEAPONS does not name the tarvoss-weapons program");
  }
  const auto outPath = dir / "tool-stdout.txt";
  const auto errPath = dir / "tool-stderr.txt";
  // No output of an earlier run may pass for this one's.
  std::error_code ignored;
  std::filesystem::remove(outPath, ignored);
  std::filesystem::remove(errPath, ignored);
  std::string command;
  for (const std::string& word : streams.prefix) command += Quote(word) + ' ';
  command += Quote(tool);
  for (const std::string& arg : args) command += ' ' + Quote(arg);
  const std::string input = streams.input.empty() ? std::string(NoInput) : Quote(streams.input);
  const std::string output = streams.output.empty() ? ArgumentOfPath(outPath) : streams.output;
  command += " <" + input + " >" + Quote(output) + " 2>" + Quote(ArgumentOfPath(errPath));

  ToolRun run;
#ifdef _WIN32
  // As a player's command prompt passes it: UTF-16, whatever the ANSI code
  // page lacks. cmd.exe strips one pair of outer quotes.
  command = '"' + command + '"';
  run.status = ExitStatus(_wsystem(PathOfArgument(command).c_str()));
#else
  run.status = ExitStatus(std::system(command.c_str()));
#endif
  run.out = ReadText(outPath);
  run.err = ReadText(errPath);
  return run;
}

}  // namespace tarvoss::testing
