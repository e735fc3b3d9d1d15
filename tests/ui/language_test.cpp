// The window in the language of the system (LANGUAGE, LANG; run once for
// each translation, tests/ui/CMakeLists.txt): the menus, a question with
// Qt's standard buttons from Qt's own translation, a message, the All
// Weapons window; each menu's access keys told apart; and View, Language
// keeping a choice for the next start.

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <map>

#include "ui/editorsettings.h"
#include "ui/language.h"
#include "ui/messages.h"
#include "ui/weapontableform.h"
#include "uitest.h"

using namespace uitest;

namespace {

// What each language shows, as a native speaker would find it.
struct Shown {
  QString file, view, save, language, allWeapons, saveQuestion, discard, cancel, yes, no,
      restartNote, tooShort, codePage1250;
  // A merge's conflict as a save refuses it, and as an export does.
  QString notSaving, noPatch, conflict;
};

const std::map<QString, Shown> Expected = {
    {QStringLiteral("cs"),
     {"&Soubor", "&Zobrazit", "Uložit", "&Jazyk", "Všechny zbraně", "&Uložit", "&Zahodit", "Zrušit",
      "&Ano", "&Ne", "Editor použije zvolený jazyk po příštím spuštění.",
      "soubor je příliš krátký, nevejde se do něj 35 záznamů zbraní ",
      "Středoevropské (Windows-1250)", "Neukládá se. ", "Žádný patch k exportu: ",
      "Hodnota Damage zbraně Bravo je v konfliktu s mod.def (tam 97, zde 98): převezměte ji, "
      "nebo zachovejte v místní nabídce její buňky"}},
    {QStringLiteral("pl"),
     {"&Plik", "&Widok", "Zapisz", "&Język", "Wszystkie bronie", "&Zapisz", "&Odrzuć", "Anuluj",
      "&Tak", "&Nie", "Edytor użyje wybranego języka po ponownym uruchomieniu.",
      "plik jest za krótki, by pomieścić 35 rekordów broni ", "Środkowoeuropejskie (Windows-1250)",
      "Nie zapisano. ", "Brak łatki do eksportu: ",
      "Wartość Damage broni Bravo koliduje z plikiem mod.def (tam 97, tu 98): przejmij ją lub "
      "zachowaj z menu jej komórki"}},
    {QStringLiteral("ru"),
     {"&Файл", "&Вид", "Сохранить", "&Язык", "Всё оружие", "&Сохранить", "&Отбросить", "Отмена",
      "&Да", "&Нет", "Редактор перейдёт на выбранный язык при следующем запуске.",
      "файл слишком короткий для 35 записей оружия ", "Центральноевропейская (Windows-1250)",
      "Не сохранено. ", "Нет патча для экспорта: ",
      "Damage (Bravo) конфликтует с mod.def (там 97, здесь 98): возьмите или оставьте значение "
      "через меню его ячейки"}},
    {QStringLiteral("de"),
     {"&Datei", "&Ansicht", "Speichern", "&Sprache", "Alle Waffen", "&Speichern", "&Verwerfen",
      "Abbrechen", "&Ja", "&Nein", "Der Editor verwendet die gewählte Sprache beim nächsten Start.",
      "Datei zu kurz für 35 Waffendatensätze: ", "Mitteleuropäisch (Windows-1250)",
      "Nicht gespeichert. ", "Kein Patch zu exportieren: ",
      "Damage von Bravo steht im Konflikt mit mod.def (dort 97, hier 98): übernehmen oder "
      "behalten Sie den Wert über das Menü seiner Zelle"}},
};

QStringList ButtonTexts(QWidget* dialog) {
  QStringList texts;
  auto* box = qobject_cast<QMessageBox*>(dialog);
  if (!box) return texts;
  for (QAbstractButton* button : box->buttons()) texts << button->text();
  texts.sort();
  return texts;
}

QStringList Sorted(QStringList texts) {
  texts.sort();
  return texts;
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

  QString language_ = qEnvironmentVariable("EXPECTED_LANGUAGE");
  const Shown& shown() const { return Expected.at(language_); }

 private slots:
  void initTestCase() {
    QVERIFY2(Expected.count(language_) == 1, "EXPECTED_LANGUAGE names no translation");
    // As the editor starts: the system's language, as nothing is kept yet
    // (the settings are in a folder of this test's own).
    QCOMPARE(EditorSettings().Language(), QString());
    SpeakStartLanguage();
  }

  // Which language a choice and the system's languages give.
  void languageToSpeak_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("the system's first") << "" << QStringList{"pl-PL", "de-DE"} << "pl";
    QTest::newRow("one it lacks passed over") << "" << QStringList{"sk-SK", "cs-CZ"} << "cs";
    QTest::newRow("English before a translation") << "" << QStringList{"en-GB", "ru-RU"} << "en";
    QTest::newRow("a locale's name as LANG writes it") << "" << QStringList{"de_AT"} << "de";
    QTest::newRow("a script in between") << "" << QStringList{"ru-Cyrl-RU"} << "ru";
    QTest::newRow("none it has") << "" << QStringList{"fr-FR", "sk"} << "en";
    QTest::newRow("no system languages") << "" << QStringList{} << "en";
    QTest::newRow("the choice over the system") << "de" << QStringList{"cs-CZ"} << "de";
    QTest::newRow("English chosen") << "en" << QStringList{"ru-RU"} << "en";
    QTest::newRow("a choice it lacks is the system's") << "fr" << QStringList{"pl"} << "pl";
  }
  void languageToSpeak() {
    QFETCH(QString, chosen);
    QFETCH(QStringList, system);
    QFETCH(QString, spoken);
    QCOMPARE(LanguageToSpeak(chosen, system), spoken);
  }

