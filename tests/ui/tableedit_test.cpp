// The All Weapons table edits as a spreadsheet does, by keys sent to its
// window: typing, F2 and Enter, Escape, Tab, the type columns' lists; Edit,
// Adjust Values multiplies or adds to the selected cells; Revert and
// Discard Changes take values back. Every change is one step of Undo, and
// none moves a row of a sorted table until a sort is asked for.

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <numeric>

#include "../support/itemfixture.h"
#include "itemfile/bytes.h"
#include "ui/weapontableform.h"
#include "ui/weapontablemodel.h"
#include "uitest.h"

using namespace uitest;
using tarvoss::Field;
using tarvoss::testing::Bytes;
using tarvoss::testing::ReadFile;
using Answer = DialogDriver::Answer;

namespace {

const Answer Return = DialogDriver::pressKey(Qt::Key_Return);
const Answer No = DialogDriver::pressKey(Qt::Key_N);

// The bytes with a record's Damage set to `value`.
Bytes WithDamage(Bytes bytes, int record, float value) {
  const auto le = tarvoss::Float32Bytes(value);
  std::copy(le.begin(), le.end(),
            bytes.begin() + static_cast<std::ptrdiff_t>(tarvoss::testing::At(
                                static_cast<std::size_t>(record), tarvoss::testing::DamageAt)));
  return bytes;
}

int ColumnOf(Field field) { return WeaponTableModel::ColumnOf(field); }

// Answers the Adjust box: Add chosen when `add`, the amount typed into its
// focused box, Enter; what it said is kept in `shown`.
Answer AdjustWith(const QString& amount, bool add, QStringList* shown) {
  return [=](QWidget* dialog) {
    activate(dialog);
    *shown = QStringList{child<QLabel>(*dialog, "AdjustedCells")->text(),
                         child<QLabel>(*dialog, "RoundingNote")->isVisibleTo(dialog)
                             ? child<QLabel>(*dialog, "RoundingNote")->text()
                             : QString()};
    if (add) {
      // The second choice, by the arrow key from the first.
      focusByClick(child<QWidget>(*dialog, "MultiplyButton"));
      uitest::pressKey(Qt::Key_Down);
      if (!child<QRadioButton>(*dialog, "AddButton")->isChecked()) qFatal("Add is not chosen");
    }
    auto* edit = child<QLineEdit>(*dialog, "AmountEdit");
    // Into the box with a click, as a person who sees the cursor elsewhere.
    if (QApplication::focusWidget() != edit) focusByClick(edit);
    typeKeys(edit, amount);
    uitest::pressKey(Qt::Key_Return);
  };
}

struct Tabled : EditorWithFile {
  TWeaponTableForm* tableForm = nullptr;
  QTableView* table = nullptr;

  explicit Tabled(std::vector<Weapon> weapons = Weapons()) : EditorWithFile(std::move(weapons)) {
    trigger(form, "AllWeaponsMenu");
    tableForm = form.GetWeaponTableForm();
    if (!tableForm || !QTest::qWaitForWindowActive(tableForm)) qFatal("no All Weapons window");
    table = child<QTableView>(*tableForm, "WeaponTable");
  }
  static std::vector<Weapon> Weapons() {
    std::vector<Weapon> weapons(5);
    const float damages[] = {31.5f, 20.0f, 12.25f, 40.0f, 8.0f};
    for (std::size_t i = 0; i < weapons.size(); ++i) {
      weapons[i].name = "Gun " + std::to_string(i);
      weapons[i].damage = damages[i];
      weapons[i].roundsPerClip = 5 + static_cast<int>(i);
    }
    return weapons;
  }
  QString cell(int row, Field field) const {
    return table->model()->index(row, ColumnOf(field)).data().toString();
  }
  // A click on a cell, as a person starts.
  void clickCell(int row, Field field) {
    table->scrollTo(table->model()->index(row, ColumnOf(field)));  // scrolled to, as a person does
    click(table->viewport(),
          table->visualRect(table->model()->index(row, ColumnOf(field))).center());
  }
  const WeaponDocument& document() const { return form.Document(); }
  // Edit, Adjust Values from the table's menu by keys (Shift+F10, J) on the
  // cells selected, answered as AdjustWith does; what the box said.
  QStringList adjust(const QString& amount, bool add) {
    QStringList said;
    driver.run(
        [&] {
          pressKey(Qt::Key_F10, Qt::ShiftModifier);
          pressKey(Qt::Key_J);
        },
        {AdjustWith(amount, add, &said)});
    return said;
  }
  void clickHeading(Field field) {
    QHeaderView* header = table->horizontalHeader();
    const int column = ColumnOf(field);
    click(header->viewport(),
          QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                 header->height() / 2));
  }
  // The record indexes in the order the rows show them.
  std::vector<int> order() const {
    std::vector<int> indexes;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
      indexes.push_back(table->model()->index(row, WeaponTableModel::IndexColumn).data().toInt());
    }
    return indexes;
  }
  // The order a sort by Damage gives now, ties in file order.
  std::vector<int> damageOrder() const {
    std::vector<int> indexes(static_cast<std::size_t>(document().Cells().WeaponCount()));
    std::iota(indexes.begin(), indexes.end(), 0);
    std::stable_sort(indexes.begin(), indexes.end(), [this](int a, int b) {
      return document().Cells().ShownRecord(a).Float(Field::Damage) <
             document().Cells().ShownRecord(b).Float(Field::Damage);
    });
    return indexes;
  }
  QComboBox* names() const { return child<QComboBox>(form, "WeaponNameBox"); }
  int currentWeapon() const {
    return table->model()
        ->index(table->currentIndex().row(), WeaponTableModel::IndexColumn)
        .data()
        .toInt();
  }
  // Shift+F10 on the table, then an item's letter.
  void fromTheMenu(Qt::Key letter) {
    activate(tableForm);  // the keyboard back after the last menu or box
    // Qt counts the table's window active while the main window is, its
    // owner: waited for until it holds the keyboard.
    if (!QTest::qWaitFor(
            [this] { return QGuiApplication::focusWindow() == tableForm->windowHandle(); }))
      qFatal("the table's window does not hold the keyboard");
    pressKey(Qt::Key_F10, Qt::ShiftModifier);
    pressKey(letter);
  }
};

}  // namespace

