// Mods brought into the open file through the window: File, Merge Mod with
// the original and the mod chosen in its dialogs, File, Apply Patch with the
// tool's diff as the patch. What a mod changes comes in as pending values
// marked with it, a conflict waits in its cell for Take or Keep from the
// table's menu, and nothing is written before Save All Weapons.

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QTableView>
#include <QTest>
#include <QWindow>
#include <sstream>

#include "../support/itemfixture.h"
#include "cli/commands.h"
#include "itemfile/bytes.h"
#include "ui/filepath.h"
#include "ui/weapontableform.h"
#include "ui/weapontablemodel.h"
#include "uitest.h"

using namespace uitest;
using tarvoss::Field;
using namespace tarvoss::testing::offsets;
using tarvoss::testing::Bytes;
using tarvoss::testing::ReadFile;
using tarvoss::testing::WriteFile;
using Answer = DialogDriver::Answer;

namespace {

const Answer Return = DialogDriver::pressKey(Qt::Key_Return);

// Alpha, Bravo and Charlie with the values a test changes, and record 3
// (named as the fixture's filler names it, or otherwise).
std::vector<Weapon> Weapons(int alphaRounds, float bravoDamage, int charlieTotal,
                            const std::string& third = "Weapon 3") {
  Weapon alpha, bravo, charlie, fourth;
  alpha.name = "Alpha";
  alpha.roundsPerClip = alphaRounds;
  bravo.name = "Bravo";
  bravo.damage = bravoDamage;
  charlie.name = "Charlie";
  charlie.totalRounds = charlieTotal;
  fourth.name = third;
  fourth.roundsPerClip = 3;
  return {alpha, bravo, charlie, fourth};
}

// What `tarvoss-weapons` prints for these arguments.
std::string Tool(const std::vector<std::string>& args) {
  std::istringstream in;
  std::ostringstream out, err;
  tarvoss::cli::Run(args, in, out, err, tarvoss::cli::OutputTarget::FileOrPipe);
  return out.str() + err.str();
}

struct Merging : EditorWithFile {
  std::filesystem::path original = dir / "original.def";
  std::filesystem::path mod = dir / "mod.def";

  // The open file has Charlie's TotalRounds changed from the original's.
  Merging() : EditorWithFile(Weapons(6, 25.0f, 48)) {
    WriteItemFile(original, Weapons(6, 25.0f, 40));
  }

  TWeaponTableForm* tableForm() const { return form.GetWeaponTableForm(); }
  QTableView* table() const { return child<QTableView>(*tableForm(), "WeaponTable"); }
  QModelIndex current() const { return table()->currentIndex(); }
  QModelIndex cell(int weapon, Field field) const {
    return table()->model()->index(weapon, WeaponTableModel::ColumnOf(field));
  }
  // The table's menu by Shift+F10 on the focused table; its items.
  QStringList menuByKeys() const {
    if (!QGuiApplication::focusWindow()) {
      // The offscreen platform gives the keys back to no window when a
      // dialog closes, where a desktop gives them back.
      tableForm()->windowHandle()->requestActivate();
      if (!QTest::qWaitForWindowActive(tableForm())) return {};
    }
    if (QApplication::focusWidget() != table()) return {};
    pressKey(Qt::Key_F10, Qt::ShiftModifier);
    return MenuItems();
  }
  static QStringList MenuItems() {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QStringList items;
    if (!menu) return items;
    for (const QAction* action : menu->actions()) items << action->text();
    return items;
  }
  std::vector<SeenDialog> merge(const std::filesystem::path& base,
                                const std::filesystem::path& modded) {
    return driver.run(
        [&] { trigger(form, "MergeMenu"); },
        {DialogDriver::chooseFile(qpath(base)), DialogDriver::chooseFile(qpath(modded)), Return});
  }
  std::vector<SeenDialog> applyPatch(const std::filesystem::path& patch) {
    return driver.run([&] { trigger(form, "PatchMenu"); },
                      {DialogDriver::chooseFile(qpath(patch)), Return});
  }
};

}  // namespace

