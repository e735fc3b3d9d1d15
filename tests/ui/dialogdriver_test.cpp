// The dialog driver itself: an answer queued for a dialog that never came
// fails the test that queued it, so a test cannot pass on a dialog it only
// believes it answered.

#include <QTest>

#include "ui/messages.h"
#include "uitest.h"

using namespace uitest;

class DialogDriverTest : public QObject {
  Q_OBJECT

 private slots:
  void anAnswerNoDialogTookFailsTheTest_data() {
    QTest::addColumn<int>("dialogs");  // plain messages the action shows
    QTest::addColumn<int>("answers");  // Enter, queued for them
    QTest::newRow("no dialog came") << 0 << 1;
    QTest::newRow("one dialog for two answers") << 1 << 2;
  }

  void anAnswerNoDialogTookFailsTheTest() {
    QFETCH(int, dialogs);
    QFETCH(int, answers);
    DialogDriver driver;
    std::deque<DialogDriver::Answer> queued(static_cast<std::size_t>(answers),
                                            DialogDriver::pressKey(Qt::Key_Return));
    // Met only by the driver's own failure; without it the test fails for a
    // QEXPECT_FAIL that nothing checked.
    QEXPECT_FAIL("", "answers were left over", Continue);
    const auto seen = driver.run(
        [&] {
          for (int i = 0; i < dialogs; ++i) ShowPlainMessage(QStringLiteral("Shown"));
        },
        std::move(queued));
    QCOMPARE(seen.size(), static_cast<std::size_t>(dialogs));
  }
};

UITEST_MAIN(DialogDriverTest)
#include "dialogdriver_test.moc"