class TableEditTest : public QObject {
  Q_OBJECT

 private slots:
  // Typing over a cell, Enter to commit and move down; F2 edits the text
  // shown; Escape takes the typing back; Tab commits and moves right.
  void cellsEditByKeys() {
    Tabled t;
    t.clickCell(0, Field::Damage);
    QCOMPARE(QApplication::focusWidget(), t.table);
    typeKeys(t.table, "34,65");
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("34,65"));
    pressKey(Qt::Key_Return);
    QCOMPARE(t.cell(0, Field::Damage), QStringLiteral("34,65"));  // as typed, pending
    QVERIFY(t.document().Cells().IsPending(0, Field::Damage));
    QCOMPARE(t.table->currentIndex().row(), 1);
    QCOMPARE(t.table->model()->index(0, 1).data().toString(), QStringLiteral("* Gun 0"));

    // The main window's rule: letters are refused in a number cell.
    typeKeys(t.table, "2x1");
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("21"));
    pressKey(Qt::Key_Escape);
    QCOMPARE(t.cell(1, Field::Damage), QStringLiteral("20"));
    QVERIFY(t.tableForm->isVisible());  // Escape took the typing back, not the window

    // F2 edits the value shown; Tab commits it and moves right.
    pressKey(Qt::Key_F2);
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("20"));
    pressKey(Qt::Key_End);
    typeKeys(editor, "5");
    pressKey(Qt::Key_Tab);
    QCOMPARE(t.cell(1, Field::Damage), QStringLiteral("205"));
    QCOMPARE(t.table->currentIndex().column(), ColumnOf(Field::Damage) + 1);
    if (QApplication::focusWidget() != t.table) pressKey(Qt::Key_Escape);

    // One step each, named as the main window names them.
    auto* undo = child<QAction>(t.form, "UndoMenu");
    QCOMPARE(undo->text(), QStringLiteral("&Undo Damage of Gun 1"));
    pressKey(Qt::Key_Z, Qt::ControlModifier);  // in the table's window
    QCOMPARE(t.cell(1, Field::Damage), QStringLiteral("20"));

    // Ctrl+S while a cell is still being typed in saves its value too.
    t.clickCell(3, Field::Damage);
    typeKeys(t.table, "41");
    const auto saved = t.driver.run([&] { pressKey(Qt::Key_S, Qt::ControlModifier); },
                                    {DialogDriver::pressKey(Qt::Key_N)});
    QCOMPARE(DialogTexts(saved), QStringList{"Confirmation: Backup items.def to items.bak?"});
    QCOMPARE(t.tableForm->windowHandle()->title(),
             QStringLiteral("items.def - All Weapons - 2 Records Saved"));
    QCOMPARE(tarvoss::Float32FromBytes(ReadFile(t.file).data() +
                                       tarvoss::testing::At(3, tarvoss::testing::DamageAt)),
             41.0f);
    QVERIFY(!t.document().Cells().IsPending(3, Field::Damage));

    // The main window shows the value as saved when the weapon is picked.
    pickWeapon(t.form, 0);
    QCOMPARE(child<QLineEdit>(t.form, "EditDamage")->text(), QStringLiteral("34.65"));
  }

  // A type column edits by its list of captions.
  void typeCellsTakeACaption() {
    Tabled t;
    t.clickCell(2, Field::HoldingType);
    pressKey(Qt::Key_F2);
    auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
    QVERIFY2(list, QApplication::focusWidget()
                       ? QApplication::focusWidget()->metaObject()->className()
                       : "none");
    QCOMPARE(list->currentText(), QStringLiteral("1 Handgun"));
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Return);
    QCOMPARE(t.cell(2, Field::HoldingType), QStringLiteral("2 Sniper"));
    QCOMPARE(t.document().Cells().ShownRecord(2).Int(Field::HoldingType), 2);
    QCOMPARE(DialogTexts(t.driver.run([&] { pressKey(Qt::Key_S, Qt::ControlModifier); },
                                      {DialogDriver::pressKey(Qt::Key_N)})),
             QStringList{"Confirmation: Backup items.def to items.bak?"});
    QCOMPARE(t.tableForm->windowHandle()->title(),
             QStringLiteral("items.def - All Weapons - 1 Record Saved"));
    QCOMPARE(tarvoss::Int32FromBytes(ReadFile(t.file).data() +
                                     tarvoss::testing::At(2, tarvoss::testing::HoldingTypeAt)),
             2);
  }

  // Five Damage cells selected, multiplied by 1.1 from the table's menu:
  // one step, each the nearest float32 of its product; saved once, Ctrl+Z
  // and a save put the old values back. An integer column is rounded, as
  // the box says beforehand.
  void adjustSelectedCells() {
    Tabled t;
    const Bytes original = ReadFile(t.file);
    t.clickCell(0, Field::Damage);
    for (int i = 0; i < 4; ++i) pressKey(Qt::Key_Down, Qt::ShiftModifier);
    QStringList said = t.adjust(QStringLiteral("1.1"), false);
    QCOMPARE(said, (QStringList{"5 values of Damage", QString()}));
    activate(t.tableForm);
    const float products[] = {34.65f, 22.0f, 13.475f, 44.0f, 8.8f};
    for (int row = 0; row < 5; ++row) {
      QCOMPARE(t.document().Cells().ShownRecord(row).Float(Field::Damage),
               static_cast<float>(static_cast<double>(Tabled::Weapons()[std::size_t(row)].damage) *
                                  1.1));
      QCOMPARE(t.document().Cells().ShownRecord(row).Float(Field::Damage), products[row]);
    }
    QCOMPARE(t.cell(0, Field::Damage), QStringLiteral("34.65"));
    QCOMPARE(child<QAction>(t.form, "UndoMenu")->text(),
             QStringLiteral("&Undo Adjust 5 values of 5 weapons"));

    const auto saved = t.driver.run([&] { pressKey(Qt::Key_S, Qt::ControlModifier); }, {Return});
    QCOMPARE(DialogTexts(saved), QStringList{"Confirmation: Backup items.def to items.bak?"});
    // Said in the title and the line under the table, until the next change.
    QCOMPARE(t.tableForm->windowHandle()->title(),
             QStringLiteral("items.def - All Weapons - 5 Records Saved"));
    QCOMPARE(child<QLabel>(*t.tableForm, "DiffSummary")->text(),
             QStringLiteral("5 Records Saved. 5 values in 5 weapons differ from items.bak"));
    QCOMPARE(tarvoss::Float32FromBytes(ReadFile(t.file).data() + tarvoss::testing::DamageAt),
             34.65f);
    activate(t.tableForm);
    pressKey(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(t.tableForm->windowHandle()->title(), QStringLiteral("items.def* - All Weapons"));
    QCOMPARE(child<QLabel>(*t.tableForm, "DiffSummary")->text(),
             QStringLiteral("No value differs from items.bak; 5 values in 5 weapons not saved"));
    t.driver.run([&] { pressKey(Qt::Key_S, Qt::ControlModifier); },
                 {DialogDriver::pressKey(Qt::Key_N)});
    QVERIFY(ReadFile(t.file) == original);
    activate(t.tableForm);

    // RoundsPerClip plus 0.5: rounded to the nearest whole number.
    t.clickCell(0, Field::RoundsPerClip);
    pressKey(Qt::Key_Down, Qt::ShiftModifier);
    said = t.adjust(QStringLiteral("0.5"), true);
    QCOMPARE(said, (QStringList{"2 values of RoundsPerClip",
                                "RoundsPerClip: whole numbers; each result is rounded to the "
                                "nearest whole number."}));
    QCOMPARE(t.cell(0, Field::RoundsPerClip), QStringLiteral("6"));  // 5.5, halves away from 0
    QCOMPARE(t.cell(1, Field::RoundsPerClip), QStringLiteral("7"));
  }

  // The amount with either mark, whatever the locale of numbers (CTest runs
  // this under cs_CZ.UTF-8 and de_DE.UTF-8 too, where the C library's and
  // Qt's mark is ","): three Damage cells multiplied by 1,1 or 1.1, or 0,5
  // or 0.5 added, saved; the file holds exactly the nearest float32 of each
  // result, the backup the old file.
  void adjustAmountTakesEitherMark_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("add");
    QTest::addColumn<double>("by");
    QTest::newRow("x1,1") << QStringLiteral("1,1") << false << 1.1;
    QTest::newRow("x1.1") << QStringLiteral("1.1") << false << 1.1;
    QTest::newRow("+0,5") << QStringLiteral("0,5") << true << 0.5;
    QTest::newRow("+0.5") << QStringLiteral("0.5") << true << 0.5;
  }
  void adjustAmountTakesEitherMark() {
    QFETCH(QString, amount);
    QFETCH(bool, add);
    QFETCH(double, by);
    Tabled t;
    const Bytes original = ReadFile(t.file);
    t.clickCell(0, Field::Damage);
    for (int i = 0; i < 2; ++i) pressKey(Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(t.adjust(amount, add).value(0), QStringLiteral("3 values of Damage"));
    activate(t.tableForm);
    const auto saved = t.driver.run([&] { pressKey(Qt::Key_S, Qt::ControlModifier); }, {Return});
    QCOMPARE(DialogTexts(saved),
             QStringList{QStringLiteral("Confirmation: Backup items.def to items.bak?")});
    QCOMPARE(t.tableForm->windowHandle()->title(),
             QStringLiteral("items.def - All Weapons - 3 Records Saved"));

    Bytes expected = original;
    for (std::size_t row = 0; row < 3; ++row) {
      const double old = Tabled::Weapons()[row].damage;
      const auto bytes = tarvoss::Float32Bytes(static_cast<float>(add ? old + by : old * by));
      std::copy(bytes.begin(), bytes.end(),
                expected.begin() + static_cast<std::ptrdiff_t>(
                                       tarvoss::testing::At(row, tarvoss::testing::DamageAt)));
    }
    QVERIFY(expected != original);
    QVERIFY(ReadFile(t.file) == expected);
    QVERIFY(ReadFile(t.dir / "items.bak") == original);
    // Shown with the point, as the file's values always are.
    QCOMPARE(t.cell(0, Field::Damage), add ? QStringLiteral("32") : QStringLiteral("34.65"));
    QCOMPARE(t.cell(3, Field::Damage), QStringLiteral("40"));  // not selected
  }

  // Adjust with no number among the cells chosen (an Object, a type) says
  // what to choose, and opens no box.
  void adjustWithoutNumbersSaysWhatToChoose() {
    Tabled t;
    t.clickCell(1, Field::SoundType);
    pressKey(Qt::Key_Right, Qt::ShiftModifier);  // and its HoldingType
    const auto seen = t.driver.run([&] { pressKey(Qt::Key_J, Qt::ControlModifier); }, {Return});
    QCOMPARE(DialogTexts(seen),
             QStringList{
                 QStringLiteral("PlainMessage: Select the numbers to adjust: cells of the number "
                                "columns in View, All Weapons")});
    QVERIFY(!t.document().Cells().HasPending());
  }

  // A value Adjust cannot take is refused by name, nothing changed: the
  // weapon named first, as a save names it, when the cells are of several
  // weapons. Ctrl+J opens the box in either window.
  void anAdjustRefusalNamesTheWeapon() {
    Tabled t;
    t.clickCell(1, Field::RoundsPerClip);
    typeKeys(t.table, "7.9");
    pressKey(Qt::Key_Return);
    QCOMPARE(t.document().Cells().ValueText(1, Field::RoundsPerClip), QStringLiteral("7.9"));
    t.clickCell(0, Field::RoundsPerClip);
    pressKey(Qt::Key_Down, Qt::ShiftModifier);
    pressKey(Qt::Key_Down, Qt::ShiftModifier);
    QStringList said;
    auto seen = t.driver.run([&] { pressKey(Qt::Key_J, Qt::ControlModifier); },
                             {AdjustWith(QStringLiteral("2"), false, &said), Return});
    QCOMPARE(said.value(0), QStringLiteral("3 values of RoundsPerClip"));
    QCOMPARE(DialogTexts(seen).value(1),
             QStringLiteral("StandardError: Gun 1: RoundsPerClip takes whole numbers: 7.9"));
    QCOMPARE(t.cell(0, Field::RoundsPerClip), QStringLiteral("5"));

    // From the main window, on the weapon shown alone: its name is there.
    pickWeapon(t.form, 1);
    QVERIFY(focusByClick(child<QLineEdit>(t.form, "EditDamage")));
    seen = t.driver.run([&] { pressKey(Qt::Key_J, Qt::ControlModifier); },
                        {AdjustWith(QStringLiteral("2"), false, &said), Return});
    QCOMPARE(DialogTexts(seen).value(1),
             QStringLiteral("StandardError: RoundsPerClip takes whole numbers: 7.9"));
    QCOMPARE(t.document().Cells().ShownRecord(1).Float(Field::Damage), 20.0f);
  }

  // Every value shows whole: one pending (in italics) or marked bold after
  // the save widens its column instead of being cut. The title carries the
  // main window's `*` while anything is pending, typed in either window.
  void marksShowWholeAndTheTitleIsMarked() {
    Tabled t;
    // The first weapon's Object and SoundType differ from the backup's: bold
    // from the start.
    Bytes backup = ReadFile(t.file);
    backup[36] = 'X';
    backup[84] ^= 0x01;
    tarvoss::testing::WriteFile(t.dir / "items.bak", backup);
    // Opened again, to be compared with that backup.
    QCOMPARE(openFile(t.form, t.file, t.driver).size(), std::size_t{1});
    activate(t.tableForm);
    QCOMPARE(t.tableForm->windowHandle()->title(), QStringLiteral("items.def - All Weapons"));
    QVERIFY(t.table->model()
                ->index(0, ColumnOf(Field::SoundType))
                .data(Qt::FontRole)
                .value<QFont>()
                .bold());
    // Whether Qt's own fit to the contents would widen no column.
    const auto whole = [&] {
      const int columns = t.table->model()->columnCount();
      std::vector<int> widths;
      for (int column = 0; column < columns; ++column)
        widths.push_back(t.table->columnWidth(column));
      t.table->resizeColumnsToContents();
      bool fits = true;
      for (int column = 0; column < columns; ++column) {
        if (t.table->columnWidth(column) > widths[std::size_t(column)]) fits = false;
        t.table->setColumnWidth(column, widths[std::size_t(column)]);
      }
      return fits;
    };
    QVERIFY(whole());
    // The longest Object there is.
    t.clickCell(2, Field::Object);
    typeKeys(t.table, "smg_drum_mag.4ds");
    pressKey(Qt::Key_Return);
    QCOMPARE(t.tableForm->windowHandle()->title(), QStringLiteral("items.def* - All Weapons"));
    QVERIFY(whole());

    // N keeps the backup, so that the saved value differs from it: bold.
    t.driver.run([&] { pressKey(Qt::Key_S, Qt::ControlModifier); },
                 {DialogDriver::pressKey(Qt::Key_N)});
    const QModelIndex object = t.table->model()->index(2, ColumnOf(Field::Object));
    QVERIFY(object.data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(whole());
    QCOMPARE(t.tableForm->windowHandle()->title(),
             QStringLiteral("items.def - All Weapons - 1 Record Saved"));

    // Typed in the main window, not yet left: both titles marked, the note gone.
    QVERIFY(typeInto(child<QLineEdit>(t.form, "EditRoundsPerClip"), "77"));
    QCOMPARE(t.tableForm->windowHandle()->title(), QStringLiteral("items.def* - All Weapons"));
    QCOMPARE(child<QLabel>(*t.tableForm, "DiffSummary")->text(),
             QStringLiteral("3 values in 2 weapons differ from items.bak"));
    pressKey(Qt::Key_Backspace);
    pressKey(Qt::Key_Backspace);
    typeKeys(QApplication::focusWidget(), "5");
    QCOMPARE(t.tableForm->windowHandle()->title(), QStringLiteral("items.def - All Weapons"));
  }

  // Revert puts the baseline's values on the selected cells as pending
  // values; Discard Changes drops the pending values of the selected
  // weapons, or from the main window, of the weapon shown.
  void revertAndDiscard() {
    tarvoss::testing::TempDir backupDir;
    std::vector<Weapon> older = Tabled::Weapons();
    older[3].damage = 36.0f;
    older[3].roundsPerClip = 2;
    Tabled t;
    WriteItemFile(t.dir / "items.bak", older);
    // Opened again, to be compared with that backup.
    QCOMPARE(openFile(t.form, t.file, t.driver).size(), std::size_t{1});
    QCOMPARE(t.table->model()->index(3, ColumnOf(Field::Damage)).data(Qt::ToolTipRole).toString(),
             QStringLiteral("items.bak has 36 (now 40)"));

    t.clickCell(3, Field::Damage);
    t.driver.run([&] {
      activate(t.tableForm);  // the keyboard back after the last menu
      pressKey(Qt::Key_F10, Qt::ShiftModifier);
      pressKey(Qt::Key_V);
    });
    QCOMPARE(t.cell(3, Field::Damage), QStringLiteral("36"));
    QVERIFY(t.document().Cells().IsPending(3, Field::Damage));
    QCOMPARE(t.document().Cells().ValueText(3, Field::RoundsPerClip),
             QStringLiteral("8"));  // not chosen
    QCOMPARE(child<QAction>(t.form, "UndoMenu")->text(),
             QStringLiteral("&Undo Revert Damage of Gun 3"));

    // The whole weapon, by its name cell.
    t.table->scrollTo(t.table->model()->index(3, 1));
    click(t.table->viewport(), t.table->visualRect(t.table->model()->index(3, 1)).center());
    t.driver.run([&] {
      activate(t.tableForm);  // the keyboard back after the last menu
      pressKey(Qt::Key_F10, Qt::ShiftModifier);
      pressKey(Qt::Key_V);
    });
    QCOMPARE(t.document().Cells().ValueText(3, Field::RoundsPerClip), QStringLiteral("2"));

    // Discard Changes on the same row: nothing pending on it any more.
    t.driver.run([&] {
      activate(t.tableForm);  // the keyboard back after the last menu
      pressKey(Qt::Key_F10, Qt::ShiftModifier);
      pressKey(Qt::Key_C);
    });
    QVERIFY(!t.document().Cells().HasPending(3));
    QCOMPARE(child<QAction>(t.form, "UndoMenu")->text(),
             QStringLiteral("&Undo Discard Changes to Gun 3"));

    // From the main window: the weapon shown.
    QVERIFY(typeInto(child<QLineEdit>(t.form, "EditRoundsPerClip"), "77"));
    trigger(t.form, "DiscardMenu");
    QVERIFY(!t.document().Cells().HasPending());
    QCOMPARE(child<QLineEdit>(t.form, "EditRoundsPerClip")->text(), QStringLiteral("5"));
  }

  // Revert takes the backup's values as the backup holds them, a NaN and a
  // code outside its table too, and a save writes them so: the weapon is
  // then the backup's byte for byte.
  void revertKeepsTheBackupsExactValues() {
    Tabled t;
    WriteItemFile(t.dir / "items.bak", Tabled::Weapons());
    Bytes backup = ReadFile(t.dir / "items.bak");
    const auto put = [&backup](Field field, std::uint32_t word) {
      const auto bytes = tarvoss::Int32Bytes(static_cast<std::int32_t>(word));
      std::ranges::copy(bytes, backup.begin() + static_cast<std::ptrdiff_t>(tarvoss::testing::At(
                                                    3, tarvoss::testing::FieldAt(field))));
    };
    put(Field::Damage, 0x7FA00000);
    put(Field::HoldingType, static_cast<std::uint32_t>(-7));
    tarvoss::testing::WriteFile(t.dir / "items.bak", backup);
    QCOMPARE(openFile(t.form, t.file, t.driver).size(), std::size_t{1});

    t.table->scrollTo(t.table->model()->index(3, 1));
    click(t.table->viewport(), t.table->visualRect(t.table->model()->index(3, 1)).center());
    t.driver.run([&] {
      activate(t.tableForm);
      pressKey(Qt::Key_F10, Qt::ShiftModifier);
      pressKey(Qt::Key_V);
    });
    QCOMPARE(t.cell(3, Field::Damage), QStringLiteral("NaN(0x7FA00000)"));
    QCOMPARE(t.cell(3, Field::HoldingType), QStringLiteral("-7"));
    const auto saved = t.driver.run(
        [&] {
          activate(t.tableForm);
          pressKey(Qt::Key_S, Qt::ControlModifier);
        },
        {DialogDriver::pressKey(Qt::Key_N)});
    QCOMPARE(DialogTexts(saved).size(), 1);
    QCOMPARE(t.tableForm->windowHandle()->title(),
             QStringLiteral("items.def - All Weapons - 1 Record Saved"));
    QVERIFY(ReadFile(t.file) == backup);
  }

  // View, Compare With takes another item file as the baseline: the line
  // under the table names it, the marks follow it, Revert takes its values;
  // View, Show Baseline Values (Ctrl+B) shows each changed cell's baseline
  // value beside it, which Ctrl+C then copies, and only then.
  void compareWithAnotherFile() {
    Tabled t;
    std::vector<Weapon> mod = Tabled::Weapons();
    mod[1].damage = 99.5f;
    const auto other = t.dir / "mod.def";
    WriteItemFile(other, mod);
    QCOMPARE(child<QLabel>(*t.tableForm, "DiffSummary")->text(),
             QStringLiteral("No backup items.bak to compare with"));

    const auto seen = t.driver.run([&] { trigger(t.form, "CompareMenu"); },
                                   {DialogDriver::chooseFile(qpath(other))});
    QCOMPARE(seen.size(), std::size_t{1});
    QCOMPARE(seen[0].title, QStringLiteral("Compare With Item File"));
    QCOMPARE(child<QLabel>(*t.tableForm, "DiffSummary")->text(),
             QStringLiteral("1 value in 1 weapon differs from mod.def"));
    const QModelIndex damage = t.table->model()->index(1, ColumnOf(Field::Damage));
    QCOMPARE(damage.data(Qt::ToolTipRole).toString(), QStringLiteral("mod.def has 99.5 (now 20)"));
    QCOMPARE(damage.data(Qt::AccessibleDescriptionRole).toString(),
             QStringLiteral("changed, mod.def has 99.5"));
    QCOMPARE(damage.data().toString(), QStringLiteral("20"));

    // Ctrl+C without the baseline shown: the CSV of the values alone.
    activate(t.tableForm);
    t.clickCell(1, Field::Damage);
    pressKey(Qt::Key_C, Qt::ControlModifier);
    QVERIFY(!QGuiApplication::clipboard()->text().contains(QStringLiteral("99.5")));
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("text/csv")));

    activate(t.tableForm);
    pressKey(Qt::Key_B, Qt::ControlModifier);
    QVERIFY(child<QAction>(t.form, "ShowBaselineMenu")->isChecked());
    QCOMPARE(damage.data().toString(), QStringLiteral("20 (99.5)"));
    QCOMPARE(t.cell(0, Field::Damage), QStringLiteral("31.5"));  // unchanged: alone
    pressKey(Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("20 (99.5)")));

    // Revert takes the values of the file compared with.
    activate(t.tableForm);
    pressKey(Qt::Key_F10, Qt::ShiftModifier);
    pressKey(Qt::Key_V);
    QCOMPARE(t.document().Cells().ValueText(1, Field::Damage), QStringLiteral("99.5"));
    activate(t.tableForm);
    pressKey(Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(damage.data().toString(), QStringLiteral("99.5"));
  }

  // A file that is no item file (a text, zeros) is refused by its name as a
  // baseline, and the file compared with stays: its marks, the baseline
  // values Ctrl+B shows and Revert takes.
  void compareWithRefusesAFileThatIsNoItemFile() {
    Tabled t;
    std::vector<Weapon> mod = Tabled::Weapons();
    mod[1].damage = 99.5f;
    WriteItemFile(t.dir / "mod.def", mod);
    tarvoss::testing::WriteFile(t.dir / "text.def", tarvoss::testing::TextFileBytes());
    tarvoss::testing::WriteFile(t.dir / "zeros.def", Bytes(tarvoss::testing::WeaponsEnd, 0));
    t.driver.run([&] { trigger(t.form, "CompareMenu"); },
                 {DialogDriver::chooseFile(qpath(t.dir / "mod.def"))});
    auto* summary = child<QLabel>(*t.tableForm, "DiffSummary");
    const QString compared = QStringLiteral("1 value in 1 weapon differs from mod.def");
    QCOMPARE(summary->text(), compared);

    for (const char* name : {"text.def", "zeros.def"}) {
      const auto seen = t.driver.run([&] { trigger(t.form, "CompareMenu"); },
                                     {DialogDriver::chooseFile(qpath(t.dir / name)), Return});
      QCOMPARE(DialogTexts(seen).value(1),
               QStringLiteral("PlainMessage: Not compared: %1 is not an item file: most of its "
                              "weapon names are not text")
                   .arg(QLatin1String(name)));
      QCOMPARE(summary->text(), compared);
    }
    // Ctrl+B and Revert still go by mod.def.
    const QModelIndex damage = t.table->model()->index(1, ColumnOf(Field::Damage));
    activate(t.tableForm);
    t.clickCell(1, Field::Damage);
    pressKey(Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(damage.data().toString(), QStringLiteral("20 (99.5)"));
    pressKey(Qt::Key_B, Qt::ControlModifier);
    pressKey(Qt::Key_F10, Qt::ShiftModifier);
    pressKey(Qt::Key_V);
    QCOMPARE(t.document().Cells().ValueText(1, Field::Damage), QStringLiteral("99.5"));
  }

  // Sorted by Damage with a click on its heading, a value typed over a row
  // and Enter: the row stays where it is and the cell below is current, so
  // the value typed next lands on the weapon that was below, as the bytes
  // saved show. The sort is applied again when asked: the same sort from
  // the table's menu, or a click on the heading (which turns it).
  void sortedRowsStayWhileTyping() {
    Tabled t;
    const Bytes original = ReadFile(t.file);
    t.clickHeading(Field::Damage);
    const std::vector<int> sorted = t.order();
    QCOMPARE(sorted, t.damageOrder());
    QCOMPARE(std::vector<int>(sorted.begin(), sorted.begin() + 3), (std::vector<int>{4, 2, 1}));
    QVERIFY(t.table->accessibleDescription().endsWith(". Sorted by Damage, ascending."));

    t.clickCell(1, Field::Damage);  // Gun 2's 12.25
    QVERIFY(typeKeys(t.table, "99"));
    pressKey(Qt::Key_Return);
    QCOMPARE(t.order(), sorted);
    QCOMPARE(t.currentWeapon(), 1);  // the weapon that was below
    QVERIFY(typeKeys(t.table, "30"));
    pressKey(Qt::Key_Return);
    QCOMPARE(t.order(), sorted);
    QCOMPARE(t.currentWeapon(), 5);
    QCOMPARE(t.cell(1, Field::Damage), QStringLiteral("99"));
    QCOMPARE(t.cell(2, Field::Damage), QStringLiteral("30"));
    // The arrow still shows the sort asked for; the description says the
    // rows have been edited since.
    QCOMPARE(t.table->horizontalHeader()->sortIndicatorSection(), ColumnOf(Field::Damage));
    QVERIFY(t.table->horizontalHeader()->isSortIndicatorShown());
    QVERIFY2(t.table->accessibleDescription().endsWith(
                 ". Sorted by Damage, ascending, before the latest changes."),
             qPrintable(t.table->accessibleDescription()));

    const auto saved = t.driver.run([&] { pressKey(Qt::Key_S, Qt::ControlModifier); }, {No});
    QCOMPARE(DialogTexts(saved).size(), 1);
    QCOMPARE(t.tableForm->windowHandle()->title(),
             QStringLiteral("items.def - All Weapons - 2 Records Saved"));
    QVERIFY(ReadFile(t.file) == WithDamage(WithDamage(original, 2, 99.0f), 1, 30.0f));
    QCOMPARE(t.order(), sorted);  // a save moves nothing either

    // The same sort again from the menu: the rows take their places, the
    // current cell with its weapon.
    t.fromTheMenu(Qt::Key_A);
    QCOMPARE(t.order(), t.damageOrder());
    QCOMPARE(t.order().back(), 2);
    QCOMPARE(t.currentWeapon(), 5);
    QVERIFY(t.table->accessibleDescription().endsWith(". Sorted by Damage, ascending."));
    // A click on the heading sorts down.
    t.clickHeading(Field::Damage);
    QCOMPARE(t.order().front(), 2);
    QCOMPARE(t.table->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
  }

  // No change moves a row until a sort is asked for: Adjust over the sorted
  // column (whose selection stays on its weapons), Undo, Revert, a value
  // typed in the main window, a mod merged, another program's change.
  // Another file opened is sorted as the arrow says.
  void noChangeMovesTheRows() {
    struct Case {
      const char* name;
      std::function<void(Tabled&)> before;  // done before the order is taken
      std::function<void(Tabled&)> change;
      std::vector<std::pair<int, float>> damages;  // weapon and Damage after it
    };
    const auto nothing = [](Tabled&) {};
    const Case cases[] = {
        {"Adjust over the sorted column",
         [](Tabled& t) {
           t.clickCell(0, Field::Damage);
           pressKey(Qt::Key_Down, Qt::ShiftModifier);
           pressKey(Qt::Key_Down, Qt::ShiftModifier);
         },
         [](Tabled& t) {
           QStringList said;
           t.driver.run([&] { t.fromTheMenu(Qt::Key_J); },
                        {AdjustWith(QStringLiteral("10"), false, &said)});
           // Again, on the cells still selected: the same three weapons.
           t.driver.run([&] { t.fromTheMenu(Qt::Key_J); },
                        {AdjustWith(QStringLiteral("1"), true, &said)});
         },
         {{4, 81.0f}, {2, 123.5f}, {1, 201.0f}}},
        {"Undo",
         [](Tabled& t) {
           t.clickCell(0, Field::Damage);
           QVERIFY(typeKeys(t.table, "99"));
           pressKey(Qt::Key_Return);
           t.fromTheMenu(Qt::Key_A);  // Gun 4 to the bottom
         },
         [](Tabled& t) {
           activate(t.tableForm);
           pressKey(Qt::Key_Z, Qt::ControlModifier);
         },
         {{4, 8.0f}}},
        {"Revert",
         [](Tabled& t) {
           std::vector<Weapon> older = Tabled::Weapons();
           older[4].damage = 50.0f;
           WriteItemFile(t.dir / "items.bak", older);
           QCOMPARE(openFile(t.form, t.file, t.driver).size(), std::size_t{1});
           activate(t.tableForm);
           t.clickCell(0, Field::Damage);
         },
         [](Tabled& t) { t.fromTheMenu(Qt::Key_V); },
         {{4, 50.0f}}},
        {"a value typed in the main window",
         nothing,
         [](Tabled& t) {
           // Weapon 4 from the list by keys, 60 typed, then on to the next.
           auto* damage = child<QLineEdit>(t.form, "EditDamage");
           const auto toTheList = [&] {
             QVERIFY(focusByClick(damage));
             for (int i = 0; i < 20 && QApplication::focusWidget() != t.names(); ++i) {
               pressKey(Qt::Key_Tab, Qt::ShiftModifier);
             }
             QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t.names()));
           };
           toTheList();
           pressKey(Qt::Key_Home);
           for (int i = 0; i < 4; ++i) pressKey(Qt::Key_Down);
           QCOMPARE(t.form.ShownRecord(), 4);
           QVERIFY(typeInto(damage, "60"));
           toTheList();
           pressKey(Qt::Key_Down);
         },
         {{4, 60.0f}}},
        {"a mod merged",
         nothing,
         [](Tabled& t) {
           std::vector<Weapon> mod = Tabled::Weapons();
           mod[4].damage = 70.0f;
           WriteItemFile(t.dir / "original.def", Tabled::Weapons());
           WriteItemFile(t.dir / "mod.def", mod);
           t.driver.run([&] { trigger(t.form, "MergeMenu"); },
                        {DialogDriver::chooseFile(qpath(t.dir / "original.def")),
                         DialogDriver::chooseFile(qpath(t.dir / "mod.def")), Return});
         },
         {{4, 70.0f}}},
        {"another program's change",
         nothing,
         [](Tabled& t) {
           tarvoss::testing::WriteFile(t.file, WithDamage(ReadFile(t.file), 4, 80.0f));
           // Back in the window, which reads the file again.
           t.driver.run([&] {
             activate(&t.form);
             activate(t.tableForm);
           });
         },
         {{4, 80.0f}}},
    };
    for (const Case& c : cases) {
      Tabled t;
      t.clickHeading(Field::Damage);
      t.clickCell(0, Field::Damage);  // where the menu sorts from
      c.before(t);
      const std::vector<int> shown = t.order();
      c.change(t);
      for (const auto& [weapon, damage] : c.damages) {
        QVERIFY2(t.document().Cells().ShownRecord(weapon).Float(Field::Damage) == damage, c.name);
      }
      QVERIFY2(t.order() == shown, c.name);
      QVERIFY2(t.order() != t.damageOrder(), c.name);  // the change did put rows out of order
      QVERIFY2(t.table->accessibleDescription().endsWith(", before the latest changes."), c.name);
      t.fromTheMenu(Qt::Key_A);
      QVERIFY2(t.order() == t.damageOrder(), c.name);
    }

    // Another file opened takes the sort the arrow shows at once.
    Tabled t;
    t.clickHeading(Field::Damage);
    t.clickCell(0, Field::Damage);
    QVERIFY(typeKeys(t.table, "99"));
    pressKey(Qt::Key_Return);
    std::vector<Weapon> other = Tabled::Weapons();
    other[0].damage = 1.0f;
    WriteItemFile(t.dir / "other.def", other);
    const auto opened = t.driver.run(
        [&] { trigger(t.form, "OpenMenu"); },
        {DialogDriver::chooseFile(qpath(t.dir / "other.def")), DialogDriver::pressKey(Qt::Key_D)});
    QCOMPARE(opened.size(), std::size_t{2});  // the file dialog, Discard for the value typed
    QCOMPARE(t.order(), t.damageOrder());
    QCOMPARE(t.order().front(), 0);
  }

  // The Adjust box by keys: the amount has the focus, Alt+D and Alt+M
  // choose the kind and leave it there, so the digits typed next reach
  // it; Tab goes down the box: the kind, the amount, OK, Cancel.
  void adjustBoxByKeys() {
    Tabled t;
    t.clickCell(0, Field::Damage);
    pressKey(Qt::Key_Down, Qt::ShiftModifier);
    QStringList walked;
    const Answer byKeys = [&](QWidget* dialog) {
      activate(dialog);
      auto* amount = child<QLineEdit>(*dialog, "AmountEdit");
      auto* add = child<QRadioButton>(*dialog, "AddButton");
      const auto focused = [] {
        QWidget* focus = QApplication::focusWidget();
        if (!focus) return QStringLiteral("none");
        if (auto* button = qobject_cast<QPushButton*>(focus)) return button->text().remove('&');
        return focus->objectName();
      };
      walked << focused();
      pressKey(Qt::Key_D, Qt::AltModifier);
      walked << QStringLiteral("Alt+D: ") + (add->isChecked() ? "Add " : "Multiply ") + focused();
      typeKeys(amount, "7");
      for (int i = 0; i < 4; ++i) {
        pressKey(Qt::Key_Tab);
        walked << focused();
      }
      pressKey(Qt::Key_Tab, Qt::ShiftModifier);
      walked << focused();
      pressKey(Qt::Key_M, Qt::AltModifier);
      walked << QStringLiteral("Alt+M: ") + (add->isChecked() ? "Add " : "Multiply ") + focused();
      pressKey(Qt::Key_D, Qt::AltModifier);
      walked << QStringLiteral("Alt+D: ") + (add->isChecked() ? "Add " : "Multiply ") + focused();
      // The amount came back by its access key, its text selected: the
      // digits typed replace it.
      typeKeys(amount, "2");
      walked << amount->text();
      pressKey(Qt::Key_Return);
    };
    t.driver.run([&] { t.fromTheMenu(Qt::Key_J); }, {byKeys});
    QCOMPARE(walked, (QStringList{"AmountEdit", "Alt+D: Add AmountEdit", "OK", "Cancel",
                                  "AddButton", "AmountEdit", "AddButton",
                                  "Alt+M: Multiply AmountEdit", "Alt+D: Add AmountEdit", "2"}));
    QCOMPARE(t.document().Cells().ShownRecord(0).Float(Field::Damage), 33.5f);
    QCOMPARE(t.document().Cells().ShownRecord(1).Float(Field::Damage), 22.0f);
  }

  // Saved from the table by Ctrl+S, the save's question and its failure
  // are shown over the table, where the person is, not over the main window
  // or none.
  void aSaveFromTheTableAsksOverIt() {
    struct SaveCase {
      const char* name;
      bool fileGone;
      QStringList kinds;
    };
    const SaveCase cases[] = {
        {"saved", false, {"Confirmation"}},
        {"the file gone", true, {"PlainMessage"}},
    };
    for (const SaveCase& c : cases) {
      Tabled t;
      activate(t.tableForm);
      t.clickCell(1, Field::Damage);
      QVERIFY(typeKeys(t.table, "13"));
      pressKey(Qt::Key_Return);
      if (c.fileGone) std::filesystem::remove(t.file);
      QList<QWidget*> over;
      const Answer seeWhere = [&](QWidget* dialog) {
        over << (dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr);
        activate(dialog);
        uitest::pressKey(Qt::Key_Return);
      };
      const auto seen =
          t.driver.run([&] { pressKey(Qt::Key_S, Qt::ControlModifier); },
                       std::deque<Answer>(static_cast<std::size_t>(c.kinds.size()), seeWhere));
      QStringList kinds;
      for (const auto& dialog : seen) kinds << dialog.kind;
      QCOMPARE(kinds, c.kinds);
      QCOMPARE(over, QList<QWidget*>(c.kinds.size(), t.tableForm));
      if (c.fileGone) {
        QVERIFY(!std::filesystem::exists(t.file));  // no file made anew
      } else {
        QCOMPARE(tarvoss::Float32FromBytes(ReadFile(t.file).data() + 188 + 120), 13.0f);
      }
    }
  }

  // A value Save All refuses, typed in the table and saved from there: the
  // table keeps the keyboard with the refused cell current, and the message
  // is over it; the main window keeps its weapon, and its focus for when
  // it is back.
  void aRefusedSaveFromTheTableShowsItsCell() {
    Tabled t;
    activate(&t.form);
    auto* total = child<QLineEdit>(t.form, "EditTotalRounds");
    QVERIFY(focusByClick(total));
    activate(t.tableForm);
    t.clickHeading(Field::Damage);
    t.clickCell(3, Field::RoundsPerClip);  // the first filler in the sorted rows
    QCOMPARE(t.currentWeapon(), 5);
    QVERIFY(typeKeys(t.table, "7.9"));
    pressKey(Qt::Key_Return);
    t.clickCell(1, Field::Damage);  // Gun 2
    QVERIFY(typeKeys(t.table, "13"));
    pressKey(Qt::Key_Return);
    const int refusedRow = 3;
    QWidget* over = nullptr;
    const Answer seeWhere = [&](QWidget* dialog) {
      over = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
      activate(dialog);
      uitest::pressKey(Qt::Key_Return);
    };
    const auto refused =
        t.driver.run([&] { pressKey(Qt::Key_S, Qt::ControlModifier); }, {seeWhere});
    QCOMPARE(DialogTexts(refused),
             QStringList{"StandardError: Weapon 5: RoundsPerClip takes whole numbers: 7.9"});
    QCOMPARE(over, static_cast<QWidget*>(t.tableForm));
    const QModelIndex refusedCell =
        t.table->model()->index(refusedRow, ColumnOf(Field::RoundsPerClip));
    QCOMPARE(t.table->currentIndex(), refusedCell);
    // That cell alone selected, though Ctrl was held for Ctrl+S: what the
    // menu's commands then take.
    QCOMPARE(t.table->selectionModel()->selectedIndexes(), QModelIndexList{refusedCell});
    QCOMPARE(t.tableForm->focusWidget(), static_cast<QWidget*>(t.table));
    // (Which window is active after the box is the platform's: the
    // offscreen one gives the keyboard back to none.)
    QCOMPARE(t.form.ShownRecord(), 0);
    QCOMPARE(t.form.focusWidget(), static_cast<QWidget*>(total));
    activate(&t.form);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(total));
  }
};

UITEST_MAIN(TableEditTest)
#include "tableedit_test.moc"