class MergeModTest : public QObject {
  Q_OBJECT

 private slots:
  // The whole task: a value typed, a mod merged (one value taken, two
  // conflicts: with the value typed and with the file's own change), each
  // conflict decided from the table's menu, one by keys and one by mouse,
  // then Save All writes exactly the values chosen.
  void mergeAModAndDecideItsConflicts() {
    Merging m;
    // The mod: Alpha's rounds, Bravo's damage and Charlie's total changed,
    // record 3 renamed and a record more after the weapons, which no merge
    // writes.
    WriteItemFile(m.mod, Weapons(9, 2345.25f, 60, "Weapon 3 Mk II"), 3);
    const Bytes before = ReadFile(m.file);
    // All Weapons open before, its columns as wide as the values were.
    trigger(m.form, "AllWeaponsMenu");
    pickWeapon(m.form, 1);
    QVERIFY(typeInto(child<QLineEdit>(m.form, "EditDamage"), "1234.5"));

    const auto seen = m.merge(m.original, m.mod);
    QCOMPARE(seen.size(), std::size_t{3});
    QCOMPARE(seen[0].kind, QStringLiteral("MergeBaseDialog"));
    QCOMPARE(seen[0].title, QStringLiteral("Merge Mod: the Original File the Mod Was Made From"));
    QCOMPARE(seen[1].kind, QStringLiteral("MergeModDialog"));
    QCOMPARE(seen[1].title, QStringLiteral("Merge Mod: the Mod"));
    QCOMPARE(seen[2].kind, QStringLiteral("PlainMessage"));
    QCOMPARE(seen[2].text,
             QStringLiteral(
                 "From mod.def: 1 value pending on 1 weapon, marked green in View, All Weapons. "
                 "Save All Weapons writes them.\n\n"
                 "2 values of mod.def conflict with the values shown, marked red: take or keep "
                 "each with the menu of its cell. Nothing of their weapons is saved before.\n\n"
                 "Not written, outside the weapon values:\n"
                 "record 3 \"Weapon 3\" Name: \"Weapon 3\" -> \"Weapon 3 Mk II\"\n"
                 "after the weapon records: first difference at byte 6956 (sizes 6956 and "
                 "7144)"));
    QVERIFY(ReadFile(m.file) == before);

    // The table shows it all, the first conflict current.
    QVERIFY(m.tableForm() && m.tableForm()->isVisible());
    QCOMPARE(m.cell(0, Field::RoundsPerClip).data().toString(), QStringLiteral("9"));
    QCOMPARE(m.cell(0, Field::RoundsPerClip).data(Qt::AccessibleDescriptionRole).toString(),
             QStringLiteral("not saved, from mod.def, file has 6"));
    QCOMPARE(m.cell(0, Field::RoundsPerClip).data(Qt::ToolTipRole).toString(),
             QStringLiteral("From mod.def, not saved; the file has 6"));
    QCOMPARE(m.current(), m.cell(1, Field::Damage));
    QCOMPARE(m.current().data().toString(), QStringLiteral("1234.5 or 2345.25?"));
    QCOMPARE(m.current().data(Qt::AccessibleDescriptionRole).toString(),
             QStringLiteral("conflict, mod.def has 2345.25, the file it was made from 25"));
    QCOMPARE(m.cell(2, Field::TotalRounds).data().toString(), QStringLiteral("48 or 60?"));
    // Both values whole: the column widened to them.
    for (const Field field : {Field::Damage, Field::TotalRounds}) {
      const QModelIndex conflict = m.cell(field == Field::Damage ? 1 : 2, field);
      QVERIFY(m.table()->columnWidth(conflict.column()) >=
              m.table()->fontMetrics().horizontalAdvance(conflict.data().toString()));
    }
    QCOMPARE(m.cell(1, tarvoss::Field::Object).data().toString(), QStringLiteral("pistol.4ds"));

    // Shift+F10 on the conflict: its two choices first; T takes the mod's.
    QStringList items = m.menuByKeys();
    QCOMPARE(items.mid(0, 4),
             (QStringList{"&Take 2345.25 (mod.def)", "&Keep 1234.5", "", "Sort &Ascending"}));
    pressKey(Qt::Key_T);
    QCOMPARE(m.cell(1, Field::Damage).data().toString(), QStringLiteral("2345.25"));
    QCOMPARE(m.cell(1, Field::Damage).data(Qt::ToolTipRole).toString(),
             QStringLiteral("From mod.def, not saved; the file has 25"));

    // A right click on Charlie's conflict, then K keeps the file's value.
    const QModelIndex charlie = m.cell(2, Field::TotalRounds);
    m.table()->scrollTo(charlie);
    rightClick(m.table()->viewport(), m.table()->visualRect(charlie).center());
    QCOMPARE(Merging::MenuItems().mid(0, 2), (QStringList{"&Take 60 (mod.def)", "&Keep 48"}));
    pressKey(Qt::Key_K);
    QCOMPARE(charlie.data().toString(), QStringLiteral("48"));
    QVERIFY(!m.form.Document().Cells().IsPending(2, Field::TotalRounds));

    // Nothing was written yet; Ctrl+S writes the two weapons' values.
    QVERIFY(ReadFile(m.file) == before);
    const auto saved = m.driver.run(
        [&] {
          activate(&m.form);
          pressKey(Qt::Key_S, Qt::ControlModifier);
        },
        {Return});
    QCOMPARE(DialogTexts(saved), QStringList{"Confirmation: Backup items.def to items.bak?"});
    QCOMPARE(m.form.windowHandle()->title(), "items.def - 2 Records Saved - " + AppTitle);
    WriteItemFile(m.dir / "expected.def", Weapons(9, 2345.25f, 48));
    QVERIFY(ReadFile(m.file) == ReadFile(m.dir / "expected.def"));
    QVERIFY(ReadFile(m.dir / "items.bak") == before);
  }

