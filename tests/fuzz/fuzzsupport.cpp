/*
 * Gives the fuzz targets whole-file reads and writes, a temporary folder, and the tool run in this
 * process with its output captured in strings. A file that cannot be opened or written aborts with
 * a named property instead of passing on as empty data. The folder and the demo bytes are static
 * locals, made on first use and kept until exit.
 */
#include "fuzzsupport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <system_error>

#include "commands.h"

namespace tarvoss::fuzz {

void Broken(const char* property, const std::string& detail) {
  std::fprintf(stderr, "broken: %s\n%s\n", property, detail.c_str());
  std::fflush(stderr);
  std::abort();
}

namespace {

struct Folder {
  Folder() {
    const auto base = std::filesystem::temp_directory_path();
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
      auto candidate = base / ("tarvoss-fuzz-" + std::to_string(random()));
      std::error_code error;
      // An existing directory gives false, so only a folder created here is taken.
      if (std::filesystem::create_directory(candidate, error)) {
        path = candidate;
        return;
      }
    }
    Broken("a run folder can be made", base.string());
  }
  // Runs at a normal exit only: abort skips static destructors, so a broken property leaves its
  // files behind.
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

}  // namespace

const std::filesystem::path& RunFolder() {
  static const Folder folder;
  return folder.path;
}

Bytes ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  Check(in.is_open(), "a file written can be read", path.string());
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so the check after it also sees a write that fails late.
  out.close();
  Check(static_cast<bool>(out), "a file can be written", path.string());
}

const Bytes& DemoFile() {
  static const Bytes demo = ReadBytes(TARVOSS_DEMO_FILE);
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
