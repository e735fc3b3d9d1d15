// Start-up benchmark: runs the editor, its own form shown bare, and a bare Qt
// window with menus as whole processes, in turn, many times, on Qt's
// offscreen platform, and compares the editor's wall time and peak memory
// (ru_maxrss) with the bare form's. Fails when a ratio is over its goal; the
// ratios to the menu window are printed for information only, since that
// window lacks the form's font and controls, a cost no editor of this form
// can shed.
//
// Every program runs in a user-interface language with a translation (Czech
// unless --language names another), so that the editor loads its
// translations as a player's would, and with a settings folder of the run's
// own (XDG_CONFIG_HOME), so that the editor reads the settings its warm-up
// runs left there and never the user's own, nor writes into them.
//
// Usage: startup_runner [--runs N] [--warmup N] [--language CODE] [MENU FORM EDITOR]

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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

// Runs the three programs, prints their figures and returns the exit status:
// 0 when the editor is within its goals.
int Measure(const std::vector<std::string>& programs, int runs, int warmup,
            const std::string& language) {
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
  std::printf("Start-up to the first painted window, offscreen, in %s, %d rounds (medians):\n",
              language.c_str(), runs);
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

}  // namespace

int main(int argc, char** argv) {
  int runs = 41;
  int warmup = 3;
  std::string language = "cs_CZ";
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
    } else if (arg == "--language" && i + 1 < argc) {
      language = argv[++i];
    } else if (!arg.starts_with("--")) {
      given.emplace_back(arg);
    } else {
      std::fprintf(stderr,
                   "usage: startup_runner [--runs N] [--warmup N] [--language CODE] "
                   "[MENU FORM EDITOR]\n");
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
  // LANGUAGE is the user-interface language list, LC_MESSAGES the locale's;
  // LC_ALL would override the latter.
  unsetenv("LC_ALL");
  setenv("LANGUAGE", language.c_str(), 1);
  setenv("LC_MESSAGES", (language + ".UTF-8").c_str(), 1);
  const std::string configHome =
      (std::filesystem::temp_directory_path() / "startup_runner.XXXXXX").string();
  std::vector<char> configTemplate(configHome.begin(), configHome.end());
  configTemplate.push_back('\0');
  if (mkdtemp(configTemplate.data()) == nullptr) {
    std::fprintf(stderr, "startup_runner: cannot make a settings folder in %s\n",
                 configHome.c_str());
    return 1;
  }
  const std::filesystem::path config(configTemplate.data());
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  // The editor reads settings as a player's run does: eight recent files,
  // the last folder and All Weapons' options.
  std::error_code made;
  std::filesystem::create_directories(config / "Tarvoss", made);
  if (FILE* out = std::fopen((config / "Tarvoss" / "tarvoss-weapon-editor.ini").c_str(), "w")) {
    std::fputs("[General]\nlastFolder=@ByteArray(/tmp)\nlanguage=\nrecentFiles=", out);
    for (int i = 1; i <= 8; ++i) {
      std::fprintf(out, "%s@ByteArray(/home/ann/Tarvoss %d/predmety.def)", i > 1 ? ", " : "", i);
    }
    std::fputs("\n[allWeapons]\nshowBaseline=true\n", out);
    std::fclose(out);
  }
  const int status = Measure(programs, runs, warmup, language);
  std::error_code ignored;
  std::filesystem::remove_all(config, ignored);
  return status;
}