  void mainWindowAndItsMenus() {
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(child<QMenu>(form, "FileMenu")->title(), shown().file);
    QCOMPARE(child<QMenu>(form, "ViewMenu")->title(), shown().view);
    QCOMPARE(child<QPushButton>(form, "SaveButton")->text(), shown().save);
    QCOMPARE(child<QAction>(form, "CodePage1250Menu")->text(), shown().codePage1250);
    auto* languages = child<QMenu>(form, "LanguageMenu");
    QCOMPARE(languages->title(), shown().language);
    // The system's entry checked, the languages named in their own.
    QStringList names;
    for (QAction* action : languages->actions()) {
      if (action->isChecked()) QCOMPARE(action->data().toString(), QString());
      names << action->text();
    }
    QCOMPARE(names.mid(1), QStringList({"English", "Čeština", "Polski", "Русский", "Deutsch"}));
    // Within the menu bar and within each menu no two entries share a key.
    std::vector<QWidget*> menus{form.menuBar()};
    for (QMenu* menu : form.findChildren<QMenu*>()) menus.push_back(menu);
    for (QWidget* menu : menus) {
      QStringList keys;
      for (QAction* action : menu->actions()) {
        const QString text = action->menu() ? action->menu()->title() : action->text();
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        if (amp < 0 || amp + 1 >= text.size()) continue;
        const QString key = text.mid(amp + 1, 1).toLower();
        QVERIFY2(!keys.contains(key),
                 qPrintable(QStringLiteral("%1: two entries on %2").arg(menu->objectName(), key)));
        keys << key;
      }
    }
  }

  void questionsWithQtsButtons() {
    QStringList saveButtons;
    QStringList confirmButtons;
    DialogDriver driver;
    driver.run([] { AskSaveChanges(QStringLiteral("?")); }, {[&](QWidget* box) {
                 saveButtons = ButtonTexts(box);
                 DialogDriver::cancel()(box);
               }});
    driver.run([] { AskConfirmation(QStringLiteral("?")); }, {[&](QWidget* box) {
                 confirmButtons = ButtonTexts(box);
                 DialogDriver::cancel()(box);
               }});
    QCOMPARE(saveButtons, Sorted({shown().saveQuestion, shown().discard, shown().cancel}));
    QCOMPARE(confirmButtons, Sorted({shown().yes, shown().no, shown().cancel}));
  }

  void allWeaponsWindow() {
    EditorWithFile editor(WeaponsNamed({"Heavy Revolver"}));
    activate(&editor.form);
    pressAccessKey(shown().view, Qt::AltModifier);
    QVERIFY(QTest::qWaitForWindowExposed(child<QMenu>(editor.form, "ViewMenu")));
    pressAccessKey(child<QAction>(editor.form, "AllWeaponsMenu")->text());
    TWeaponTableForm* table = editor.form.GetWeaponTableForm();
    QVERIFY(table && QTest::qWaitForWindowActive(table));
    QCOMPARE(table->windowHandle()->title(),
             QStringLiteral("items.def - %1").arg(shown().allWeapons));
  }

  // A message of the item-file core's, put together by the window.
  void messageOfAFileTooShort() {
    tarvoss::testing::TempDir dir;
    const std::filesystem::path path = dir.path() / "short.def";
    std::ofstream(path, std::ios::binary) << std::string(188, 'x');
    TMainForm form;
    form.show();
    DialogDriver driver;
    const std::vector<SeenDialog> seen = openFile(form, path, driver);
    // The file dialog, then what became of the file.
    QCOMPARE(seen.size(), std::size_t{2});
    QCOMPARE(seen.back().kind + ": " + seen.back().text,
             QStringLiteral("PlainMessage: %1%2").arg(shown().tooShort, qpath(path)));
  }

