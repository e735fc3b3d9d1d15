// The real editor window, on Qt's offscreen platform.

#include <benchmark/benchmark.h>

#include <QAction>

#include <algorithm>
#include <cstddef>
#include <filesystem>

#include "benchfixture.h"
#include "itemfile/layout.h"
#include "itemfixture.h"
#include "ui/balancechart.h"
#include "ui/balancechartform.h"
#include "ui/mainform.h"
#include "ui/utf8text.h"
#include "ui/weapontableform.h"
#include "uitest.h"

namespace {

// The window with the fixture opened as a user opens it: File, Open, and
// the file's name typed into the dialog.
class OpenWindow {
 public:
  OpenWindow() {
    bench::WriteFixture(path_);
    form_.show();
    uitest::openFile(form_, path_, driver_);
  }

  bool loaded() const {
    return form_.Document().Cells().GetRecords().size() == tarvoss::RecordCount;
  }
  TMainForm& form() { return form_; }

 private:
  tarvoss::testing::TempDir dir_;
  std::filesystem::path path_ = dir_ / "predmety.def";
  uitest::DialogDriver driver_;
  TMainForm form_;
};

// Putting a record's values into the controls. The repaint that follows
// happens later, in the event loop, and is not part of it.
void BM_ShowRecord(benchmark::State& state) {
  OpenWindow window;
  if (!window.loaded()) {
    bench::Fail(state, "the window did not open the fixture");
    return;
  }
  TMainForm& form = window.form();
  const auto& records = form.Document().Cells().GetRecords();
  std::size_t next = 0;
  for (auto _ : state) {
    form.ShowRecord(records[next]);
    next ^= 1;
  }
  // The controls show the record shown last, which differs from the other.
  const int last = static_cast<int>(next ^ 1);
  if (form.RecordChanged(last) || !form.RecordChanged(1 - last)) {
    bench::Fail(state, "the controls do not show the record");
  }
}
BENCHMARK(BM_ShowRecord)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The controls show record 0 unchanged, so all ten fields are compared: the
// longest the test takes, and what Save does when nothing was changed.
void BM_RecordChanged(benchmark::State& state) {
  OpenWindow window;
  if (!window.loaded()) {
    bench::Fail(state, "the window did not open the fixture");
    return;
  }
  TMainForm& form = window.form();
  form.ShowRecord(form.Document().Cells().GetRecords()[0]);
  bool changed = false;
  for (auto _ : state) {
    changed = form.RecordChanged(0) || changed;
  }
  benchmark::DoNotOptimize(changed);
  if (changed) bench::Fail(state, "an unchanged record was taken for changed");
}
BENCHMARK(BM_RecordChanged)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A weapon picked (as the All Weapons window picks it): the values typed
// on the one shown committed, the other's shown with its pending values.
void BM_PickWeapon(benchmark::State& state) {
  OpenWindow window;
  if (!window.loaded()) {
    bench::Fail(state, "the window did not open the fixture");
    return;
  }
  TMainForm& form = window.form();
  int next = 1;
  for (auto _ : state) {
    form.WeaponTableFormWeaponChosen(next);
    next ^= 1;
  }
  if (form.ShownRecord() != (next ^ 1) || form.RecordChanged(next ^ 1)) {
    bench::Fail(state, "the pick did not show the weapon");
  }
}
BENCHMARK(BM_PickWeapon)->Unit(benchmark::kMicrosecond)->UseRealTime();

// View, All Weapons as the first time: the window made, the 35 records
// and their backup's put in, shown and painted once.
void BM_ShowWeaponTable(benchmark::State& state) {
  OpenWindow window;
  if (!window.loaded()) {
    bench::Fail(state, "the window did not open the fixture");
    return;
  }
  tarvoss::testing::TempDir dir;
  const std::filesystem::path backup = dir / "predmety.bak";
  uitest::WriteItemFile(backup, {bench::SecondWeapon(), bench::FirstWeapon()});
  std::vector<WeaponTableModel::Heading> headings;
  for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) {
    headings.push_back({FromUtf8(info.name), QString()});
  }
  window.form().Document().CompareWith(backup);
  QString summary;
  for (auto _ : state) {
    WeaponTableModel model(window.form().Document(), headings);
    auto* table = new TWeaponTableForm(window.form().Document(), model, &window.form());
    table->Present();
    table->repaint();
    summary = table->Model().Summary();
    delete table;
  }
  // The first two weapons swapped: each differs in its name and all ten values.
  if (summary != QStringLiteral("22 values in 2 weapons differ from predmety.bak")) {
    bench::Fail(state, "the table did not compare the records with their backup");
  }
}
BENCHMARK(BM_ShowWeaponTable)->Unit(benchmark::kMillisecond)->UseRealTime();

// A value typed on one weapon with the Balance Chart open: the document's
// step, the chart's bars worked out again from the document, sorted, laid
// out and painted (repaint paints at once, not later in the event loop).
void BM_ChartRedrawAfterEdit(benchmark::State& state) {
  OpenWindow window;
  if (!window.loaded()) {
    bench::Fail(state, "the window did not open the fixture");
    return;
  }
  TMainForm& form = window.form();
  form.findChild<QAction*>(QStringLiteral("BalanceChartMenu"))->trigger();
  TBalanceChartView* view =
      form.GetBalanceChartForm()->findChild<TBalanceChartView*>(QStringLiteral("ChartView"));
  if (!view) {
    bench::Fail(state, "no chart");
    return;
  }
  int next = 0;
  for (auto _ : state) {
    form.Document().Apply(
        {{5, tarvoss::Field::Damage, QStringLiteral("%1.25").arg(next++ % 1000 + 1)}});
    view->repaint();
  }
  const auto& bars = view->Bars();
  const bool shown = std::any_of(
      bars.begin(), bars.end(), [](const ChartBar& bar) { return bar.weapon == 5 && bar.pending; });
  if (!shown) bench::Fail(state, "the chart does not show the edit");
}
BENCHMARK(BM_ChartRedrawAfterEdit)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
