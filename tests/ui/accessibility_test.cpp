// What a screen reader asks of the main window's controls through Qt's
// accessibility interfaces: the text of every edit and of the type lists'
// text parts, to its very end, and the weapon list's name and weapon. (That
// a change of weapon is announced needs a screen reader's bus: the AT-SPI
// test checks it.)

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "uitest.h"

using namespace uitest;

namespace {

// Ends the run at once, rather than at the test's time limit, when a
// question to an interface does not come back.
class Watchdog {
 public:
  explicit Watchdog(QString what)
      : what_(what.toStdString()), thread_([this] {
          std::unique_lock lock(mutex_);
          if (!answered_.wait_for(lock, std::chrono::seconds(20), [this] { return done_; })) {
            qFatal("no answer within 20 s: %s", what_.c_str());
          }
        }) {}
  ~Watchdog() {
    {
      const std::lock_guard lock(mutex_);
      done_ = true;
    }
    answered_.notify_all();
    thread_.join();
  }

 private:
  std::string what_;
  std::mutex mutex_;
  std::condition_variable answered_;
  bool done_ = false;
  std::thread thread_;
};

QAccessibleTextInterface* TextOf(QWidget* control) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
  return accessible ? accessible->textInterface() : nullptr;
}

// Every control whose text a screen reader reads and walks: the edits and
// the type lists' text parts.
std::vector<QLineEdit*> TextControls(const TMainForm& form) {
  std::vector<QLineEdit*> edits;
  for (const char* name :
       {"EditObject", "EditRoundsPerClip", "EditTotalRounds", "EditRange", "EditDamage",
        "EditBurstRateMS", "EditReloadRateMS", "EditRecoilStyle"}) {
    edits.push_back(child<QLineEdit>(form, name));
  }
  for (const char* name : {"SoundTypeBox", "HoldingTypeBox"}) {
    edits.push_back(child<QComboBox>(form, name)->lineEdit());
  }
  return edits;
}

