// Start-up benchmark: runs the editor, its own form shown bare, and a bare Qt
// window with menus as whole processes, in turn, many times, on Qt's
// offscreen platform, and compares the editor's wall time and peak memory
// (ru_maxrss) with the bare form's. Fails when a ratio is over its goal; the
// ratios to the menu window are printed for information only, since that
// window lacks the form's font and controls, a cost no editor of this form
// can shed.
//
// Usage: startup_runner [--runs N] [--warmup N] [MENU FORM EDITOR]

#include <sys/resource.h>
#include <sys/stat.h>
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

constexpr double TimeGoal = 1.05;
constexpr double MemoryGoal = 1.05;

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

// The medians of one program's runs, and of its ratios to the editor's runs
// of the same rounds.
struct Summary {
  double milliseconds = 0;
  double mebibytes = 0;
  double editorTimeRatio = 0;
  double editorMemoryRatio = 0;
};

}  // namespace

int main(int argc, char** argv) {
  int runs = 41;
  int warmup = 3;
  // The menu window, the bare form, the editor: the order of the results.
  std::vector<std::string> programs = {TARVOSS_STARTUP_BARE, TARVOSS_STARTUP_FORM,
                                       TARVOSS_STARTUP_PROBE};
  std::vector<std::string> given;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if ((arg == "--runs" || arg == "--warmup") && i + 1 < argc) {
      if (!ParseCount(argv[++i], arg == "--runs" ? runs : warmup)) {
        std::fprintf(stderr, "startup_runner: bad count %s\n", argv[i]);
        return 2;
      }
    } else if (!arg.starts_with("--")) {
      given.emplace_back(arg);
    } else {
      std::fprintf(stderr, "usage: startup_runner [--runs N] [--warmup N] [MENU FORM EDITOR]\n");
      return 2;
    }
  }
  if (given.size() == programs.size()) {
    programs = given;
  } else if (!given.empty()) {
    std::fprintf(stderr, "startup_runner: give all three programs or none\n");
    return 2;
  }

  // No display is needed, and every machine measures the same platform.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // The editor reads its settings as a person's run does, from a file the
  // runner writes in a folder of its own: the person's are not touched.
  char folder[] = "/tmp/tarvoss-startup-XXXXXX";
  if (!mkdtemp(folder)) {
    std::perror("startup_runner: mkdtemp");
    return 1;
  }
  const std::string settings = std::string(folder) + "/Tarvoss";
  const std::string file = settings + "/tarvoss-weapon-editor.ini";
  mkdir(settings.c_str(), 0700);
  // Gone with the runner, whichever way it ends.
  struct Remove {
    const std::string& file;
    const std::string& settings;
    const char* folder;
    ~Remove() {
      std::remove(file.c_str());
      rmdir(settings.c_str());
      rmdir(folder);
    }
  } remove{file, settings, folder};
  if (FILE* out = std::fopen(file.c_str(), "w")) {
    std::fputs("[General]\nlastFolder=@ByteArray(/tmp)\nlanguage=\nrecentFiles=", out);
    for (int i = 1; i <= 8; ++i) {
      std::fprintf(out, "%s@ByteArray(/home/ann/Tarvoss %d/predmety.def)", i > 1 ? ", " : "", i);
    }
    std::fputs("\n[allWeapons]\nshowBaseline=true\n", out);
    std::fclose(out);
  }
  setenv("XDG_CONFIG_HOME", folder, 1);

  const auto run = [](const std::string& program, Sample& sample) {
    if (RunOnce(program.c_str(), sample)) return true;
    std::fprintf(stderr, "startup_runner: %s failed (run it by hand to see why)\n",
                 program.c_str());
    return false;
  };

  Sample sample;
  for (int i = 0; i < warmup; ++i) {
    for (const std::string& program : programs) {
      if (!run(program, sample)) return 1;
    }
  }

  // Rounds of one run each, the order turned by one every round, so that a
  // drift in the machine's load falls on every program alike.
  constexpr std::size_t Count = 3;
  constexpr std::size_t Editor = 2;
  std::vector<double> times[Count], rss[Count], timeRatios[Count], rssRatios[Count];
  for (int i = 0; i < runs; ++i) {
    Sample round[Count];
    for (std::size_t k = 0; k < Count; ++k) {
      const std::size_t p = (k + static_cast<std::size_t>(i)) % Count;
      if (!run(programs[p], round[p])) return 1;
    }
    for (std::size_t p = 0; p < Count; ++p) {
      times[p].push_back(round[p].seconds);
      rss[p].push_back(round[p].maxrssKiB);
      timeRatios[p].push_back(round[Editor].seconds / round[p].seconds);
      rssRatios[p].push_back(round[Editor].maxrssKiB / round[p].maxrssKiB);
    }
  }
  Summary summary[Count];
  for (std::size_t p = 0; p < Count; ++p) {
    summary[p] = {Median(times[p]) * 1e3, Median(rss[p]) / 1024, Median(timeRatios[p]),
                  Median(rssRatios[p])};
  }

  const Summary& form = summary[1];
  const Summary& menu = summary[0];
  const bool timeOk = form.editorTimeRatio <= TimeGoal;
  const bool rssOk = form.editorMemoryRatio <= MemoryGoal;
  std::printf("Start-up to the first painted window, offscreen, %d rounds (medians):\n", runs);
  const char* names[Count] = {"bare window with menus", "editor's form, bare", "editor"};
  for (std::size_t p = 0; p < Count; ++p) {
    std::printf("  %-22s %8.1f ms %9.1f MiB\n", names[p], summary[p].milliseconds,
                summary[p].mebibytes);
  }
  std::printf(
      "  editor to its bare form: time %.3f (goal %.2f) %s, peak memory %.3f (goal %.2f) %s\n",
      form.editorTimeRatio, TimeGoal, timeOk ? "ok" : "OVER THE GOAL", form.editorMemoryRatio,
      MemoryGoal, rssOk ? "ok" : "OVER THE GOAL");
  std::printf("  editor to the menu window (information): time %.3f, peak memory %.3f\n",
              menu.editorTimeRatio, menu.editorMemoryRatio);
  return timeOk && rssOk ? 0 : 1;
}