  // A conflict left undecided stops Save All with its cell shown; Undo
  // takes the whole merge back as one step.
  void anUndecidedConflictStopsTheSave() {
    Merging m;
    WriteItemFile(m.mod, Weapons(9, 25.0f, 60));
    const Bytes before = ReadFile(m.file);
    m.merge(m.original, m.mod);
    const auto refused = m.driver.run([&] { trigger(m.form, "SaveAllMenu"); }, {Return});
    QCOMPARE(DialogTexts(refused),
             QStringList{"PlainMessage: Not Saving. TotalRounds of Charlie conflicts with mod.def "
                         "(60 there, 48 here): take or keep it with the menu of its cell"});
    QVERIFY(ReadFile(m.file) == before);
    QCOMPARE(m.current(), m.cell(2, Field::TotalRounds));

    // Work that Open would lose, the undecided conflict's weapon among it:
    // asked about, and Cancel keeps it.
    const auto beforeOpen =
        m.driver.run([&] { trigger(m.form, "OpenMenu"); },
                     {DialogDriver::chooseFile(qpath(m.original)), DialogDriver::cancel()});
    QCOMPARE(DialogTexts(beforeOpen).value(1),
             QStringLiteral("SaveChanges: Save the changes to 2 weapons in items.def?"));
    QCOMPARE(m.form.DefFilePath(), TextOfPath(m.file));

    QCOMPARE(child<QAction>(m.form, "UndoMenu")->text(), QStringLiteral("&Undo Merge mod.def"));
    trigger(m.form, "UndoMenu");
    QCOMPARE(m.cell(0, Field::RoundsPerClip).data().toString(), QStringLiteral("6"));
    QCOMPARE(m.cell(2, Field::TotalRounds).data().toString(), QStringLiteral("48"));
    QVERIFY(m.form.Document().Cells().UnsavedWeapons().empty());
    QCOMPARE(DialogTexts(m.driver.run([&] { trigger(m.form, "SaveAllMenu"); }, {Return})),
             QStringList{"PlainMessage: Not Saving. Nothing has been Changed"});
  }

