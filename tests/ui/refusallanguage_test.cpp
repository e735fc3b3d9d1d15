// A refusal of the item-file core in the language spoken: the window
// translates the patterns, nested ones and a code page's script name too,
// and puts the values in their places as the core wrote them (a number in
// the program's own form, a typed "%2" as typed), wherever the language
// puts the places. The tool's English for the same refusals: cli_test.

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTranslator>
#include <map>
#include <utility>

#include "uitest.h"

using namespace uitest;

namespace {

const DialogDriver::Answer Ok = DialogDriver::pressKey(Qt::Key_Return);

// A catalogue of a few patterns, as a translation built from a .ts holds
// them: by context and English text.
class FewPatterns : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                    int /*n*/) const override {
    const auto found = texts_.find({context, source});
    return found == texts_.end() ? QString() : found->second;
  }

 private:
  const std::map<std::pair<QString, QString>, QString> texts_ = {
      {{"ItemFile", "%1 takes whole numbers: %2"}, "%1 bere jen celá čísla: %2"},
      {{"ItemFile", "%1: '%2'"}, "%1 „%2“"},
      // The places in another order than the English.
      {{"ItemFile", "%1 cannot be stored: '%2' is not a character of %3 (%4)"},
       "Znak „%2“ v kódování %3 (%4) není, %1 nelze uložit"},
      {{"CodePage", "Western"}, "západoevropské"},
      {{"ItemFile", "record %1 %2"}, "záznam %1 %2"},
      {{"ItemFile", "Name: %1 -> %2"}, "Jméno: %2 místo %1"},
  };
};

}  // namespace

class RefusalLanguageTest : public QObject {
  Q_OBJECT

  FewPatterns translator_;

 private slots:
  void initTestCase() { QVERIFY(QCoreApplication::installTranslator(&translator_)); }
  void cleanupTestCase() { QCoreApplication::removeTranslator(&translator_); }

  void aRefusedValueIsSaidInTheLanguageWithItsValuesInPlace_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("a fraction in an integer") << "EditTotalRounds"
                                              << "7.9"
                                              << "TotalRounds bere jen celá čísla: 7.9";
    QTest::newRow("nested, places moved, a script's name")
        << "EditObject"
        << "pistoł"
        << "Znak „ł“ v kódování Windows-1252 (západoevropské) není, Object „pistoł“ nelze uložit";
    QTest::newRow("a typed place stays as typed")
        << "EditObject"
        << "%2ł%1"
        << "Znak „ł“ v kódování Windows-1252 (západoevropské) není, Object „%2ł%1“ nelze uložit";
  }

  void aRefusedValueIsSaidInTheLanguageWithItsValuesInPlace() {
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    EditorWithFile editor;
    QVERIFY(typeInto(child<QLineEdit>(editor.form, qPrintable(control)), typed));
    QCOMPARE(DialogTexts(editor.save({Ok})), QStringList{"StandardError: " + message});
  }

  // A merge's report: a record's heading and the rename it leaves alone.
  void aMergesReportIsSaidInTheLanguage() {
    EditorWithFile editor(WeaponsNamed({"Alpha", "Bravo", "Weapon 2", "Weapon 3"}));
    const auto original = editor.dir / "original.def";
    const auto mod = editor.dir / "mod.def";
    WriteItemFile(original, WeaponsNamed({"Alpha", "Bravo", "Weapon 2", "Weapon 3"}));
    WriteItemFile(mod, WeaponsNamed({"Alpha", "Bravo", "Weapon 2", "Weapon 3 Mk II"}));
    const auto seen = editor.driver.run(
        [&] { trigger(editor.form, "MergeMenu"); },
        {DialogDriver::chooseFile(qpath(original)), DialogDriver::chooseFile(qpath(mod)), Ok});
    const QStringList lines = DialogTexts(seen).value(2).split(QLatin1Char('\n'));
    QVERIFY2(lines.contains(QStringLiteral(
                 "záznam 3 \"Weapon 3\" Jméno: \"Weapon 3 Mk II\" místo \"Weapon 3\"")),
             qPrintable(lines.join(QLatin1Char('|'))));
  }
};

UITEST_MAIN(RefusalLanguageTest)
#include "refusallanguage_test.moc"
