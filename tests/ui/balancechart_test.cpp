// View, Balance Chart: what a screen reader reads of a bar, the chart
// following values typed in the main window and their undo, Enter on a bar
// showing its weapon, and File, Export Chart's two files.

#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QXmlStreamReader>

#include "../support/itemfixture.h"
#include "ui/balancechart.h"
#include "ui/balancechartform.h"
#include "uitest.h"

using namespace uitest;

namespace {

// FiringDPS: Sawed 240, Heavy 133.333, Scout 90, the 32 others 83.3333.
std::vector<Weapon> ChartWeapons() {
  std::vector<Weapon> weapons(3);
  weapons[0].name = "Heavy <Revolver> & \"Co\"";
  weapons[0].damage = 40;
  weapons[0].burstRateMS = 300;
  weapons[1].name = "Scout Rifle";
  weapons[1].damage = 90;
  weapons[1].burstRateMS = 1000;
  weapons[1].holdingType = 3;
  weapons[2].name = "Sawed Shotgun";
  weapons[2].damage = 120;
  weapons[2].burstRateMS = 500;
  weapons[2].holdingType = 3;
  return weapons;
}

const QString Heavy = QStringLiteral("Heavy <Revolver> & \"Co\"");

struct Charted : EditorWithFile {
  TBalanceChartForm* chartForm = nullptr;
  TBalanceChartView* view = nullptr;
  QComboBox* figures = nullptr;

  Charted() : EditorWithFile(ChartWeapons()) {
    trigger(form, "BalanceChartMenu");
    chartForm = form.GetBalanceChartForm();
    if (!chartForm || !QTest::qWaitForWindowActive(chartForm)) qFatal("no Balance Chart window");
    view = child<TBalanceChartView>(*chartForm, "ChartView");
    figures = child<QComboBox>(*chartForm, "FigureBox");
  }
  // The chart's bar readings as a screen reader finds them.
  QString reading(int position) const {
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(view);
    if (!chart || position >= chart->childCount()) return {};
    return chart->child(position)->text(QAccessible::Name);
  }
  // Alt+F, the figure list's access key, in the chart's window.
  bool focusFigures() const {
    activate(chartForm);
    pressKey(Qt::Key_F, Qt::AltModifier);
    return QApplication::focusWidget() == figures;
  }
  // Tab from the figure list to the chart, as a person moves there.
  bool focusChart() const {
    if (!focusFigures()) return false;
    pressKey(Qt::Key_Tab);
    return QApplication::focusWidget() == view;
  }
};

}  // namespace

class BalanceChartTest : public QObject {
  Q_OBJECT

 private slots:
  // Each bar reads its weapon, the figure, the value and the baseline's,
  // largest first; the focus follows the arrows.
  void aBarReadsItsWeaponFigureValueAndBaseline() {
    Charted c;
    const auto backup = c.dir / "baseline.def";
    auto weapons = ChartWeapons();
    weapons[0].damage = 36;  // 120 per second
    WriteItemFile(backup, weapons);
    c.driver.run([&] { trigger(c.form, "CompareMenu"); },
                 {DialogDriver::chooseFile(qpath(backup))});
    activate(c.chartForm);
    QVERIFY(c.focusChart());
    QCOMPARE(c.reading(0), QStringLiteral("Sawed Shotgun, FiringDPS 240, baseline 240"));
    QCOMPARE(c.reading(1), Heavy + QStringLiteral(", FiringDPS 133.333, baseline 120, +11.1%"));
    QCOMPARE(c.reading(2), QStringLiteral("Scout Rifle, FiringDPS 90, baseline 90"));
    pressKey(Qt::Key_Down);
    QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(c.view)->focusChild();
    QVERIFY(focused);
    QCOMPARE(focused->text(QAccessible::Name), c.reading(1));
    QVERIFY(focused->state().focused);
  }

