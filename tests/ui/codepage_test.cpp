// The texts of the item file in the system's code page: the test runs under
// a Czech and a Russian locale (CMake sets LC_ALL, and EXPECTED_CODE_PAGE to
// the code page Windows has for it), and the window shows, takes and saves
// the file's texts in it, or in the one chosen in View, Text Encoding.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <cstdlib>

#include "../support/itemfixture.h"
#include "uitest.h"

using namespace uitest;
using tarvoss::testing::Bytes;
using tarvoss::testing::DifferingBytes;
using namespace tarvoss::testing::offsets;
using tarvoss::testing::ReadFile;

namespace {

struct Texts {
  unsigned codePage;
  std::string nameBytes;   // the first weapon's name in the file
  QString name;            // as the window shows it
  QString westernName;     // as Windows-1252 shows the same bytes
  QString typed;           // an Object typed
  std::string typedBytes;  // as the file then holds it
  QString foreign;         // an Object the code page lacks
  QString refusal;
};

const Texts Czech = {1250,
                     "N\xF9\x9E",
                     QStringLiteral("N\u016F\u017E"),
                     QStringLiteral("N\u00F9\u017E"),
                     QStringLiteral("\u0159ez\u00E1k.4ds"),
                     "\xF8\x65\x7A\xE1\x6B\x2E\x34\x64\x73",
                     QStringLiteral("\u043D\u043E\u0436"),
                     QStringLiteral("Object: '\u043D\u043E\u0436' cannot be stored: '\u043D' is "
                                    "not a character of Windows-1250 (Central European)")};
const Texts Russian = {1251,
                       "\xCD\xEE\xE6",
                       QStringLiteral("\u041D\u043E\u0436"),
                       QStringLiteral("\u00CD\u00EE\u00E6"),
                       QStringLiteral("\u043E\u0431\u0440\u0435\u0437.4ds"),
                       "\xEE\xE1\xF0\xE5\xE7\x2E\x34\x64\x73",
                       QStringLiteral("\u0159ez\u00E1k"),
                       QStringLiteral("Object: '\u0159ez\u00E1k' cannot be stored: '\u0159' is "
                                      "not a character of Windows-1251 (Cyrillic)")};

const Texts& Expected() {
  const char* number = std::getenv("EXPECTED_CODE_PAGE");
  if (number == nullptr) qFatal("EXPECTED_CODE_PAGE is not set");
  return std::string(number) == "1251" ? Russian : Czech;
}

// The Object with stale bytes after its zero byte, which no save may touch.
Weapon FirstWeapon() {
  Weapon weapon;
  weapon.name = Expected().nameBytes;
  weapon.object = "knife.4ds";
  return weapon;
}

// View, Text Encoding and the entry of `number`, from the keyboard: Alt+V,
// E for the submenu, then Down to the entry and Enter.
void ChooseEncoding(TMainForm& form, unsigned number) {
  auto* encoding = child<QMenu>(form, "TextEncodingMenu");
  auto* target = child<QAction>(form, qPrintable(QStringLiteral("CodePage%1Menu").arg(number)));
  activate(&form);
  pressKey(Qt::Key_V, Qt::AltModifier);
  QVERIFY(QTest::qWaitForWindowExposed(child<QMenu>(form, "ViewMenu")));
  pressKey(Qt::Key_E);
  QVERIFY(QTest::qWaitForWindowExposed(encoding));
  for (int i = 0; i < 12 && encoding->activeAction() != target; ++i) pressKey(Qt::Key_Down);
  QCOMPARE(encoding->activeAction(), target);
  pressKey(Qt::Key_Return);
}

QString Checked(const TMainForm& form) {
  for (const QAction* action : child<QMenu>(form, "TextEncodingMenu")->actions()) {
    if (action->isChecked()) return action->objectName();
  }
  return QString();
}

QStringList Kinds(const std::vector<SeenDialog>& seen) {
  QStringList kinds;
  for (const SeenDialog& dialog : seen) kinds << dialog.kind + ": " + dialog.text;
  return kinds;
}

}  // namespace

class CodePageTest : public QObject {
  Q_OBJECT

 private slots:
  void theSystemsCodePageShowsAndSavesTheTexts() {
    const Texts& expected = Expected();
    EditorWithFile editor({FirstWeapon()});
    QCOMPARE(Checked(editor.form), QStringLiteral("CodePage%1Menu").arg(expected.codePage));
    QCOMPARE(child<QComboBox>(editor.form, "WeaponNameBox")->itemText(0), expected.name);

    const Bytes original = ReadFile(editor.file);
    auto* object = child<QLineEdit>(editor.form, "EditObject");
    QVERIFY(typeInto(object, expected.foreign));
    QCOMPARE(Kinds(editor.save({DialogDriver::pressKey(Qt::Key_Return)})),
             QStringList{"StandardError: " + expected.refusal});
    QVERIFY(ReadFile(editor.file) == original);

    QVERIFY(typeInto(object, expected.typed));
    QCOMPARE(Kinds(editor.save(
                 {DialogDriver::pressKey(Qt::Key_N), DialogDriver::pressKey(Qt::Key_Return)})),
             (QStringList{"Confirmation: Backup items.def to items.bak?",
                          "PlainMessage: Record Saved"}));
    // The Object's nine bytes and its zero byte, nothing else: not the name,
    // not the stale bytes after the zero.
    const Bytes saved = ReadFile(editor.file);
    std::vector<std::size_t> field;
    for (std::size_t i = 0; i < expected.typedBytes.size() + 1; ++i) field.push_back(ObjectAt + i);
    const auto changed = DifferingBytes(original, saved);
    for (const std::size_t at : changed) QVERIFY(at >= ObjectAt && at < ObjectAt + 10);
    QCOMPARE(std::string(saved.begin() + ObjectAt, saved.begin() + ObjectAt + 9),
             expected.typedBytes);
    QCOMPARE(saved[ObjectAt + 9], std::uint8_t{0});
    QCOMPARE(object->text(), expected.typed);
  }

