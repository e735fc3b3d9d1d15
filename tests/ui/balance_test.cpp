// Balancing many weapons in the window: values typed on any weapon stay
// pending across picks, File, Save All Weapons saves them all in one
// guarded save, and Edit, Undo and Redo step through every change, a save
// included, driven by keys as a person does.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QWindow>
#include <filesystem>

#include "../support/itemfixture.h"
#include "itemfile/bytes.h"
#include "ui/messages.h"
#include "ui/weapontableform.h"
#include "ui/weapontablemodel.h"
#include "uitest.h"

using namespace uitest;
using tarvoss::testing::Bytes;
using tarvoss::testing::ReadFile;
using tarvoss::testing::WriteFile;
using Answer = DialogDriver::Answer;

namespace {

const Answer Return = DialogDriver::pressKey(Qt::Key_Return);
const Answer No = DialogDriver::pressKey(Qt::Key_N);

// The bytes with a record's int32 at `offset` within it set to `value`.
Bytes WithInt(Bytes bytes, int record, int offset, std::int32_t value) {
  const auto le = tarvoss::Int32Bytes(value);
  const auto at =
      tarvoss::testing::At(static_cast<std::size_t>(record), static_cast<std::size_t>(offset));
  for (std::size_t i = 0; i < le.size(); ++i) bytes.at(at + i) = le[i];
  return bytes;
}

constexpr int RoundsAt = static_cast<int>(tarvoss::testing::RoundsPerClipAt);
constexpr int TotalAt = static_cast<int>(tarvoss::testing::TotalRoundsAt);
constexpr int DamageAt = static_cast<int>(tarvoss::testing::DamageAt);

struct Editor : EditorWithFile {
  Bytes original = ReadFile(file);
  Editor() : EditorWithFile(Weapons()) {}
  static std::vector<Weapon> Weapons() { return WeaponsNamed({"Alpha", "Bravo", "Charlie"}); }
  QLineEdit* rounds() { return child<QLineEdit>(form, "EditRoundsPerClip"); }
  QLineEdit* total() { return child<QLineEdit>(form, "EditTotalRounds"); }
  QComboBox* names() { return child<QComboBox>(form, "WeaponNameBox"); }
  QAction* action(const char* name) { return child<QAction>(form, name); }
  // Keys pressed with the focus on the weapon list, outside every edit.
  std::vector<SeenDialog> keysOnTheList(Qt::Key key, Qt::KeyboardModifiers modifiers,
                                        std::deque<Answer> answers = {}) {
    return driver.run(
        [&] {
          focusByClick(rounds());
          pressKey(Qt::Key_Tab, Qt::ShiftModifier);
          pressKey(Qt::Key_Tab, Qt::ShiftModifier);
          if (QApplication::focusWidget() != names()) qFatal("the list has no focus");
          pressKey(key, modifiers);
        },
        std::move(answers));
  }
};

}  // namespace

class BalanceTest : public QObject {
  Q_OBJECT

