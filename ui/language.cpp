#include "ui/language.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <QTranslator>
#include <array>
#include <vector>

#include "ui/editorsettings.h"
#include "ui/messages.h"
#include "ui/utf8text.h"

namespace {

struct LanguageEntry {
  QString code;  // empty: the system's
  QString name;  // in its own language, never translated
};

}  // namespace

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
  // English: the English forms of the counted texts ("1 value", "%n
  // values"), which a translation has all of its own (translations_test).
  // Else Qt's own texts (the standard buttons, the file dialog), then the
  // window's, both built into the executable. The one installed last is
  // asked first: the window's many texts are found without a look into Qt's.
  const QStringList files = TranslatedLanguages.contains(code)
                                ? QStringList{QStringLiteral("qtbase_") + code,
                                              QStringLiteral("tarvoss-weapon-editor_") + code}
                                : QStringList{QStringLiteral("tarvoss-weapon-editor_en")};
  for (const QString& file : files) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, QStringLiteral(":/translations"))) {
      QCoreApplication::installTranslator(translator);
    } else {
      delete translator;
    }
  }
}

void SpeakStartLanguage() {
  SpeakLanguage(LanguageToSpeak(EditorSettings().Language(), QLocale::system().uiLanguages()));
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
  const QString kept = EditorSettings().Language();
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
    if (code == EditorSettings().Language()) return;
    EditorSettings().SetLanguage(code);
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

QString ShownText(const tarvoss::Phrase& phrase) {
  if (phrase.pattern == nullptr) return FromUtf8(phrase.value);
  std::vector<std::string> values;
  values.reserve(phrase.args.size());
  for (const tarvoss::Phrase& arg : phrase.args) values.push_back(ShownText(arg).toStdString());
  const QString pattern = ShownPhrase(phrase.pattern, phrase.context);
  return FromUtf8(tarvoss::FillPlaces(pattern.toStdString(), values));
}