  // A value typed in the main window shows in the chart as pending, the
  // bars sorted again; its undo takes it back out.
  void aPendingValueTypedShowsInTheChart() {
    Charted c;
    activate(&c.form);
    QCOMPARE(c.form.ShownRecord(), 0);
    QVERIFY(typeInto(child<QLineEdit>(c.form, "EditDamage"), QStringLiteral("90")));
    pressKey(Qt::Key_Tab);  // leaving the edit makes it the document's
    QCOMPARE(c.reading(0), Heavy + QStringLiteral(", FiringDPS 300, pending"));
    QCOMPARE(c.reading(1), QStringLiteral("Sawed Shotgun, FiringDPS 240"));
    QCOMPARE(c.chartForm->windowTitle().remove(QStringLiteral("[*]")),
             QStringLiteral("items.def - Balance Chart"));
    QVERIFY(c.chartForm->isWindowModified());
    trigger(c.form, "UndoMenu");  // Edit, Undo
    QCOMPARE(c.reading(0), QStringLiteral("Sawed Shotgun, FiringDPS 240"));
    QCOMPARE(c.reading(1), Heavy + QStringLiteral(", FiringDPS 133.333"));
  }

  // Another program changes a value in the file while the person is in
  // its window: back in the chart, the bar shows the value the file holds.
  void aFileChangedOnDiskShowsInTheChart() {
    Charted c;
    QWidget other;  // the other program's window
    other.show();
    activate(&other);
    auto weapons = ChartWeapons();
    weapons[1].damage = 300;  // Scout Rifle: 300 per second
    WriteItemFile(c.file, weapons);
    QCOMPARE(c.reading(0), QStringLiteral("Sawed Shotgun, FiringDPS 240"));
    activate(c.chartForm);
    QTRY_COMPARE(c.reading(0), QStringLiteral("Scout Rifle, FiringDPS 300"));
  }

  // A value picked from the list, a bar moved to with the arrows, and
  // Enter: the main window shows that weapon.
  void enterOnABarShowsItsWeapon() {
    Charted c;
    QVERIFY(c.focusFigures());
    // FiringDPS, the second figure, is chosen first; after the five
    // figures come RoundsPerClip, TotalRounds, Range, Damage.
    for (int i = 0; i < 7; ++i) pressKey(Qt::Key_Down);
    QCOMPARE(c.figures->currentText(), QStringLiteral("Damage"));
    pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), c.view);
    QCOMPARE(c.reading(1), QStringLiteral("Scout Rifle, Damage 90"));
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Return);
    QVERIFY(QTest::qWaitForWindowActive(&c.form));
    QCOMPARE(c.form.ShownRecord(), 1);
    QCOMPARE(child<QComboBox>(c.form, "WeaponNameBox")->currentIndex(), 1);
    QCOMPARE(child<QLineEdit>(c.form, "EditDamage")->text(), QStringLiteral("90"));

    // Escape on the bars puts the chart away; View, Balance Chart brings it
    // back with the figure chosen.
    activate(c.chartForm);
    QTRY_COMPARE(QApplication::focusWidget(), c.view);
    pressKey(Qt::Key_Escape);
    QVERIFY(!c.chartForm->isVisible());
    trigger(c.form, "BalanceChartMenu");
    QVERIFY(QTest::qWaitForWindowActive(c.chartForm));
    QCOMPARE(c.figures->currentText(), QStringLiteral("Damage"));
  }

  // File, Export Chart: a PNG of the chart's size and an SVG that is
  // well-formed, with one bar per weapon and the names' texts escaped.
  void exportWritesAPngAndAnSvg() {
    Charted c;
    const auto png = c.dir / "chart.png";
    const auto seen = c.driver.run([&] { trigger(c.form, "ExportChartMenu"); },
                                   {DialogDriver::chooseFile(qpath(png))});
    QCOMPARE(seen.size(), std::size_t{1});
    QImage image;
    QVERIFY(image.load(qpath(png)));
    QCOMPARE(image.size(), c.view->Picture().size.toSize());
    QFile svg(qpath(c.dir / "chart.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    int bars = 0;
    QStringList names;
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      const auto part = xml.attributes().value(QStringLiteral("class"));
      if (xml.name() == QStringLiteral("rect") && part == QStringLiteral("bar")) ++bars;
      if (xml.name() == QStringLiteral("text") && part == QStringLiteral("name")) {
        names.push_back(xml.readElementText());
      }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(bars, c.form.Document().Cells().WeaponCount());
    QCOMPARE(names.value(1), Heavy);
  }
};

UITEST_MAIN(BalanceChartTest)
#include "balancechart_test.moc"