 private slots:
  // Ctrl+S saves every weapon with pending values: one backup question, and
  // how many it saved in the title, with no box to pass, until the next
  // change; the Save button saves the weapon shown alone, and says so in a
  // box.
  void saveAllWeapons() {
    Editor editor;
    QVERIFY(typeInto(editor.rounds(), "11"));
    pickWeapon(editor.form, 1);
    QVERIFY(typeInto(editor.rounds(), "12"));
    pickWeapon(editor.form, 2);
    QVERIFY(typeInto(editor.total(), "13"));

    // Save saves Charlie alone.
    QCOMPARE(DialogTexts(editor.save({No, Return})),
             (QStringList{"Confirmation: Backup items.def to items.bak?",
                          "PlainMessage: Record Saved"}));
    QVERIFY(ReadFile(editor.file) == WithInt(editor.original, 2, TotalAt, 13));
    QCOMPARE(editor.names()->itemText(0), QStringLiteral("* Alpha"));

    // Typed in an edit and not yet left: Ctrl+S takes it too.
    QVERIFY(typeInto(editor.rounds(), "14"));
    const auto seen =
        editor.driver.run([&] { pressKey(Qt::Key_S, Qt::ControlModifier); }, {Return});
    QCOMPARE(DialogTexts(seen), QStringList{"Confirmation: Backup items.def to items.bak?"});
    Bytes expected = WithInt(editor.original, 2, TotalAt, 13);
    expected =
        WithInt(WithInt(WithInt(expected, 0, RoundsAt, 11), 1, RoundsAt, 12), 2, RoundsAt, 14);
    QVERIFY(ReadFile(editor.file) == expected);
    QVERIFY(ReadFile(editor.dir / "items.bak") == WithInt(editor.original, 2, TotalAt, 13));
    QCOMPARE(editor.names()->itemText(0), QStringLiteral("Alpha"));
    QCOMPARE(editor.form.windowHandle()->title(), "items.def - 3 Records Saved - " + AppTitle);
    // The Save button's box starts afresh; its own save ends the note.
    QVERIFY(typeInto(editor.total(), "15"));
    QCOMPARE(editor.form.windowHandle()->title(), "items.def* - " + AppTitle);
    QCOMPARE(DialogTexts(editor.save({No, Return})),
             (QStringList{"Confirmation: Backup items.def to items.bak?",
                          "PlainMessage: Record Saved"}));
    QCOMPARE(editor.form.windowHandle()->title(), "items.def - " + AppTitle);
    // One weapon saved by Save All: "1 Record Saved".
    QVERIFY(typeInto(editor.total(), "16"));
    QCOMPARE(
        DialogTexts(editor.driver.run([&] { pressKey(Qt::Key_S, Qt::ControlModifier); }, {No})),
        QStringList{"Confirmation: Backup items.def to items.bak?"});
    QCOMPARE(editor.form.windowHandle()->title(), "items.def - 1 Record Saved - " + AppTitle);
    QVERIFY(ReadFile(editor.file) == WithInt(expected, 2, TotalAt, 16));

    // Nothing pending: said so, nothing asked.
    QCOMPARE(DialogTexts(editor.driver.run([&] { trigger(editor.form, "SaveAllMenu"); }, {Return})),
             QStringList{"PlainMessage: Not Saving. Nothing has been Changed"});
  }

