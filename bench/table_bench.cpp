// apply on the largest tables it reads: each must be read, or refused,
// within the bound whatever its content.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "benchfixture.h"
#include "cli/commands.h"
#include "itemfixture.h"

namespace {

constexpr std::size_t LargestTable = std::size_t{16} << 20;

// The two worst cases for a table just under 16 MiB: Windows-1252 bytes
// that each decode to three UTF-8 bytes, in one cell (decoded whole, then
// refused as longer than any value); and rows of bare separators, each one
// read and skipped (nothing to change).
struct LargeTable {
  std::string text;
  int status;
};

LargeTable MakeTable(std::int64_t which) {
  if (which == 0) {
    std::string text = "Index;Name\r\n4;";
    text += std::string(LargestTable - text.size() - 2, '\x80');
    return {text + "\r\n", 2};
  }
  std::string text = "Index;Damage;;\r\n";
  while (text.size() + 5 <= LargestTable) text += ";;;\r\n";
  return {text, 0};
}

void ApplyLargestTable(benchmark::State& state, std::int64_t which) {
  tarvoss::testing::TempDir dir;
  const auto item = dir / "predmety.def";
  bench::WriteFixture(item);
  const LargeTable table = MakeTable(which);
  const auto path = dir / "table.csv";
  std::ofstream(path, std::ios::binary) << table.text;
  const std::vector<std::string> args = {"apply", item.string(), path.string(), "--dry-run"};
  for (auto _ : state) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    if (tarvoss::cli::Run(args, in, out, err, tarvoss::cli::OutputTarget::FileOrPipe) !=
        table.status) {
      bench::Fail(state, "apply did not end as it should on the table");
      break;
    }
  }
}
void BM_ApplyLargestWindows1252Table(benchmark::State& state) { ApplyLargestTable(state, 0); }
BENCHMARK(BM_ApplyLargestWindows1252Table)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ApplyLargestBlankRowsTable(benchmark::State& state) { ApplyLargestTable(state, 1); }
BENCHMARK(BM_ApplyLargestBlankRowsTable)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
