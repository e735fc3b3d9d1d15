// View, All Weapons: the table opened from the menu by keys, what it shows
// against the main window, sorting (by the headings and by the table's menu
// from the keyboard), the marks of what differs from the backup, what a
// screen reader is told of it all, the way back to the main window and the
// copy as CSV.

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QFont>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTableView>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <numeric>
#include <sstream>

#include "../support/itemfixture.h"
#include "cli/commands.h"
#include "itemfile/bytes.h"
#include "ui/weapontableform.h"
#include "uitest.h"

using namespace uitest;
using tarvoss::testing::ReadFile;
using Answer = DialogDriver::Answer;

namespace {

const Answer Yes = DialogDriver::pressKey(Qt::Key_Y);  // the access key of "&Yes"
const Answer No = DialogDriver::pressKey(Qt::Key_N);
const Answer Ok = DialogDriver::pressKey(Qt::Key_Return);

constexpr int IndexColumn = WeaponTableModel::IndexColumn;
constexpr int NameColumn = WeaponTableModel::NameColumn;
int ColumnOf(tarvoss::Field field) { return WeaponTableModel::ColumnOf(field); }

// The main window's control of each value, in the table's column order.
const char* const ValueControls[] = {
    "EditObject",      "EditRoundsPerClip", "EditTotalRounds", "EditRange",    "EditDamage",
    "EditBurstRateMS", "EditReloadRateMS",  "EditRecoilStyle", "SoundTypeBox", "HoldingTypeBox",
};
const char* const ValueLabels[] = {
    "LabelObject",    "LabelRoundsPerClip", "LabelTotalRounds",  "LabelRange",
    "LabelDamage",    "LabelBurstRateMS",   "LabelReloadRateMS", "LabelRecoilStyle",
    "LabelSoundType", "LabelHoldingType",
};

// Weapons whose values try the table: fractions the window's text hides,
// ties, a negative, a NaN, a code no list has, texts CSV must quote and a
// name outside ASCII.
std::vector<Weapon> TryingWeapons() {
  std::vector<Weapon> weapons(9);
  const float damages[] = {30, 12.5f, -4,  30, 12.25f, std::numeric_limits<float>::quiet_NaN(),
                           0,  30,    1e6f};
  for (std::size_t i = 0; i < weapons.size(); ++i) {
    weapons[i].name = "Gun " + std::to_string(i);
    weapons[i].damage = damages[i];
    weapons[i].roundsPerClip = static_cast<std::int32_t>(10 * i);
  }
  weapons[1].name = "Rifle, \"long\"";
  weapons[2].name = "Caf\xE9 Pistol";  // Windows-1252
  weapons[3].object = "a\"b.4ds";
  weapons[4].soundType = 64;  // no row of the list has it
  weapons[5].holdingType = 9;
  return weapons;
}

// A window with an item file open and its All Weapons window shown.
struct Tabled : EditorWithFile {
  TWeaponTableForm* tableForm = nullptr;
  QTableView* table = nullptr;

  explicit Tabled(std::vector<Weapon> weapons = TryingWeapons())
      : EditorWithFile(std::move(weapons)) {
    // Alt+V, A.
    trigger(form, "AllWeaponsMenu");
    tableForm = form.GetWeaponTableForm();
    if (!tableForm || !QTest::qWaitForWindowActive(tableForm)) qFatal("no All Weapons window");
    table = child<QTableView>(*tableForm, "WeaponTable");
  }

  QString cell(int row, int column) const {
    return table->model()->index(row, column).data().toString();
  }
  // The record indexes in the order the rows show them.
  std::vector<int> order() const {
    std::vector<int> indexes;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
      indexes.push_back(cell(row, IndexColumn).toInt());
    }
    return indexes;
  }
  QString summary() const { return child<QLabel>(*tableForm, "DiffSummary")->text(); }