  // A balance pass as a person makes it from the main window, by keys alone,
  // each counted: Damage times 1.1 on five weapons, ReloadRateMS plus 200 on
  // three, one save, Enter on the backup question, which keeps the older
  // backup. At most 30 keys and 3 boxes; the file then holds exactly those
  // values.
  void aBalancePassTakesThirtyKeysAndThreeBoxes() {
    Editor editor;
    Bytes older = WithInt(editor.original, 6, TotalAt, 1);
    tarvoss::testing::WriteFile(editor.dir / "items.bak", older);
    int keys = 0;
    const auto key = [&](Qt::Key pressed, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
      ++keys;
      pressKey(pressed, modifiers);
    };
    const auto adjust = [&](const QString& amount, bool add) -> Answer {
      return [&key, &keys, amount, add](QWidget* dialog) {
        activate(dialog);
        keys += static_cast<int>(amount.size());
        typeKeys(QApplication::focusWidget(), amount);
        // Enter at once after Alt+D, before the button has shown its press.
        if (add) key(Qt::Key_D, Qt::AltModifier);
        key(Qt::Key_Return);
      };
    };
    const Answer enter = [&key](QWidget* dialog) {
      activate(dialog);
      key(Qt::Key_Return);
    };
    activate(&editor.form);
    const auto seen = editor.driver.run(
        [&] {
          key(Qt::Key_V, Qt::AltModifier);
          QVERIFY(QTest::qWaitForWindowExposed(child<QMenu>(editor.form, "ViewMenu")));
          key(Qt::Key_A);
          QVERIFY(QTest::qWaitForWindowActive(editor.form.GetWeaponTableForm()));
          key(Qt::Key_Home, Qt::ControlModifier);
          for (int i = 0; i < 6; ++i) key(Qt::Key_Right);  // Index, Name, ... Damage
          for (int i = 0; i < 4; ++i) key(Qt::Key_Down, Qt::ShiftModifier);
          key(Qt::Key_J, Qt::ControlModifier);
          // Qt's offscreen platform gives the keyboard back to no window when
          // a dialog closes, as a desktop does (the real-input test sees it).
          activate(editor.form.GetWeaponTableForm());
          key(Qt::Key_Right);  // BurstRateMS
          key(Qt::Key_Right);  // ReloadRateMS
          key(Qt::Key_Up, Qt::ShiftModifier);
          key(Qt::Key_Up, Qt::ShiftModifier);
          key(Qt::Key_J, Qt::ControlModifier);
          activate(editor.form.GetWeaponTableForm());
          key(Qt::Key_S, Qt::ControlModifier);
        },
        {adjust(QStringLiteral("1.1"), false), adjust(QStringLiteral("200"), true), enter});
    QStringList kinds;
    for (const SeenDialog& dialog : seen) kinds << dialog.kind;
    QCOMPARE(kinds, (QStringList{"AdjustForm", "AdjustForm", "Confirmation"}));
    QVERIFY2(keys <= 30, qPrintable(QString::number(keys)));

    Bytes expected = editor.original;
    for (int row = 0; row < 5; ++row) {
      const auto at =
          tarvoss::testing::At(static_cast<std::size_t>(row), tarvoss::testing::DamageAt);
      const float damage = tarvoss::Float32FromBytes(editor.original.data() + at);
      const auto le = tarvoss::Float32Bytes(static_cast<float>(static_cast<double>(damage) * 1.1));
      std::copy(le.begin(), le.end(), expected.begin() + static_cast<std::ptrdiff_t>(at));
    }
    for (int row = 2; row < 5; ++row) {
      const auto at =
          tarvoss::testing::At(static_cast<std::size_t>(row), tarvoss::testing::ReloadRateMSAt);
      expected = WithInt(expected, row, static_cast<int>(tarvoss::testing::ReloadRateMSAt),
                         tarvoss::Int32FromBytes(editor.original.data() + at) + 200);
    }
    QVERIFY(expected != editor.original);
    QVERIFY(ReadFile(editor.file) == expected);
    QVERIFY(ReadFile(editor.dir / "items.bak") == older);
    QCOMPARE(editor.form.GetWeaponTableForm()->windowHandle()->title(),
             QStringLiteral("items.def - All Weapons - 5 Records Saved"));
  }

  // A note of the last save is no news of another file: once it is open,
  // neither window's title keeps it.
  void anotherFileEndsTheNoteOfTheLastSave() {
    Editor editor;
    trigger(editor.form, "AllWeaponsMenu");
    TWeaponTableForm* tableForm = editor.form.GetWeaponTableForm();
    QVERIFY(tableForm && QTest::qWaitForWindowActive(tableForm));
    activate(&editor.form);
    QVERIFY(typeInto(editor.rounds(), "11"));
    editor.driver.run([&] { pressKey(Qt::Key_S, Qt::ControlModifier); }, {No});
    QCOMPARE(tableForm->windowHandle()->title(),
             QStringLiteral("items.def - All Weapons - 1 Record Saved"));

    const std::filesystem::path other = editor.dir / "other.def";
    std::filesystem::copy_file(editor.file, other);
    openFile(editor.form, other, editor.driver);
    QCOMPARE(editor.form.windowHandle()->title(), "other.def - " + AppTitle);
    QCOMPARE(tableForm->windowHandle()->title(), QStringLiteral("other.def - All Weapons"));
  }

