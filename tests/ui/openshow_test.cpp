// File, Open and what it shows: the loaded state, the file dialog, the
// failures and Cancel, the backup path, the record display, picking a
// weapon and the change test.

#ifndef _WIN32
#include <sys/stat.h>  // mkfifo
#endif
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <cmath>
#include <limits>

#include "../support/itemfixture.h"
#include "ui/application.h"
#include "ui/messages.h"
#include "uitest.h"

using namespace uitest;
using namespace tarvoss::testing::offsets;
using tarvoss::testing::ReadFile;
using tarvoss::testing::TempDir;

namespace {

QStringList EditTexts(const TMainForm& form) {
  QStringList texts;
  for (const char* name :
       {"EditObject", "EditRoundsPerClip", "EditTotalRounds", "EditRange", "EditDamage",
        "EditBurstRateMS", "EditReloadRateMS", "EditRecoilStyle"}) {
    texts << child<QLineEdit>(form, name)->text();
  }
  return texts;
}

// The title as the desktop is given it, the modified marker resolved.
QString Title(const TMainForm& form) { return form.windowHandle()->title(); }

// A window with an item file open, and its title with and without the
// mark of unsaved edits.
struct Opened {
  TMainForm form;
  DialogDriver driver;
  QString clean;
  QString marked;
  explicit Opened(const std::filesystem::path& file) {
    form.show();
    if (openFile(form, file, driver).size() != 1) qFatal("the file did not open quietly");
    const QString name = QString::fromStdString(file.filename().string());
    clean = name + " - " + AppTitle;
    marked = name + "* - " + AppTitle;
  }
};

// Whether an edit shows its whole text, as a person sees it: with the
// cursor at the end the first character is still at the left edge, and at
// the start the last is still in sight.
bool ShowsWhole(QLineEdit* edit) {
  if (!focusByClick(edit)) return false;
  const QPoint left(edit->contentsRect().left() + 1, edit->height() / 2);
  const QPoint right(edit->contentsRect().right() - 1, edit->height() / 2);
  pressKey(Qt::Key_End);
  const bool startSeen = edit->cursorPositionAt(left) == 0;
  pressKey(Qt::Key_Home);
  const bool endSeen = edit->cursorPositionAt(right) == edit->text().size();
  return startSeen && endSeen;
}

// Drags `data` onto the middle of `control` and drops it there, as the
// platform delivers a drag: to the widget under the pointer, then on up to
// the first that takes it. Whether one took it, and the dialogs the drop
// opened.
std::pair<bool, std::vector<SeenDialog>> DropOn(QWidget* control, DialogDriver& driver,
                                                QMimeData& data) {
  QWidget* window = control->window();
  const QPoint atWindow = control->mapTo(window, control->rect().center());
  QWidget* target = window->childAt(atWindow);
  for (; target; target = target->parentWidget()) {
    if (!target->acceptDrops()) continue;
    const QPoint at = target->mapFrom(window, atWindow);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (enter.isAccepted()) break;
  }
  if (!target) return {false, {}};
  const QPoint at = target->mapFrom(window, atWindow);
  QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &move);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  return {true, driver.run([&] { QApplication::sendEvent(target, &drop); })};
}

}  // namespace

class OpenShowTest : public QObject {
  Q_OBJECT

