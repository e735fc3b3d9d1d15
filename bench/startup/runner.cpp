// Start-up benchmark: runs the bare Qt window and the editor probe as whole
// processes, alternately, many times, on Qt's offscreen platform, and compares
// the editor's wall time and peak memory (ru_maxrss) with the bare window's.
// Fails when a ratio is over its goal.
//
// Usage: startup_runner [--runs N] [--warmup N] [BARE PROBE]

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>

namespace {

constexpr double TimeGoal = 1.15;
constexpr double MemoryGoal = 1.10;

struct Sample {
  double seconds = 0;
  double maxrssKiB = 0;
};

// One whole run of a program. Its time is from just before the fork to the
// moment the program printed, the end of its first paint pass (the steady
// clock is the same in every process); its peak memory is that of the whole
// run. False when it did not print that moment or did not exit 0 (a probe
// that never painted exits non-zero).
bool RunOnce(const char* program, Sample& sample) {
  int output[2];
  if (pipe(output) != 0) return false;
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) {
    close(output[0]);
    close(output[1]);
    return false;
  }
  if (child == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(output[1], STDOUT_FILENO);
    if (null >= 0) dup2(null, STDERR_FILENO);
    close(output[0]);
    char* const argv[] = {const_cast<char*>(program), nullptr};
    execv(program, argv);
    _exit(127);
  }
  close(output[1]);
  std::string printed;
  char buffer[256];
  ssize_t got = 0;
  while ((got = read(output[0], buffer, sizeof buffer)) > 0) {
    printed.append(buffer, static_cast<std::size_t>(got));
  }
  close(output[0]);
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return false;
  char* end = nullptr;
  const long long painted = std::strtoll(printed.c_str(), &end, 10);
  if (end == printed.c_str()) return false;
  const auto started =
      std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
  sample.seconds = static_cast<double>(painted - started) / 1e9;
  sample.maxrssKiB = static_cast<double>(usage.ru_maxrss);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && sample.seconds > 0;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

bool ParseCount(const char* text, int& count) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < 1 || value > 100000) return false;
  count = static_cast<int>(value);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 41;
  int warmup = 3;
  std::string bare = TARVOSS_STARTUP_BARE;
  std::string probe = TARVOSS_STARTUP_PROBE;
  std::vector<std::string> programs;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if ((arg == "--runs" || arg == "--warmup") && i + 1 < argc) {
      if (!ParseCount(argv[++i], arg == "--runs" ? runs : warmup)) {
        std::fprintf(stderr, "startup_runner: bad count %s\n", argv[i]);
        return 2;
      }
    } else if (!arg.starts_with("--")) {
      programs.emplace_back(arg);
    } else {
      std::fprintf(stderr, "usage: startup_runner [--runs N] [--warmup N] [BARE PROBE]\n");
      return 2;
    }
  }
  if (programs.size() == 2) {
    bare = programs[0];
    probe = programs[1];
  } else if (!programs.empty()) {
    std::fprintf(stderr, "startup_runner: give both programs or neither\n");
    return 2;
  }

  // No display is needed, and every machine measures the same platform.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);

  Sample sample;
  for (int i = 0; i < warmup; ++i) {
    for (const std::string& program : {bare, probe}) {
      if (!RunOnce(program.c_str(), sample)) {
        std::fprintf(stderr, "startup_runner: %s failed (run it by hand to see why)\n",
                     program.c_str());
        return 1;
      }
    }
  }

  // Pairs in alternating order (bare first, then the probe first), so that a
  // drift in the machine's load falls on both alike.
  std::vector<double> bareTimes, probeTimes, bareRss, probeRss, timeRatios, rssRatios;
  for (int i = 0; i < runs; ++i) {
    Sample pair[2];
    const bool bareFirst = i % 2 == 0;
    for (int k = 0; k < 2; ++k) {
      const bool isBare = (k == 0) == bareFirst;
      const std::string& program = isBare ? bare : probe;
      if (!RunOnce(program.c_str(), pair[isBare ? 0 : 1])) {
        std::fprintf(stderr, "startup_runner: %s failed (run it by hand to see why)\n",
                     program.c_str());
        return 1;
      }
    }
    bareTimes.push_back(pair[0].seconds);
    probeTimes.push_back(pair[1].seconds);
    bareRss.push_back(pair[0].maxrssKiB);
    probeRss.push_back(pair[1].maxrssKiB);
    timeRatios.push_back(pair[1].seconds / pair[0].seconds);
    rssRatios.push_back(pair[1].maxrssKiB / pair[0].maxrssKiB);
  }

  const double timeRatio = Median(timeRatios);
  const double rssRatio = Median(rssRatios);
  const bool timeOk = timeRatio <= TimeGoal;
  const bool rssOk = rssRatio <= MemoryGoal;
  std::printf("Start-up to the first painted window, offscreen, %d paired runs (medians):\n", runs);
  std::printf("  %-22s %8.1f ms %9.1f MiB\n", "bare window with menus", Median(bareTimes) * 1e3,
              Median(bareRss) / 1024);
  std::printf("  %-22s %8.1f ms %9.1f MiB\n", "editor", Median(probeTimes) * 1e3,
              Median(probeRss) / 1024);
  std::printf("  %-22s %8.3f    goal %.2f %s\n", "time ratio", timeRatio, TimeGoal,
              timeOk ? "ok" : "OVER THE GOAL");
  std::printf("  %-22s %8.3f    goal %.2f %s\n", "peak memory ratio", rssRatio, MemoryGoal,
              rssOk ? "ok" : "OVER THE GOAL");
  return timeOk && rssOk ? 0 : 1;
}
