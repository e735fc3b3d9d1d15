// Save, end to end: the real window driven by keys and clicks, the dialogs
// answered, and the item file compared byte by byte after every save.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstring>

#include "../support/itemfixture.h"
#include "bytes.h"
#include "messages.h"
#include "uitest.h"

using namespace uitest;
using tarvoss::testing::Bytes;
using tarvoss::testing::DifferingBytes;
using tarvoss::testing::ReadFile;
using tarvoss::testing::TempDir;
using Answer = DialogDriver::Answer;

namespace {

const Answer Yes = DialogDriver::pressKey(Qt::Key_Return);  // the default button
const Answer No = DialogDriver::pressKey(Qt::Key_Escape);   // the confirmation's No
const Answer Ok = DialogDriver::pressKey(Qt::Key_Return);

QStringList Texts(const std::vector<SeenDialog>& seen) {
  QStringList texts;
  for (const SeenDialog& dialog : seen) texts << dialog.kind + ": " + dialog.text;
  return texts;
}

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
struct Editor {
  TempDir dir;
  std::filesystem::path file;
  TMainForm form;
  DialogDriver driver;
  Bytes original;

  explicit Editor(std::vector<Weapon> weapons = {}, const char* name = "items.def") {
    file = dir / name;
    WriteItemFile(file, std::move(weapons));
    original = ReadFile(file);
    form.show();
    const auto seen = openFile(form, file, driver);
    if (seen.size() != 1) qFatal("the file did not open quietly");
  }

  QLineEdit* edit(const char* name) { return child<QLineEdit>(form, name); }
  QComboBox* box(const char* name) { return child<QComboBox>(form, name); }

  std::vector<SeenDialog> save(std::deque<Answer> answers) {
    return driver.run(
        [&] { QTest::mouseClick(child<QPushButton>(form, "SaveButton"), Qt::LeftButton); },
        std::move(answers));
  }
};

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

