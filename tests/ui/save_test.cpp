// Save, end to end: the real window driven by keys and clicks, the dialogs
// answered, and the item file compared byte by byte after every save.

#ifndef _WIN32
#include <sys/stat.h>  // mkfifo
#endif
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <chrono>
#include <cstring>

#include "../support/itemfixture.h"
#include "itemfile/bytes.h"
#include "ui/messages.h"
#include "uitest.h"

using namespace uitest;
using namespace tarvoss::testing::offsets;
using tarvoss::testing::Bytes;
using tarvoss::testing::DifferingBytes;
using tarvoss::testing::ReadFile;
using Answer = DialogDriver::Answer;

namespace {

const Answer Enter = DialogDriver::pressKey(Qt::Key_Return);  // the default button
const Answer Yes = DialogDriver::pressKey(Qt::Key_Y);         // the access key of "&Yes"
const Answer No = DialogDriver::pressKey(Qt::Key_N);          // the access key of "&No"
const Answer Ok = DialogDriver::pressKey(Qt::Key_Return);

// The line under the backup question once this run has made the backup.
const QRegularExpression MadeThisRun(
    QStringLiteral("^items\\.bak holds items\\.def as it was before your (first )?save at "
                   "[0-9]{2}:[0-9]{2}; Yes replaces it\\.$"));

QString Confirm(const QString& from, const QString& to) {
  return QStringLiteral("Confirmation: Backup %1 to %2?").arg(from, to);
}

const QString Saved = QStringLiteral("PlainMessage: Record Saved");

// Positions [first, first + count).
std::vector<std::size_t> Span(std::size_t first, std::size_t count) {
  std::vector<std::size_t> positions(count);
  for (std::size_t i = 0; i < count; ++i) positions[i] = first + i;
  return positions;
}

// The original bytes with `value` written at `offset`.
Bytes With(Bytes bytes, std::size_t offset, const std::array<std::uint8_t, 4>& value) {
  std::copy(value.begin(), value.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
  return bytes;
}

// Fixture: a window with an item file of known weapons open.
struct Editor : EditorWithFile {
  Bytes original = ReadFile(file);  // opening reads the file, it writes nothing

  explicit Editor(std::vector<Weapon> weapons = {}, const char* name = "items.def")
      : EditorWithFile(std::move(weapons), name) {}

  QLineEdit* edit(const char* name) { return child<QLineEdit>(form, name); }
  QComboBox* box(const char* name) { return child<QComboBox>(form, name); }
};

// The refusal of a save while a code list shows a text no row stands for.
QString NotInList(const QString& box, const QString& text) {
  return QStringLiteral("PlainMessage: %1: '%2' is not in the list")
      .arg(QString(box).remove(QStringLiteral("Box")), text);
}

// Saves with the code list `box` showing `text`, and checks what the file
// then holds: `saved` in the list's field (-1: the save is refused, with
// nothing asked or written), and BurstRateMS 301 when `other` was typed.
void CheckListSave(Editor& editor, const QString& box, const QString& text, int saved, bool other) {
  const std::size_t offset = box == "SoundTypeBox" ? SoundTypeAt : HoldingTypeAt;
  const std::int32_t before = tarvoss::Int32FromBytes(editor.original.data() + offset);
  const Bytes burst =
      other ? With(editor.original, BurstRateMSAt, tarvoss::Int32Bytes(301)) : editor.original;
  const Bytes expected =
      saved < 0 ? editor.original : With(burst, offset, tarvoss::Int32Bytes(saved));
  if (saved < 0) {
    QCOMPARE(DialogTexts(editor.save({Ok})), QStringList{NotInList(box, text)});
    // Back in the list to mend it.
    activate(&editor.form);
    QCOMPARE(QApplication::focusWidget(), editor.box(qPrintable(box)));
  } else if (saved == before && !other) {
    // No row chosen, or the same code: nothing to write.
    QCOMPARE(DialogTexts(editor.save({Ok})),
             QStringList{"PlainMessage: Not Saving. Nothing has been Changed"});
  } else {
    QCOMPARE(DialogTexts(editor.save({No, Ok})),
             (QStringList{Confirm("items.def", "items.bak"), Saved}));
  }
  QVERIFY(ReadFile(editor.file) == expected);
  QVERIFY(!std::filesystem::exists(editor.dir / "items.bak"));
}

// What keeps a backup from being made, in aBackupThatFailsStopsTheSave.
enum class BackupBlock { Folder, ReadOnly, TemporaryNames };

}  // namespace

class SaveTest : public QObject {
  Q_OBJECT