  // The table as a screen reader finds it.
  QAccessibleInterface* accessible() const {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(table);
    if (!found || !found->tableInterface()) qFatal("the table has no accessible table");
    return found;
  }
  QString cellDescription(int row, int column) const {
    return accessible()->tableInterface()->cellAt(row, column)->text(QAccessible::Description);
  }
  QString headingName(int column) const {
    QAccessibleTableCellInterface* cell =
        accessible()->tableInterface()->cellAt(0, column)->tableCellInterface();
    const auto headings = cell->columnHeaderCells();
    if (headings.size() != 1) qFatal("column %d has %d headings", column, int(headings.size()));
    return headings.front()->text(QAccessible::Name);
  }

  // Opens the table's menu on the focused table with Shift+F10; null when
  // none opened.
  QMenu* menuByKeys() const {
    // The offscreen platform gives the keys back to no window when a menu
    // closes, where a desktop gives them back to the window.
    if (!QGuiApplication::focusWindow()) {
      tableForm->windowHandle()->requestActivate();
      if (!QTest::qWaitForWindowActive(tableForm)) return nullptr;
    }
    if (QApplication::focusWidget() != table) return nullptr;
    pressKey(Qt::Key_F10, Qt::ShiftModifier);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }

  void clickHeading(int column) {
    QHeaderView* header = table->horizontalHeader();
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    click(header->viewport(), QPoint(x, header->height() / 2));
  }
  QPoint rowPoint(int row) const {
    const QModelIndex index = table->model()->index(row, NameColumn);
    table->scrollTo(index);
    return table->visualRect(index).center();
  }
};

// What `tarvoss-weapons` writes for these arguments, and its exit status.
std::pair<int, std::string> Tool(std::vector<std::string> args, const std::string& input = {}) {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = tarvoss::cli::Run(args, in, out, err, tarvoss::cli::OutputTarget::FileOrPipe);
  return {status, out.str() + err.str()};
}

std::string Clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }

// The lines of a CSV text.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The cells marked as differing from the backup: row and column.
std::vector<std::pair<int, int>> Marked(const QTableView* table) {
  std::vector<std::pair<int, int>> marked;
  const QAbstractItemModel* model = table->model();
  for (int row = 0; row < model->rowCount(); ++row) {
    for (int column = 0; column < model->columnCount(); ++column) {
      const QModelIndex index = model->index(row, column);
      const bool bold = index.data(Qt::FontRole).value<QFont>().bold();
      const bool tinted = index.data(Qt::BackgroundRole).isValid();
      // Never colour alone, never bold alone.
      if (bold != tinted) qFatal("cell %d,%d: bold %d, tinted %d", row, column, bold, tinted);
      if (bold) marked.emplace_back(row, column);
    }
  }
  return marked;
}

}  // namespace

class WeaponTableTest : public QObject {
  Q_OBJECT

 private slots:
  // Another program writes record 3 while the table is the active window:
  // the table follows the file at once, with nobody switching windows, and
  // its Ctrl+C copies what the file now holds, so that applying the copy
  // never undoes the other program's change. Coming back from elsewhere to
  // the table reads the file too.
  void theTableFollowsTheFileWhileItIsActive() {
    Tabled t;
    QVERIFY(t.tableForm->isActiveWindow());
    const int damage = ColumnOf(tarvoss::Field::Damage);
    QCOMPARE(t.cell(3, damage), QStringLiteral("30"));
    {
      std::fstream file(t.file, std::ios::in | std::ios::out | std::ios::binary);
      const auto bytes = tarvoss::Float32Bytes(77.5f);
      file.seekp(tarvoss::testing::At(3, tarvoss::testing::DamageAt));
      file.write(reinterpret_cast<const char*>(bytes.data()), 4);
    }
    QTRY_COMPARE_WITH_TIMEOUT(t.cell(3, damage), QStringLiteral("77.5"), 5000);
    QVERIFY(t.tableForm->isActiveWindow());
    QCOMPARE(t.form.Document().Cells().GetRecords()[3].Float(tarvoss::Field::Damage), 77.5f);
    click(t.table->viewport(), t.table->visualRect(t.table->model()->index(3, damage)).center());
    pressKey(Qt::Key_C, Qt::ControlModifier);
    QVERIFY2(Clipboard().find(",77.5,") != std::string::npos, Clipboard().c_str());

    // Written while another window is active, and the table brought back.
    QWidget elsewhere;
    elsewhere.show();
    activate(&elsewhere);
    {
      std::fstream file(t.file, std::ios::in | std::ios::out | std::ios::binary);
      const auto bytes = tarvoss::Float32Bytes(-2.25f);
      file.seekp(tarvoss::testing::At(3, tarvoss::testing::DamageAt));
      file.write(reinterpret_cast<const char*>(bytes.data()), 4);
    }
    click(t.table->viewport(), t.table->visualRect(t.table->model()->index(0, 0)).center());
    QTRY_COMPARE_WITH_TIMEOUT(t.cell(3, damage), QStringLiteral("-2.25"), 5000);
  }

