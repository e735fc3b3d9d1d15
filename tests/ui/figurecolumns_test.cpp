// View, Show Figures: the figures as read-only columns of All Weapons,
// computed from the values shown (a value typed changes its figures at
// once), sorted only when asked, with the baseline's figure and the change
// in percent beside a changed one under Show Baseline Values, and copied by
// Ctrl+C as the tool's list --figures writes them.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <sstream>

#include "cli/commands.h"
#include "ui/weapontableform.h"
#include "ui/weapontablemodel.h"
#include "uitest.h"

using namespace uitest;
using tarvoss::Field;
using tarvoss::Figure;

namespace {

int ColumnOf(Field field) { return WeaponTableModel::ColumnOf(field); }
int ColumnOf(Figure figure) { return WeaponTableModel::ColumnOf(figure); }

// Five weapons of BurstRateMS 300, ReloadRateMS 1800, TotalRounds 48, and
// these Damage and RoundsPerClip; the rest of the file the builder's filler.
std::vector<Weapon> Weapons() {
  std::vector<Weapon> weapons(5);
  const float damages[] = {31.5f, 20.0f, 12.25f, 40.0f, 8.0f};
  for (std::size_t i = 0; i < weapons.size(); ++i) {
    weapons[i].name = "Gun " + std::to_string(i);
    weapons[i].damage = damages[i];
    weapons[i].roundsPerClip = 5 + static_cast<int>(i);
  }
  return weapons;
}

struct Tabled : EditorWithFile {
  TWeaponTableForm* tableForm = nullptr;
  QTableView* table = nullptr;

  Tabled() : EditorWithFile(Weapons()) {
    trigger(form, "AllWeaponsMenu");
    tableForm = form.GetWeaponTableForm();
    if (!tableForm || !QTest::qWaitForWindowActive(tableForm)) qFatal("no All Weapons window");
    table = child<QTableView>(*tableForm, "WeaponTable");
  }
  QString text(int row, int column) const {
    return table->model()->index(row, column).data().toString();
  }
  // A weapon's five figures as the table shows them, in their order.
  QStringList figures(int row) const {
    QStringList texts;
    for (const tarvoss::FigureInfo& info : tarvoss::Figures)
      texts << text(row, ColumnOf(info.figure));
    return texts;
  }
  void clickCell(int row, int column) {
    const QModelIndex index = table->model()->index(row, column);
    table->scrollTo(index);
    click(table->viewport(), table->visualRect(index).center());
  }
  // A value typed over a cell, Enter.
  void type(int row, Field field, const QString& value) {
    clickCell(row, ColumnOf(field));
    // Typed once the click is past the double-click interval, as a person
    // types: under wine keys sent at once after the click lose the first
    // one (not yet understood; the other table tests type at once).
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    typeKeys(table, value);
    pressKey(Qt::Key_Return);
  }
  void clickHeading(int column) {
    QHeaderView* header = table->horizontalHeader();
    table->scrollTo(table->model()->index(0, column));
    click(header->viewport(),
          QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                 header->height() / 2));
  }
  std::vector<int> order() const {
    std::vector<int> indexes;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
      indexes.push_back(text(row, WeaponTableModel::IndexColumn).toInt());
    }
    return indexes;
  }
  const WeaponDocument& document() const { return form.Document(); }
};

// What `tarvoss-weapons` writes for these arguments.
std::string Tool(std::vector<std::string> args) {
  std::istringstream in;
  std::ostringstream out, err;
  tarvoss::cli::Run(args, in, out, err, tarvoss::cli::OutputTarget::FileOrPipe);
  return out.str() + err.str();
}

}  // namespace

class FigureColumnsTest : public QObject {
  Q_OBJECT