// What a screen reader gets at the end of the edit's text, as Orca asks on
// Ctrl+Left or Ctrl+Right with the caret there (the offset given, or -1 for
// the end, or -2 for the caret): the word and the sentence that end the
// text; and the attribute runs, which must cover the whole text.
void CheckTextToItsEnd(QLineEdit* edit) {
  const QString what =
      edit->parentWidget()->objectName() + "/" + edit->objectName() + ": '" + edit->text() + "'";
  QAccessibleTextInterface* text = TextOf(edit);
  QVERIFY2(text, qPrintable(what));
  const QString all = edit->text();
  const int length = static_cast<int>(all.size());
  QCOMPARE(text->characterCount(), length);
  QCOMPARE(text->text(0, length), all);
  edit->setCursorPosition(length);
  const Watchdog watchdog(what);
  for (const auto type : {QAccessible::WordBoundary, QAccessible::SentenceBoundary}) {
    int lastStart = -1, lastEnd = -1;
    const QString last = text->textAtOffset(length - 1, type, &lastStart, &lastEnd);
    for (const int offset : {length, -1, -2}) {
      int start = -2, end = -2;
      const QString found = text->textAtOffset(offset, type, &start, &end);
      QVERIFY2(found == last && start == lastStart && end == lastEnd,
               qPrintable(QStringLiteral("%1 at %2 (type %3): '%4' %5-%6, not '%7' %8-%9")
                              .arg(what)
                              .arg(offset)
                              .arg(type)
                              .arg(found)
                              .arg(start)
                              .arg(end)
                              .arg(last)
                              .arg(lastStart)
                              .arg(lastEnd)));
      if (length > 0) {
        QCOMPARE(end, length);
        QCOMPARE(found, all.mid(start, end - start));
        QVERIFY2(!found.isEmpty(), qPrintable(what));
      }
    }
    // Before and after the end come back too; nothing comes after it.
    int start = 0, end = 0;
    text->textBeforeOffset(length, type, &start, &end);
    QVERIFY(text->textAfterOffset(length, type, &start, &end).isEmpty());
  }
  for (int offset = 0; offset <= length; ++offset) {
    int start = -2, end = -2;
    text->attributes(offset, &start, &end);
    QVERIFY2(start == 0 && end == length,
             qPrintable(QStringLiteral("%1: attributes at %2 run %3-%4")
                            .arg(what)
                            .arg(offset)
                            .arg(start)
                            .arg(end)));
  }
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  // Every value as a weapon shows it, then texts typed into one edit of each
  // kind: several words, two sentences, a value with a mark, none at all.
  void everyTextCanBeReadToItsEnd() {
    Weapon weapon;
    weapon.damage = 600;
    weapon.range = 12.25f;
    EditorWithFile editor({weapon});
    for (QLineEdit* edit : TextControls(editor.form)) CheckTextToItsEnd(edit);

    auto* object = child<QLineEdit>(editor.form, "EditObject");
    auto* damage = child<QLineEdit>(editor.form, "EditDamage");
    const std::pair<QLineEdit*, const char*> typed[] = {
        {object, "two words"}, {object, "A b. C d"}, {object, "x"},
        {object, ""},          {damage, "-3.5"},     {damage, "600"},
    };
    for (const auto& [edit, text] : typed) {
      QVERIFY(typeInto(edit, QString::fromLatin1(text)));
      QCOMPARE(edit->text(), QString::fromLatin1(text));
      CheckTextToItsEnd(edit);
    }
    // The text parts of the type lists, as typed.
    auto* sound = child<QComboBox>(editor.form, "SoundTypeBox");
    QVERIFY(typeInto(sound, "7"));
    CheckTextToItsEnd(sound->lineEdit());
  }

  // The word at the end of a value is the value, as a person reads it.
  void theLastWordIsTheWholeValue() {
    EditorWithFile editor;
    auto* object = child<QLineEdit>(editor.form, "EditObject");
    const std::tuple<const char*, const char*, int> cases[] = {
        {"600", "600", 0},
        {"two words", "words", 4},
        {"A b. C d", "C d", 5},
    };
    for (const auto& [typed, word, start] : cases) {
      QVERIFY(typeInto(object, QString::fromLatin1(typed)));
      const auto type = QString::fromLatin1(typed).contains('.') ? QAccessible::SentenceBoundary
                                                                 : QAccessible::WordBoundary;
      int from = -1, to = -1;
      QCOMPARE(TextOf(object)->textAtOffset(-2, type, &from, &to), QString::fromLatin1(word));
      QCOMPARE(from, start);
    }
  }

  // The weapon list is named by its label, tells the weapon it shows as its
  // value and as its text, and follows a pick; it says whether it is open.
  // A type list tells its text by its text part.
  void theWeaponListTellsItsWeapon() {
    std::vector<Weapon> weapons(2);
    weapons[0].name = "Brass Knuckles";
    weapons[1].name = "Trench Knife";
    EditorWithFile editor(weapons);
    auto* names = child<QComboBox>(editor.form, "WeaponNameBox");
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(names);
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::ComboBox);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Weapon"));
    QCOMPARE(list->text(QAccessible::Value), QStringLiteral("Brass Knuckles"));
    QAccessibleTextInterface* text = list->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Brass Knuckles"));
    {
      const Watchdog watchdog(QStringLiteral("the weapon list's last word"));
      int from = -1, to = -1;
      QCOMPARE(text->textAtOffset(14, QAccessible::WordBoundary, &from, &to),
               QStringLiteral("Knuckles"));
    }
    QVERIFY(list->state().expandable);
    QVERIFY(list->state().collapsed);

    // Opened with a click: expanded, its entries its child.
    QVERIFY(openList(names));
    QVERIFY(list->state().expanded);
    QCOMPARE(list->childCount(), 1);
    QCOMPARE(list->child(0)->object(), names->view());
    pressKey(Qt::Key_Escape);
    QVERIFY(!list->state().expanded);
    QCOMPARE(QApplication::focusWidget(), names);

    // A type list takes typing: its text part, a child, tells the text.
    auto* sound = child<QComboBox>(editor.form, "SoundTypeBox");
    QAccessibleInterface* typed = QAccessible::queryAccessibleInterface(sound);
    QCOMPARE(typed->text(QAccessible::Name), QStringLiteral("SoundType"));
    QCOMPARE(typed->text(QAccessible::Value), sound->currentText());
    QVERIFY(!typed->textInterface());
    QCOMPARE(typed->childCount(), 2);
    QCOMPARE(typed->child(1)->object(), sound->lineEdit());
    QCOMPARE(typed->indexOfChild(typed->child(1)), 1);
    QCOMPARE(typed->focusChild()->object(), sound->lineEdit());

    // Down on the closed list shows the next weapon, which the list tells.
    pressKey(Qt::Key_Down);
    QCOMPARE(list->text(QAccessible::Value), QStringLiteral("Trench Knife"));
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Trench Knife"));
    QCOMPARE(child<QLineEdit>(editor.form, "EditObject")->text(), QStringLiteral("pistol.4ds"));
  }
};

UITEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
