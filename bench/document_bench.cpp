// The document the windows show: an edit, its undo, and one save of every
// weapon's pending values.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "benchfixture.h"
#include "itemfile/layout.h"
#include "itemfile/loader.h"
#include "itemfixture.h"
#include "ui/openitemfile.h"
#include "ui/weapondocument.h"

namespace {

using tarvoss::Field;

struct OpenDocument {
  tarvoss::testing::TempDir dir;
  std::filesystem::path path = dir / "predmety.def";
  WeaponDocument document;
  OpenItemFile file;
  bool open = false;

  OpenDocument() {
    bench::WriteFixture(path);
    auto loaded = tarvoss::LoadItemFile(path);
    if (!loaded) return;
    file.Open(path, loaded.value().Identity);
    document.Open(std::move(loaded).value(), file.Name(), file.BackupPath());
    open = true;
  }
};

// A value typed and left: converted, compared with the record, one step.
void BM_DocumentEdit(benchmark::State& state) {
  OpenDocument file;
  if (!file.open) return bench::Fail(state, "the fixture did not load");
  int next = 0;
  for (auto _ : state) {
    file.document.Apply({{5, Field::Damage, QStringLiteral("%1.25").arg(next++ % 1000 + 1)}});
  }
  if (!file.document.Cells().IsPending(5, Field::Damage))
    bench::Fail(state, "the edit is not pending");
}
BENCHMARK(BM_DocumentEdit)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Undo of a step that changed a value on each of the 35 weapons, and redo.
void BM_DocumentUndo(benchmark::State& state) {
  OpenDocument file;
  if (!file.open) return bench::Fail(state, "the fixture did not load");
  std::vector<WeaponDocument::Edit> edits;
  for (int weapon = 0; weapon < tarvoss::RecordCount; ++weapon) {
    edits.push_back({weapon, Field::Damage, QStringLiteral("1234.5")});
  }
  file.document.Apply(edits);
  QUndoStack& undo = file.document.UndoStack();
  for (auto _ : state) {
    undo.undo();
    undo.redo();
  }
  if (file.document.Cells().PendingWeapons().size() != tarvoss::RecordCount) {
    bench::Fail(state, "the weapons are not pending");
  }
}
BENCHMARK(BM_DocumentUndo)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Save All of 35 weapons with two pending values each: converted, checked
// on disk, written, synced, without a backup.
void BM_SaveAllWeapons(benchmark::State& state) {
  OpenDocument file;
  if (!file.open) return bench::Fail(state, "the fixture did not load");
  int next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<WeaponDocument::Edit> edits;
    const QString value = QString::number(++next % 1000 + 1);
    for (int weapon = 0; weapon < tarvoss::RecordCount; ++weapon) {
      edits.push_back({weapon, Field::TotalRounds, value});
      edits.push_back({weapon, Field::Range, value + QStringLiteral(".5")});
    }
    file.document.Apply(edits);
    state.ResumeTiming();
    auto plan = file.file.BeginSave(file.document.Cells(), file.document.Cells().PendingWeapons());
    if (!plan || file.file.FinishSave(std::move(plan).value(), false, file.document)) {
      bench::Fail(state, "the save did not write");
      break;
    }
  }
  if (file.document.Cells().HasPending()) bench::Fail(state, "values stayed pending");
}
BENCHMARK(BM_SaveAllWeapons)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
