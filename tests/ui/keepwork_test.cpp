// A person's typed values are never dropped without asking, and the window
// follows what other programs do to the file: every pick keeps the values
// typed on the weapon left, every way of closing pending values or opening
// another file asks Save, Discard or Cancel once, and the window reads the
// file again after a save and whenever it is activated.

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QWindow>

#include "../support/itemfixture.h"
#include "itemfile/bytes.h"
#include "ui/messages.h"
#include "ui/weapontableform.h"
#include "uitest.h"

using namespace uitest;
using namespace tarvoss::testing::offsets;
using tarvoss::testing::Bytes;
using tarvoss::testing::ReadFile;
using tarvoss::testing::WriteFile;
using Answer = DialogDriver::Answer;

namespace {

const Answer Return = DialogDriver::pressKey(Qt::Key_Return);  // Save, Yes and OK: the defaults
const Answer No = DialogDriver::pressKey(Qt::Key_N);
const Answer Discard = DialogDriver::pressKey(Qt::Key_D);
const Answer Escape = DialogDriver::pressKey(Qt::Key_Escape);

QStringList Kinds(const std::vector<SeenDialog>& seen) {
  QStringList kinds;
  for (const SeenDialog& dialog : seen) kinds << dialog.kind;
  return kinds;
}

QString Title(const TMainForm& form) { return form.windowHandle()->title(); }

// The bytes of `file` with RoundsPerClip of `record` set to `value`.
Bytes WithRounds(Bytes bytes, std::size_t record, std::int32_t value) {
  const auto le = tarvoss::Int32Bytes(value);
  std::copy(le.begin(), le.end(),
            bytes.begin() + static_cast<std::ptrdiff_t>(At(record, RoundsPerClipAt)));
  return bytes;
}

// Another program's window: activating it and then the editor is what a
// person does who changed the file elsewhere and comes back.
void ComeBackFromElsewhere(TMainForm& form) {
  QWidget elsewhere;
  elsewhere.setObjectName(QStringLiteral("Elsewhere"));
  elsewhere.show();
  activate(&elsewhere);
  QVERIFY(!form.isActiveWindow());
  // What the window then does, and any message it shows, is for the caller
  // to check.
  click(child<QWidget>(form, "GroupBox1"));
}

enum class Action { PickByMouse, DownInList, TableEnter, TableDoubleClick, Open, Exit, CloseBox };

}  // namespace

class KeepWorkTest : public QObject {
  Q_OBJECT

  struct Editor : EditorWithFile {
    Bytes original = ReadFile(file);
    std::filesystem::path other = dir / "other.def";
    Editor() : EditorWithFile(Weapons()) { WriteItemFile(other, {}); }
    static std::vector<Weapon> Weapons() { return WeaponsNamed({"Alpha", "Bravo", "Charlie"}); }
    QLineEdit* rounds() { return child<QLineEdit>(form, "EditRoundsPerClip"); }
    QComboBox* names() { return child<QComboBox>(form, "WeaponNameBox"); }
  };

  // Runs `action` on the editor, its dialogs answered with `answers` after
  // those the action itself needs (the file chosen in the Open dialog).
  static std::vector<SeenDialog> Run(Editor& editor, Action action, std::deque<Answer> answers) {
    TMainForm& form = editor.form;
    QTableView* table = nullptr;
    if (action == Action::TableEnter || action == Action::TableDoubleClick) {
      trigger(form, "AllWeaponsMenu");
      table = child<QTableView>(*form.GetWeaponTableForm(), "WeaponTable");
      if (!QTest::qWaitForWindowActive(form.GetWeaponTableForm())) qFatal("no All Weapons window");
    }
    const auto rowPoint = [table](int row) {
      return table->visualRect(table->model()->index(row, 1)).center();
    };
    switch (action) {
      case Action::PickByMouse:
        return editor.driver.run([&] { pickWeapon(form, 2); }, std::move(answers));
      case Action::DownInList:
        return editor.driver.run(
            [&] {
              // Back from the first edit to the list, which a click would open.
              focusByClick(editor.rounds());
              pressKey(Qt::Key_Tab, Qt::ShiftModifier);
              pressKey(Qt::Key_Tab, Qt::ShiftModifier);
              if (QApplication::focusWidget() != editor.names()) qFatal("the list has no focus");
              pressKey(Qt::Key_Down);
            },
            std::move(answers));
      case Action::TableEnter:
        return editor.driver.run(
            [&] {
              click(table->viewport(), rowPoint(2));
              pressKey(Qt::Key_Return);
            },
            std::move(answers));
      case Action::TableDoubleClick:
        return editor.driver.run([&] { doubleClick(table->viewport(), rowPoint(2)); },
                                 std::move(answers));
      case Action::Open:
        answers.push_front(DialogDriver::chooseFile(qpath(editor.other)));
        return editor.driver.run([&] { trigger(form, "OpenMenu"); }, std::move(answers));
      case Action::Exit:
        return editor.driver.run([&] { trigger(form, "ExitMenu"); }, std::move(answers));
      case Action::CloseBox:
        // What the window system sends for the title bar's close box and Alt+F4.
        return editor.driver.run([&] { form.windowHandle()->close(); }, std::move(answers));
    }
    return {};
  }