 private slots:
  void loadFillsTheListsAndShowsTheFirstRecord() {
    TempDir dir;
    Weapon first;
    first.name = "Caf\xE9 Pistol";  // Windows-1252 bytes in the file
    first.object = "pistol01.4ds";
    first.roundsPerClip = 7;
    first.totalRounds = 49;
    first.range = 80.9f;
    first.damage = -3.7f;
    first.burstRateMS = 250;
    first.reloadRateMS = 2100;
    first.recoilStyle = 3;
    first.soundType = 189;
    first.holdingType = 7;
    Weapon twin;
    twin.name = "Twin";
    WriteItemFile(dir / "items.def", {first, twin, twin});

    TMainForm form;
    form.show();
    DialogDriver driver;
    QVERIFY(openFile(form, dir / "items.def", driver).size() == 1);

    auto* names = child<QComboBox>(form, "WeaponNameBox");
    QCOMPARE(names->count(), 35);
    QCOMPARE(names->currentIndex(), 0);
    QCOMPARE(names->itemText(0), QStringLiteral("Caf\u00E9 Pistol"));
    QCOMPARE(names->itemText(1), QStringLiteral("Twin"));
    QCOMPARE(names->itemText(2), QStringLiteral("Twin"));
    QCOMPARE(names->itemText(34), QStringLiteral("Weapon 34"));

    auto* sounds = child<QComboBox>(form, "SoundTypeBox");
    auto* holdings = child<QComboBox>(form, "HoldingTypeBox");
    QCOMPARE(sounds->count(), 13);
    QCOMPARE(holdings->count(), 8);
    for (std::size_t row = 0; row < 13; ++row) {
      QCOMPARE(sounds->itemText(static_cast<int>(row)),
               QString::fromUtf8(tarvoss::SoundTypes[row].Caption));
    }
    for (std::size_t row = 0; row < 8; ++row) {
      QCOMPARE(holdings->itemText(static_cast<int>(row)),
               QString::fromUtf8(tarvoss::HoldingTypes[row].Caption));
    }

    QCOMPARE(EditTexts(form),
             (QStringList{"pistol01.4ds", "7", "49", "80.9", "-3.7", "250", "2100", "3"}));
    QCOMPARE(sounds->currentIndex(), 12);
    QCOMPARE(sounds->currentText(), QStringLiteral("189 Mosin-Nagant Rifle"));
    QCOMPARE(holdings->currentIndex(), 7);

    const QString path = qpath(dir / "items.def");
    QCOMPARE(form.DefFilePath(), path);
    QCOMPARE(form.BackupFilePath(), qpath(dir / "items.bak"));
    QCOMPARE(form.Document().Cells().GetRecords().size(), std::size_t{35});
    const auto bytes = ReadFile(dir / "items.def");
    for (std::size_t i = 0; i < 35; ++i) {
      QCOMPARE(form.Document().Cells().GetRecordOffsets()[i], static_cast<std::int32_t>(At(i, 0)));
      QVERIFY(std::equal(form.Document().Cells().GetRecords()[i].bytes.begin(),
                         form.Document().Cells().GetRecords()[i].bytes.end(),
                         bytes.begin() + static_cast<std::ptrdiff_t>(At(i, 0))));
    }
    QVERIFY(!form.RecordChanged(0));
  }

  void theOpenDialogLivesOnlyWhileItIsOpen() {
    TempDir dir;
    WriteItemFile(dir / "first.def", {});
    TMainForm form;
    form.show();
    DialogDriver driver;
    auto seeDialog = [&](QString& shown) {
      return [&](QWidget* open) {
        auto* dialog = qobject_cast<QFileDialog*>(open);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Open Tarvoss predmety.def File"));
        QCOMPARE(dialog->nameFilters(), (QStringList{"*.def", "*.bak"}));
        QCOMPARE(dialog->fileMode(), QFileDialog::AnyFile);
        shown = QDir(dialog->directory())
                    .filePath(open->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text());
        DialogDriver::cancel()(open);
      };
    };
    QString shown;
    driver.run([&] { trigger(form, "OpenMenu"); }, {seeDialog(shown)});
    QVERIFY(form.findChildren<QFileDialog*>().isEmpty());

    // A path typed in full, its name completion offered on the way, and Enter.
    QCOMPARE(openFile(form, dir / "first.def", driver).size(), std::size_t{1});
    QVERIFY(form.findChildren<QFileDialog*>().isEmpty());
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(child<QComboBox>(form, "WeaponNameBox")->count(), 35);

    // The next time, the file name box starts with the path chosen last.
    driver.run([&] { trigger(form, "OpenMenu"); }, {seeDialog(shown)});
    QCOMPARE(QDir::toNativeSeparators(shown), qpath(dir / "first.def"));
    QVERIFY(form.findChildren<QFileDialog*>().isEmpty());
  }