 private slots:
  void aChangedFieldChangesExactlyItsBytes_data() {
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("offset");  // of the field in the file
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");  // after the save: the value as the file holds it

    // A field's position in the file, as the column holds it.
    auto at = [](std::size_t record, std::size_t offset) {
      return static_cast<int>(At(record, offset));
    };
    auto le = [](std::int32_t v) {
      const auto b = tarvoss::Int32Bytes(v);
      return QByteArray(reinterpret_cast<const char*>(b.data()), 4);
    };
    auto lef = [](float f) {
      const auto b = tarvoss::Float32Bytes(f);
      return QByteArray(reinterpret_cast<const char*>(b.data()), 4);
    };
    QTest::newRow("record 3 Damage") << 3 << "EditDamage"
                                     << "42.5" << at(3, DamageAt) << lef(42.5f) << "42.5";
    QTest::newRow("record 3 RecoilStyle 2 to 5") << 3 << "EditRecoilStyle"
                                                 << "5" << at(3, RecoilStyleAt) << le(5) << "5";
    QTest::newRow("record 2 TotalRounds") << 2 << "EditTotalRounds"
                                          << "250" << at(2, TotalRoundsAt) << le(250) << "250";
    QTest::newRow("a whole number with a point")
        << 0 << "EditTotalRounds"
        << "12.0" << at(0, TotalRoundsAt) << le(12) << "12";
    QTest::newRow("negative") << 0 << "EditBurstRateMS"
                              << "-300" << at(0, BurstRateMSAt) << le(-300) << "-300";
    QTest::newRow("Range rounded to single") << 1 << "EditRange"
                                             << "0.1" << at(1, RangeAt) << lef(0.1f) << "0.1";
    QTest::newRow("Damage with a decimal comma")
        << 2 << "EditDamage"
        << "12,5" << at(2, DamageAt) << lef(12.5f) << "12.5";
    QTest::newRow("Range negative") << 1 << "EditRange"
                                    << "-3.7" << at(1, RangeAt) << lef(-3.7f) << "-3.7";
    QTest::newRow("ReloadRateMS") << 34 << "EditReloadRateMS"
                                  << "99999" << at(34, ReloadRateMSAt) << le(99999) << "99999";
    QTest::newRow("RoundsPerClip leading zero") << 0 << "EditRoundsPerClip"
                                                << "07" << at(0, RoundsPerClipAt) << le(7) << "7";
    QTest::newRow("Object shorter") << 4 << "EditObject"
                                    << "ab" << at(4, ObjectAt) << QByteArray("ab\0", 3) << "ab";
    QTest::newRow("Object of 16 has no terminator")
        << 0 << "EditObject"
        << "abcdefghijklmnop" << at(0, ObjectAt) << QByteArray("abcdefghijklmnop")
        << "abcdefghijklmnop";
    QTest::newRow("SoundType by caption") << 5 << "SoundTypeBox"
                                          << "73" << at(5, SoundTypeAt) << le(73) << "";
    QTest::newRow("HoldingType by caption") << 5 << "HoldingTypeBox"
                                            << "4" << at(5, HoldingTypeAt) << le(4) << "";
  }

  void aChangedFieldChangesExactlyItsBytes() {
    QFETCH(int, record);
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);

    Weapon stale;
    stale.object = "longer-name.4ds";  // 15 characters
    Editor editor({stale, stale, stale, stale, stale, stale});
    pickWeapon(editor.form, record);
    auto* widget = child<QWidget>(editor.form, qPrintable(control));
    QVERIFY(typeInto(widget, typed));

    const auto seen = editor.save({No, Ok});
    QCOMPARE(DialogTexts(seen), (QStringList{Confirm("items.def", "items.bak"), Saved}));
    QCOMPARE(seen[0].title, QStringLiteral("Confirm"));
    QCOMPARE(seen[0].icon, QMessageBox::Question);
    QCOMPARE(seen[1].title, AppTitle);
    QVERIFY(!std::filesystem::exists(editor.dir / "items.bak"));

    // Exactly the written bytes differ: everything else, the words the editor
    // does not read, the rest of the text field and the records after the
    // 35th, is as it was.
    Bytes expected = editor.original;
    std::memcpy(expected.data() + offset, bytes.constData(),
                static_cast<std::size_t>(bytes.size()));
    QVERIFY(ReadFile(editor.file) == expected);
    QVERIFY(!DifferingBytes(editor.original, expected).empty());