  // A value that does not convert, on any weapon, stops Save All before the
  // question: its weapon is shown, its field has the focus, nothing is
  // written.
  void aRefusalShowsItsWeaponAndField() {
    Editor editor;
    QVERIFY(typeInto(editor.total(), "7.9"));
    pickWeapon(editor.form, 2);
    QVERIFY(typeInto(editor.rounds(), "12"));
    const auto seen = editor.driver.run([&] { trigger(editor.form, "SaveAllMenu"); }, {Return});
    QCOMPARE(DialogTexts(seen),
             QStringList{"StandardError: Alpha: TotalRounds takes whole numbers: 7.9"});
    QVERIFY(ReadFile(editor.file) == editor.original);
    QCOMPARE(editor.form.ShownRecord(), 0);
    QCOMPARE(editor.form.focusWidget(), editor.total());
    QCOMPARE(editor.total()->text(), QStringLiteral("7.9"));
  }

  // Ctrl+Z outside an edit undoes one change, named in the menu; inside an
  // edit it undoes the edit's own typing. Ctrl+Shift+Z and Ctrl+Y redo.
  void undoAndRedoByKeys() {
    Editor editor;
    QVERIFY(!editor.action("UndoMenu")->isEnabled());
    QVERIFY(typeInto(editor.rounds(), "77"));
    pressKey(Qt::Key_Z, Qt::ControlModifier);  // the edit's own undo
    QCOMPARE(editor.rounds()->text(), QString::number(6));
    QVERIFY(!editor.action("UndoMenu")->isEnabled());
    QVERIFY(typeInto(editor.rounds(), "77"));
    QVERIFY(typeInto(editor.total(), "88"));  // RoundsPerClip left: one step
    QCOMPARE(editor.action("UndoMenu")->text(), QStringLiteral("&Undo RoundsPerClip of Alpha"));

    editor.keysOnTheList(Qt::Key_Z, Qt::ControlModifier);
    // The value typed in TotalRounds was committed first, then undone.
    QCOMPARE(editor.total()->text(), QStringLiteral("48"));
    QCOMPARE(editor.rounds()->text(), QStringLiteral("77"));
    QCOMPARE(editor.action("RedoMenu")->text(), QStringLiteral("&Redo TotalRounds of Alpha"));
    pressKey(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor.rounds()->text(), QStringLiteral("6"));
    QCOMPARE(editor.form.windowHandle()->title(), "items.def - " + AppTitle);
    pressKey(Qt::Key_Y, Qt::ControlModifier);
    pressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(editor.rounds()->text(), QStringLiteral("77"));
    QCOMPARE(editor.total()->text(), QStringLiteral("88"));
    QCOMPARE(editor.form.windowHandle()->title(), "items.def* - " + AppTitle);
  }

