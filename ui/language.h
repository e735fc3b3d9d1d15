#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

#include "itemfile/phrase.h"

class QMenu;

// The languages the window speaks besides English, its source: the codes of
// translations/tarvoss-weapon-editor_CODE.ts, each with Qt's own qtbase_CODE.qm.
inline const QStringList TranslatedLanguages = {QStringLiteral("cs"), QStringLiteral("pl"),
                                                QStringLiteral("ru"), QStringLiteral("de")};

// The language to speak: `chosen` when it is one the window has, else the
// first of the system's user-interface languages ("cs-CZ", "en-US", as
// QLocale::uiLanguages lists them) the window has, English among them;
// English when none is.
QString LanguageToSpeak(const QString& chosen, const QStringList& uiLanguages);

// Installs the translations of `code` (the window's and Qt's own): texts
// made afterwards are in it. English, the source, needs only the English
// forms of its counted texts (translations/tarvoss-weapon-editor_en.ts),
// installed for any other code too.
void SpeakLanguage(const QString& code);

// At start: the language kept in the settings, or the system's.
void SpeakStartLanguage();

// View, Language: the system's language, English and each translation named
// in its own language, the one kept checked; a choice is kept in the
// settings and takes effect when the editor starts again, which it says.
QMenu* AddLanguageMenu(QMenu* view);

// A text of the item-file core marked TARVOSS_SHOWN (os/shown.h), such as
// LoadErrorPhrase's, in the language spoken; `context` is the mark's.
QString ShownPhrase(std::string_view english, const char* context = "ItemFile");

// A phrase of the item-file core (a refusal of a value, with the values in
// place) in the language spoken: each pattern translated in its context,
// each value as the core wrote it.
QString ShownText(const tarvoss::Phrase& phrase);