  void anotherEncodingShowsTheTextsAgainAfterTheQuestion() {
    const Texts& expected = Expected();
    EditorWithFile editor({FirstWeapon()});
    const Bytes original = ReadFile(editor.file);
    auto* names = child<QComboBox>(editor.form, "WeaponNameBox");

    // A pending value: Cancel keeps it, and the code page with it.
    auto* object = child<QLineEdit>(editor.form, "EditObject");
    QVERIFY(typeInto(object, QStringLiteral("typed.4ds")));
    const auto asked =
        editor.driver.run([&] { ChooseEncoding(editor.form, 1252); }, {DialogDriver::cancel()});
    QCOMPARE(asked.size(), std::size_t{1});
    QCOMPARE(asked.front().kind, QStringLiteral("SaveChanges"));
    QCOMPARE(Checked(editor.form), QStringLiteral("CodePage%1Menu").arg(expected.codePage));
    QCOMPARE(names->itemText(0), "* " + expected.name);
    QCOMPARE(object->text(), QStringLiteral("typed.4ds"));

    // Without one, every text shows again in the code page chosen.
    QVERIFY(typeInto(object, QStringLiteral("knife.4ds")));
    QVERIFY(editor.driver.run([&] { ChooseEncoding(editor.form, 1252); }).empty());
    QCOMPARE(Checked(editor.form), QStringLiteral("CodePage1252Menu"));
    QCOMPARE(names->itemText(0), expected.westernName);
    QCOMPARE(names->currentIndex(), 0);
    QVERIFY(!editor.form.isWindowModified());
    QVERIFY(editor.driver.run([&] { ChooseEncoding(editor.form, expected.codePage); }).empty());
    QCOMPARE(names->itemText(0), expected.name);
    // Reading is all it did.
    QVERIFY(ReadFile(editor.file) == original);
  }

  // Values pending on any weapon are the one question's: Discard drops them
  // all, and the history with them, whose texts were read in the code page
  // left; Save writes them in that code page before the texts change.
  void pendingValuesOnEveryWeaponAreAskedAboutOnce() {
    const Texts& expected = Expected();
    for (const bool save : {false, true}) {
      EditorWithFile editor({FirstWeapon()});
      const Bytes original = ReadFile(editor.file);
      auto* names = child<QComboBox>(editor.form, "WeaponNameBox");
      auto* object = child<QLineEdit>(editor.form, "EditObject");
      QVERIFY(typeInto(object, expected.typed));
      pickWeapon(editor.form, 1);
      QVERIFY(typeInto(child<QLineEdit>(editor.form, "EditRoundsPerClip"), QStringLiteral("77")));
      pickWeapon(editor.form, 0);
      QCOMPARE(names->itemText(0), "* " + expected.name);

      std::deque<DialogDriver::Answer> answers{DialogDriver::pressKey(Qt::Key_D)};
      if (save) {
        answers = {DialogDriver::pressKey(Qt::Key_S), DialogDriver::pressKey(Qt::Key_N)};
      }
      const auto seen = editor.driver.run([&] { ChooseEncoding(editor.form, 1252); }, answers);
      QCOMPARE(seen.front().kind, QStringLiteral("SaveChanges"));
      QVERIFY(seen.front().text.contains(QStringLiteral("2 weapons")));
      QCOMPARE(seen.size(), save ? std::size_t{2} : std::size_t{1});
      QCOMPARE(Checked(editor.form), QStringLiteral("CodePage1252Menu"));
      QCOMPARE(names->itemText(0), expected.westernName);
      QVERIFY(!editor.form.isWindowModified());
      QVERIFY(!child<QAction>(editor.form, "UndoMenu")->isEnabled());
      const Bytes now = ReadFile(editor.file);
      if (save) {
        QCOMPARE(std::string(now.begin() + ObjectAt, now.begin() + ObjectAt + 9),
                 expected.typedBytes);
        QVERIFY(now != original);
      } else {
        QVERIFY(now == original);
        QCOMPARE(object->text(), QStringLiteral("knife.4ds"));
      }
      QVERIFY(editor.driver.run([&] { ChooseEncoding(editor.form, expected.codePage); }).empty());
    }
  }
};

UITEST_MAIN(CodePageTest)
#include "codepage_test.moc"