  // Every row shows what the main window shows for that weapon, each
  // heading is its label's caption with the label's hint.
  void showsEveryWeaponAsTheMainWindowDoes() {
    Tabled t;
    QCOMPARE(t.tableForm->windowHandle()->title(), QStringLiteral("items.def - All Weapons"));
    QCOMPARE(t.table->model()->rowCount(), tarvoss::RecordCount);
    QCOMPARE(t.table->model()->columnCount(), 12);
    const QAbstractItemModel* model = t.table->model();
    QCOMPARE(model->headerData(IndexColumn, Qt::Horizontal).toString(), QStringLiteral("Index"));
    QCOMPARE(model->headerData(NameColumn, Qt::Horizontal).toString(), QStringLiteral("Name"));
    for (int value = 0; value < 10; ++value) {
      const auto* label = child<QLabel>(t.form, ValueLabels[value]);
      QCOMPARE(
          model->headerData(WeaponTableModel::FirstValueColumn + value, Qt::Horizontal).toString(),
          label->text());
      QCOMPARE(model
                   ->headerData(WeaponTableModel::FirstValueColumn + value, Qt::Horizontal,
                                Qt::ToolTipRole)
                   .toString(),
               label->toolTip());
    }
    // Nothing in it can be edited.
    QVERIFY(!(model->flags(model->index(0, NameColumn)) & Qt::ItemIsEditable));

    const auto* names = child<QComboBox>(t.form, "WeaponNameBox");
    for (int row = 0; row < tarvoss::RecordCount; ++row) {
      pickWeapon(t.form, row);
      QCOMPARE(t.cell(row, IndexColumn), QString::number(row));
      QCOMPARE(t.cell(row, NameColumn), names->currentText());
      for (int value = 0; value < 10; ++value) {
        const QWidget* control = child<QWidget>(t.form, ValueControls[value]);
        const auto* edit = qobject_cast<const QLineEdit*>(control);
        const QString shown =
            edit ? edit->text() : qobject_cast<const QComboBox*>(control)->currentText();
        QVERIFY2(
            t.cell(row, WeaponTableModel::FirstValueColumn + value) == shown,
            qPrintable(QStringLiteral("row %1, %2: table '%3', window '%4'")
                           .arg(row)
                           .arg(ValueControls[value],
                                t.cell(row, WeaponTableModel::FirstValueColumn + value), shown)));
      }
    }
    QCOMPARE(t.cell(2, NameColumn), QStringLiteral("Caf\u00E9 Pistol"));
    QCOMPARE(t.cell(4, ColumnOf(tarvoss::Field::SoundType)), QStringLiteral("64"));
  }