 private slots:
  // The menu adds the columns after the values and takes them away; they
  // read as the tool's list --figures, take no typing, follow a value typed
  // at once, show why a weapon has no figure, and sort only when asked.
  void columnsShownTypedAndSorted() {
    Tabled t;
    QAbstractItemModel* model = t.table->model();
    QCOMPARE(model->columnCount(), WeaponTableModel::FirstFigureColumn);
    trigger(t.form, "ShowFiguresMenu");
    QVERIFY(child<QAction>(t.form, "ShowFiguresMenu")->isChecked());
    QCOMPARE(model->columnCount(), WeaponTableModel::FirstFigureColumn + 5);
    QStringList headings;
    for (int column = WeaponTableModel::FirstFigureColumn; column < model->columnCount();
         ++column) {
      headings << model->headerData(column, Qt::Horizontal).toString();
    }
    QCOMPARE(headings, (QStringList{"RoundsPerMinute", "FiringDPS", "ClipTimeMS", "SustainedDPS",
                                    "SupplyDamage"}));
    // 31.5 damage, 5 rounds a clip: 31.5 x 5 x 1000 / (1500 + 1800) = 47.7273.
    QCOMPARE(t.figures(0), (QStringList{"200", "105", "1500", "47.7273", "1512"}));
    QCOMPARE(t.figures(3), (QStringList{"200", "133.333", "2400", "76.1905", "1920"}));

    // Read-only: typing on a figure starts no edit and changes nothing.
    t.clickCell(0, ColumnOf(Figure::FiringDPS));
    typeKeys(t.table, "9");
    QCOMPARE(QApplication::focusWidget(), t.table);
    QCOMPARE(t.figures(0)[1], QStringLiteral("105"));
    // Enter reads on down the column, as on a value.
    pressKey(Qt::Key_Return);
    QCOMPARE(t.table->currentIndex(), model->index(1, ColumnOf(Figure::FiringDPS)));
    QVERIFY(t.document().Cells().PendingWeapons().empty());

    // A value typed, pending: its figures follow before any save.
    t.type(0, Field::BurstRateMS, "150");
    QCOMPARE(t.figures(0), (QStringList{"400", "210", "750", "61.7647", "1512"}));
    t.type(2, Field::Damage, "0");
    const QModelIndex none = model->index(2, ColumnOf(Figure::FiringDPS));
    QCOMPARE(t.figures(2), (QStringList{"200", "-", "2100", "-", "-"}));
    QCOMPARE(none.data(Qt::ToolTipRole).toString(), QStringLiteral("No figure: Damage is 0"));
    QCOMPARE(none.data(Qt::AccessibleDescriptionRole).toString(),
             QStringLiteral("no figure, Damage is 0"));
    QCOMPARE(model->index(2, ColumnOf(Figure::RoundsPerMinute)).data(Qt::ToolTipRole), QVariant());

    // Sorted by a figure when asked, a weapon without one last; a value
    // typed then moves no row until the sort is asked for again.
    t.clickHeading(ColumnOf(Figure::FiringDPS));
    const std::vector<int> sorted = t.order();
    // Damage 8, 20, the fillers' 25, 40, 31.5 at 150 ms; Damage 0 has none.
    QCOMPARE(std::vector<int>(sorted.begin(), sorted.begin() + 2), (std::vector<int>{4, 1}));
    QCOMPARE(std::vector<int>(sorted.end() - 3, sorted.end()), (std::vector<int>{3, 0, 2}));
    const int row = static_cast<int>(std::find(sorted.begin(), sorted.end(), 4) - sorted.begin());
    t.type(row, Field::Damage, "500");
    QCOMPARE(t.order(), sorted);
    QCOMPARE(t.text(row, ColumnOf(Figure::FiringDPS)), QStringLiteral("1666.67"));
    // Descending now: no figure first, as a NaN value sorts.
    t.clickHeading(ColumnOf(Figure::FiringDPS));
    const std::vector<int> descending = t.order();
    QCOMPARE(std::vector<int>(descending.begin(), descending.begin() + 4),
             (std::vector<int>{2, 4, 0, 3}));

    // Ctrl+C copies the rows as list --figures writes them; without the
    // figures, as list.
    t.clickCell(
        static_cast<int>(std::find(descending.begin(), descending.end(), 0) - descending.begin()),
        WeaponTableModel::NameColumn);
    pressKey(Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY(copied.section(QLatin1Char('\n'), 0, 0)
                .endsWith(QStringLiteral(
                    "RoundsPerMinute,FiringDPS,ClipTimeMS,SustainedDPS,SupplyDamage")));
    QVERIFY(copied.contains(QStringLiteral(",400,210,750,61.7647,1512\n")));

    // Taken away while sorted by a figure: the file's order again.
    trigger(t.form, "ShowFiguresMenu");
    QCOMPARE(model->columnCount(), WeaponTableModel::FirstFigureColumn);
    QCOMPARE(t.order().front(), 0);
    QCOMPARE(t.order()[4], 4);
    activate(t.tableForm);
    pressKey(Qt::Key_C, Qt::ControlModifier);
    QVERIFY(!QGuiApplication::clipboard()->text().contains(QStringLiteral("FiringDPS")));
  }

  // Ctrl+C of the saved file with the figures shown is the tool's list
  // --figures --format csv of it, byte for byte.
  void copyIsListFigures() {
    Tabled t;
    trigger(t.form, "ShowFiguresMenu");
    activate(t.tableForm);
    pressKey(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text().toStdString(),
             Tool({"list", t.file.string(), "--figures", "--format", "csv"}));
  }

  // Show Baseline Values (Ctrl+B): a changed figure with the baseline's
  // beside it and the change in percent, an unchanged one alone; the
  // tooltip and the description say the same; a value typed moves them.
  void baselineFigureAndPercent() {
    Tabled t;
    std::vector<Weapon> mod = Weapons();
    mod[0].damage = 35.0f;  // the file's 31.5 is 10% less
    mod[1].burstRateMS = 200;
    WriteItemFile(t.dir / "mod.def", mod);
    t.driver.run([&] { trigger(t.form, "CompareMenu"); },
                 {DialogDriver::chooseFile(qpath(t.dir / "mod.def"))});
    trigger(t.form, "ShowFiguresMenu");
    const QModelIndex firing = t.table->model()->index(0, ColumnOf(Figure::FiringDPS));
    QCOMPARE(firing.data().toString(), QStringLiteral("105"));  // not shown before Ctrl+B
    QVERIFY(firing.data(Qt::FontRole).value<QFont>().bold());
    QCOMPARE(firing.data(Qt::ToolTipRole).toString(),
             QStringLiteral("mod.def has 116.667 (now 105, -10%)"));
    QCOMPARE(firing.data(Qt::AccessibleDescriptionRole).toString(),
             QStringLiteral("changed, mod.def has 116.667, -10%"));

    activate(t.tableForm);
    pressKey(Qt::Key_B, Qt::ControlModifier);
    QVERIFY(child<QAction>(t.form, "ShowBaselineMenu")->isChecked());
    QCOMPARE(t.figures(0), (QStringList{"200", "105 (116.667, -10%)", "1500",
                                        "47.7273 (53.0303, -10%)", "1512 (1680, -10%)"}));
    // 300 ms against the baseline's 200: a third fewer rounds.
    QCOMPARE(t.figures(1), (QStringList{"200 (300, -33.3%)", "66.6667 (100, -33.3%)",
                                        "1800 (1200, +50%)", "33.3333 (40, -16.7%)", "960"}));
    QCOMPARE(t.figures(2), (QStringList{"200", "40.8333", "2100", "21.9872", "588"}));

    t.type(0, Field::Damage, "140");
    QCOMPARE(t.text(0, ColumnOf(Figure::FiringDPS)), QStringLiteral("466.667 (116.667, +300%)"));
    t.type(2, Field::BurstRateMS, "-5");
    QCOMPARE(t.text(2, ColumnOf(Figure::RoundsPerMinute)), QStringLiteral("- (200)"));
    QCOMPARE(t.table->model()
                 ->index(2, ColumnOf(Figure::RoundsPerMinute))
                 .data(Qt::AccessibleDescriptionRole)
                 .toString(),
             QStringLiteral("no figure, BurstRateMS is -5, below zero; changed, mod.def has 200"));
    // A change that rounds to nothing at one decimal: both figures, no percent.
    t.type(3, Field::Damage, "40.001");
    QCOMPARE(t.text(3, ColumnOf(Figure::FiringDPS)), QStringLiteral("133.337 (133.333)"));
    QCOMPARE(
        t.table->model()->index(3, ColumnOf(Figure::FiringDPS)).data(Qt::ToolTipRole).toString(),
        QStringLiteral("mod.def has 133.333 (now 133.337)"));

    activate(t.tableForm);
    pressKey(Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(t.text(0, ColumnOf(Figure::FiringDPS)), QStringLiteral("466.667"));
  }
};

UITEST_MAIN(FigureColumnsTest)
#include "figurecolumns_test.moc"