 private slots:
  // Two weapons of one name: the question says which by its index.
  void theQuestionTellsWeaponsOfOneNameApart() {
    Weapon a, b;
    a.name = b.name = "Twin";
    EditorWithFile editor({a, b});
    pickWeapon(editor.form, 1);
    QVERIFY(typeInto(child<QLineEdit>(editor.form, "EditRoundsPerClip"), "77"));
    const auto seen = editor.driver.run([&] { trigger(editor.form, "ExitMenu"); }, {Escape});
    QCOMPARE(Kinds(seen), QStringList{"SaveChanges"});
    QCOMPARE(seen[0].text, QStringLiteral("Save the changes to Twin (index 1) in items.def?"));
  }

  // Another program wrote just the value typed: nothing is pending any
  // more, and nothing is said about edits kept.
  void noWordWhenAnotherProgramWroteTheTypedValue() {
    Editor editor;
    QVERIFY(typeInto(editor.rounds(), "77"));
    QCOMPARE(Title(editor.form), "items.def* - " + AppTitle);
    WriteFile(editor.file, WithRounds(editor.original, 0, 77));
    QVERIFY(editor.driver.run([&] { ComeBackFromElsewhere(editor.form); }).empty());
    QCOMPARE(editor.rounds()->text(), QStringLiteral("77"));
    QCOMPARE(Title(editor.form), "items.def - " + AppTitle);
    QCOMPARE(Kinds(editor.save({Return})), QStringList{"PlainMessage"});
  }

  // The window follows the file while it stays active, too: another
  // program's change shows with nobody switching windows.
  void theWindowFollowsTheFileWhileActive() {
    Editor editor;
    activate(&editor.form);
    Bytes changed = editor.original;
    changed[At(2, NameAt)] = 'Z';  // Charlie's name
    WriteFile(editor.file, changed);
    QTRY_COMPARE_WITH_TIMEOUT(editor.names()->itemText(2), QStringLiteral("Zharlie"), 5000);
    QVERIFY(editor.form.isActiveWindow());
  }

