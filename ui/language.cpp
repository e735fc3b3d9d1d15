#include "ui/language.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <QSettings>
#include <QTranslator>
#include <array>

#include "ui/messages.h"

namespace {

const QString SettingKey = QStringLiteral("language");

// Until the editor's settings have a home of their own: the same file.
QSettings EditorSettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tarvoss"),
                   QStringLiteral("tarvoss-weapon-editor"));
}

struct LanguageEntry {
  QString code;  // empty: the system's
  QString name;  // in its own language, never translated
};

}  // namespace

QString LanguageSetting() { return EditorSettings().value(SettingKey).toString(); }

void SetLanguageSetting(const QString& code) { EditorSettings().setValue(SettingKey, code); }

QString LanguageToSpeak(const QString& chosen, const QStringList& uiLanguages) {
  const auto known = [](const QString& code) {
    return code == QStringLiteral("en") || TranslatedLanguages.contains(code);
  };
  if (known(chosen)) return chosen;
  for (const QString& language : uiLanguages) {
    // "cs-CZ", "cs_CZ" and "cs" alike; the script or country is not asked.
    const QString code =
        language.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    if (known(code)) return code;
  }
  return QStringLiteral("en");
}

void SpeakLanguage(const QString& code) {
  if (!TranslatedLanguages.contains(code)) return;
  // Qt's own texts (the standard buttons, the file dialog), then the
  // window's, both built into the executable. The one installed last is
  // asked first: the window's many texts are found without a look into Qt's.
  for (const QString& file :
       {QStringLiteral("qtbase_"), QStringLiteral("tarvoss-weapon-editor_")}) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file + code, QStringLiteral(":/translations"))) {
      QCoreApplication::installTranslator(translator);
    } else {
      delete translator;
    }
  }
}

void SpeakStartLanguage() {
  SpeakLanguage(LanguageToSpeak(LanguageSetting(), QLocale::system().uiLanguages()));
}

QMenu* AddLanguageMenu(QMenu* view) {
  auto* menu = view->addMenu(QCoreApplication::translate("Language", "&Language"));
  menu->setObjectName(QStringLiteral("LanguageMenu"));
  const std::array<LanguageEntry, 6> entries{{
      {QString(), QCoreApplication::translate("Language", "System Language")},
      {QStringLiteral("en"), QStringLiteral("English")},
      {QStringLiteral("cs"), QStringLiteral("Čeština")},
      {QStringLiteral("pl"), QStringLiteral("Polski")},
      {QStringLiteral("ru"), QStringLiteral("Русский")},
      {QStringLiteral("de"), QStringLiteral("Deutsch")},
  }};
  auto* group = new QActionGroup(menu);
  const QString kept = LanguageSetting();
  for (const LanguageEntry& entry : entries) {
    QAction* action = menu->addAction(entry.name);
    action->setObjectName(entry.code.isEmpty()
                              ? QStringLiteral("LanguageSystemMenu")
                              : QStringLiteral("Language_%1_Menu").arg(entry.code));
    action->setCheckable(true);
    action->setActionGroup(group);
    action->setData(entry.code);
    // A setting of a language the window does not have is the system's.
    action->setChecked(entry.code == kept ||
                       (entry.code.isEmpty() && !TranslatedLanguages.contains(kept) &&
                        kept != QStringLiteral("en")));
  }
  QObject::connect(group, &QActionGroup::triggered, menu, [menu](QAction* action) {
    const QString code = action->data().toString();
    if (code == LanguageSetting()) return;
    SetLanguageSetting(code);
    // Every window and message would have to be made again in the new
    // language; the editor's texts are all made once, so it waits for the
    // next start.
    ShowPlainMessage(QCoreApplication::translate(
                         "Language", "The editor speaks the language chosen when it starts again."),
                     menu->window());
  });
  return menu;
}

QString ShownPhrase(std::string_view english, const char* context) {
  return QCoreApplication::translate(context, std::string(english).c_str());
}