  // The tool's diff is a patch the window applies, in UTF-8 or in UTF-16
  // as Windows PowerShell saves it; a second time it finds nothing to do,
  // and a text that is no patch is refused by its line.
  void applyThePatchTheToolWrites() {
    Merging m;
    WriteItemFile(m.mod, Weapons(9, 25.0f, 40));
    const std::string json =
        Tool({"diff", m.original.string(), m.mod.string(), "--format", "json"});
    const QString text = QString::fromStdString(json);
    QByteArray utf16("\xFF\xFE", 2);
    for (const QChar c : text) {
      utf16.append(static_cast<char>(c.unicode() & 0xFF));
      utf16.append(static_cast<char>(c.unicode() >> 8));
    }
    WriteFile(m.dir / "pistols.json", Bytes(utf16.begin(), utf16.end()));
    WriteFile(m.dir / "again.json", Bytes(json.begin(), json.end()));

    QCOMPARE(DialogTexts(m.applyPatch(m.dir / "pistols.json")).value(1),
             QStringLiteral("PlainMessage: From pistols.json: 1 value pending on 1 weapon, marked "
                            "green in View, All Weapons. Save All Weapons writes them."));
    QCOMPARE(m.cell(0, Field::RoundsPerClip).data(Qt::ToolTipRole).toString(),
             QStringLiteral("From pistols.json, not saved; the file has 6"));
    QCOMPARE(DialogTexts(m.applyPatch(m.dir / "again.json")).value(1),
             QStringLiteral("PlainMessage: Nothing to take from again.json: the values it "
                            "changes are there already."));

    const struct {
      const char* name;
      std::string text;
      const char* message;
    } refusals[] = {
        {"notes.json", "weapons are fine\n", "notes.json, line 1: not valid JSON, so no patch"},
        {"later.json",
         "{\n  \"version\": 2,\n  \"files\": {\"a\": \"x\", \"b\": \"y\"},\n"
         "  \"records\": []\n}\n",
         "later.json, line 2: patch version 2, which this program does not read (it reads "
         "version 1)"},
        {"far.json",
         json.substr(0, json.find("\"Index\": 0")) + "\"Index\": 35" +
             json.substr(json.find("\"Index\": 0") + 10),
         nullptr},
    };
    for (const auto& r : refusals) {
      WriteFile(m.dir / r.name, Bytes(r.text.begin(), r.text.end()));
      const auto seen = m.applyPatch(m.dir / r.name);
      QCOMPARE(seen.size(), std::size_t{2});
      QCOMPARE(seen[1].kind, QStringLiteral("StandardError"));
      if (r.message) {
        QCOMPARE(seen[1].text, QString::fromLatin1(r.message));
      } else {
        QVERIFY2(seen[1].text.contains(QStringLiteral("Index 35 is not a record index 0-34")),
                 qPrintable(seen[1].text));
      }
      // Nothing changed: the last step is still the first patch's.
      QCOMPARE(child<QAction>(m.form, "UndoMenu")->text(),
               QStringLiteral("&Undo Apply Patch pistols.json"));
    }
  }

