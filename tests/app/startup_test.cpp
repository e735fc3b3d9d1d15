// Start-up with a file named on the command line: the window comes up with
// that file open, as File, Open of it would leave the window.

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "../support/itemfixture.h"
#include "messages.h"
#include "startup.h"
#include "uitest.h"

using namespace uitest;
using tarvoss::testing::TempDir;

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void startsWithTheFileItIsGiven_data() {
    QTest::addColumn<QString>("given");    // the argument: "good", "missing" or none
    QTest::addColumn<QString>("message");  // the message shown, if any
    QTest::newRow("an item file") << "good"
                                  << "";
    QTest::newRow("a missing file") << "missing"
                                    << "unable to open file for reading ";
    QTest::newRow("no argument") << ""
                                 << "";
  }

  void startsWithTheFileItIsGiven() {
    QFETCH(QString, given);
    QFETCH(QString, message);
    TempDir dir;
    Weapon first;
    first.name = "Given Rifle";
    WriteItemFile(dir / "good.def", {first});
    const QString path = given.isEmpty() ? QString() : qpath(dir / (given + ".def").toStdString());
    QStringList arguments = {QStringLiteral("tarvoss-weapon-editor")};
    if (!path.isEmpty()) arguments << path;

    TMainForm form;
    DialogDriver driver;
    const auto seen = driver.run(
        [&] {
          StartEditor(form, arguments);
          QVERIFY(QTest::qWaitForWindowExposed(&form));
          QCoreApplication::processEvents();
        },
        {DialogDriver::pressKey(Qt::Key_Return)});
    QVERIFY(form.isVisible());
    auto* names = child<QComboBox>(form, "WeaponNameBox");
    if (given == "good") {
      QVERIFY(seen.empty());
      QCOMPARE(names->count(), 35);
      QCOMPARE(names->currentText(), QStringLiteral("Given Rifle"));
      QCOMPARE(child<QLineEdit>(form, "EditObject")->text(), QStringLiteral("pistol.4ds"));
      QCOMPARE(form.defFileName(), path);
      QCOMPARE(form.backupFileName(), qpath(dir / "good.bak"));
      QVERIFY(names->isEnabled());
    } else {
      QCOMPARE(seen.size(), message.isEmpty() ? std::size_t{0} : std::size_t{1});
      if (!message.isEmpty()) {
        QCOMPARE(seen[0].kind, QStringLiteral("PlainMessage"));
        QCOMPARE(seen[0].text, message + path);
      }
      // An empty window, as at start.
      QCOMPARE(names->count(), 0);
      QVERIFY(!names->isEnabled());
      QVERIFY(form.records().empty());
    }
  }
};

UITEST_MAIN(StartupTest)
#include "startup_test.moc"
