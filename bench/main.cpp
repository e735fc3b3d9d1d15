// Runs the benchmarks inside the editor's own application object, then
// checks the figures the README promises.

#include <benchmark/benchmark.h>

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "benchfixture.h"
#include "ui/application.h"
#include "ui/language.h"

namespace {

struct Bound {
  const char* benchmark;
  double seconds;
  const char* shown;
};

constexpr Bound Bounds[] = {
    {"BM_LoadItemFile", 200e-6, "200 us"},
    {"BM_SaveTenFields", 5e-3, "5 ms"},
    {"BM_ShowWeaponTable", 20e-3, "20 ms"},
    {"BM_ApplyLargestWindows1252Table", 1.0, "1 s"},
    {"BM_ApplyLargestBlankRowsTable", 1.0, "1 s"},
    {"BM_DocumentEdit", 5e-3, "5 ms"},
    {"BM_DocumentUndo", 5e-3, "5 ms"},
    {"BM_SaveAllWeapons", 5e-3, "5 ms"},
    {"BM_PickWeapon", 5e-3, "5 ms"},
    {"BM_ChartRedrawAfterEdit", 16e-3, "16 ms"},
};

// The usual console table, keeping each benchmark's real time per iteration.
class BoundReporter : public benchmark::ConsoleReporter {
 public:
  BoundReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;  // aggregates restate the runs
      Timing& timing = timings_[run.run_name.function_name];
      timing.seconds += run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      ++timing.runs;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The mean over repetitions; false when the benchmark did not run.
  bool MeanSeconds(const char* name, double& seconds) const {
    const auto found = timings_.find(name);
    if (found == timings_.end() || found->second.runs == 0) return false;
    seconds = found->second.seconds / found->second.runs;
    return true;
  }

 private:
  struct Timing {
    double seconds = 0;
    int runs = 0;
  };
  std::map<std::string, Timing> timings_;
};

// Prints every bounded figure; false when one is over its bound.
bool CheckBounds(const BoundReporter& reporter) {
  bool within = true;
  std::printf("\nBounds (real time per iteration):\n");
  for (const Bound& bound : Bounds) {
    double seconds = 0;
    if (!reporter.MeanSeconds(bound.benchmark, seconds)) {
      std::printf("  %-18s not run, not checked\n", bound.benchmark);
      continue;
    }
    const bool ok = seconds < bound.seconds;
    within = within && ok;
    std::printf("  %-18s %10.1f us   bound %-7s %s\n", bound.benchmark, seconds * 1e6, bound.shown,
                ok ? "ok" : "OVER THE BOUND");
  }
  return within;
}

QtMessageHandler qtMessages = nullptr;

// The offscreen platform says this each time a window is shown: noise here.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message == QLatin1String("This plugin does not support propagateSizeHints()")) return;
  qtMessages(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  // No display is needed, and every machine times the same platform.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qtMessages = qInstallMessageHandler(QuietMessages);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  TApplication app(argc, argv);
  // English as the editor speaks it, with the English forms of its counted
  // texts ("22 values in 2 weapons").
  SpeakLanguage(QStringLiteral("en"));

  BoundReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const bool within = CheckBounds(reporter);
  if (bench::failed) std::printf("A benchmark failed; see its error above.\n");
  return within && !bench::failed ? 0 : 1;
}