  // Another program's value is never undone: a value typed and undone
  // after another program wrote its field shows the file's new value, and
  // so does a save undone after it; Save then writes nothing over it, and
  // only what shows pending after a redo.
  void undoNeverBringsBackWhatAnotherProgramReplaced() {
    Editor editor;
    // Bravo's Damage typed in All Weapons; another program writes 10 there.
    trigger(editor.form, "AllWeaponsMenu");
    TWeaponTableForm* tableForm = editor.form.GetWeaponTableForm();
    QVERIFY(tableForm && QTest::qWaitForWindowActive(tableForm));
    auto* table = child<QTableView>(*tableForm, "WeaponTable");
    const QModelIndex damage =
        table->model()->index(1, WeaponTableModel::ColumnOf(tarvoss::Field::Damage));
    click(table->viewport(), table->visualRect(damage).center());
    typeKeys(table, "11");
    pressKey(Qt::Key_Return);
    QCOMPARE(damage.data().toString(), QStringLiteral("11"));
    const Bytes changed = WithInt(editor.original, 1, DamageAt, std::bit_cast<std::int32_t>(10.0f));
    WriteFile(editor.file, changed);
    const auto undone = editor.driver.run(
        [&] {
          activate(tableForm);
          pressKey(Qt::Key_Z, Qt::ControlModifier);
        },
        {Return});
    QCOMPARE(DialogTexts(undone),
             QStringList{"PlainMessage: Bravo was changed in items.def by another program. The "
                         "values you have not edited now show the file's; your edits are kept."});
    QCOMPARE(damage.data().toString(), QStringLiteral("10"));
    QVERIFY(!editor.form.Document().Cells().HasPending());
    const auto nothing = [&] {
      return DialogTexts(editor.driver.run(
          [&] {
            activate(tableForm);
            pressKey(Qt::Key_S, Qt::ControlModifier);
          },
          {Return}));
    };
    QCOMPARE(nothing(), QStringList{"PlainMessage: Not Saving. Nothing has been Changed"});
    QVERIFY(ReadFile(editor.file) == changed);
    // Redone, the value typed shows pending again, and a save writes it.
    activate(tableForm);
    pressKey(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(damage.data().toString(), QStringLiteral("11"));
    tableForm->close();

    // Alpha's RoundsPerClip saved from 6 to 4 (with Bravo's 11); another
    // program writes 12 there; the save undone leaves 12.
    QVERIFY(typeInto(editor.rounds(), "4"));
    QCOMPARE(DialogTexts(editor.keysOnTheList(Qt::Key_S, Qt::ControlModifier, {Return})),
             QStringList{QStringLiteral("Confirmation: Backup items.def to items.bak?")});
    QCOMPARE(editor.form.windowHandle()->title(), "items.def - 2 Records Saved - " + AppTitle);
    const Bytes saved =
        WithInt(WithInt(changed, 1, DamageAt, std::bit_cast<std::int32_t>(11.0f)), 0, RoundsAt, 4);
    QVERIFY(ReadFile(editor.file) == saved);
    const Bytes twelve = WithInt(saved, 0, RoundsAt, 12);
    WriteFile(editor.file, twelve);
    QVERIFY(editor.keysOnTheList(Qt::Key_Z, Qt::ControlModifier).empty());
    QCOMPARE(editor.rounds()->text(), QStringLiteral("12"));
    QCOMPARE(editor.names()->itemText(0), QStringLiteral("Alpha"));
    // Bravo's Damage, which nobody else wrote, is back to the file's 10.
    QCOMPARE(editor.names()->itemText(1), QStringLiteral("* Bravo"));
    const auto seen = editor.driver.run([&] { pressKey(Qt::Key_S, Qt::ControlModifier); }, {No});
    QCOMPARE(DialogTexts(seen).size(), 1);
    QCOMPARE(editor.form.windowHandle()->title(), "items.def - 1 Record Saved - " + AppTitle);
    QVERIFY(ReadFile(editor.file) ==
            WithInt(twelve, 1, DamageAt, std::bit_cast<std::int32_t>(10.0f)));
  }

  // A save undone puts the values from before it back as pending values;
  // the file is written only by the next save, through the same path.
  void undoingASaveThenSavingWritesTheOldValuesBack() {
    Editor editor;
    QVERIFY(typeInto(editor.rounds(), "77"));
    pickWeapon(editor.form, 1);
    QVERIFY(typeInto(editor.rounds(), "78"));
    QCOMPARE(
        DialogTexts(editor.driver.run([&] { pressKey(Qt::Key_S, Qt::ControlModifier); }, {Return}))
            .size(),
        1);
    const Bytes saved = WithInt(WithInt(editor.original, 0, RoundsAt, 77), 1, RoundsAt, 78);
    QVERIFY(ReadFile(editor.file) == saved);
    QCOMPARE(editor.action("UndoMenu")->text(), QStringLiteral("&Undo Save of 2 weapons"));

    editor.keysOnTheList(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(ReadFile(editor.file) == saved);                 // an undo writes nothing
    QCOMPARE(editor.rounds()->text(), QStringLiteral("6"));  // Bravo's, as the file had it
    QCOMPARE(editor.names()->itemText(0), QStringLiteral("* Alpha"));
    const auto seen = editor.driver.run([&] { pressKey(Qt::Key_S, Qt::ControlModifier); }, {No});
    QCOMPARE(DialogTexts(seen).size(), 1);
    QCOMPARE(editor.form.windowHandle()->title(), "items.def - 2 Records Saved - " + AppTitle);
    QVERIFY(ReadFile(editor.file) == editor.original);
  }
};

UITEST_MAIN(BalanceTest)
#include "balance_test.moc"