  void openFailures_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<bool>("dropped");  // rather than chosen through File, Open
    QTest::newRow("missing") << "missing"
                             << "unable to open file for reading " << false;
#ifndef _WIN32
    QTest::newRow("pipe") << "pipe"
                          << "unable to open file for reading " << false;
#endif
    QTest::newRow("short") << "short"
                           << "file too short to hold 35 weapon records " << false;
    QTest::newRow("empty") << "empty"
                           << "file too short to hold 35 weapon records " << false;
    QTest::newRow("short, dropped") << "short"
                                    << "file too short to hold 35 weapon records " << true;
  }

  // A file that cannot be read changes nothing, as Cancel does: the file
  // open before stays open, with its record, its weapon and the edits.
  void openFailures() {
    QFETCH(QString, kind);
    QFETCH(QString, phrase);
    QFETCH(bool, dropped);
    TempDir dir;
    WriteItemFile(dir / "good.def", {});
    const auto bad = dir / "bad.def";
#ifndef _WIN32
    if (kind == "pipe") QCOMPARE(mkfifo(bad.c_str(), 0600), 0);
#endif
    if (kind == "short") {
      auto bytes = ReadFile(dir / "good.def");
      bytes.resize(WeaponsEnd - 1);
      tarvoss::testing::WriteFile(bad, bytes);
    }
    if (kind == "empty") tarvoss::testing::WriteFile(bad, {});

    TMainForm form;
    form.show();
    DialogDriver driver;
    QCOMPARE(openFile(form, dir / "good.def", driver).size(), std::size_t{1});
    pickWeapon(form, 3);
    QVERIFY(typeInto(child<QLineEdit>(form, "EditDamage"), "77"));
    QVERIFY(typeInto(child<QComboBox>(form, "HoldingTypeBox"), "5"));
    const QStringList texts = EditTexts(form);
    const QString holdingText = child<QComboBox>(form, "HoldingTypeBox")->currentText();
    const auto records = form.Document().Cells().GetRecords();

    const auto answer = DialogDriver::pressKey(Qt::Key_Escape);
    const auto seen = dropped
                          ? Drop(form, driver, {QUrl::fromLocalFile(qpath(bad))}, {answer}).second
                          : driver.run([&] { trigger(form, "OpenMenu"); },
                                       {DialogDriver::chooseFile(qpath(bad)), answer});
    QCOMPARE(seen.size(), dropped ? std::size_t{1} : std::size_t{2});
    QCOMPARE(seen.back().kind, QStringLiteral("PlainMessage"));
    QCOMPARE(seen.back().title, AppTitle);
    QCOMPARE(seen.back().icon, QMessageBox::NoIcon);
    QCOMPARE(seen.back().text, phrase + qpath(bad));

    auto* names = child<QComboBox>(form, "WeaponNameBox");
    QCOMPARE(names->count(), 35);
    QCOMPARE(names->currentIndex(), 3);
    QCOMPARE(child<QComboBox>(form, "SoundTypeBox")->count(), 13);
    QCOMPARE(child<QComboBox>(form, "HoldingTypeBox")->currentText(), holdingText);
    QCOMPARE(child<QComboBox>(form, "HoldingTypeBox")->currentIndex(), 5);
    QCOMPARE(EditTexts(form), texts);
    QVERIFY(form.Document().Cells().GetRecords() == records);
    QVERIFY(form.RecordChanged(3));
    QCOMPARE(form.DefFilePath(), qpath(dir / "good.def"));
    QCOMPARE(form.BackupFilePath(), qpath(dir / "good.bak"));
    QCOMPARE(form.windowHandle()->title(), QStringLiteral("good.def* - ") + AppTitle);
  }

  void cancelChangesNothing() {
    TempDir dir;
    WriteItemFile(dir / "items.def", {});
    TMainForm form;
    form.show();
    DialogDriver driver;

    // Cancelling the very first dialog: no message, still no file.
    auto seen = driver.run([&] { trigger(form, "OpenMenu"); }, {DialogDriver::cancel()});
    QCOMPARE(seen.size(), std::size_t{1});
    QVERIFY(form.DefFilePath().isEmpty());
    QVERIFY(!child<QWidget>(form, "SaveButton")->isEnabled());

    QCOMPARE(openFile(form, dir / "items.def", driver).size(), std::size_t{1});
    pickWeapon(form, 3);
    QVERIFY(typeInto(child<QLineEdit>(form, "EditTotalRounds"), "999"));
    const QStringList texts = EditTexts(form);
    const auto records = form.Document().Cells().GetRecords();

    seen = driver.run([&] { trigger(form, "OpenMenu"); }, {DialogDriver::cancel()});
    QCOMPARE(seen.size(), std::size_t{1});
    QCOMPARE(EditTexts(form), texts);
    QCOMPARE(child<QComboBox>(form, "WeaponNameBox")->currentIndex(), 3);
    QCOMPARE(child<QComboBox>(form, "SoundTypeBox")->count(), 13);
    QVERIFY(form.Document().Cells().GetRecords() == records);
    QCOMPARE(form.DefFilePath(), qpath(dir / "items.def"));
  }

  // One local file dropped on the window opens as File, Open would; other
  // drops are refused and change nothing.
  void aDroppedFileOpens_data() {
    QTest::addColumn<QStringList>("urls");
    QTest::addColumn<bool>("opens");
    QTest::newRow("one item file") << QStringList{"dropped.def"} << true;
    QTest::newRow("two files") << QStringList{"dropped.def", "other.def"} << false;
    QTest::newRow("not a local file") << QStringList{"https://example.invalid/x.def"} << false;
  }

  void aDroppedFileOpens() {
    QFETCH(QStringList, urls);
    QFETCH(bool, opens);
    TempDir dir;
    WriteItemFile(dir / "first.def", {});
    Weapon dropped;
    dropped.name = "Dropped Gun";
    WriteItemFile(dir / "dropped.def", {dropped});
    WriteItemFile(dir / "other.def", {});
    TMainForm form;
    form.show();
    DialogDriver driver;
    QCOMPARE(openFile(form, dir / "first.def", driver).size(), std::size_t{1});

    QList<QUrl> list;
    for (const QString& url : urls) {
      list << (url.contains(QLatin1Char(':'))
                   ? QUrl(url)
                   : QUrl::fromLocalFile(qpath(dir / url.toStdString())));
    }
    const auto [taken, seen] = Drop(form, driver, list);
    QCOMPARE(taken, opens);
    QVERIFY(seen.empty());
    QCOMPARE(form.DefFilePath(), qpath(dir / (opens ? "dropped.def" : "first.def")));
    QCOMPARE(child<QComboBox>(form, "WeaponNameBox")->currentText(),
             opens ? QStringLiteral("Dropped Gun") : QStringLiteral("Weapon 0"));
  }

  // A file dropped on a box opens as on the rest of the window, never
  // pasted as its address; text dropped on an edit stays text.
  void aFileDroppedOnABoxOpens_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("Damage") << "EditDamage";
    QTest::newRow("Object") << "EditObject";
    QTest::newRow("SoundType") << "SoundTypeBox";
    QTest::newRow("the weapon list") << "WeaponNameBox";
  }

  void aFileDroppedOnABoxOpens() {
    QFETCH(QString, control);
    TempDir dir;
    WriteItemFile(dir / "first.def", {});
    Weapon dropped;
    dropped.name = "Dropped Gun";
    WriteItemFile(dir / "other.def", {dropped});
    TMainForm form;
    form.show();
    DialogDriver driver;
    QCOMPARE(openFile(form, dir / "first.def", driver).size(), std::size_t{1});
    QWidget* box = child<QWidget>(form, qPrintable(control));
    const QString sound = child<QComboBox>(form, "SoundTypeBox")->currentText();

    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(qpath(dir / "other.def"))});
    file.setText(QUrl::fromLocalFile(qpath(dir / "other.def")).toString());
    const auto [taken, seen] = DropOn(box, driver, file);
    QVERIFY(taken);
    QVERIFY(seen.empty());
    QCOMPARE(form.DefFilePath(), qpath(dir / "other.def"));
    QCOMPARE(child<QComboBox>(form, "WeaponNameBox")->currentText(), QStringLiteral("Dropped Gun"));
    QCOMPARE(child<QComboBox>(form, "SoundTypeBox")->currentText(), sound);
    QVERIFY(!form.isWindowModified());

    // Two files dropped on a box are refused there too, not pasted.
    QMimeData two;
    two.setUrls({QUrl::fromLocalFile(qpath(dir / "first.def")),
                 QUrl::fromLocalFile(qpath(dir / "other.def"))});
    two.setText(QStringLiteral("two files"));
    QCOMPARE(DropOn(box, driver, two).first, false);
    QCOMPARE(form.DefFilePath(), qpath(dir / "other.def"));
    QVERIFY(!form.isWindowModified());

    // Text is text.
    if (auto* edit = qobject_cast<QLineEdit*>(box)) {
      QMimeData text;
      text.setText(QStringLiteral("42"));
      QVERIFY(typeInto(edit, QString()));
      QCOMPARE(DropOn(edit, driver, text).first, true);
      QCOMPARE(edit->text(), QStringLiteral("42"));
    }
  }

  // The backup beside the file, and the file's name in the title, with the
  // mark of unsaved edits after it.
  void backupPathAndTitle_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("backup");
    QTest::addColumn<QString>("name");  // as the title shows it
    QTest::newRow("def") << "x.def"
                         << "x.bak"
                         << "x.def";
    QTest::newRow("no extension") << "x"
                                  << "x.bak"
                                  << "x";
    QTest::newRow("dotted folder") << "x.v/item"
                                   << "x.v/item.bak"
                                   << "item";
    QTest::newRow("two dots") << "a.b.def"
                              << "a.b.bak"
                              << "a.b.def";
    QTest::newRow("a bak file names itself") << "y.bak"
                                             << "y.bak"
                                             << "y.bak";