    auto le = [](std::int32_t v) {
      const auto b = tarvoss::Int32Bytes(v);
      return QByteArray(reinterpret_cast<const char*>(b.data()), 4);
    };
    auto lef = [](float f) {
      const auto b = tarvoss::Float32Bytes(f);
      return QByteArray(reinterpret_cast<const char*>(b.data()), 4);
    };
    QTest::newRow("record 3 Damage") << 3 << "EditDamage"
                                     << "42.5" << 684 << lef(42.5f);
    QTest::newRow("record 3 RecoilStyle 2 to 5") << 3 << "EditRecoilStyle"
                                                 << "5" << 3 * 188 + 80 << le(5);
    QTest::newRow("record 2 TotalRounds") << 2 << "EditTotalRounds"
                                          << "250" << 476 << le(250);
    QTest::newRow("12.9 to an integer is 12") << 0 << "EditTotalRounds"
                                              << "12.9" << 100 << le(12);
    QTest::newRow("Range rounded to single") << 1 << "EditRange"
                                             << "0.1" << 188 + 116 << lef(0.1f);
    QTest::newRow("lone point is zero") << 0 << "EditBurstRateMS"
                                        << "." << 144 << le(0);
    QTest::newRow("ReloadRateMS") << 34 << "EditReloadRateMS"
                                  << "99999" << 34 * 188 + 152 << le(99999);
    QTest::newRow("RoundsPerClip leading zero") << 0 << "EditRoundsPerClip"
                                                << "07" << 96 << le(7);
    QTest::newRow("Object shorter") << 4 << "EditObject"
                                    << "ab" << 4 * 188 + 36 << QByteArray("ab\0", 3);
    QTest::newRow("Object of 16 has no terminator")
        << 0 << "EditObject"
        << "abcdefghijklmnop" << 36 << QByteArray("abcdefghijklmnop");
    QTest::newRow("SoundType by caption") << 5 << "SoundTypeBox"
                                          << "73" << 5 * 188 + 84 << le(73);
    QTest::newRow("HoldingType by caption") << 5 << "HoldingTypeBox"
                                            << "4" << 5 * 188 + 92 << le(4);
  }

  void aChangedFieldChangesExactlyItsBytes() {
    QFETCH(int, record);
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);

    Weapon stale;
    stale.object = "longer-name.4ds";  // 15 characters
    Editor editor({stale, stale, stale, stale, stale, stale});
    pickWeapon(editor.form, record);
    auto* widget = child<QWidget>(editor.form, qPrintable(control));
    if (auto* box = qobject_cast<QComboBox*>(widget)) {
      typeInto(box->lineEdit(), typed);
    } else {
      typeInto(qobject_cast<QLineEdit*>(widget), typed);
    }

    const auto seen = editor.save({No, Ok});
    QCOMPARE(Texts(seen), (QStringList{Confirm("items.def", "items.bak"), Saved}));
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

    // The record in memory took the same bytes; the edit keeps what was typed.
    const auto& r = editor.form.records()[static_cast<std::size_t>(record)];
    QVERIFY(std::equal(r.Bytes.begin(), r.Bytes.end(), expected.begin() + 188 * record));
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) QCOMPARE(edit->text(), typed);
  }

  void theBackupIsAByteCopyOfTheFileBeforeTheSave() {
    Editor editor;
    tarvoss::testing::WriteFile(editor.dir / "items.bak", Bytes(10, 0x55));  // replaced
    typeInto(editor.edit("EditDamage"), "30");
    QCOMPARE(Texts(editor.save({Yes, Ok})),
             (QStringList{Confirm("items.def", "items.bak"), Saved}));
    QVERIFY(ReadFile(editor.dir / "items.bak") == editor.original);
    QVERIFY(ReadFile(editor.file) == With(editor.original, 120, tarvoss::Float32Bytes(30.0f)));

    // Asked again on every save that writes something; the backup follows.
    const Bytes beforeSecond = ReadFile(editor.file);
    typeInto(editor.edit("EditDamage"), "31");
    QCOMPARE(Texts(editor.save({Yes, Ok})),
             (QStringList{Confirm("items.def", "items.bak"), Saved}));
    QVERIFY(ReadFile(editor.dir / "items.bak") == beforeSecond);
  }

  void atextThatWasNotTheStoredValueIsSavedAgain() {
    Editor editor;
    typeInto(editor.edit("EditTotalRounds"), "12.9");
    QCOMPARE(Texts(editor.save({No, Ok})), (QStringList{Confirm("items.def", "items.bak"), Saved}));
    QCOMPARE(editor.form.records()[0].Int(tarvoss::Field::TotalRounds), 12);
    QCOMPARE(editor.edit("EditTotalRounds")->text(), QStringLiteral("12.9"));
    const Bytes afterFirst = ReadFile(editor.file);

    // 12.9 still differs from the 12 now stored: asked and written again.
    QCOMPARE(Texts(editor.save({No, Ok})), (QStringList{Confirm("items.def", "items.bak"), Saved}));
    QVERIFY(ReadFile(editor.file) == afterFirst);
  }

  void nothingChangedSavesNothing() {
    Editor editor;
    QCOMPARE(Texts(editor.save({Ok})),
             QStringList{"PlainMessage: Not Saving. Nothing has been Changed"});

    typeInto(editor.box("HoldingTypeBox")->lineEdit(), "6");
    QCOMPARE(Texts(editor.save({No, Ok})), (QStringList{Confirm("items.def", "items.bak"), Saved}));
    QCOMPARE(Texts(editor.save({Ok})),
             QStringList{"PlainMessage: Not Saving. Nothing has been Changed"});
    QCOMPARE(DifferingBytes(editor.original, ReadFile(editor.file)), Span(92, 1));
  }

  void aBadTextStopsTheSaveBeforeAnythingIsAskedOrWritten_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("emptied") << "EditDamage"
                             << ""
                             << "'' is not a valid floating point value.";
    QTest::newRow("two points") << "EditReloadRateMS"
                                << "1.2.3"
                                << "'1.2.3' is not a valid floating point value.";
    QTest::newRow("not in the code page") << "EditObject"
                                          << "pistoł"
                                          << "'pistoł' cannot be stored: 'ł' is not a "
                                             "Windows-1252 character.";
  }

  void aBadTextStopsTheSaveBeforeAnythingIsAskedOrWritten() {
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Editor editor;
    // An earlier field in the save's order is changed too, and still not written.
    typeInto(editor.edit("EditRoundsPerClip"), "9");
    typeInto(editor.edit(qPrintable(control)), typed);
    const auto before = editor.form.records();

    const auto seen = editor.save({Ok});
    QCOMPARE(Texts(seen), QStringList{"StandardError: " + message});
    QCOMPARE(seen[0].icon, QMessageBox::Critical);
    QCOMPARE(seen[0].title, AppTitle);
    QVERIFY(ReadFile(editor.file) == editor.original);
    QVERIFY(editor.form.records() == before);
    QVERIFY(!std::filesystem::exists(editor.dir / "items.bak"));

    // The window goes on: mended, the same save works.
    typeInto(editor.edit(qPrintable(control)), "7");
    QCOMPARE(Texts(editor.save({No, Ok})), (QStringList{Confirm("items.def", "items.bak"), Saved}));
  }

  void aBakFileOpenIsNeverCopiedOntoItself() {
    Editor editor({}, "items.bak");
    QCOMPARE(editor.form.backupFileName(), editor.form.defFileName());
    typeInto(editor.edit("EditRange"), "500");
    QCOMPARE(Texts(editor.save({Yes, Ok})),
             (QStringList{Confirm("items.bak", "items.bak"), Saved}));
    QVERIFY(ReadFile(editor.file) == With(editor.original, 116, tarvoss::Float32Bytes(500.0f)));
    QCOMPARE(std::distance(std::filesystem::directory_iterator(editor.dir.path()),
                           std::filesystem::directory_iterator()),
             1);
  }

  void aFileRemovedBeforeTheSaveIsReportedAndNotRecreated() {
    Editor editor;
    const QString path = qpath(editor.file);
    typeInto(editor.edit("EditTotalRounds"), "77");
    typeInto(editor.box("SoundTypeBox")->lineEdit(), "0");
    std::filesystem::remove(editor.file);

    // Two changed fields, two messages, and no "Record Saved".
    const QString failed = "PlainMessage: unable to open file for writing " + path;
    QCOMPARE(Texts(editor.save({No, Ok, Ok})),
             (QStringList{Confirm("items.def", "items.bak"), failed, failed}));
    QVERIFY(!std::filesystem::exists(editor.file));
    QCOMPARE(editor.form.records()[0].Int(tarvoss::Field::TotalRounds), 48);

    // A backup asked for and not made: reported, nothing written.
    QCOMPARE(Texts(editor.save({Yes, Ok})),
             (QStringList{
                 Confirm("items.def", "items.bak"),
                 "PlainMessage: unable to make backup copy " + qpath(editor.dir / "items.bak")}));
    QVERIFY(!std::filesystem::exists(editor.file));

    // Restored, the next save writes both.
    tarvoss::testing::WriteFile(editor.file, editor.original);
    QCOMPARE(Texts(editor.save({No, Ok})), (QStringList{Confirm("items.def", "items.bak"), Saved}));
    auto expected = Span(100, 1);
    expected.push_back(84);
    std::sort(expected.begin(), expected.end());
    QCOMPARE(DifferingBytes(editor.original, ReadFile(editor.file)), expected);
  }

  void aListWithNoRowSavesTheRecordsOwnCode() {
    Editor editor;
    typeInto(editor.box("SoundTypeBox")->lineEdit(), "");  // Backspace: no row
    QCOMPARE(editor.box("SoundTypeBox")->currentIndex(), -1);
    typeInto(editor.edit("EditBurstRateMS"), "301");
    QCOMPARE(Texts(editor.save({No, Ok})), (QStringList{Confirm("items.def", "items.bak"), Saved}));
    QCOMPARE(DifferingBytes(editor.original, ReadFile(editor.file)), Span(144, 1));
  }

  void aRowLeftFromThePreviousRecordIsSaved() {
    Weapon known, missing;
    known.soundType = 71;
    missing.soundType = 64;
    Editor editor({known, missing});
    pickWeapon(editor.form, 1);
    QCOMPARE(editor.box("SoundTypeBox")->currentText(), QStringLiteral("71 Thompson"));
    QCOMPARE(Texts(editor.save({No, Ok})), (QStringList{Confirm("items.def", "items.bak"), Saved}));
    QCOMPARE(ReadFile(editor.file)[188 + 84], 71);
  }

  void saveWithNoRecordLoadedDoesNothing() {
    Editor editor;
    const auto seen =
        editor.driver.run([&] { trigger(editor.form, "OpenMenu"); },
                          {DialogDriver::chooseFile(qpath(editor.dir / "none.def")), Ok});
    QCOMPARE(seen.size(), std::size_t{2});
    typeInto(editor.edit("EditDamage"), "1");
    QCOMPARE(Texts(editor.save({Ok})),
             QStringList{"PlainMessage: Not Saving. No item file is open"});
    QVERIFY(ReadFile(editor.file) == editor.original);
    QVERIFY(!std::filesystem::exists(editor.dir / "none.def"));
  }
};

UITEST_MAIN(SaveTest)
#include "save_test.moc"