  // What a mod brings, a save writes: a NaN, an infinity and codes outside
  // the tables come in pending as the mod holds them, and Save All writes
  // them byte for byte as the tool's merge does. The same mod as the tool's
  // diff, in UTF-16 without a byte order mark, is taken as patch takes it.
  void aModsValuesAreSavedAsTheModHoldsThem() {
    Merging m;
    const Bytes before = ReadFile(m.file);
    Bytes mod = ReadFile(m.original);
    const auto put = [&mod](std::size_t record, Field field, std::uint32_t word) {
      const auto bytes = tarvoss::Int32Bytes(static_cast<std::int32_t>(word));
      std::ranges::copy(bytes,
                        mod.begin() + static_cast<std::ptrdiff_t>(At(record, FieldAt(field))));
    };
    put(0, Field::Damage, 0x7FC00000);                           // a NaN
    put(0, Field::HoldingType, static_cast<std::uint32_t>(-7));  // no holding type
    put(1, Field::Range, 0x7F800000);                            // Infinity
    put(2, Field::SoundType, 999);                               // no sound type
    WriteFile(m.mod, mod);
    const auto byTool = m.dir / "by-tool.def";
    WriteFile(byTool, before);
    Tool({"merge", byTool.string(), m.original.string(), m.mod.string()});

    QCOMPARE(DialogTexts(m.merge(m.original, m.mod)).value(2),
             QStringLiteral("PlainMessage: From mod.def: 4 values pending on 3 weapons, marked "
                            "green in View, All Weapons. Save All Weapons writes them."));
    QCOMPARE(child<QLineEdit>(m.form, "EditDamage")->text(), QStringLiteral("NaN(0x7FC00000)"));
    trigger(m.form, "AllWeaponsMenu");
    QCOMPARE(m.cell(1, Field::Range).data().toString(), QStringLiteral("Infinity"));
    QCOMPARE(m.cell(2, Field::SoundType).data().toString(), QStringLiteral("999"));
    const auto saveAll = [&] {
      const QStringList seen = DialogTexts(m.driver.run(
          [&] {
            activate(m.tableForm());
            pressKey(Qt::Key_S, Qt::ControlModifier);
          },
          {Return}));
      return seen.join(QLatin1Char('|')) + QLatin1Char('|') +
             m.tableForm()->windowHandle()->title();
    };
    QCOMPARE(saveAll(), QStringLiteral("Confirmation: Backup items.def to items.bak?|items.def - "
                                       "All Weapons - 3 Records Saved"));
    QVERIFY(ReadFile(m.file) == ReadFile(byTool));

    // Undone, the save puts the values it replaced back, and Save writes
    // them; then the patch brings the mod's values again.
    activate(m.tableForm());
    pressKey(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(saveAll(), QStringLiteral("Confirmation: Backup items.def to items.bak?|items.def - "
                                       "All Weapons - 3 Records Saved"));
    QVERIFY(ReadFile(m.file) == before);
    const std::string json =
        Tool({"diff", m.original.string(), m.mod.string(), "--format", "json"});
    QByteArray utf16;
    for (const QChar c : QString::fromStdString(json)) {
      utf16.append(static_cast<char>(c.unicode() & 0xFF));
      utf16.append(static_cast<char>(c.unicode() >> 8));
    }
    WriteFile(m.dir / "mod.json", Bytes(utf16.begin(), utf16.end()));
    QCOMPARE(DialogTexts(m.applyPatch(m.dir / "mod.json")).value(1),
             QStringLiteral("PlainMessage: From mod.json: 4 values pending on 3 weapons, marked "
                            "green in View, All Weapons. Save All Weapons writes them."));
    QCOMPARE(saveAll(), QStringLiteral("Confirmation: Backup items.def to items.bak?|items.def - "
                                       "All Weapons - 3 Records Saved"));
    QVERIFY(ReadFile(m.file) == ReadFile(byTool));
  }

  // The user guide's worked example, key by key: two mods of the demo file
  // merged into the player's changed copy, their one conflict taken from
  // the later mod, then saved; the file is then what the tool's merge
  // --prefer theirs writes, byte for byte.
  void theGuidesWorkedExample() {
    Merging m;
    const auto demo = [&](const std::vector<QString>& args) {
      QProcess run;
      run.start(QStringLiteral(TARVOSS_MAKE_DEMO), QStringList(args.begin(), args.end()));
      if (!run.waitForFinished() || run.exitCode() != 0) qFatal("make_demo failed");
    };
    demo({qpath(m.original)});
    demo({QStringLiteral("--mod"), QStringLiteral("pistols"), qpath(m.dir / "demo-pistols.def")});
    demo({QStringLiteral("--mod"), QStringLiteral("rifles"), qpath(m.dir / "demo-rifles.def")});
    const auto player = m.dir / "predmety.def";
    const auto byTool = m.dir / "by-tool.def";
    for (const auto& path : {player, byTool}) {
      std::filesystem::copy_file(m.original, path);
      Tool({"set", path.string(), "Riot Shotgun", "Damage=90"});
    }
    openFile(m.form, player, m.driver);

    QCOMPARE(DialogTexts(m.merge(m.original, m.dir / "demo-pistols.def")).value(2),
             QStringLiteral("PlainMessage: From demo-pistols.def: 4 values pending on 3 weapons, "
                            "marked green in View, All Weapons. Save All Weapons writes them.\n\n"
                            "Not written, outside the weapon values:\n"
                            "record 25 \"Derringer\" Name: \"Derringer\" -> \"Pocket Derringer\""));
    QCOMPARE(DialogTexts(m.merge(m.original, m.dir / "demo-rifles.def")).value(2),
             QStringLiteral("PlainMessage: From demo-rifles.def: 3 values pending on 2 weapons, "
                            "marked green in View, All Weapons. Save All Weapons writes them.\n\n"
                            "1 value of demo-rifles.def conflicts with the values shown, marked "
                            "red: take or keep each with the menu of its cell. Nothing of their "
                            "weapons is saved before."));
    QCOMPARE(m.current().data().toString(), QStringLiteral("60.5 or 58?"));
    QCOMPARE(m.menuByKeys().value(0), QStringLiteral("&Take 58 (demo-rifles.def)"));
    pressKey(Qt::Key_T);
    QCOMPARE(m.current().data().toString(), QStringLiteral("58"));
    // Ctrl+S in the table's window, back from its menu.
    const auto saved = m.driver.run(
        [&] {
          activate(m.tableForm());
          pressKey(Qt::Key_S, Qt::ControlModifier);
        },
        {Return});
    QCOMPARE(DialogTexts(saved).size(), 1);
    QCOMPARE(m.tableForm()->windowHandle()->title(),
             QStringLiteral("predmety.def - All Weapons - 5 Records Saved"));

    Tool({"merge", byTool.string(), m.original.string(), (m.dir / "demo-pistols.def").string(),
          (m.dir / "demo-rifles.def").string(), "--prefer", "theirs"});
    QVERIFY(ReadFile(player) == ReadFile(byTool));
  }

  // A mod that swaps Bravo and Charlie, changing the Bravo it moved, holds
  // at each of their indices the other weapon's values: nothing of them is
  // taken, and they are named first. Its rename is named before the twelve
  // words it changes in Alpha, which would hide it behind "and 3 more".
  void aModThatMovesWeaponsTakesNothingOfThem() {
    Merging m;
    auto moved = Weapons(9, 25.0f, 40, "Weapon 3 Mk II");
    std::swap(moved[1], moved[2]);
    moved[2].damage = 2345.25f;
    WriteItemFile(m.mod, moved);
    Bytes bytes = ReadFile(m.mod);
    constexpr std::size_t Words[] = {52, 56, 60, 64, 68, 72, 76, 88, 104, 108, 112, 124};
    for (const std::size_t at : Words) bytes[at] ^= 0x5A;
    WriteFile(m.mod, bytes);
    const Bytes before = ReadFile(m.file);

    const QString shown = DialogTexts(m.merge(m.original, m.mod)).value(2);
    const QStringList parts = shown.split(QStringLiteral("\n\n"));
    QCOMPARE(parts.size(), qsizetype{3});
    QCOMPARE(parts[0], QStringLiteral("PlainMessage: Not taken, weapons the mod moved to another "
                                      "record:\n"
                                      "record 1 \"Bravo\" is \"Charlie\" in mod.def, moved from "
                                      "record 2\n"
                                      "record 2 \"Charlie\" is \"Bravo\" in mod.def, moved from "
                                      "record 1"));
    QCOMPARE(parts[1],
             QStringLiteral("From mod.def: 1 value pending on 1 weapon, marked green in View, All "
                            "Weapons. Save All Weapons writes them."));
    const QStringList left = parts[2].split(QLatin1Char('\n'));
    QCOMPARE(left.size(), qsizetype{12});
    QCOMPARE(left[0], QStringLiteral("Not written, outside the weapon values:"));
    QCOMPARE(left[1],
             QStringLiteral("record 3 \"Weapon 3\" Name: \"Weapon 3\" -> \"Weapon 3 Mk II\""));
    QVERIFY2(left[2].startsWith(QStringLiteral("record 0 \"Alpha\" word 0: 0x")),
             qPrintable(left[2]));
    QCOMPARE(left[11], QStringLiteral("and 3 more"));

    // Alpha's rounds alone came in; Bravo and Charlie show their own values.
    const WeaponDocument& document = m.form.Document();
    QCOMPARE(document.Cells().UnsavedWeapons(), std::vector<int>{0});
    QCOMPARE(m.cell(1, Field::TotalRounds).data().toString(), QStringLiteral("48"));
    QCOMPARE(m.cell(2, Field::Damage).data().toString(), QStringLiteral("25"));
    QCOMPARE(m.cell(2, Field::TotalRounds).data().toString(), QStringLiteral("48"));
    QVERIFY(ReadFile(m.file) == before);
  }

  // An original or a mod that is no item file (a text, zeros) is refused by
  // its name, as the tool's merge refuses it, and nothing is taken.
  void mergeRefusesAFileThatIsNoItemFile() {
    Merging m;
    WriteItemFile(m.mod, Weapons(9, 25.0f, 40));
    WriteFile(m.dir / "text.def", tarvoss::testing::TextFileBytes());
    WriteFile(m.dir / "zeros.def", Bytes(WeaponsEnd, 0));
    const auto refusal = [&](const char* name) {
      return QStringLiteral(
                 "PlainMessage: %1 is not an item file: most of its weapon names are "
                 "not text")
          .arg(qpath(m.dir / name));
    };
    QCOMPARE(DialogTexts(m.merge(m.dir / "text.def", m.mod)).value(2), refusal("text.def"));
    QCOMPARE(DialogTexts(m.merge(m.original, m.dir / "zeros.def")).value(2), refusal("zeros.def"));
    QVERIFY(m.form.Document().Cells().UnsavedWeapons().empty());
    QCOMPARE(child<QAction>(m.form, "UndoMenu")->isEnabled(), false);
  }

  // A mod of another item file changes no weapon here: each record of
  // another name is named, and nothing is taken.
  void aModOfAnotherFileTakesNothing() {
    Merging m;
    auto others = Weapons(6, 25.0f, 40);
    others[0].name = "Zulu";
    WriteItemFile(m.dir / "other.def", others);
    others[0].roundsPerClip = 9;
    WriteItemFile(m.dir / "other-mod.def", others);
    QCOMPARE(DialogTexts(m.merge(m.dir / "other.def", m.dir / "other-mod.def")).value(2),
             QStringLiteral("PlainMessage: Nothing taken from other-mod.def.\n\n"
                            "Not taken, another weapon here:\n"
                            "record 0 \"Alpha\" is \"Zulu\" in other.def"));
    QVERIFY(m.form.Document().Cells().UnsavedWeapons().empty());
  }
};

UITEST_MAIN(MergeModTest)
#include "mergemod_test.moc"
