// The item file core: loading the weapons, and a save's file work.

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <vector>

#include "benchfixture.h"
#include "itemfile/fieldedit.h"
#include "itemfile/fieldtexts.h"
#include "itemfile/layout.h"
#include "itemfile/loader.h"
#include "itemfile/recordsave.h"
#include "itemfixture.h"

namespace {

using tarvoss::Field;

void BM_LoadItemFile(benchmark::State& state) {
  tarvoss::testing::TempDir dir;
  const auto path = dir / "predmety.def";
  bench::WriteFixture(path);
  for (auto _ : state) {
    auto loaded = tarvoss::LoadItemFile(path);
    if (!loaded || loaded.value().Records.size() != tarvoss::RecordCount) {
      bench::Fail(state, "the fixture did not load");
      break;
    }
    benchmark::DoNotOptimize(loaded);
  }
}
BENCHMARK(BM_LoadItemFile)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A field of `source` as the value a save writes.
tarvoss::FieldValue ValueOf(const tarvoss::WeaponRecord& source, Field field) {
  switch (tarvoss::InfoOf(field).kind) {
    case tarvoss::FieldKind::Text:
      return source.Object();
    case tarvoss::FieldKind::Float32:
      return source.Float(field);
    case tarvoss::FieldKind::Int32:
      break;
  }
  return source.Int(field);
}

// All ten values of `source`, as the changes a save writes, in save order.
std::vector<tarvoss::FieldChange> ChangesTo(const tarvoss::WeaponRecord& source) {
  std::vector<tarvoss::FieldChange> changes;
  for (Field field : tarvoss::SaveOrder) changes.push_back({field, ValueOf(source, field)});
  return changes;
}

// Only the file work of a Save is timed, the sync to the disk included. The
// questions and messages around it wait for the user, and the backup copy is
// a step the user chooses.
void BM_SaveTenFields(benchmark::State& state) {
  tarvoss::testing::TempDir dir;
  const auto path = dir / "predmety.def";
  bench::WriteFixture(path);
  auto loaded = tarvoss::LoadItemFile(path);
  if (!loaded) {
    bench::Fail(state, "the fixture did not load");
    return;
  }
  const std::vector<tarvoss::WeaponRecord>& records = loaded.value().Records;
  tarvoss::WeaponRecord record = records[0];
  const std::int32_t offset = loaded.value().RecordOffsets[0];

  // Record 0 holds the first weapon: saving the second's values, then the
  // first's again, and so on, changes all ten fields' bytes every time.
  const std::array<const tarvoss::WeaponRecord*, 2> sources = {&records[1], &records[0]};
  const std::array<std::vector<tarvoss::FieldChange>, 2> changes = {ChangesTo(*sources[0]),
                                                                    ChangesTo(*sources[1])};
  std::size_t next = 0;
  for (auto _ : state) {
    // The whole guarded save: open, check the record, write, sync.
    auto save = tarvoss::RecordSave::Begin(path, offset, record);
    if (!save || save.value().Write(changes[next], record)) {
      bench::Fail(state, "the record was not saved");
      return;
    }
    next ^= 1;
  }

  // The file holds what the last save wrote, and nothing else changed.
  const tarvoss::WeaponRecord& last = *sources[next ^ 1];
  auto reread = tarvoss::LoadItemFile(path);
  if (!reread || reread.value().Records[0] != record) {
    bench::Fail(state, "the file does not hold the saved record");
    return;
  }
  for (Field field : tarvoss::SaveOrder) {
    if (tarvoss::ExactText(record, field) != tarvoss::ExactText(last, field)) {
      bench::Fail(state, "a saved value is not the one written last");
      return;
    }
  }
}
BENCHMARK(BM_SaveTenFields)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
