// A refusal of the item-file core in the language spoken: the window
// translates the patterns, nested ones and a code page's script name too,
// and puts the values in their places as the core wrote them (a number in
// the program's own form, a typed "%2" as typed), wherever the language
// puts the places. The tool's English for the same refusals: cli_test.

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTranslator>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "../support/itemfixture.h"
#include "itemfile/recordsave.h"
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
      // A patch's refusal: its line, the place named by its pieces, and
      // a sentence whose places come in another order than the English.
      {{"ItemFile", "%1, line %2: %3"}, "%1, řádek %2: %3"},
      {{"ItemFile", "record %1"}, "záznam %1"},
      {{"ItemFile", "%1, %2"}, "%1 – %2"},
      {{"ItemFile", "%1 %2 is not the record's Name %3"}, "%2 (%1) se neshoduje s Name záznamu %3"},
      {{"ItemFile", "%1: is %2, not a text"}, "%1: je %2, ne text"},
      {{"ItemFile", "a number"}, "číslo"},
      {{"ItemFile", "%1: key %2 twice"}, "%1: klíč %2 je tam dvakrát"},
      {{"ItemFile", "a record"}, "záznam"},
      // A save's failure and its reason.
      {{"ItemFile", "unable to make backup copy "}, "nelze vytvořit zálohu "},
      {{"ItemFile", "every temporary name beside it, .0.tmp to .99.tmp, is taken"},
       "všechny dočasné názvy vedle ní, .0.tmp až .99.tmp, jsou obsazené"},
      {{"ItemFileSession", "%1 (%2)"}, "%1 (důvod: %2)"},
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

  // File, Apply Patch refuses a patch in the language spoken: each piece of
  // the place and the sentence translated, the values (a file name, a
  // record's number, a key, a name as written, "%2" too) as they are.
  void aPatchsRefusalIsSaidInTheLanguage_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("message");
    QTest::newRow("places moved")
        << R"({"Index": 3, "Name": "Weapon 3", "fields": [{"field": "Name", "a": "Weapon 4", "b": "W"}]})"
        << "mod.json, řádek 5: \"Weapon 4\" (záznam 3 – Name a) se neshoduje s Name záznamu "
           "\"Weapon 3\"";
    QTest::newRow("a typed place stays as typed")
        << R"({"Index": 3, "Name": "%1 %2", "fields": [{"field": "Name", "a": "%2", "b": "W"}]})"
        << "mod.json, řádek 5: \"%2\" (záznam 3 – Name a) se neshoduje s Name záznamu \"%1 %2\"";
    QTest::newRow("a kind named in the language")
        << R"({"Index": 3, "Name": "Weapon 3", "fields": [{"field": "Object", "a": "x", "b": 5}]})"
        << "mod.json, řádek 5: záznam 3 – Object b: je číslo, ne text";
    QTest::newRow("a key of the JSON as written")
        << R"({"Index": 3, "Index": 4, "Name": "Weapon 3", "fields": []})"
        << "mod.json, řádek 5: záznam: klíč \"Index\" je tam dvakrát";
  }

  void aPatchsRefusalIsSaidInTheLanguage() {
    QFETCH(QString, record);
    QFETCH(QString, message);
    EditorWithFile editor;
    const auto patch = editor.dir / "mod.json";
    const std::string text =
        "{\n  \"version\": 1,\n  \"files\": {\"a\": \"x.def\", \"b\": \"y.def\"},\n"
        "  \"records\": [\n    " +
        record.toStdString() + "\n  ]\n}\n";
    tarvoss::testing::WriteFile(patch, tarvoss::testing::Bytes(text.begin(), text.end()));
    const auto seen = editor.driver.run([&] { trigger(editor.form, "PatchMenu"); },
                                        {DialogDriver::chooseFile(qpath(patch)), Ok});
    QCOMPARE(DialogTexts(seen).value(1), "StandardError: " + message);
  }

  // A save that fails names its reason in a sentence of the language.
  void aSaveFailuresReasonIsSaidInTheLanguage() {
    EditorWithFile editor;
    const auto backup = editor.dir / "items.bak";
    for (int n = 0; n < tarvoss::BackupTemporaryNames; ++n) {
      std::filesystem::create_directory(tarvoss::BackupTemporaryPath(backup, n));
    }
    QVERIFY(typeInto(child<QLineEdit>(editor.form, "EditDamage"), "30"));
    const QStringList seen = DialogTexts(editor.save({DialogDriver::pressKey(Qt::Key_Y), Ok}));
    QCOMPARE(seen.value(seen.size() - 1),
             "PlainMessage: nelze vytvořit zálohu " + qpath(backup) +
                 " (důvod: všechny dočasné názvy vedle ní, .0.tmp až .99.tmp, jsou obsazené)");
  }
};

UITEST_MAIN(RefusalLanguageTest)
#include "refusallanguage_test.moc"