    // The record in memory took the same bytes, and the edit shows the value
    // saved as the file now holds it.
    const auto& r = editor.form.Document().Cells().GetRecords()[static_cast<std::size_t>(record)];
    QVERIFY(std::equal(r.bytes.begin(), r.bytes.end(),
                       expected.begin() + static_cast<std::ptrdiff_t>(FixtureRecordSize) * record));
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) QCOMPARE(edit->text(), shown);
  }

  // Keys typed into a code list, delivered where the keyboard delivers them
  // (to the list, which has the focus), and what Save then writes. The
  // weapon's sound is 67, its holding type 1.
  void typedCodesAreWhatSaveWrites_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");  // "\b" stands for Backspace
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("saved");  // the code in the file after the save; -1: refused

    QTest::newRow("sound 7") << "SoundTypeBox"
                             << "7"
                             << "70 Colt 1911" << 7 << 70;
    QTest::newRow("sound 71") << "SoundTypeBox"
                              << "71"
                              << "71 Thompson" << 8 << 71;
    QTest::newRow("sound 6") << "SoundTypeBox"
                             << "6"
                             << "63 Knuckleduster/Bottle" << 1 << 63;
    QTest::newRow("sound 69 m, case ignored") << "SoundTypeBox"
                                              << "69 m"
                                              << "69 M&P" << 6 << 69;
    QTest::newRow("sound 18") << "SoundTypeBox"
                              << "18"
                              << "189 Mosin-Nagant Rifle" << 12 << 189;
    QTest::newRow("sound 9 begins no caption") << "SoundTypeBox"
                                               << "9"
                                               << "9" << -1 << -1;
    // What is left is completed again, as it was when first typed.
    QTest::newRow("sound backspace takes back a key") << "SoundTypeBox"
                                                      << "18\b"
                                                      << "189 Mosin-Nagant Rifle" << 12 << 189;
    QTest::newRow("sound backspace, then a key") << "SoundTypeBox"
                                                 << "18\b\b0"
                                                 << "0 None" << 0 << 0;
    QTest::newRow("holding 7") << "HoldingTypeBox"
                               << "7"
                               << "7 Swing" << 7 << 7;
    QTest::newRow("holding 6") << "HoldingTypeBox"
                               << "6"
                               << "6 In Hand" << 6 << 6;
    QTest::newRow("holding 9 begins no caption") << "HoldingTypeBox"
                                                 << "9"
                                                 << "9" << -1 << -1;
    QTest::newRow("holding backspace to empty") << "HoldingTypeBox"
                                                << "3\b"
                                                << "" << -1 << -1;
  }

  void typedCodesAreWhatSaveWrites() {
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, row);
    QFETCH(int, saved);
    Editor editor;
    QComboBox* list = editor.box(qPrintable(box));
    QVERIFY(focusByClick(list));
    pressKey(Qt::Key_End);
    pressKey(Qt::Key_Home, Qt::ShiftModifier);
    pressKey(Qt::Key_Delete);
    QVERIFY(typeKeys(list, keys));
    QCOMPARE(list->currentText(), text);
    QCOMPARE(list->currentIndex(), row);
    QCOMPARE(list->count(), box == "SoundTypeBox" ? 13 : 8);
    CheckListSave(editor, box, text, saved, false);
  }

  // Text reaches a code list by other ways than keys typed at its end:
  // pasted, typed into the middle, deleted. Each ends with the text and the
  // row agreeing, and Save writes the row's code or refuses the text; the
  // refusal comes before the check for changes and before the backup
  // question. The weapon's sound is 67 ("67 Colt Detective"), its holding
  // type 1 ("1 Handgun").
  void everyWayIntoAListEndsInARowOrARefusal_data() {
    QTest::addColumn<QString>("box");
    // Steps a person takes once the list has the focus: "all" (End,
    // Shift+Home), "home", "right", "delete", "type X", "paste X".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("saved");   // -1: refused
    QTest::addColumn<bool>("other");  // BurstRateMS is changed as well

    QTest::newRow("a code pasted over a completed one")
        << "SoundTypeBox" << QStringList{"all", "type 70", "all", "paste 72"} << "72 Pump shotgun"
        << 9 << 72 << false;
    QTest::newRow("a caption pasted in other case")
        << "SoundTypeBox" << QStringList{"all", "paste 69 m&p"} << "69 M&P" << 6 << 69 << true;
    QTest::newRow("a code no table has pasted")
        << "SoundTypeBox" << QStringList{"all", "type 70", "all", "paste 64"} << "64" << -1 << -1
        << true;
    QTest::newRow("a code no table has typed, nothing else changed")
        << "SoundTypeBox" << QStringList{"all", "type 64"} << "64" << -1 << -1 << false;
    QTest::newRow("typed into the middle of a caption")
        << "SoundTypeBox" << QStringList{"home", "right", "right", "right", "right", "type 70"}
        << "67 C70olt Detective" << -1 << -1 << true;
    QTest::newRow("typed before a text, completing the whole")
        << "SoundTypeBox" << QStringList{"all", "type 3", "home", "type 7"} << "73 Saw off shotgun"
        << 10 << 73 << false;
    QTest::newRow("Delete in the middle of a caption")
        << "SoundTypeBox" << QStringList{"home", "delete"} << "7 Colt Detective" << -1 << -1
        << false;
    QTest::newRow("a holding code pasted")
        << "HoldingTypeBox" << QStringList{"all", "paste 5"} << "5 Over Fist" << 5 << 5 << false;
    QTest::newRow("emptied with Delete")
        << "HoldingTypeBox" << QStringList{"all", "delete"} << "" << -1 << -1 << true;
  }

  void everyWayIntoAListEndsInARowOrARefusal() {
    QFETCH(QString, box);
    QFETCH(QStringList, steps);
    QFETCH(QString, text);
    QFETCH(int, row);
    QFETCH(int, saved);
    QFETCH(bool, other);
    Editor editor;
    if (other) QVERIFY(typeInto(editor.edit("EditBurstRateMS"), "301"));
    QComboBox* list = editor.box(qPrintable(box));
    QVERIFY(focusByClick(list));
    for (const QString& step : steps) {
      const QString argument = step.section(' ', 1);
      if (step == "all") {
        pressKey(Qt::Key_End);
        pressKey(Qt::Key_Home, Qt::ShiftModifier);
      } else if (step == "home") {
        pressKey(Qt::Key_Home);
      } else if (step == "right") {
        pressKey(Qt::Key_Right);
      } else if (step == "delete") {
        pressKey(Qt::Key_Delete);
      } else if (step.startsWith("type ")) {
        QVERIFY(typeKeys(list, argument));
      } else if (step.startsWith("paste ")) {
        QApplication::clipboard()->setText(argument);
        pressKey(Qt::Key_V, Qt::ControlModifier);
      } else {
        QFAIL(qPrintable("unknown step " + step));
      }
    }
    QCOMPARE(list->currentText(), text);
    QCOMPARE(list->currentIndex(), row);
    CheckListSave(editor, box, text, saved, other);
  }

  // Enter on the focused Save button presses it, as Space does; the focus
  // comes to it by Shift+Tab from the first edit.
  void theFocusedSaveButtonTakesEnterAndSpace_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
  }

  void theFocusedSaveButtonTakesEnterAndSpace() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Editor editor;
    QVERIFY(typeInto(editor.edit("EditRoundsPerClip"), "9"));
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(editor.form, "SaveButton"));
    const auto seen = editor.driver.run(
        [&] { pressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers)); }, {No, Ok});
    QCOMPARE(DialogTexts(seen), (QStringList{Confirm("items.def", "items.bak"), Saved}));
    QVERIFY(ReadFile(editor.file) ==
            With(editor.original, RoundsPerClipAt, tarvoss::Int32Bytes(9)));
  }

  // The question says what Yes would replace whenever a backup exists that
  // the file does not equal; the question itself stays as it is.
  void theBackupIsAByteCopyOfTheFileBeforeTheSave() {
    Editor editor;
    QVERIFY(typeInto(editor.edit("EditRecoilStyle"), "4"));
    auto seen = editor.save({No, Ok});
    QCOMPARE(DialogTexts(seen), (QStringList{Confirm("items.def", "items.bak"), Saved}));
    QCOMPARE(seen[0].informative, QString());  // no backup yet
    const Bytes withRecoil = ReadFile(editor.file);

    tarvoss::testing::WriteFile(editor.dir / "items.bak", Bytes(10, 0x55));  // replaced
    QVERIFY(typeInto(editor.edit("EditDamage"), "30"));
    seen = editor.save({Yes, Ok});
    QCOMPARE(DialogTexts(seen), (QStringList{Confirm("items.def", "items.bak"), Saved}));
    QCOMPARE(seen[0].informative, QStringLiteral("items.bak already exists; Yes replaces it."));
    QVERIFY(ReadFile(editor.dir / "items.bak") == withRecoil);
    QVERIFY(ReadFile(editor.file) == With(withRecoil, DamageAt, tarvoss::Float32Bytes(30.0f)));

    // Asked again on every save that writes something; now that this run
    // has made the backup, it says what that holds, and Yes must be chosen.
    const Bytes beforeSecond = ReadFile(editor.file);
    QVERIFY(typeInto(editor.edit("EditDamage"), "31"));
    seen = editor.save({Yes, Ok});
    QCOMPARE(DialogTexts(seen), (QStringList{Confirm("items.def", "items.bak"), Saved}));
    QVERIFY2(MadeThisRun.match(seen[0].informative).hasMatch(), qPrintable(seen[0].informative));
    QVERIFY(!seen[0].informative.contains(QStringLiteral("first save")));
    QVERIFY(ReadFile(editor.dir / "items.bak") == beforeSecond);

    // Another run of the editor on the file says how the backup differs:
    // two more values of another weapon, and a name, saved without a backup.
    TMainForm other;
    other.show();
    QCOMPARE(openFile(other, editor.file, editor.driver).size(), std::size_t{1});
    pickWeapon(other, 4);
    QVERIFY(typeInto(child<QLineEdit>(other, "EditRange"), "9"));
    QVERIFY(typeInto(child<QLineEdit>(other, "EditTotalRounds"), "9"));
    seen = editor.driver.run([&] { click(child<QPushButton>(other, "SaveButton")); }, {No, Ok});
    QCOMPARE(seen[0].informative, QStringLiteral("items.bak already exists and differs from "
                                                 "items.def in 1 value of 1 weapon; Yes "
                                                 "replaces it."));
    Bytes renamed = ReadFile(editor.file);
    renamed[At(6, NameAt)] = 'X';  // a name, as another program may change it
    tarvoss::testing::WriteFile(editor.file, renamed);
    QVERIFY(typeInto(child<QLineEdit>(other, "EditTotalRounds"), "8"));
    seen = editor.driver.run([&] { click(child<QPushButton>(other, "SaveButton")); }, {No, Ok});
    QCOMPARE(seen[0].informative, QStringLiteral("items.bak already exists and differs from "
                                                 "items.def in 4 values of 3 weapons; Yes "
                                                 "replaces it."));
    QVERIFY(ReadFile(editor.dir / "items.bak") == beforeSecond);
  }

  // Once this run has made the backup, which may be the only copy of the
  // file as it was, Enter on a later question keeps it: No is the default
  // then, and the question says what the backup holds. The first question
  // of the run keeps Yes.
  void aBackupThisRunMadeIsKeptByEnter() {
    Editor editor;
    QVERIFY(typeInto(editor.edit("EditDamage"), "30"));
    auto seen = editor.save({Enter, Ok});
    QCOMPARE(DialogTexts(seen), (QStringList{Confirm("items.def", "items.bak"), Saved}));
    QCOMPARE(seen[0].informative, QString());
    QVERIFY(ReadFile(editor.dir / "items.bak") == editor.original);

    QVERIFY(typeInto(editor.edit("EditRange"), "31"));
    seen = editor.save({Enter, Ok});
    QCOMPARE(DialogTexts(seen), (QStringList{Confirm("items.def", "items.bak"), Saved}));
    QVERIFY2(MadeThisRun.match(seen[0].informative).hasMatch(), qPrintable(seen[0].informative));
    QVERIFY(seen[0].informative.contains(QStringLiteral("first save")));
    QVERIFY(ReadFile(editor.dir / "items.bak") == editor.original);
    const Bytes twice = ReadFile(editor.file);
    QVERIFY(twice == With(With(editor.original, DamageAt, tarvoss::Float32Bytes(30.0f)), RangeAt,
                          tarvoss::Float32Bytes(31.0f)));

    // Chosen on purpose, Yes replaces it; the next question says so.
    QVERIFY(typeInto(editor.edit("EditRange"), "32"));
    QCOMPARE(DialogTexts(editor.save({Yes, Ok})),
             (QStringList{Confirm("items.def", "items.bak"), Saved}));
    QVERIFY(ReadFile(editor.dir / "items.bak") == twice);
    QVERIFY(typeInto(editor.edit("EditRange"), "33"));
    seen = editor.save({Enter, Ok});
    QVERIFY2(MadeThisRun.match(seen[0].informative).hasMatch(), qPrintable(seen[0].informative));
    QVERIFY(!seen[0].informative.contains(QStringLiteral("first save")));
    QVERIFY(ReadFile(editor.dir / "items.bak") == twice);

    // A backup gone since, or put there by another program, is no longer
    // the one this run made: gone, Yes is the default again.
    std::filesystem::remove(editor.dir / "items.bak");
    const Bytes beforeLast = ReadFile(editor.file);
    QVERIFY(typeInto(editor.edit("EditRange"), "34"));
    seen = editor.save({Enter, Ok});
    QCOMPARE(seen[0].informative, QString());
    QVERIFY(ReadFile(editor.dir / "items.bak") == beforeLast);
  }

  // Enter on the backup question, in any run: it keeps every backup that
  // differs from the file, which may be the only copy of it as it was
  // (yesterday's run, another editor), and takes Yes only where Yes loses
  // nothing: no backup, or one equal to the file. The .bak's bytes tell.
  void enterOnTheBackupQuestionKeepsABackupThatDiffers_data() {
    QTest::addColumn<QString>("backup");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("none: Yes") << "none" << true;
    QTest::newRow("equal to the file: Yes") << "equal" << true;
    QTest::newRow("yesterday's, other values of several weapons: No") << "values" << false;
    QTest::newRow("other bytes outside the values: No") << "outside" << false;
    QTest::newRow("not an item file: No") << "unreadable" << false;
  }

  void enterOnTheBackupQuestionKeepsABackupThatDiffers() {
    QFETCH(QString, backup);
    QFETCH(bool, replaced);
    Editor editor;
    const auto bak = editor.dir / "items.bak";
    Bytes old = editor.original;
    if (backup == "values") {
      // The file as it was before yesterday's saves.
      for (std::size_t record : {0u, 3u, 7u}) old[At(record, RoundsPerClipAt)] ^= 0x21;
      old[At(3, DamageAt)] ^= 0x01;
    } else if (backup == "outside") {
      old[At(36, 4)] ^= 0x01;  // a record after the weapons
    } else if (backup == "unreadable") {
      old = Bytes(10, 0x55);
    }
    if (backup != "none") tarvoss::testing::WriteFile(bak, old);
    // Long ago: a backup made again shows by its time even with its bytes.
    const auto longAgo =
        std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400);
    if (backup != "none") std::filesystem::last_write_time(bak, longAgo);

    QVERIFY(typeInto(editor.edit("EditRoundsPerClip"), "41"));
    const auto seen = editor.save({Enter, Ok});
    QCOMPARE(DialogTexts(seen), (QStringList{Confirm("items.def", "items.bak"), Saved}));
    QCOMPARE(seen[0].informative.isEmpty(), replaced);
    QVERIFY(ReadFile(editor.file) == With(editor.original, 96, tarvoss::Int32Bytes(41)));
    QVERIFY(ReadFile(bak) == (replaced ? editor.original : old));
    // Far from long ago when made again; a file system may keep the time
    // set less finely than the clock gives it (Windows: 100 ns).
    if (backup != "none") {
      QCOMPARE(
          std::chrono::abs(std::filesystem::last_write_time(bak) - longAgo) > std::chrono::hours(1),
          replaced);
    }
    // Yes stays one key away.
    if (!replaced) {
      QVERIFY(typeInto(editor.edit("EditRoundsPerClip"), "42"));
      QCOMPARE(DialogTexts(editor.save({Yes, Ok})),
               (QStringList{Confirm("items.def", "items.bak"), Saved}));
      QVERIFY(ReadFile(bak) == With(editor.original, 96, tarvoss::Int32Bytes(41)));
    }
  }

  // The backup question's three answers: Enter is Yes, N is No; Escape and
  // the close box are Cancel, which writes nothing, not even the backup,
  // and says nothing more. The edit stays for another Save.
  void theBackupQuestionCanBeCancelled_data() {
    QTest::addColumn<QString>("answer");
    QTest::newRow("Enter: Yes") << "Yes";
    QTest::newRow("N: No") << "No";
    QTest::newRow("Escape: Cancel") << "Escape";
    QTest::newRow("the close box: Cancel") << "close";
  }

  void theBackupQuestionCanBeCancelled() {
    QFETCH(QString, answer);
    Editor editor;
    const Bytes oldBackup(10, 0x55);
    tarvoss::testing::WriteFile(editor.dir / "items.bak", oldBackup);
    QVERIFY(typeInto(editor.edit("EditDamage"), "30"));
    const Bytes saved = With(editor.original, DamageAt, tarvoss::Float32Bytes(30.0f));
    // As the window manager's close box does: a close event to the dialog.
    const Answer closeBox = [](QWidget* dialog) { dialog->close(); };
    const Answer given = answer == "Yes"      ? Yes
                         : answer == "No"     ? No
                         : answer == "Escape" ? DialogDriver::pressKey(Qt::Key_Escape)
                                              : closeBox;
    const bool cancelled = answer == "Escape" || answer == "close";

    // A cancelled save says nothing more: no OK to answer.
    const auto seen = editor.save(cancelled ? std::deque<Answer>{given} : std::deque{given, Ok});
    if (cancelled) {
      QCOMPARE(DialogTexts(seen), QStringList{Confirm("items.def", "items.bak")});
      QVERIFY(ReadFile(editor.file) == editor.original);
      QVERIFY(ReadFile(editor.dir / "items.bak") == oldBackup);
      QCOMPARE(editor.edit("EditDamage")->text(), QStringLiteral("30"));
      QCOMPARE(DialogTexts(editor.save({No, Ok})),
               (QStringList{Confirm("items.def", "items.bak"), Saved}));
    } else {
      QCOMPARE(DialogTexts(seen), (QStringList{Confirm("items.def", "items.bak"), Saved}));
      QVERIFY(ReadFile(editor.dir / "items.bak") ==
              (answer == "Yes" ? editor.original : oldBackup));
    }
    QVERIFY(ReadFile(editor.file) == saved);
  }

  // After a save the edit shows the value as saved, so a second Save finds
  // nothing to write and never asks to replace the backup made by the first:
  // the only copy of the original.
  void aSavedValueIsNotSavedAgain() {
    Editor editor;
    QVERIFY(typeInto(editor.edit("EditDamage"), "12,5"));
    QCOMPARE(DialogTexts(editor.save({Yes, Ok})),
             (QStringList{Confirm("items.def", "items.bak"), Saved}));
    QCOMPARE(editor.edit("EditDamage")->text(), QStringLiteral("12.5"));
    QCOMPARE(DialogTexts(editor.save({Ok})),
             QStringList{"PlainMessage: Not Saving. Nothing has been Changed"});
    QVERIFY(ReadFile(editor.dir / "items.bak") == editor.original);
    QVERIFY(ReadFile(editor.file) == With(editor.original, DamageAt, tarvoss::Float32Bytes(12.5f)));
  }

  // The same value typed another way is no change: no mark in the title,
  // no question on a pick, and Save asks nothing and leaves the backup.
  void theSameValueTypedAnotherWayIsNoChange() {
    Weapon weapon;
    weapon.damage = 33.25f;
    weapon.roundsPerClip = 6;
    Editor editor({weapon});
    const Bytes oldBackup(10, 0x55);
    tarvoss::testing::WriteFile(editor.dir / "items.bak", oldBackup);
    QVERIFY(typeInto(editor.edit("EditDamage"), "33,25"));
    QVERIFY(typeInto(editor.edit("EditRoundsPerClip"), "6.0"));
    QVERIFY(typeInto(editor.edit("EditTotalRounds"), "048"));
    QVERIFY(!editor.form.isWindowModified());
    QCOMPARE(DialogTexts(editor.save({Ok})),
             QStringList{"PlainMessage: Not Saving. Nothing has been Changed"});
    QVERIFY(ReadFile(editor.dir / "items.bak") == oldBackup);
    QVERIFY(ReadFile(editor.file) == editor.original);
    QVERIFY(editor.driver.run([&] { pickWeapon(editor.form, 1); }).empty());
    QCOMPARE(editor.form.ShownRecord(), 1);

    // A text that converts to another value, or not at all, is a change.
    QVERIFY(typeInto(editor.edit("EditRoundsPerClip"), "6.5"));
    QVERIFY(editor.form.isWindowModified());
  }

  void nothingChangedSavesNothing() {
    Editor editor;
    QCOMPARE(DialogTexts(editor.save({Ok})),
             QStringList{"PlainMessage: Not Saving. Nothing has been Changed"});

    QVERIFY(typeInto(editor.box("HoldingTypeBox"), "6"));
    QCOMPARE(DialogTexts(editor.save({No, Ok})),
             (QStringList{Confirm("items.def", "items.bak"), Saved}));
    QCOMPARE(DialogTexts(editor.save({Ok})),
             QStringList{"PlainMessage: Not Saving. Nothing has been Changed"});
    QCOMPARE(DifferingBytes(editor.original, ReadFile(editor.file)), Span(HoldingTypeAt, 1));
  }

  // Every refusal names the field; nothing is cut, rounded or wrapped.
  void aBadTextStopsTheSaveBeforeAnythingIsAskedOrWritten_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("emptied") << "EditDamage"
                             << ""
                             << "Damage: '' is not a valid floating point value";
    QTest::newRow("a minus alone") << "EditRange"
                                   << "-"
                                   << "Range: '-' is not a valid floating point value";
    QTest::newRow("a fraction in an integer") << "EditTotalRounds"
                                              << "7.9"
                                              << "TotalRounds takes whole numbers: 7.9";
    // A mark alone holds no number: never saved as 0.
    QTest::newRow("a point alone") << "EditBurstRateMS"
                                   << "."
                                   << "BurstRateMS: '.' is not a valid floating point value";
    QTest::newRow("a comma alone") << "EditDamage"
                                   << ","
                                   << "Damage: ',' is not a valid floating point value";
    QTest::newRow("a minus and a point") << "EditRange"
                                         << "-."
                                         << "Range: '-.' is not a valid floating point value";
    QTest::newRow("grouping") << "EditReloadRateMS"
                              << "2.600"
                              << "ReloadRateMS takes whole numbers: 2.600";
    QTest::newRow("not in the code page") << "EditObject"
                                          << "pistoł"
                                          << "Object: 'pistoł' cannot be stored: 'ł' is not a "
                                             "character of Windows-1252 (Western)";
  }

  void aBadTextStopsTheSaveBeforeAnythingIsAskedOrWritten() {
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Editor editor;
    // An earlier field in the save's order is changed too, and still not written.
    QVERIFY(typeInto(editor.edit("EditRoundsPerClip"), "9"));
    QVERIFY(typeInto(editor.edit(qPrintable(control)), typed));
    const auto before = editor.form.Document().Cells().GetRecords();

    const auto seen = editor.save({Ok});
    QCOMPARE(DialogTexts(seen), QStringList{"StandardError: " + message});
    QCOMPARE(seen[0].icon, QMessageBox::Critical);
    QCOMPARE(seen[0].title, AppTitle);
    // The focus is where the person mends it, once the window is back.
    activate(&editor.form);
    QCOMPARE(QApplication::focusWidget(), editor.edit(qPrintable(control)));
    QVERIFY(ReadFile(editor.file) == editor.original);
    QVERIFY(editor.form.Document().Cells().GetRecords() == before);
    QVERIFY(!std::filesystem::exists(editor.dir / "items.bak"));

    // The window goes on: mended, the same save works.
    QVERIFY(typeInto(editor.edit(qPrintable(control)), "7"));
    QCOMPARE(DialogTexts(editor.save({No, Ok})),
             (QStringList{Confirm("items.def", "items.bak"), Saved}));
  }

  // A file is no backup of itself: Yes to the backup question stops the save
  // with nothing written; No saves.
  void aBakFileOpenIsNeverCopiedOntoItself() {
    Editor editor({}, "items.bak");
    QCOMPARE(editor.form.BackupFilePath(), editor.form.DefFilePath());
    QVERIFY(typeInto(editor.edit("EditRange"), "500"));
    const auto seen = editor.save({Yes, Ok});
    QCOMPARE(DialogTexts(seen),
             (QStringList{Confirm("items.bak", "items.bak"),
                          "PlainMessage: unable to make backup copy " + qpath(editor.file)}));
    // Said before it is asked; Enter does not lead to the failure.
    QCOMPARE(seen[0].informative,
             QStringLiteral("No backup can be made: items.bak is the file open. No saves without "
                            "one."));
    QVERIFY(ReadFile(editor.file) == editor.original);

    QCOMPARE(DialogTexts(editor.save({Enter, Ok})),
             (QStringList{Confirm("items.bak", "items.bak"), Saved}));
    QVERIFY(ReadFile(editor.file) == With(editor.original, RangeAt, tarvoss::Float32Bytes(500.0f)));
    QCOMPARE(std::distance(std::filesystem::directory_iterator(editor.dir.path()),
                           std::filesystem::directory_iterator()),
             1);
  }

  // The file changed on disk between Open and Save: nothing is asked and
  // nothing written, and the message names the file. Once the file holds the
  // record as read again, the next Save writes every change still made.
  void aFileChangedOnDiskIsNotWritten_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("phrase");  // "" for a save that goes on
    const QString changed = "";           // said with what was read again
    const QString cannotOpen = "unable to open file for writing ";
    QTest::newRow("a byte of the record") << "edited" << changed;
    QTest::newRow("replaced by another file") << "replaced" << changed;
    QTest::newRow("cut short")
        << "cut"
        << "file cut short, it no longer holds 35 weapon records; nothing was written: ";
    // Cut after the record saved: still no whole item file to write, or to
    // copy over a backup.
    QTest::newRow("cut after the record")
        << "cut after"
        << "file cut short, it no longer holds 35 weapon records; nothing was written: ";
    QTest::newRow("removed") << "removed"
                             << "file no longer there, moved or deleted since it was read: ";
