#include "fuzzsupport.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "cli/commands.h"

namespace tarvoss::fuzz {

void Broken(const char* property, const std::string& detail) {
  std::fprintf(stderr, "broken: %s\n%s\n", property, detail.c_str());
  std::fflush(stderr);
  std::abort();
}

const std::filesystem::path& RunFolder() {
  static const testing::TempDir folder;
  return folder.path();
}

const Bytes& DemoFile() {
  static const Bytes demo = ReadFile(TARVOSS_DEMO_FILE);
  return demo;
}

ToolRun RunTool(const std::vector<std::string>& args) {
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  ToolRun run;
  run.status = cli::Run(args, in, out, err, cli::OutputTarget::FileOrPipe);
  run.out = out.str();
  run.err = err.str();
  return run;
}

}  // namespace tarvoss::fuzz