  // A click on a heading sorts by its numbers up, a second one down; ties
  // keep the file's order, and a NaN comes after every number.
  void sortsByDamageBothWays() {
    Tabled t;
    std::vector<float> damage(tarvoss::RecordCount, 25.0f);  // the fillers'
    const auto weapons = TryingWeapons();
    for (std::size_t i = 0; i < weapons.size(); ++i) damage[i] = weapons[i].damage;
    const auto key = [&](int i) {
      const float d = damage[static_cast<std::size_t>(i)];
      return std::isnan(d) ? std::numeric_limits<double>::infinity() : double{d};
    };
    std::vector<int> up(tarvoss::RecordCount);
    std::iota(up.begin(), up.end(), 0);
    std::vector<int> down = up;
    std::stable_sort(up.begin(), up.end(), [&](int a, int b) { return key(a) < key(b); });
    std::stable_sort(down.begin(), down.end(), [&](int a, int b) { return key(a) > key(b); });
    // 12.25 before 12.5, as they show.
    QVERIFY(std::find(up.begin(), up.end(), 4) < std::find(up.begin(), up.end(), 1));

    std::vector<int> fileOrder(tarvoss::RecordCount);
    std::iota(fileOrder.begin(), fileOrder.end(), 0);
    QCOMPARE(t.order(), fileOrder);
    const int damageColumn = ColumnOf(tarvoss::Field::Damage);
    t.clickHeading(damageColumn);
    QCOMPARE(t.order(), up);
    t.clickHeading(damageColumn);
    QCOMPARE(t.order(), down);
    // Another heading starts upwards again: names sort as texts.
    t.clickHeading(NameColumn);
    QCOMPARE(t.cell(0, NameColumn), QStringLiteral("Caf\u00E9 Pistol"));
    QCOMPARE(t.table->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
  }

  // The table follows every save and open: the values that differ from the
  // backup are marked (colour and bold), the backup's value in the tooltip,
  // and the line under the table counts them or says why nothing was
  // compared.
  void marksWhatDiffersFromTheBackup() {
    Tabled t;
    QCOMPARE(t.summary(), QStringLiteral("No backup items.bak to compare with"));
    QVERIFY(Marked(t.table).empty());

    // A save with a backup: the backup is the file before it.
    pickWeapon(t.form, 3);
    QVERIFY(typeInto(child<QLineEdit>(t.form, "EditDamage"), "31.5"));
    t.save({Yes, Ok});
    const int damage = ColumnOf(tarvoss::Field::Damage);
    QCOMPARE(t.summary(), QStringLiteral("1 value in 1 weapon differs from items.bak"));
    QCOMPARE(Marked(t.table), (std::vector<std::pair<int, int>>{{3, damage}}));
    QCOMPARE(t.table->model()->index(3, damage).data(Qt::ToolTipRole).toString(),
             QStringLiteral("items.bak has 30 (now 31.5)"));
    QCOMPARE(t.cell(3, damage), QStringLiteral("31.5"));
    // A screen reader hears the mark after the value, and nothing after the
    // others.
    QCOMPARE(t.cellDescription(3, damage), QStringLiteral("changed, backup 30"));
    QCOMPARE(t.cellDescription(3, NameColumn), QString());
    QCOMPARE(t.cellDescription(4, damage), QString());

    // Another save, without one: both changes differ from it now.
    pickWeapon(t.form, 6);
    QVERIFY(typeInto(child<QLineEdit>(t.form, "EditRoundsPerClip"), "61"));
    QVERIFY(typeInto(child<QComboBox>(t.form, "HoldingTypeBox"), "3"));
    t.save({No, Ok});
    const int rounds = ColumnOf(tarvoss::Field::RoundsPerClip);
    const int holding = ColumnOf(tarvoss::Field::HoldingType);
    QCOMPARE(t.summary(), QStringLiteral("3 values in 2 weapons differ from items.bak"));
    QCOMPARE(Marked(t.table),
             (std::vector<std::pair<int, int>>{{3, damage}, {6, rounds}, {6, holding}}));
    QCOMPARE(t.table->model()->index(6, holding).data(Qt::ToolTipRole).toString(),
             QStringLiteral("items.bak has 1 Handgun (now 3 Rifle)"));
    QCOMPARE(t.cellDescription(6, holding), QStringLiteral("changed, backup 1 Handgun"));

    // Marks stay on their weapons however the table is sorted.
    t.clickHeading(damage);
    t.clickHeading(damage);
    QCOMPARE(Marked(t.table).size(), std::size_t{3});
    const int markedRow = Marked(t.table)[0].first;
    QCOMPARE(t.cell(markedRow, IndexColumn), QStringLiteral("3"));
    QCOMPARE(t.cellDescription(markedRow, damage), QStringLiteral("changed, backup 30"));

    // A backup that cannot be read says so, after an Open of the file.
    tarvoss::testing::WriteFile(t.dir / "items.bak", tarvoss::testing::Bytes(100, 1));
    QCOMPARE(openFile(t.form, t.file, t.driver).size(), std::size_t{1});
    QCOMPARE(
        t.summary(),
        QStringLiteral(
            "Not compared with the backup: file too short to hold 35 weapon records items.bak"));
    QVERIFY(Marked(t.table).empty());

    // The next backup is the file as it is: nothing differs.
    pickWeapon(t.form, 0);
    QVERIFY(typeInto(child<QLineEdit>(t.form, "EditTotalRounds"), "7"));
    t.save({Yes, Ok});
    QCOMPARE(t.summary(), QStringLiteral("1 value in 1 weapon differs from items.bak"));

    // Another file opened: its own weapons, against its own backup.
    std::vector<Weapon> other(1);
    other[0].name = "Other";
    const auto otherFile = t.dir / "other.def";
    WriteItemFile(otherFile, other);
    QCOMPARE(openFile(t.form, otherFile, t.driver).size(), std::size_t{1});
    QCOMPARE(t.tableForm->windowHandle()->title(), QStringLiteral("other.def - All Weapons"));
    QCOMPARE(t.cell(0, NameColumn), QStringLiteral("Other"));
    QCOMPARE(t.summary(), QStringLiteral("No backup other.bak to compare with"));
  }

  // Double-click or Enter on a row shows that weapon in the main window, as
  // a pick in its weapon list does; sorted rows take the weapon they show.
  void aChosenRowShowsItsWeapon() {
    Tabled t;
    const auto* names = child<QComboBox>(t.form, "WeaponNameBox");
    doubleClick(t.table->viewport(), t.rowPoint(7));
    QCOMPARE(names->currentIndex(), 7);
    QCOMPARE(child<QLineEdit>(t.form, "EditRoundsPerClip")->text(), QStringLiteral("70"));
    QVERIFY(QTest::qWaitForWindowActive(&t.form));

    // Sorted by Damage: the first row is the lowest damage, weapon 2.
    t.clickHeading(ColumnOf(tarvoss::Field::Damage));
    click(t.table->viewport(), t.rowPoint(0));
    QCOMPARE(QApplication::focusWidget(), t.table);
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Return);
    QCOMPARE(names->currentIndex(), 6);  // damage 0, next above -4
    QCOMPARE(child<QLineEdit>(t.form, "EditDamage")->text(), QStringLiteral("0"));
    QVERIFY(QTest::qWaitForWindowActive(&t.form));
  }