#ifndef Q_OS_WIN  // where "*" is no character of a name
    QTest::newRow("a marker in the name") << "odd[*].def"
                                          << "odd[*].bak"
                                          << "odd[*].def";
#endif
  }

  void backupPathAndTitle() {
    QFETCH(QString, file);
    QFETCH(QString, backup);
    QFETCH(QString, name);
    TempDir dir;
    std::filesystem::create_directory(dir / "x.v");
    WriteItemFile(dir / file.toStdString(), {});
    TMainForm form;
    form.show();
    QCOMPARE(Title(form), AppTitle);
    // The marker's place is in the title before the Open fills the controls.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("setWindowModified")));
    DialogDriver driver;
    QCOMPARE(openFile(form, dir / file.toStdString(), driver).size(), std::size_t{1});
    QCOMPARE(form.BackupFilePath(),
             qpath(std::filesystem::path(dir / backup.toStdString()).make_preferred()));
    QCOMPARE(Title(form), name + " - " + AppTitle);
    QVERIFY(typeInto(child<QLineEdit>(form, "EditRecoilStyle"), "5"));
    QCOMPARE(Title(form), name + "* - " + AppTitle);
  }

  // Every float shows as the shortest text that reads back to it exactly,
  // so what is shown is what the file holds and what Save would write.
  void exactDisplay_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("150.75") << 150.75f << "150.75";
    QTest::newRow("1.5") << 1.5f << "1.5";
    QTest::newRow("-3.7") << -3.7f << "-3.7";
    QTest::newRow("0.4") << 0.4f << "0.4";
    QTest::newRow("integral") << 25.0f << "25";
    QTest::newRow("3e9 in digits") << 3e9f << "3000000000";
    QTest::newRow("1e14 in digits") << 1e14f << "100000000000000";
    // Too wide for the edit in digits: the same value with an exponent.
    QTest::newRow("1e20 with an exponent") << 1e20f << "1e+20";
    QTest::newRow("-1.2345679e+20") << -1.2345679e20f << "-1.2345679e+20";
    QTest::newRow("0.000001") << 0.000001f << "0.000001";
    QTest::newRow("0.33333334") << 0.33333334f << "0.33333334";
    QTest::newRow("beyond, an exponent") << std::numeric_limits<float>::max() << "3.4028235e+38";
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << "NaN(0x7FC00000)";
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << "Infinity";
  }

  void exactDisplay() {
    QFETCH(float, value);
    QFETCH(QString, shown);
    TempDir dir;
    Weapon weapon;
    weapon.range = value;
    weapon.damage = value;
    WriteItemFile(dir / "items.def", {weapon});
    TMainForm form;
    form.show();
    DialogDriver driver;
    openFile(form, dir / "items.def", driver);
    QCOMPARE(child<QLineEdit>(form, "EditRange")->text(), shown);
    QCOMPARE(child<QLineEdit>(form, "EditDamage")->text(), shown);
    QVERIFY(!form.RecordChanged(0));
    QVERIFY(!form.isWindowModified());
    for (const char* name : {"EditRange", "EditDamage"}) {
      QVERIFY2(ShowsWhole(child<QLineEdit>(form, name)), name);
    }
  }

  // Every value is seen whole in its edit, without scrolling: the longest
  // of each kind, the floats with an exponent where digits would not fit.
  void everyValueShowsWhole() {
    TempDir dir;
    Weapon wide;
    wide.roundsPerClip = std::numeric_limits<std::int32_t>::min();
    wide.totalRounds = std::numeric_limits<std::int32_t>::max();
    wide.range = -1.23456789e20f;
    wide.damage = -1.17549435e-38f;
    wide.burstRateMS = -2000000000;
    wide.reloadRateMS = -1999999999;
    wide.recoilStyle = std::numeric_limits<std::int32_t>::min();
    Weapon narrow;
    narrow.range = -0.0000012345678f;
    narrow.damage = -123456789.0f;
    WriteItemFile(dir / "items.def", {wide, narrow});
    TMainForm form;
    form.show();
    DialogDriver driver;
    openFile(form, dir / "items.def", driver);
    for (int record : {0, 1}) {
      if (record > 0) pickWeapon(form, record);
      for (const char* name : {"EditRoundsPerClip", "EditTotalRounds", "EditRange", "EditDamage",
                               "EditBurstRateMS", "EditReloadRateMS", "EditRecoilStyle"}) {
        QVERIFY2(ShowsWhole(child<QLineEdit>(form, name)), name);
      }
      QVERIFY(!form.isWindowModified());
      if (record == 0) {
        QCOMPARE(child<QLineEdit>(form, "EditRecoilStyle")->text(), QStringLiteral("-2147483648"));
        QCOMPARE(child<QLineEdit>(form, "EditRange")->text(), QStringLiteral("-1.2345679e+20"));
      }
    }
  }

  void pickingAWeaponShowsIt() {
    TempDir dir;
    Weapon a, b;
    a.name = "A";
    a.object = "a-long-name.4ds";
    b.name = "B";
    b.object = "b.4ds";
    b.totalRounds = 12345;
    b.soundType = 72;
    b.holdingType = 3;
    WriteItemFile(dir / "items.def", {a, b});
    TMainForm form;
    form.show();
    DialogDriver driver;
    openFile(form, dir / "items.def", driver);
    QVERIFY(typeInto(child<QLineEdit>(form, "EditRoundsPerClip"), "99"));

    // The pick asks nothing: the edit stays pending on A.
    const auto seen = driver.run([&] { pickWeapon(form, 1); });
    QCOMPARE(seen.size(), std::size_t{0});
    QCOMPARE(child<QComboBox>(form, "WeaponNameBox")->itemText(0), QStringLiteral("* A"));
    QCOMPARE(EditTexts(form)[0], QStringLiteral("b.4ds"));
    QCOMPARE(EditTexts(form)[2], QStringLiteral("12345"));
    QCOMPARE(child<QComboBox>(form, "SoundTypeBox")->currentText(),
             QStringLiteral("72 Pump shotgun"));
    QCOMPARE(child<QComboBox>(form, "HoldingTypeBox")->currentText(), QStringLiteral("3 Rifle"));
    pickWeapon(form, 0);
    QCOMPARE(EditTexts(form)[1], QStringLiteral("99"));
    QVERIFY(form.RecordChanged(0));

    // Only the user's choices show a record: a selection by the program does not.
    child<QComboBox>(form, "WeaponNameBox")->setCurrentIndex(1);
    QCOMPARE(EditTexts(form)[0], QStringLiteral("a-long-name.4ds"));
  }

  // Each control, typed into by the user, marks the title while it differs
  // from the record and clears the mark when typed back.
  void everyControlMarksTheTitle_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QString>("original");
    QTest::newRow("Object") << "EditObject"
                            << "rifle.4ds"
                            << "pistol.4ds";
    QTest::newRow("RoundsPerClip") << "EditRoundsPerClip"
                                   << "7"
                                   << "6";
    QTest::newRow("TotalRounds") << "EditTotalRounds"
                                 << "49"
                                 << "48";
    QTest::newRow("Range") << "EditRange"
                           << "80"
                           << "80.5";
    QTest::newRow("Damage") << "EditDamage"
                            << "26"
                            << "25";
    QTest::newRow("BurstRateMS") << "EditBurstRateMS"
                                 << "301"
                                 << "300";
    QTest::newRow("ReloadRateMS") << "EditReloadRateMS"
                                  << "1801"
                                  << "1800";
    QTest::newRow("RecoilStyle") << "EditRecoilStyle"
                                 << "3"
                                 << "2";
    QTest::newRow("SoundType") << "SoundTypeBox"
                               << "68"
                               << "67";
    QTest::newRow("HoldingType") << "HoldingTypeBox"
                                 << "2"
                                 << "1";
  }

  void everyControlMarksTheTitle() {
    QFETCH(QString, control);
    QFETCH(QString, changed);
    QFETCH(QString, original);
    TempDir dir;
    Weapon weapon;
    weapon.range = 80.5f;  // a fraction short enough to be typed back
    WriteItemFile(dir / "items.def", {weapon});
    Opened opened(dir / "items.def");
    QCOMPARE(Title(opened.form), opened.clean);

    QWidget* widget = child<QWidget>(opened.form, qPrintable(control));
    QVERIFY(typeInto(widget, changed));
    QCOMPARE(Title(opened.form), opened.marked);
    QVERIFY(typeInto(widget, original));
    QCOMPARE(Title(opened.form), opened.clean);
    if (qobject_cast<QComboBox*>(widget)) {
      // Another row chosen with the arrow keys, and back.
      pressKey(Qt::Key_Down);
      QCOMPARE(Title(opened.form), opened.marked);
      pressKey(Qt::Key_Up);
      QCOMPARE(Title(opened.form), opened.clean);
    }
  }

  // The mark follows what Save would write: a save shows the values as
  // saved and clears it, so a second Save finds nothing; a weapon picked or
  // another file opened clear it too.
  void theMarkFollowsSavesPicksAndOpens() {
    TempDir dir;
    Weapon a, b;
    a.name = "A";
    b.name = "B";
    b.damage = 30.0f;
    WriteItemFile(dir / "items.def", {a, b});
    WriteItemFile(dir / "other.def", {});
    Opened opened(dir / "items.def");
    TMainForm& form = opened.form;
    DialogDriver& driver = opened.driver;
    const QString& clean = opened.clean;
    const QString& marked = opened.marked;
    auto* damage = child<QLineEdit>(form, "EditDamage");
    const auto save = [&](std::deque<DialogDriver::Answer> answers) {
      return driver.run([&] { click(child<QWidget>(form, "SaveButton")); }, std::move(answers));
    };
    const auto no = DialogDriver::pressKey(Qt::Key_N);
    const auto ok = DialogDriver::pressKey(Qt::Key_Return);

    // B shows the very texts typed for A, yet those are A's edits: kept on
    // A, which keeps the mark; undone, they go.
    QVERIFY(typeInto(damage, "30"));
    QCOMPARE(Title(form), marked);
    QCOMPARE(driver.run([&] { pickWeapon(form, 1); }).size(), std::size_t{0});
    QCOMPARE(Title(form), marked);
    pressKey(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Title(form), clean);
    pickWeapon(form, 1);

    // Typed with a comma and a leading zero: shown as saved, as the file holds it.
    QVERIFY(typeInto(damage, "012,5"));
    QCOMPARE(Title(form), marked);
    auto seen = save({no, ok});
    QCOMPARE(seen.size(), std::size_t{2});
    QCOMPARE(seen[1].text, QStringLiteral("Record Saved"));
    QCOMPARE(damage->text(), QStringLiteral("12.5"));
    QCOMPARE(Title(form), clean);
    seen = save({ok});
    QCOMPARE(seen.size(), std::size_t{1});
    QCOMPARE(seen[0].text, QStringLiteral("Not Saving. Nothing has been Changed"));

    QVERIFY(typeInto(child<QLineEdit>(form, "EditRoundsPerClip"), "9"));
    QCOMPARE(Title(form), marked);
    QCOMPARE(save({no, ok}).size(), std::size_t{2});
    QCOMPARE(Title(form), clean);

    QVERIFY(typeInto(damage, "5"));
    seen = driver.run(
        [&] { trigger(form, "OpenMenu"); },
        {DialogDriver::chooseFile(qpath(dir / "other.def")), DialogDriver::pressKey(Qt::Key_D)});
    QCOMPARE(seen.size(), std::size_t{2});
    QCOMPARE(Title(form), "other.def - " + AppTitle);
  }

  void recordChanged_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("changed");
    // The weapon: RoundsPerClip 30, Damage 25.0, Range 150.75, Object "pistol.4ds",
    // sound 67 (row 4), holding 1 (row 1). Values compare as values; a text
    // that is none is a change, which a save refuses by name.
    QTest::newRow("same integer") << "EditRoundsPerClip"
                                  << "30" << false;
    // The same value typed another way is no change.
    QTest::newRow("leading zero") << "EditRoundsPerClip"
                                  << "030" << false;
    QTest::newRow("a point and a zero") << "EditRoundsPerClip"
                                        << "30.0" << false;
    QTest::newRow("a fraction") << "EditRoundsPerClip"
                                << "30.5" << true;
    QTest::newRow("a mark alone") << "EditRoundsPerClip"
                                  << "." << true;
    QTest::newRow("other integer") << "EditRoundsPerClip"
                                   << "31" << true;
    QTest::newRow("emptied") << "EditRoundsPerClip"
                             << "" << true;
    QTest::newRow("float as shown") << "EditDamage"
                                    << "25" << false;
    QTest::newRow("decimal point") << "EditDamage"
                                   << "25.0" << false;
    QTest::newRow("decimal comma") << "EditDamage"
                                   << "25,00" << false;
    QTest::newRow("an exponent") << "EditDamage"
                                 << "2.5e1" << false;
    QTest::newRow("minus zero is another float") << "EditRange"
                                                 << "-0" << true;
    QTest::newRow("fraction to its integer part") << "EditRange"
                                                  << "150" << true;
    QTest::newRow("same object") << "EditObject"
                                 << "pistol.4ds" << false;
    QTest::newRow("object case") << "EditObject"
                                 << "Pistol.4ds" << true;
    QTest::newRow("object trailing blank") << "EditObject"
                                           << "pistol.4ds " << true;
    QTest::newRow("sound same row") << "SoundTypeBox"
                                    << "67" << false;
    QTest::newRow("sound other row") << "SoundTypeBox"
                                     << "68" << true;
    QTest::newRow("sound no row") << "SoundTypeBox"
                                  << "x" << true;
    QTest::newRow("holding other row") << "HoldingTypeBox"
                                       << "2" << true;
    QTest::newRow("holding no row") << "HoldingTypeBox"
                                    << "9" << true;
  }

  void recordChanged() {
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(bool, changed);
    TempDir dir;
    Weapon weapon;
    weapon.roundsPerClip = 30;
    WriteItemFile(dir / "items.def", {weapon});
    TMainForm form;
    form.show();
    DialogDriver driver;
    openFile(form, dir / "items.def", driver);
    QVERIFY(!form.RecordChanged(0));

    QVERIFY(typeInto(child<QWidget>(form, qPrintable(control)), typed));
    QCOMPARE(form.RecordChanged(0), changed);
  }
};

UITEST_MAIN(OpenShowTest)
#include "openshow_test.moc"