  // A conflict a merge left: a save refuses it as a save, an export in its
  // own words, without the save's "Not Saving. ".
  void aConflictRefusedBySaveAndByExport() {
    tarvoss::testing::TempDir dir;
    std::vector<Weapon> weapons = WeaponsNamed({"Alpha", "Bravo"});
    weapons[1].damage = 98.0f;
    WriteItemFile(dir / "items.def", weapons);
    WriteItemFile(dir / "items.bak", weapons);  // the export's baseline
    std::vector<Weapon> original = weapons;
    std::vector<Weapon> mod = weapons;
    original[1].damage = 99.0f;
    mod[1].damage = 97.0f;
    WriteItemFile(dir / "original.def", original);
    WriteItemFile(dir / "mod.def", mod);
    TMainForm form;
    form.show();
    DialogDriver driver;
    QCOMPARE(openFile(form, dir / "items.def", driver).size(), std::size_t{1});
    driver.run(
        [&] { trigger(form, "MergeMenu"); },
        {DialogDriver::chooseFile(qpath(dir / "original.def")),
         DialogDriver::chooseFile(qpath(dir / "mod.def")), DialogDriver::pressKey(Qt::Key_Return)});
    const auto saved =
        driver.run([&] { trigger(form, "SaveAllMenu"); }, {DialogDriver::pressKey(Qt::Key_Return)});
    QCOMPARE(DialogTexts(saved),
             QStringList{"PlainMessage: " + shown().notSaving + shown().conflict});
    const auto exported = driver.run([&] { trigger(form, "ExportPatchMenu"); },
                                     {DialogDriver::pressKey(Qt::Key_Return)});
    QCOMPARE(DialogTexts(exported),
             QStringList{"StandardError: " + shown().noPatch + shown().conflict});
  }

  // A patch's refusal, its place and sentence in the language, the JSON's
  // keys as written.
  void refusalOfAPatch() {
    const std::map<QString, QString> refusal = {
        {QStringLiteral("cs"), "mod.json, řádek 5: záznam 3, Object b: je číslo, ne text"},
        {QStringLiteral("pl"), "mod.json, wiersz 5: rekord 3, Object b: to liczba, a nie tekst"},
        {QStringLiteral("ru"), "mod.json, строка 5: запись 3, Object b: это число, а не текст"},
        {QStringLiteral("de"),
         "mod.json, Zeile 5: Datensatz 3, Object b: ist eine Zahl, kein Text"},
    };
    EditorWithFile editor;
    const std::filesystem::path patch = editor.dir / "mod.json";
    std::ofstream(patch, std::ios::binary)
        << "{\n  \"version\": 1,\n  \"files\": {\"a\": \"a.def\", \"b\": \"b.def\"},\n"
           "  \"records\": [\n    {\"Index\": 3, \"Name\": \"Weapon 3\", \"fields\": "
           "[{\"field\": \"Object\", \"a\": \"x\", \"b\": 5}]}\n  ]\n}\n";
    const auto seen = editor.driver.run(
        [&] { trigger(editor.form, "PatchMenu"); },
        {DialogDriver::chooseFile(qpath(patch)), DialogDriver::pressKey(Qt::Key_Return)});
    QCOMPARE(DialogTexts(seen).value(1), "StandardError: " + refusal.at(language_));
  }

  // The last: the choice is kept for the next start and said at once, in
  // the language the window speaks.
  void languageChosenByKeysIsKept() {
    TMainForm form;
    form.show();
    activate(&form);
    QString said;
    DialogDriver driver;
    driver.run(
        [&] {
          pressAccessKey(shown().view, Qt::AltModifier);
          auto* view = child<QMenu>(form, "ViewMenu");
          QVERIFY(QTest::qWaitForWindowExposed(view));
          pressAccessKey(shown().language);
          auto* languages = child<QMenu>(form, "LanguageMenu");
          QVERIFY(QTest::qWaitForWindowExposed(languages));
          // Down to English, from the entry the menu opened at.
          for (int i = 0; i < 6 && (!languages->activeAction() ||
                                    languages->activeAction()->data() != QStringLiteral("en"));
               ++i) {
            pressKey(Qt::Key_Down);
          }
          pressKey(Qt::Key_Return);
        },
        {[&](QWidget* box) {
          if (auto* message = qobject_cast<QMessageBox*>(box)) said = message->text();
          DialogDriver::pressKey(Qt::Key_Return)(box);
        }});
    QCOMPARE(said, shown().restartNote);
    QCOMPARE(EditorSettings().Language(), QStringLiteral("en"));
  }
};

int main(int argc, char** argv) {
  // Settings of its own, empty at the start: the person's are never read.
  QTemporaryDir settings;
  if (!settings.isValid()) qFatal("no folder for the settings");
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
  LanguageTest test;
  return runTests(argc, argv, test);
}

#include "language_test.moc"