  void everyWayOfReplacingEditsAsksFirst_data() {
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("answer");
    const std::pair<Action, const char*> actions[] = {
        {Action::PickByMouse, "pick with the mouse"},
        {Action::DownInList, "Down in the closed list"},
        {Action::TableEnter, "Enter in All Weapons"},
        {Action::TableDoubleClick, "double-click in All Weapons"},
        {Action::Open, "File, Open"},
        {Action::Exit, "File, Exit"},
        {Action::CloseBox, "the close box"},
    };
    for (const auto& [action, name] : actions) {
      if (action <= Action::TableDoubleClick) continue;  // picks ask nothing
      for (const char* answer : {"Save", "Discard", "Cancel", "nothing typed"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(name, answer)))
            << static_cast<int>(action) << answer;
      }
    }
  }

  void everyWayOfReplacingEditsAsksFirst() {
    QFETCH(int, action);
    QFETCH(QString, answer);
    const auto what = static_cast<Action>(action);
    Editor editor;
    const bool typed = answer != "nothing typed";
    if (typed) QVERIFY(typeInto(editor.rounds(), "77"));
    const QString marked = "items.def* - " + AppTitle;
    if (typed) QCOMPARE(Title(editor.form), marked);

    std::deque<Answer> answers;
    // Save, no backup; the save then says nothing in a box: the action goes on.
    if (answer == "Save") answers = {Return, No};
    if (answer == "Discard") answers = {Discard};
    if (answer == "Cancel") answers = {Escape};
    const auto seen = Run(editor, what, answers);

    QStringList expected;
    if (what == Action::Open) expected << "OpenDialog";
    if (typed) expected << "SaveChanges";
    if (answer == "Save") expected << "Confirmation";
    QCOMPARE(Kinds(seen), expected);
    if (typed) {
      const SeenDialog& question = seen[what == Action::Open ? 1 : 0];
      QCOMPARE(question.text, QStringLiteral("Save the changes to Alpha in items.def?"));
      QCOMPARE(question.title, AppTitle);
    }

    const Bytes saved = WithRounds(editor.original, 0, 77);
    QVERIFY(ReadFile(editor.file) == (answer == "Save" ? saved : editor.original));
    if (answer == "Cancel") {
      // Nothing changed: the same weapon, listed and shown, its edit, the window.
      QVERIFY(editor.form.isVisible());
      QCOMPARE(editor.form.ShownRecord(), 0);
      QCOMPARE(editor.names()->currentText(), QStringLiteral("* Alpha"));
      QCOMPARE(editor.rounds()->text(), QStringLiteral("77"));
      QCOMPARE(editor.form.DefFilePath(), qpath(editor.file));
      QCOMPARE(Title(editor.form), marked);
      return;
    }
    // The action went on.
    switch (what) {
      case Action::Exit:
      case Action::CloseBox:
        QVERIFY(!editor.form.isVisible());
        break;
      case Action::Open:
        QCOMPARE(editor.form.DefFilePath(), qpath(editor.other));
        QCOMPARE(Title(editor.form), "other.def - " + AppTitle);
        break;
      case Action::DownInList:
        QCOMPARE(editor.form.ShownRecord(), 1);
        QCOMPARE(editor.names()->currentText(), QStringLiteral("Bravo"));
        break;
      default:
        QCOMPARE(editor.form.ShownRecord(), 2);
        QCOMPARE(editor.names()->currentText(), QStringLiteral("Charlie"));
        QCOMPARE(Title(editor.form), "items.def - " + AppTitle);
        break;
    }
  }

  // Every way of picking another weapon asks nothing: the values typed stay
  // pending on the weapon left, marked in the list, and show again when it
  // is picked again.
  void everyPickKeepsTheValuesTyped_data() {
    QTest::addColumn<int>("action");
    QTest::newRow("pick with the mouse") << static_cast<int>(Action::PickByMouse);
    QTest::newRow("Down in the closed list") << static_cast<int>(Action::DownInList);
    QTest::newRow("Enter in All Weapons") << static_cast<int>(Action::TableEnter);
    QTest::newRow("double-click in All Weapons") << static_cast<int>(Action::TableDoubleClick);
  }

  void everyPickKeepsTheValuesTyped() {
    QFETCH(int, action);
    const auto what = static_cast<Action>(action);
    Editor editor;
    QVERIFY(typeInto(editor.rounds(), "77"));
    QCOMPARE(Kinds(Run(editor, what, {})), QStringList{});
    const int picked = what == Action::DownInList ? 1 : 2;
    QCOMPARE(editor.form.ShownRecord(), picked);
    QCOMPARE(editor.names()->itemText(0), QStringLiteral("* Alpha"));
    QCOMPARE(editor.rounds()->text(),
             QString::number(editor.form.Document().Cells().GetRecords()[std::size_t(picked)].Int(
                 tarvoss::Field::RoundsPerClip)));
    activate(&editor.form);
    QCOMPARE(Title(editor.form), "items.def* - " + AppTitle);
    QVERIFY(ReadFile(editor.file) == editor.original);

    pickWeapon(editor.form, 0);
    QCOMPARE(editor.rounds()->text(), QStringLiteral("77"));
    // Exit asks once for all of it.
    const auto seen = editor.driver.run([&] { trigger(editor.form, "ExitMenu"); }, {Escape});
    QCOMPARE(Kinds(seen), QStringList{"SaveChanges"});
    QCOMPARE(seen[0].text, QStringLiteral("Save the changes to Alpha in items.def?"));
  }

  // A command of the menus takes in what is typed before it runs: by its
  // shortcut, where the edit keeps the focus and is never left, and from
  // its menu, which takes the focus. Show Baseline Values is chosen for
  // doing nothing with the values itself, so that by the shortcut only the
  // window's one hook can have taken them in.
  void everyCommandTakesInTheTextTyped() {
    QFETCH(bool, byShortcut);
    Editor editor;
    QVERIFY(typeInto(editor.rounds(), "77"));
    QCOMPARE(QApplication::focusWidget(), editor.rounds());
    QVERIFY(!editor.form.Document().Cells().IsPending(0, tarvoss::Field::RoundsPerClip));
    if (byShortcut) {
      pressKey(Qt::Key_B, Qt::ControlModifier);
    } else {
      trigger(editor.form, "ShowBaselineMenu");
    }
    QVERIFY(editor.form.Document().Cells().IsPending(0, tarvoss::Field::RoundsPerClip));
    QCOMPARE(editor.form.Document().Cells().ValueText(0, tarvoss::Field::RoundsPerClip),
             QStringLiteral("77"));
    QCOMPARE(editor.names()->itemText(0), QStringLiteral("* Alpha"));
    QCOMPARE(child<QAction>(editor.form, "UndoMenu")->text(),
             QStringLiteral("&Undo RoundsPerClip of Alpha"));
  }
  void everyCommandTakesInTheTextTyped_data() {
    QTest::addColumn<bool>("byShortcut");
    QTest::newRow("shortcut") << true;
    QTest::newRow("menu") << false;
  }

  // The weapon list is the All Weapons table's, which tells of every value
  // changed: the list tells only of an entry whose text changed, so that
  // the entry shown is not read out again for each value typed.
  void theWeaponListTellsOnlyOfItsMarks() {
    Editor editor;
    QSignalSpy told(editor.names()->model(), &QAbstractItemModel::dataChanged);
    QVERIFY(typeInto(editor.rounds(), "77"));
    pressKey(Qt::Key_Return);
    QCOMPARE(editor.names()->itemText(0), QStringLiteral("* Alpha"));
    QCOMPARE(told.count(), 1);
    QVERIFY(typeInto(editor.rounds(), "78"));
    pressKey(Qt::Key_Return);
    QVERIFY(editor.form.Document().Cells().IsPending(0, tarvoss::Field::RoundsPerClip));
    QCOMPARE(told.count(), 1);
    trigger(editor.form, "DiscardMenu");
    QCOMPARE(editor.names()->itemText(0), QStringLiteral("Alpha"));
    QCOMPARE(told.count(), 2);
  }

  // Values pending on several weapons: one question names how many, and
  // Save in it saves them all at once, with one backup question.
  void oneQuestionForManyWeapons() {
    Editor editor;
    QVERIFY(typeInto(editor.rounds(), "77"));
    pickWeapon(editor.form, 1);
    QVERIFY(typeInto(editor.rounds(), "78"));
    // Closed once saved: no "Records Saved" box stands between.
    const auto seen = editor.driver.run([&] { trigger(editor.form, "ExitMenu"); }, {Return, No});
    QCOMPARE(Kinds(seen), (QStringList{"SaveChanges", "Confirmation"}));
    QCOMPARE(seen[0].text, QStringLiteral("Save the changes to 2 weapons in items.def?"));
    QVERIFY(!editor.form.isVisible());
    QVERIFY(ReadFile(editor.file) == WithRounds(WithRounds(editor.original, 0, 77), 1, 78));
  }

  // Save in the question goes on only when the save wrote: a backup question
  // cancelled, or a value Save refuses, stops the Open with the edits kept.
  void aSaveThatDoesNotWriteStopsTheAction_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("kinds");
    QTest::newRow("backup question cancelled")
        << "77" << QStringList{"SaveChanges", "Confirmation"};
    QTest::newRow("a fraction refused") << "7.9" << QStringList{"SaveChanges", "StandardError"};
  }

  void aSaveThatDoesNotWriteStopsTheAction() {
    QFETCH(QString, typed);
    QFETCH(QStringList, kinds);
    Editor editor;
    QVERIFY(typeInto(editor.rounds(), typed));
    const auto seen = Run(editor, Action::Open, {Return, Escape});
    kinds.prepend("OpenDialog");
    QCOMPARE(Kinds(seen), kinds);
    QCOMPARE(editor.form.DefFilePath(), qpath(editor.file));
    QVERIFY(ReadFile(editor.file) == editor.original);
    QCOMPARE(editor.form.ShownRecord(), 0);
    QCOMPARE(editor.names()->currentText(), QStringLiteral("* Alpha"));
    QCOMPARE(editor.rounds()->text(), typed);
  }

  // Another program changes other records: a save of the shown one, or
  // coming back to the window, takes them in (names, values, the table and
  // what the next save checks), and a later copy of the table has them.
  void otherRecordsFollowTheFile() {
    Editor editor;
    trigger(editor.form, "AllWeaponsMenu");
    auto* table = child<QTableView>(*editor.form.GetWeaponTableForm(), "WeaponTable");
    activate(&editor.form);

    // Record 1 renamed and its RoundsPerClip changed by another program.
    Bytes elsewhere = WithRounds(editor.original, 1, 444);
    std::copy_n("Bravissimo", 11, elsewhere.begin() + At(1, NameAt));
    WriteFile(editor.file, elsewhere);

    QVERIFY(typeInto(editor.rounds(), "77"));
    QCOMPARE(Kinds(editor.save({No, Return})), (QStringList{"Confirmation", "PlainMessage"}));
    QVERIFY(ReadFile(editor.file) == WithRounds(elsewhere, 0, 77));
    QCOMPARE(editor.names()->itemText(1), QStringLiteral("Bravissimo"));
    QCOMPARE(editor.form.Document().Cells().GetRecords()[1].Int(tarvoss::Field::RoundsPerClip),
             444);
    QCOMPARE(table->model()->index(1, 1).data().toString(), QStringLiteral("Bravissimo"));

    // Changed again while the editor is in the background.
    WriteFile(editor.file, WithRounds(WithRounds(elsewhere, 0, 77), 1, 555));
    ComeBackFromElsewhere(editor.form);
    QCOMPARE(editor.form.Document().Cells().GetRecords()[1].Int(tarvoss::Field::RoundsPerClip),
             555);

    // And record 1 can be saved over it: what the save checks is the file's.
    const auto seen = editor.driver.run([&] { pickWeapon(editor.form, 1); });
    QVERIFY(seen.empty());
    QCOMPARE(editor.rounds()->text(), QStringLiteral("555"));
    QVERIFY(typeInto(editor.rounds(), "556"));
    QCOMPARE(Kinds(editor.save({No, Return})), (QStringList{"Confirmation", "PlainMessage"}));
    QVERIFY(ReadFile(editor.file) == WithRounds(WithRounds(elsewhere, 0, 77), 1, 556));
  }

  // The shown record changed under pending edits: the edits stay, the values
  // not edited show the file's, the person is told, and Save writes just the
  // edits.
  void theShownRecordKeepsItsEditsWhenTheFileChanges() {
    Editor editor;
    QVERIFY(typeInto(editor.rounds(), "77"));
    Bytes elsewhere = editor.original;
    const auto damage = tarvoss::Float32Bytes(99.5f);
    std::copy(damage.begin(), damage.end(), elsewhere.begin() + DamageAt);
    WriteFile(editor.file, elsewhere);

    const auto seen = editor.driver.run([&] { ComeBackFromElsewhere(editor.form); }, {Return});
    QCOMPARE(Kinds(seen), QStringList{"PlainMessage"});
    QCOMPARE(seen[0].text, QStringLiteral("Alpha was changed in items.def by another program. The "
                                          "values you have not edited now show the file's; your "
                                          "edits are kept."));
    QCOMPARE(editor.rounds()->text(), QStringLiteral("77"));
    QCOMPARE(child<QLineEdit>(editor.form, "EditDamage")->text(), QStringLiteral("99.5"));
    QCOMPARE(Title(editor.form), "items.def* - " + AppTitle);

    // Coming back once more says nothing new.
    QVERIFY(editor.driver.run([&] { ComeBackFromElsewhere(editor.form); }).empty());
    QCOMPARE(Kinds(editor.save({No, Return})), (QStringList{"Confirmation", "PlainMessage"}));
    QVERIFY(ReadFile(editor.file) == WithRounds(elsewhere, 0, 77));
  }

  // Weapons with pending values that another program changed are named,
  // each one, so that the person knows which to look over; one changed
  // without pending values there is not. A Save All that meets such a
  // change names those of its weapons that changed, and only those.
  void theWeaponsChangedUnderEditsAreNamed() {
    Editor editor;
    QVERIFY(typeInto(editor.rounds(), "77"));
    pickWeapon(editor.form, 1);
    QVERIFY(typeInto(editor.rounds(), "78"));
    pickWeapon(editor.form, 2);
    QVERIFY(typeInto(editor.rounds(), "79"));
    // Alpha's and Charlie's TotalRounds, and a weapon with nothing pending.
    const auto changeTotals = [&](std::int32_t value) {
      Bytes elsewhere = editor.original;
      for (int record : {0, 2, 5}) {
        const auto le = tarvoss::Int32Bytes(value + record);
        std::copy(le.begin(), le.end(),
                  elsewhere.begin() + static_cast<std::ptrdiff_t>(
                                          At(static_cast<std::size_t>(record), TotalRoundsAt)));
      }
      WriteFile(editor.file, elsewhere);
      return elsewhere;
    };
    changeTotals(500);
    auto seen = editor.driver.run([&] { ComeBackFromElsewhere(editor.form); }, {Return});
    QCOMPARE(Kinds(seen), QStringList{"PlainMessage"});
    QCOMPARE(seen[0].text, QStringLiteral("Alpha and Charlie were changed in items.def by another "
                                          "program. The values you have not edited now show the "
                                          "file's; your edits are kept."));

    // Changed again just before Ctrl+S, with nothing read since: Save All
    // refuses and says which.
    QTest::qWait(800);  // the watcher's news of the first change, taken in
    QVERIFY(focusByClick(editor.rounds()));
    Bytes elsewhere;
    seen = editor.driver.run(
        [&] {
          elsewhere = changeTotals(600);
          pressKey(Qt::Key_S, Qt::ControlModifier);
        },
        {Return});
    QCOMPARE(Kinds(seen), QStringList{"PlainMessage"});
    QCOMPARE(seen[0].text,
             QStringLiteral("Alpha and Charlie were changed in items.def by another program, so "
                            "nothing was saved. The values you have not edited now show the "
                            "file's; your edits are kept, and Save writes them into the file as "
                            "it now is."));
    QVERIFY(ReadFile(editor.file) == elsewhere);
  }

  // A file renamed into the path is another file, even with the same bytes:
  // the save that meets it writes nothing and says so; the window then holds
  // the new file, and the next save writes into it.
  void aFileReplacedUnderTheEditorIsNotWrittenUnseen() {
    Editor editor;
    QVERIFY(typeInto(editor.rounds(), "77"));
    const auto replacement = editor.dir / "replacement.def";
    WriteFile(replacement, editor.original);
    std::filesystem::rename(replacement, editor.file);

    const auto refused = editor.save({Return});
    QCOMPARE(Kinds(refused), QStringList{"PlainMessage"});
    // One message: what happened, and what the next Save does; no advice
    // to open the file again, which the window has done.
    QCOMPARE(refused[0].text,
             QStringLiteral("items.def was replaced by another file since it was read, so nothing "
                            "was saved. The values you have not edited now show the file's; your "
                            "edits are kept, and Save writes them into the file as it now is."));
    QVERIFY(ReadFile(editor.file) == editor.original);
    QCOMPARE(editor.rounds()->text(), QStringLiteral("77"));

    QCOMPARE(Kinds(editor.save({No, Return})), (QStringList{"Confirmation", "PlainMessage"}));
    QVERIFY(ReadFile(editor.file) == WithRounds(editor.original, 0, 77));
  }
};

UITEST_MAIN(KeepWorkTest)
#include "keepwork_test.moc"
