// The error display: the message's full stop, and that an error escaping a
// handler is shown once and the program goes on.

#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "ui/errordisplay.h"
#include "ui/messages.h"
#include "uitest.h"

using namespace uitest;

// Checks how error texts are punctuated and how boxes are shown, driving real widgets. Most tests
// hand a DialogDriver an action that opens a box and the answers that close it, then check either
// what the driver recorded or what a callback measured while the box was open. Exceptions are
// raised by two routes, from handlers connected through ConnectHandler and from a widget's own
// event(). The _data slots supply the rows that the slot of the same name fetches, one run a row.
class ErrorDisplayTest : public QObject {
  Q_OBJECT

 public:
  void raiseError() { throw std::runtime_error("'1,5' is not a valid floating point value"); }
  // An int has no what(), so no text can be taken from it; the test that uses this expects an
  // empty message.
  void raiseUnknown() { throw 42; }
  void work() { ++worked; }
  // Qt Test runs all the slots on one object, so this count carries over between tests. The check
  // for 1 holds because a single test connects work().
  int worked = 0;

 private slots:
  void fullStop_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ends in a letter") << "bad value"
                                      << "bad value.";
    QTest::newRow("ends in a digit") << "code 64"
                                     << "code 64.";
    QTest::newRow("ends in a full stop") << "done."
                                         << "done.";
    // Only some endings gain a full stop: a closing quote, a blank and an empty text come back
    // unchanged.
    QTest::newRow("ends in a quote") << "'' is not 'x'"
                                     << "'' is not 'x'";
    QTest::newRow("ends in a blank") << "path "
                                     << "path ";
    QTest::newRow("empty") << ""
                           << "";
  }

  void fullStop() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(StandardErrorText(message), shown);
  }

  void anErrorEscapingAHandlerIsShownAndTheProgramGoesOn() {
    QPushButton button;
    // Connected before work() on purpose: Qt calls slots in connection order, so the throwing one
    // runs first. The other way round, work() would be counted even if the exception stopped the
    // rest of the click.
    ConnectHandler(&button, &QPushButton::clicked, this, &ErrorDisplayTest::raiseError);
    ConnectHandler(&button, &QPushButton::clicked, this, &ErrorDisplayTest::work);
    DialogDriver driver;
    button.show();
    const auto seen = driver.run([&] { click(&button); }, {DialogDriver::pressKey(Qt::Key_Return)});
    // QCOMPARE leaves the test when it fails, so seen[0] below is not read from an empty list.
    QCOMPARE(seen.size(), std::size_t{1});
    QCOMPARE(seen[0].kind, QStringLiteral("StandardError"));
    QCOMPARE(seen[0].title, AppTitle);
    QCOMPARE(seen[0].icon, QMessageBox::Critical);
    QCOMPARE(seen[0].text, QStringLiteral("'1,5' is not a valid floating point value."));
    // The other handler of the same click still ran.
    QCOMPARE(worked, 1);
  }

  void anErrorWithoutMessageShowsAnEmptyOne() {
    QPushButton button;
    ConnectHandler(&button, &QPushButton::clicked, this, &ErrorDisplayTest::raiseUnknown);
    DialogDriver driver;
    button.show();
    const auto seen = driver.run([&] { click(&button); }, {DialogDriver::pressKey(Qt::Key_Escape)});
    QCOMPARE(seen.size(), std::size_t{1});
    QCOMPARE(seen[0].text, QString());
  }

  // A box over a short text is still wide enough for its whole title.
  void aShortMessageShowsItsWholeTitle_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("plain message") << "PlainMessage";
    QTest::newRow("confirmation") << "Confirmation";
    QTest::newRow("error") << "StandardError";
  }

  // Shows a box of `kind` over a short text; `look` sees it open, then
  // Escape closes it.
  static void showShortBox(const QString& kind, const std::function<void(QMessageBox*)>& look) {
    DialogDriver driver;
    driver.run(
        [&] {
          // A kind that matches none of these names opens no box, so a new row in the data needs a
          // line here too.
          if (kind == "PlainMessage") ShowPlainMessage(QStringLiteral("Saved"));
          if (kind == "Confirmation") AskConfirmation(QStringLiteral("Go?"));
          if (kind == "StandardError") ShowStandardError(QStringLiteral("No"));
        },
        {[&](QWidget* dialog) {
          // Must come before the Escape, while the box is still open; callers copy what they need
          // into their own variables.
          look(qobject_cast<QMessageBox*>(dialog));
          DialogDriver::pressKey(Qt::Key_Escape)(dialog);
        }});
  }

  void aShortMessageShowsItsWholeTitle() {
    QFETCH(QString, kind);
    int width = 0;
    QString title;
    showShortBox(kind, [&](QMessageBox* box) {
      width = box->width();
      title = box->windowTitle();
    });
    QFont bold = QApplication::font();
    bold.setBold(true);
    // An empty title measures 0, and the width check would then pass for any box at least 60
    // pixels wide.
    QVERIFY(!title.isEmpty());
    // The title is measured in bold with 60 pixels added: one that measures 100 needs a box of 160
    // or more.
    QVERIFY2(width >= QFontMetrics(bold).horizontalAdvance(title) + 60, qPrintable(title));
  }

  // Every button of every box shows its whole caption; the confirmation
  // offers Yes, No and Cancel.
  void everyButtonShowsItsWholeCaption_data() { aShortMessageShowsItsWholeTitle_data(); }

  void everyButtonShowsItsWholeCaption() {
    QFETCH(QString, kind);
    QList<QMessageBox::StandardButton> buttons;
    // Collected here and checked after the box closes, because a failing QVERIFY inside the lambda
    // would return from the lambda alone and the test would go on.
    QStringList clipped;
    showShortBox(kind, [&](QMessageBox* box) {
      for (QAbstractButton* button : box->buttons()) {
        buttons << box->standardButton(button);
        QStyleOptionButton option;
        // initFrom takes over the widget's general state, such as its rectangle and font metrics,
        // but not the caption, which is set separately.
        option.initFrom(button);
        option.text = button->text();
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // The ampersand marks the shortcut key and is not drawn as a character: "&Yes" is measured
        // as "Yes".
        const QString caption = QString(button->text()).remove(QLatin1Char('&'));
        int needed = button->fontMetrics().horizontalAdvance(caption);
        // A button's icon sits before its caption, 4 pixels apart.
        if (!button->icon().isNull()) needed += button->iconSize().width() + 4;
        if (needed > room.width()) clipped << caption;
      }
    });
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(", ")));
    // Sorted by enum value, so the order in which the box lists its buttons does not matter; Yes,
    // No, Cancel is ascending.
    std::sort(buttons.begin(), buttons.end());
    if (kind == "Confirmation") {
      QCOMPARE(buttons, (QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::No,
                                                            QMessageBox::Cancel}));
    } else {
      QCOMPARE(buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    }
  }

  // No ConnectHandler is involved here, so the exception has to be caught where the application
  // delivers events.
  void theApplicationCatchesWhatEscapesAnEventHandler() {
    struct Throwing : QWidget {
      bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw std::runtime_error("lost in an event");
        return QWidget::event(e);
      }
    } widget;
    DialogDriver driver;
    const auto seen = driver.run(
        [&] {
          QEvent event(QEvent::User);
          // sendEvent delivers at once, within the driver's run, and does not take ownership, so
          // the event can live on the stack.
          QCoreApplication::sendEvent(&widget, &event);
        },
        {DialogDriver::pressKey(Qt::Key_Return)});
    QCOMPARE(seen.size(), std::size_t{1});
    QCOMPARE(seen[0].text, QStringLiteral("lost in an event."));
  }
};

UITEST_MAIN(ErrorDisplayTest)
#include "errordisplay_test.moc"