#ifndef _WIN32
    QTest::newRow("a pipe in its place") << "pipe" << cannotOpen;
#endif
    QTest::newRow("a folder in its place") << "folder" << cannotOpen;
    // Another record's bytes are no concern of this save.
    QTest::newRow("another record edited") << "other"
                                           << "";
  }

  void aFileChangedOnDiskIsNotWritten() {
    QFETCH(QString, change);
    QFETCH(QString, phrase);
    Editor editor;
    QVERIFY(typeInto(editor.edit("EditTotalRounds"), "77"));
    QVERIFY(typeInto(editor.box("SoundTypeBox"), "0"));

    Bytes onDisk = editor.original;
    if (change == "edited") onDisk[150] ^= 0x01;
    if (change == "other") onDisk[At(1, 150)] ^= 0x01;
    if (change == "cut") onDisk.resize(100);
    if (change == "cut after") onDisk.resize(6000);
    // Renamed over the file, as a program replacing it does; edits are made
    // in the file itself. The file is never removed, only moved aside: a new
    // file would get its number back on some file systems and not on others,
    // and whether it is the same file is what the save checks.
    const auto aside = editor.dir / "aside.def";
    const bool movedAside = change == "removed" || change == "pipe" || change == "folder";
    if (movedAside) std::filesystem::rename(editor.file, aside);
    if (change == "replaced") {
      Weapon other;
      other.name = "Another Gun";
      WriteItemFile(editor.dir / "new.def", {other});
      onDisk = ReadFile(editor.dir / "new.def");
      std::filesystem::rename(editor.dir / "new.def", editor.file);
#ifndef _WIN32
    } else if (change == "pipe") {
      QCOMPARE(mkfifo(editor.file.c_str(), 0600), 0);
#endif
    } else if (change == "folder") {
      std::filesystem::create_directory(editor.file);
    } else if (change != "removed") {
      tarvoss::testing::WriteFile(editor.file, onDisk);
    }
    const auto held = editor.form.Document().Cells().GetRecords();

    if (change == "other") {
      QCOMPARE(DialogTexts(editor.save({No, Ok})),
               (QStringList{Confirm("items.def", "items.bak"), Saved}));
      QCOMPARE(DifferingBytes(onDisk, ReadFile(editor.file)),
               (std::vector<std::size_t>{SoundTypeAt, TotalRoundsAt}));
      return;
    }
    // A file that reads as another record is taken in after the refusal, the
    // edits kept, and one message says so and what the next Save does; one
    // that cannot be read is not taken in.
    const bool takenIn = change == "edited" || change == "replaced";
    QStringList expected;
    const QString kept =
        " The values you have not edited now show the file's; your edits are kept, and Save "
        "writes them into the file as it now is.";
    if (change == "edited") {
      expected << "PlainMessage: Weapon 0 was changed in items.def by another program, so "
                  "nothing was saved." +
                      kept;
    } else if (change == "replaced") {
      expected << "PlainMessage: items.def was replaced by another file since it was read, so "
                  "nothing was saved." +
                      kept;
    } else {
      expected << "PlainMessage: " + phrase + qpath(editor.file);
    }
    QCOMPARE(
        DialogTexts(editor.save(std::deque<Answer>(static_cast<std::size_t>(expected.size()), Ok))),
        expected);
    QVERIFY(!std::filesystem::exists(editor.dir / "items.bak"));
    if (change == "removed") QVERIFY(!std::filesystem::exists(editor.file));
    if (std::filesystem::is_regular_file(editor.file)) QVERIFY(ReadFile(editor.file) == onDisk);
    QCOMPARE(editor.edit("EditTotalRounds")->text(), QStringLiteral("77"));
    if (!takenIn) {
      QVERIFY(editor.form.Document().Cells().GetRecords() == held);
      if (movedAside) {
        std::filesystem::remove_all(editor.file);
        std::filesystem::rename(aside, editor.file);
      } else {
        tarvoss::testing::WriteFile(editor.file, editor.original);
      }
      onDisk = editor.original;
    }

    // The next save writes both changes into the file as it now is.
    QCOMPARE(DialogTexts(editor.save({No, Ok})),
             (QStringList{Confirm("items.def", "items.bak"), Saved}));
    QCOMPARE(DifferingBytes(onDisk, ReadFile(editor.file)),
             (std::vector<std::size_t>{SoundTypeAt, TotalRoundsAt}));
  }

  // A backup that cannot be made stops the save before anything is written:
  // a folder in its place, a backup the user made read-only, or every name
  // for its temporary copy taken (by folders, which are no leftover copies),
  // which the message says.
  void aBackupThatFailsStopsTheSave_data() {
    QTest::addColumn<int>("block");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder in its place") << int(BackupBlock::Folder) << "";
    QTest::newRow("read-only") << int(BackupBlock::ReadOnly) << "";
    QTest::newRow("every temporary name taken")
        << int(BackupBlock::TemporaryNames)
        << " (every temporary name beside it, .0.tmp to .99.tmp, is taken)";
  }

  void aBackupThatFailsStopsTheSave() {
    QFETCH(int, block);
    QFETCH(QString, reason);
    Editor editor;
    const auto backup = editor.dir / "items.bak";
    const Bytes oldBackup(10, 0x55);
    if (block == int(BackupBlock::Folder)) {
      std::filesystem::create_directory(backup);
    } else {
      tarvoss::testing::WriteFile(backup, oldBackup);
    }
    if (block == int(BackupBlock::ReadOnly)) {
      std::filesystem::permissions(backup, std::filesystem::perms::owner_read);
    }
    if (block == int(BackupBlock::TemporaryNames)) {
      for (int n = 0; n < tarvoss::BackupTemporaryNames; ++n) {
        std::filesystem::create_directory(tarvoss::BackupTemporaryPath(backup, n));
      }
    }
    QVERIFY(typeInto(editor.edit("EditDamage"), "30"));
    auto seen = editor.save({Yes, Ok});
    QCOMPARE(DialogTexts(seen),
             (QStringList{Confirm("items.def", "items.bak"),
                          "PlainMessage: unable to make backup copy " + qpath(backup) + reason}));
    QVERIFY(ReadFile(editor.file) == editor.original);
    // Told before it is asked, and why.
    const QString why[] = {"items.bak is a folder", "items.bak is read-only",
                           "every temporary name beside items.bak, .0.tmp to .99.tmp, is taken"};
    QCOMPARE(seen[0].informative,
             "No backup can be made: " + why[block] + ". No saves without one.");
    // Enter never leads to that failure: it saves without a backup.
    QCOMPARE(DialogTexts(editor.save({Enter, Ok})),
             (QStringList{Confirm("items.def", "items.bak"), Saved}));
    QVERIFY(ReadFile(editor.file) == With(editor.original, DamageAt, tarvoss::Float32Bytes(30.0f)));
    if (block == int(BackupBlock::Folder)) {
      QVERIFY(std::filesystem::is_directory(backup));
    } else {
      QVERIFY(ReadFile(backup) == oldBackup);
    }
  }

  // A backup that is a link to the item file is no backup: it is replaced by
  // a real copy of the file as it was before the save.
  void aBackupLinkedToTheFileBecomesACopy_data() {
    QTest::addColumn<bool>("symbolic");
    QTest::newRow("symbolic link") << true;
    QTest::newRow("hard link") << false;
  }

  void aBackupLinkedToTheFileBecomesACopy() {
    QFETCH(bool, symbolic);
    Editor editor;
    const auto backup = editor.dir / "items.bak";
    // Windows makes symbolic links only for administrators (and wine's file
    // system may make neither kind).
    std::error_code linked;
    if (symbolic) {
      std::filesystem::create_symlink(editor.file, backup, linked);
    } else {
      std::filesystem::create_hard_link(editor.file, backup, linked);
    }
#ifdef Q_OS_WIN
    if (linked) QSKIP("this file system makes no such link here");
#endif
    QVERIFY2(!linked, linked.message().c_str());
    QVERIFY(typeInto(editor.edit("EditDamage"), "30"));
#ifdef Q_OS_WIN
    if (!symbolic) {
      // The save holds the file locked, and the link is the same file: the
      // copy cannot read it, so the save stops before writing anything.
      QCOMPARE(DialogTexts(editor.save({Yes, Ok})),
               (QStringList{Confirm("items.def", "items.bak"),
                            "PlainMessage: unable to make backup copy " + qpath(backup)}));
      QVERIFY(ReadFile(editor.file) == editor.original);
      return;
    }
#endif
    QCOMPARE(DialogTexts(editor.save({Yes, Ok})),
             (QStringList{Confirm("items.def", "items.bak"), Saved}));
    QVERIFY(!std::filesystem::is_symlink(backup));
    QCOMPARE(std::filesystem::hard_link_count(backup), std::uintmax_t{1});
    QVERIFY(ReadFile(backup) == editor.original);
    QVERIFY(ReadFile(editor.file) == With(editor.original, DamageAt, tarvoss::Float32Bytes(30.0f)));
  }

  // The record's own code, typed back bare where no table has it, stands
  // for itself: no row, and the code kept.
  void aListWithNoRowSavesTheRecordsOwnCode() {
    Weapon missing;
    missing.soundType = 64;
    Editor editor({missing});
    QVERIFY(typeInto(editor.box("SoundTypeBox"), "64"));
    QCOMPARE(editor.box("SoundTypeBox")->currentIndex(), -1);
    QVERIFY(typeInto(editor.edit("EditBurstRateMS"), "301"));
    QCOMPARE(DialogTexts(editor.save({No, Ok})),
             (QStringList{Confirm("items.def", "items.bak"), Saved}));
    QCOMPARE(DifferingBytes(editor.original, ReadFile(editor.file)), Span(BurstRateMSAt, 1));
  }

  // A code its table lacks shows as itself with no row, right after a load
  // and after a record whose code has a row, and a save of another change
  // leaves it as it is.
  void aCodeTheTableLacksIsKeptBySaves() {
    Weapon missing, known;
    missing.soundType = 64;
    missing.holdingType = 9;
    known.soundType = 71;
    Editor editor({missing, known, missing});
    for (int pick : {-1, 1, 2}) {
      if (pick >= 0) pickWeapon(editor.form, pick);
      const bool shown = pick != 1;
      QCOMPARE(editor.box("SoundTypeBox")->currentIndex(), shown ? -1 : 8);
      QCOMPARE(editor.box("SoundTypeBox")->currentText(), shown ? "64" : "71 Thompson");
      QCOMPARE(editor.box("HoldingTypeBox")->currentText(), shown ? "9" : "1 Handgun");
      QCOMPARE(DialogTexts(editor.save({Ok})),
               QStringList{"PlainMessage: Not Saving. Nothing has been Changed"});
    }
    QVERIFY(typeInto(editor.edit("EditRoundsPerClip"), "2"));
    QCOMPARE(DialogTexts(editor.save({No, Ok})),
             (QStringList{Confirm("items.def", "items.bak"), Saved}));
    QVERIFY(ReadFile(editor.file) ==
            With(editor.original, At(2, RoundsPerClipAt), tarvoss::Int32Bytes(2)));
  }

  // A file that does not open leaves the one open before, edits and all, to
  // be saved; nothing is made at the path that failed.
  void aFailedOpenLeavesTheOpenFileToSave() {
    Editor editor;
    QVERIFY(typeInto(editor.edit("EditDamage"), "1"));
    const auto seen =
        editor.driver.run([&] { trigger(editor.form, "OpenMenu"); },
                          {DialogDriver::chooseFile(qpath(editor.dir / "none.def")), Ok});
    QCOMPARE(seen.size(), std::size_t{2});
    QCOMPARE(DialogTexts(editor.save({No, Ok})),
             (QStringList{Confirm("items.def", "items.bak"), Saved}));
    QVERIFY(ReadFile(editor.file) == With(editor.original, DamageAt, tarvoss::Float32Bytes(1.0f)));
    QVERIFY(!std::filesystem::exists(editor.dir / "none.def"));
  }
};

UITEST_MAIN(SaveTest)
#include "save_test.moc"
