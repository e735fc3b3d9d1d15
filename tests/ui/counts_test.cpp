// Counts in the language of the system (LANGUAGE; run once for English and
// once for each translation, tests/ui/CMakeLists.txt): the line under the
// All Weapons table and the backup question say 1, 3 and 5 values with the
// words, and the verb, each language bends to the number. English reads as
// it always has, from the English forms of the counted texts.

#include <QLabel>
#include <QMenu>
#include <QTest>
#include <map>

#include "ui/language.h"
#include "ui/weapontableform.h"
#include "uitest.h"

using namespace uitest;

namespace {

// What the line and the question say for each count, as a native speaker
// would write it; 1, 3 and 5 take the three forms of cs, pl and ru.
struct Said {
  QString line, question;
};

const std::map<QString, std::map<int, Said>> Expected = {
    {QStringLiteral("en"),
     {{1,
       {"1 value in 1 weapon differs from items.bak",
        "items.bak already exists and differs from items.def in 1 value of 1 weapon; Yes "
        "replaces it."}},
      {3,
       {"3 values in 2 weapons differ from items.bak",
        "items.bak already exists and differs from items.def in 3 values of 2 weapons; Yes "
        "replaces it."}},
      {5,
       {"5 values in 5 weapons differ from items.bak",
        "items.bak already exists and differs from items.def in 5 values of 5 weapons; Yes "
        "replaces it."}}}},
    {QStringLiteral("cs"),
     {{1,
       {"1 hodnota u 1 zbraně se liší od souboru items.bak",
        "Soubor items.bak už existuje a od souboru items.def se liší 1 hodnotou u 1 zbraně; Ano "
        "ho nahradí."}},
      {3,
       {"3 hodnoty u 2 zbraní se liší od souboru items.bak",
        "Soubor items.bak už existuje a od souboru items.def se liší 3 hodnotami u 2 zbraní; Ano "
        "ho nahradí."}},
      {5,
       {"5 hodnot u 5 zbraní se liší od souboru items.bak",
        "Soubor items.bak už existuje a od souboru items.def se liší 5 hodnotami u 5 zbraní; Ano "
        "ho nahradí."}}}},
    {QStringLiteral("pl"),
     {{1,
       {"1 wartość w 1 broni różni się od pliku items.bak",
        "Plik items.bak już istnieje i różni się od pliku items.def 1 wartością w 1 broni; Tak "
        "go zastąpi."}},
      {3,
       {"3 wartości w 2 broniach różnią się od pliku items.bak",
        "Plik items.bak już istnieje i różni się od pliku items.def 3 wartościami w 2 broniach; "
        "Tak go zastąpi."}},
      {5,
       {"5 wartości w 5 broniach różni się od pliku items.bak",
        "Plik items.bak już istnieje i różni się od pliku items.def 5 wartościami w 5 broniach; "
        "Tak go zastąpi."}}}},
    {QStringLiteral("ru"),
     {{1,
       {"1 значение в 1 записи оружия отличается от items.bak",
        "Файл items.bak уже существует и отличается от items.def 1 значением в 1 записи "
        "оружия; «Да» заменит его."}},
      {3,
       {"3 значения в 2 записях оружия отличаются от items.bak",
        "Файл items.bak уже существует и отличается от items.def 3 значениями в 2 записях "
        "оружия; «Да» заменит его."}},
      {5,
       {"5 значений в 5 записях оружия отличаются от items.bak",
        "Файл items.bak уже существует и отличается от items.def 5 значениями в 5 записях "
        "оружия; «Да» заменит его."}}}},
    {QStringLiteral("de"),
     {{1,
       {"1 Wert in 1 Waffe weicht von items.bak ab",
        "items.bak ist bereits vorhanden und weicht in 1 Wert bei 1 Waffe von items.def ab; "
        "„Ja“ ersetzt sie."}},
      {3,
       {"3 Werte in 2 Waffen weichen von items.bak ab",
        "items.bak ist bereits vorhanden und weicht in 3 Werten bei 2 Waffen von items.def ab; "
        "„Ja“ ersetzt sie."}},
      {5,
       {"5 Werte in 5 Waffen weichen von items.bak ab",
        "items.bak ist bereits vorhanden und weicht in 5 Werten bei 5 Waffen von items.def ab; "
        "„Ja“ ersetzt sie."}}}},
};

// The backup of a file of five weapons, `values` of whose values differ:
// 1 in one weapon, 3 in two, 5 in five.
std::vector<Weapon> BackupWith(int values) {
  std::vector<Weapon> weapons = WeaponsNamed({"Alpha", "Bravo", "Charlie", "Delta", "Echo"});
  switch (values) {
    case 1:
      weapons[0].damage = 30.0f;
      break;
    case 3:
      weapons[0].damage = 30.0f;
      weapons[0].range = 99.5f;
      weapons[1].totalRounds = 60;
      break;
    default:
      for (Weapon& weapon : weapons) weapon.damage = 31.0f;
      break;
  }
  return weapons;
}

}  // namespace

class CountsTest : public QObject {
  Q_OBJECT

  QString language_ = qEnvironmentVariable("EXPECTED_LANGUAGE");

 private slots:
  void initTestCase() {
    QVERIFY2(Expected.count(language_) == 1, "EXPECTED_LANGUAGE names no language");
    // As the editor starts: the system's language.
    SpeakStartLanguage();
  }

  void theLineAndTheBackupQuestionCount_data() {
    QTest::addColumn<int>("values");
    QTest::newRow("1 value in 1 weapon") << 1;
    QTest::newRow("3 values in 2 weapons") << 3;
    QTest::newRow("5 values in 5 weapons") << 5;
  }
  void theLineAndTheBackupQuestionCount() {
    QFETCH(int, values);
    const Said& said = Expected.at(language_).at(values);
    tarvoss::testing::TempDir dir;
    WriteItemFile(dir / "items.def", WeaponsNamed({"Alpha", "Bravo", "Charlie", "Delta", "Echo"}));
    WriteItemFile(dir / "items.bak", BackupWith(values));
    TMainForm form;
    form.show();
    DialogDriver driver;
    QCOMPARE(openFile(form, dir / "items.def", driver).size(), std::size_t{1});

    // View, All Weapons by its access keys, in the language shown.
    activate(&form);
    pressAccessKey(child<QMenu>(form, "ViewMenu")->title(), Qt::AltModifier);
    QVERIFY(QTest::qWaitForWindowExposed(child<QMenu>(form, "ViewMenu")));
    pressAccessKey(child<QAction>(form, "AllWeaponsMenu")->text());
    TWeaponTableForm* table = form.GetWeaponTableForm();
    QVERIFY(table && QTest::qWaitForWindowActive(table));
    QCOMPARE(child<QLabel>(*table, "DiffSummary")->text(), said.line);

    // A save asks about the backup, which holds what the file does not;
    // Cancel writes nothing.
    activate(&form);
    QVERIFY(typeInto(child<QLineEdit>(form, "EditDamage"), "40"));
    const std::vector<SeenDialog> seen = driver.run(
        [&] { click(child<QPushButton>(form, "SaveButton")); }, {DialogDriver::cancel()});
    QCOMPARE(seen.size(), std::size_t{1});
    QCOMPARE(seen[0].informative, said.question);
  }
};

UITEST_MAIN(CountsTest)

#include "counts_test.moc"
