// The All Weapons table edits as a spreadsheet does, by keys sent to its
// window: typing, F2 and Enter, Escape, Tab, the type columns' lists; Edit,
// Adjust Values multiplies or adds to the selected cells; Revert and
// Discard Changes take values back. Every change is one step of Undo.

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QWindow>

#include "../support/itemfixture.h"
#include "bytes.h"
#include "uitest.h"
#include "weapontableform.h"
#include "weapontablemodel.h"

using namespace uitest;
using tarvoss::Field;
using tarvoss::testing::Bytes;
using tarvoss::testing::ReadFile;
using Answer = DialogDriver::Answer;

namespace {

const Answer Return = DialogDriver::pressKey(Qt::Key_Return);

int ColumnOf(Field field) { return WeaponTableModel::ColumnOf(field); }

QStringList Texts(const std::vector<SeenDialog>& seen) {
  QStringList texts;
  for (const SeenDialog& dialog : seen) texts << dialog.kind + ": " + dialog.text;
  return texts;
}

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
  const WeaponDocument& document() const { return form.GetDocument(); }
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
    QVERIFY(t.document().IsPending(0, Field::Damage));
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
                                    {DialogDriver::pressKey(Qt::Key_N), Return});
    QCOMPARE(Texts(saved).last(), QStringLiteral("PlainMessage: 2 Records Saved"));
    QCOMPARE(tarvoss::Float32FromBytes(ReadFile(t.file).data() + 188 * 3 + 120), 41.0f);
    QVERIFY(!t.document().IsPending(3, Field::Damage));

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
    QCOMPARE(t.document().ShownRecord(2).Int(Field::HoldingType), 2);
    QCOMPARE(Texts(t.driver.run([&] { pressKey(Qt::Key_S, Qt::ControlModifier); },
                                {DialogDriver::pressKey(Qt::Key_N), Return}))
                 .last(),
             QStringLiteral("PlainMessage: Record Saved"));
    QCOMPARE(tarvoss::Int32FromBytes(ReadFile(t.file).data() + 188 * 2 + 92), 2);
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
      QCOMPARE(t.document().ShownRecord(row).Float(Field::Damage),
               static_cast<float>(static_cast<double>(Tabled::Weapons()[std::size_t(row)].damage) *
                                  1.1));
      QCOMPARE(t.document().ShownRecord(row).Float(Field::Damage), products[row]);
    }
    QCOMPARE(t.cell(0, Field::Damage), QStringLiteral("34.65"));
    QCOMPARE(child<QAction>(t.form, "UndoMenu")->text(),
             QStringLiteral("&Undo Adjust 5 values of 5 weapons"));

    const auto saved =
        t.driver.run([&] { pressKey(Qt::Key_S, Qt::ControlModifier); }, {Return, Return});
    QCOMPARE(Texts(saved), (QStringList{"Confirmation: Backup items.def to items.bak?",
                                        "PlainMessage: 5 Records Saved"}));
    QCOMPARE(tarvoss::Float32FromBytes(ReadFile(t.file).data() + 120), 34.65f);
    activate(t.tableForm);
    pressKey(Qt::Key_Z, Qt::ControlModifier);
    t.driver.run([&] { pressKey(Qt::Key_S, Qt::ControlModifier); },
                 {DialogDriver::pressKey(Qt::Key_N), Return});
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
    const auto saved =
        t.driver.run([&] { pressKey(Qt::Key_S, Qt::ControlModifier); }, {Return, Return});
    QCOMPARE(Texts(saved).last(), QStringLiteral("PlainMessage: 3 Records Saved"));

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
    QVERIFY(t.document().IsPending(3, Field::Damage));
    QCOMPARE(t.document().ValueText(3, Field::RoundsPerClip), QStringLiteral("8"));  // not chosen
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
    QCOMPARE(t.document().ValueText(3, Field::RoundsPerClip), QStringLiteral("2"));

    // Discard Changes on the same row: nothing pending on it any more.
    t.driver.run([&] {
      activate(t.tableForm);  // the keyboard back after the last menu
      pressKey(Qt::Key_F10, Qt::ShiftModifier);
      pressKey(Qt::Key_C);
    });
    QVERIFY(!t.document().HasPending(3));
    QCOMPARE(child<QAction>(t.form, "UndoMenu")->text(),
             QStringLiteral("&Undo Discard Changes to Gun 3"));

    // From the main window: the weapon shown.
    QVERIFY(typeInto(child<QLineEdit>(t.form, "EditRoundsPerClip"), "77"));
    trigger(t.form, "DiscardMenu");
    QVERIFY(!t.document().HasPending());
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
        {DialogDriver::pressKey(Qt::Key_N), Return});
    QCOMPARE(Texts(saved).last(), QStringLiteral("PlainMessage: Record Saved"));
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
    QCOMPARE(t.document().ValueText(1, Field::Damage), QStringLiteral("99.5"));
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
      QCOMPARE(Texts(seen).value(1),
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
    QCOMPARE(t.document().ValueText(1, Field::Damage), QStringLiteral("99.5"));
  }
};

UITEST_MAIN(TableEditTest)
#include "tableedit_test.moc"