  // Back in the main window after a choice, the focus is on the weapon list,
  // which a screen reader announces with the weapon chosen, whichever
  // control had the focus before.
  void aChosenWeaponIsAnnouncedByTheWeaponList() {
    Tabled t;
    auto* names = child<QComboBox>(t.form, "WeaponNameBox");
    QVERIFY(focusByClick(child<QLineEdit>(t.form, "EditDamage")));
    click(t.table->viewport(), t.rowPoint(0));
    QCOMPARE(QApplication::focusWidget(), t.table);
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Return);
    QVERIFY(QTest::qWaitForWindowActive(&t.form));
    QCOMPARE(QApplication::focusWidget(), names);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(names);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Weapon"));
    QCOMPARE(list->text(QAccessible::Value), QStringLiteral("Rifle, \"long\""));
  }

  // What a screen reader is told of the table besides its cells: its name,
  // the line under it and the sort, in its description, and the sort in
  // the name of the heading sorted by.
  void aScreenReaderHearsTheTableAndItsSort() {
    Tabled t;
    QAccessibleInterface* table = t.accessible();
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("All weapons"));
    QCOMPARE(table->text(QAccessible::Description),
             QStringLiteral("No backup items.bak to compare with. Sorted by Index, ascending."));
    QCOMPARE(t.headingName(IndexColumn), QStringLiteral("Index, sorted ascending"));
    const int damage = ColumnOf(tarvoss::Field::Damage);
    QCOMPARE(t.headingName(damage), QStringLiteral("Damage"));
    QCOMPARE(table->tableInterface()->cellAt(1, NameColumn)->text(QAccessible::Name),
             QStringLiteral("Rifle, \"long\""));

    t.clickHeading(damage);
    t.clickHeading(damage);
    QCOMPARE(table->text(QAccessible::Description),
             QStringLiteral("No backup items.bak to compare with. Sorted by Damage, descending."));
    QCOMPARE(t.headingName(damage), QStringLiteral("Damage, sorted descending"));
    QCOMPARE(t.headingName(IndexColumn), QStringLiteral("Index"));
  }

  // The headings take no focus, so the table has a menu that sorts by the
  // current cell's column: Shift+F10 (or the Menu key, or a right click on a
  // cell or a heading), then its keys. Escape leaves the order as it was.
  void sortsFromTheTablesMenu() {
    Tabled t;
    std::vector<int> fileOrder(tarvoss::RecordCount);
    std::iota(fileOrder.begin(), fileOrder.end(), 0);
    const int damage = ColumnOf(tarvoss::Field::Damage);
    QCOMPARE(QApplication::focusWidget(), t.table);
    // To the Damage column of the second row.
    pressKey(Qt::Key_Down);
    for (int column = 0; column < damage; ++column) pressKey(Qt::Key_Right);
    QCOMPARE(t.table->currentIndex().column(), damage);

    QMenu* menu = t.menuByKeys();
    QVERIFY(menu);
    QCOMPARE(menu->accessibleName(), QStringLiteral("Sort by Damage"));
    QStringList items;
    for (const QAction* action : menu->actions()) items << action->text();
    QCOMPARE(items, (QStringList{"Sort &Ascending", "Sort &Descending", "", "Ad&just Values...",
                                 "Re&vert", "Discard &Changes"}));
    // Escape closes the menu and nothing else.
    pressKey(Qt::Key_Escape);
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(t.tableForm->isVisible());
    QCOMPARE(t.order(), fileOrder);

    // Down, Down, Enter: descending. The weapon stays current and Enter
    // went to the menu, not to the table.
    QVERIFY(t.menuByKeys());
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Return);
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(t.order().front(), 5);  // the NaN, above every number
    QCOMPARE(t.order()[1], 8);       // damage 1e6
    QCOMPARE(t.order().back(), 2);   // damage -4
    QCOMPARE(t.cell(t.table->currentIndex().row(), IndexColumn), QStringLiteral("1"));
    QVERIFY(t.tableForm->isActiveWindow());
    QCOMPARE(child<QComboBox>(t.form, "WeaponNameBox")->currentIndex(), 0);

    // The letter of an item: ascending.
    QVERIFY(t.menuByKeys());
    pressKey(Qt::Key_A);
    QCOMPARE(t.order().front(), 2);  // damage -4
    QCOMPARE(t.table->horizontalHeader()->sortIndicatorSection(), damage);

    // A right click on a heading sorts by that heading's column.
    QHeaderView* header = t.table->horizontalHeader();
    rightClick(header->viewport(),
               QPoint(header->sectionViewportPosition(NameColumn) + 5, header->height() / 2));
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->accessibleName(), QStringLiteral("Sort by Name"));
    pressKey(Qt::Key_D);
    QCOMPARE(t.cell(t.table->model()->rowCount() - 1, NameColumn),
             QStringLiteral("Caf\u00E9 Pistol"));

    // A right click on a cell, by that cell's column.
    rightClick(t.table->viewport(),
               t.rowPoint(3) - QPoint(t.table->columnWidth(NameColumn) / 2 +
                                          t.table->columnWidth(IndexColumn) / 2,
                                      0));
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->accessibleName(), QStringLiteral("Sort by Index"));
    pressKey(Qt::Key_A);
    QCOMPARE(t.order(), fileOrder);
  }

  // Ctrl+C copies the selected rows, or all, as the tool's list writes them,
  // which the tool's apply takes back.
  void copiesRowsAsTheToolListsThem() {
    Tabled t;
    const auto [status, csv] = Tool({"list", t.file.string(), "--format", "csv"});
    QCOMPARE(status, 0);
    click(t.table->viewport(), t.rowPoint(0));
    pressKey(Qt::Key_A, Qt::ControlModifier);
    pressKey(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Clipboard(), csv);
    QCOMPARE(
        QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/csv")).toStdString(),
        csv);

    // Two rows picked with Ctrl held, in the order shown.
    const auto lines = Lines(csv);
    t.clickHeading(ColumnOf(tarvoss::Field::RoundsPerClip));
    t.clickHeading(ColumnOf(tarvoss::Field::RoundsPerClip));  // down: 80, 70, ...
    click(t.table->viewport(), t.rowPoint(0));
    click(t.table->viewport(), t.rowPoint(2), Qt::ControlModifier);
    pressKey(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Lines(Clipboard()), (std::vector<std::string>{lines[0], lines[1 + 8], lines[1 + 6]}));

    // The copy goes back through apply, changing nothing.
    const auto before = ReadFile(t.file);
    pressKey(Qt::Key_A, Qt::ControlModifier);
    pressKey(Qt::Key_C, Qt::ControlModifier);
    const auto [applied, said] = Tool({"apply", t.file.string(), "-"}, Clipboard());
    QVERIFY2(applied == 0, said.c_str());
    QVERIFY(ReadFile(t.file) == before);
  }

  // The bars: where each number lies between its column's least and
  // greatest, drawn behind the text; none for texts, codes and NaN.
  void barsShowWhereEachValueLies() {
    Tabled t;
    const QAbstractItemModel* model = t.table->model();
    const auto bar = [&](int row, tarvoss::Field field) {
      return model->index(row, ColumnOf(field)).data(WeaponTableModel::BarRole);
    };
    // RoundsPerClip runs 0, 10, ... 80, then the fillers' own index up to 34.
    QCOMPARE(bar(0, tarvoss::Field::RoundsPerClip).toDouble(), 0.0);
    QCOMPARE(bar(8, tarvoss::Field::RoundsPerClip).toDouble(), 1.0);
    QCOMPARE(bar(4, tarvoss::Field::RoundsPerClip).toDouble(), 0.5);
    // Damage: -4 to 1e6, a NaN outside it.
    QCOMPARE(bar(2, tarvoss::Field::Damage).toDouble(), 0.0);
    QCOMPARE(bar(8, tarvoss::Field::Damage).toDouble(), 1.0);
    QVERIFY(!bar(5, tarvoss::Field::Damage).isValid());
    for (auto field : {tarvoss::Field::Object, tarvoss::Field::SoundType}) {
      QVERIFY(!bar(0, field).isValid());
    }
    // A column of one value: nothing stands out.
    QCOMPARE(bar(0, tarvoss::Field::BurstRateMS).toDouble(), 0.0);

    // Drawn: the longest bar fills its cell's left end, the shortest none.
    const QImage drawn = t.table->viewport()->grab().toImage();
    const auto corner = [&](int row, int column) {
      const QRect rect = t.table->visualRect(model->index(row, column));
      return drawn.pixelColor(rect.left() + 4, rect.top() + 3);
    };
    const int rounds = ColumnOf(tarvoss::Field::RoundsPerClip);
    // TotalRounds is 48 throughout: its cells show the bare background.
    const int bare = ColumnOf(tarvoss::Field::TotalRounds);
    t.table->scrollToTop();
    QVERIFY(corner(8, rounds) != corner(8, bare));
    QCOMPARE(corner(0, rounds), corner(0, bare));
  }

  // Put away with Escape and shown again, it is where and as large as it
  // was left.
  void keepsItsSizeAndPlace() {
    Tabled t;
    t.tableForm->resize(500, 300);
    t.tableForm->move(40, 50);
    QTRY_COMPARE(t.tableForm->size(), QSize(500, 300));
    const QRect left = t.tableForm->geometry();
    pressKey(Qt::Key_Escape);
    QTRY_VERIFY(!t.tableForm->isVisible());
    trigger(t.form, "AllWeaponsMenu");
    QVERIFY(QTest::qWaitForWindowExposed(t.tableForm));
    QCOMPARE(t.form.GetWeaponTableForm(), t.tableForm);
    QCOMPARE(t.tableForm->geometry(), left);
  }
};

UITEST_MAIN(WeaponTableTest)
#include "weapontable_test.moc"
