// Start-up with a file named on the command line: the window comes up with
// that file open, as File, Open of it would leave the window.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "../support/itemfixture.h"
#include "app/startup.h"
#include "codepageinforce.h"
#include "itemfile/bytes.h"
#include "itemfile/layout.h"
#include "ui/messages.h"
#include "uitest.h"

using namespace uitest;
using tarvoss::testing::ReadFile;
using tarvoss::testing::TempDir;

namespace {

// What main does with its command line once the application object exists.
void Start(TMainForm& form, std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  StartEditor(form, FileArgument(static_cast<int>(arguments.size()), argv.data()));
}

// Starts the editor on a command line, answering the message expected, if
// any, with Enter.
std::vector<SeenDialog> StartShown(TMainForm& form, DialogDriver& driver,
                                   std::vector<std::string> arguments, bool message = false) {
  std::deque<DialogDriver::Answer> answers;
  if (message) answers.push_back(DialogDriver::pressKey(Qt::Key_Return));
  return driver.run(
      [&] {
        Start(form, std::move(arguments));
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCoreApplication::processEvents();
      },
      std::move(answers));
}

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void startsWithTheFileItIsGiven_data() {
    // After the program's name; "@" stands for the fixture's folder.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("opens");       // good.def
    QTest::addColumn<QString>("message");  // the message shown, if any
    QTest::newRow("an item file") << QStringList{"@good.def"} << true << "";
    QTest::newRow("a file after --") << QStringList{"--", "@good.def"} << true << "";
    QTest::newRow("a missing file")
        << QStringList{"@missing.def"} << false << "unable to open file for reading ";
    QTest::newRow("no argument") << QStringList{} << false << "";
  }

  void startsWithTheFileItIsGiven() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, opens);
    QFETCH(QString, message);
    TempDir dir;
    Weapon first;
    first.name = "Given Rifle";
    WriteItemFile(dir / "good.def", {first});
    std::vector<std::string> argv = {"tarvoss-weapon-editor"};
    QString path;
    for (QString argument : arguments) {
      if (argument.startsWith(QLatin1Char('@'))) {
        path = qpath(dir / argument.mid(1).toStdString());
        argument = path;
      }
      argv.push_back(argument.toStdString());
    }

    TMainForm form;
    DialogDriver driver;
    const auto seen = StartShown(form, driver, argv, !message.isEmpty());
    QVERIFY(form.isVisible());
    auto* names = child<QComboBox>(form, "WeaponNameBox");
    if (opens) {
      QVERIFY(seen.empty());
      QCOMPARE(names->count(), 35);
      QCOMPARE(names->currentText(), QStringLiteral("Given Rifle"));
      QCOMPARE(child<QLineEdit>(form, "EditObject")->text(), QStringLiteral("pistol.4ds"));
      QCOMPARE(form.DefFilePath(), path);
      QCOMPARE(form.BackupFilePath(), qpath(dir / "good.bak"));
      QVERIFY(names->isEnabled());
      QCOMPARE(form.windowHandle()->title(), QStringLiteral("good.def - ") + AppTitle);
    } else {
      QCOMPARE(seen.size(), message.isEmpty() ? std::size_t{0} : std::size_t{1});
      if (!message.isEmpty()) {
        QCOMPARE(seen[0].kind, QStringLiteral("PlainMessage"));
        QCOMPARE(seen[0].text, message + path);
      }
      // An empty window, as at start.
      QCOMPARE(names->count(), 0);
      QVERIFY(!names->isEnabled());
      QVERIFY(form.Document().Cells().GetRecords().empty());
      QCOMPARE(form.windowHandle()->title(), AppTitle);
    }
  }

  // --code-page, before the file, is the code page the window starts in,
  // whatever the system's: the texts show in it, and the menu checks it.
  void startsInTheCodePageItIsGiven() {
    const tarvoss::testing::CodePageInForce before(1252);  // and back after the test
    TempDir dir;
    Weapon first;
    first.name = "N\xF9\x9E";  // Nůž in Windows-1250
    WriteItemFile(dir / "good.def", {first});
    std::vector<std::string> arguments = {"tarvoss-weapon-editor", "--code-page", "Windows-1250",
                                          qpath(dir / "good.def").toStdString()};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    UseCodePageArgument(static_cast<int>(arguments.size()), argv.data());

    TMainForm form;
    DialogDriver driver;
    QVERIFY(StartShown(form, driver, arguments).empty());
    QCOMPARE(child<QComboBox>(form, "WeaponNameBox")->currentText(),
             QStringLiteral("N\u016F\u017E"));
    QVERIFY(child<QAction>(form, "CodePage1250Menu")->isChecked());
    QVERIFY(!child<QAction>(form, "CodePage1252Menu")->isChecked());
  }

  // A file's name is bytes, which need not be UTF-8: the file opens, saves
  // into those very bytes, and its backup lies beside it.
  void aFileNameThatIsNotUtf8OpensAndSaves() {
#ifdef Q_OS_WIN
    QSKIP("Windows names files in UTF-16: every name is text");
#endif
    TempDir dir;
    const std::filesystem::path file = dir /
                                       "bad\xff"
                                       "name.def";
    Weapon weapon;
    weapon.name = "Odd Name Gun";
    WriteItemFile(file, {weapon});
    const auto original = ReadFile(file);

    TMainForm form;
    DialogDriver driver;
    QVERIFY(StartShown(form, driver, {"tarvoss-weapon-editor", file.string()}).empty());
    QCOMPARE(child<QComboBox>(form, "WeaponNameBox")->currentText(),
             QStringLiteral("Odd Name Gun"));

    QVERIFY(typeInto(child<QLineEdit>(form, "EditRoundsPerClip"), "9"));
    const auto seen = driver.run(
        [&] { click(child<QPushButton>(form, "SaveButton")); },
        {DialogDriver::pressKey(Qt::Key_Return), DialogDriver::pressKey(Qt::Key_Return)});
    QCOMPARE(seen.size(), std::size_t{2});
    QCOMPARE(seen[0].text, QStringLiteral("Backup bad\uFFFDname.def to bad\uFFFDname.bak?"));
    QCOMPARE(seen[1].text, QStringLiteral("Record Saved"));

    auto expected = original;
    const auto nine = tarvoss::Int32Bytes(9);
    std::copy(nine.begin(), nine.end(), expected.begin() + tarvoss::testing::RoundsPerClipAt);
    QVERIFY(ReadFile(file) == expected);
    QVERIFY(ReadFile(dir / "bad\xff"
                           "name.bak") == original);
    QCOMPARE(tarvoss::testing::EntriesIn(dir.path()), std::size_t{2});
  }
};

UITEST_MAIN(StartupTest)
#include "startup_test.moc"
