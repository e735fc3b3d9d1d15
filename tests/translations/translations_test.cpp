// The translations kept in translations/*.ts against the sources: every text
// the window shows has a finished translation in each language, and none
// drops, adds or renumbers a place a value goes (%1, %n), changes the count
// of access keys (&File) or the blanks a phrase begins or ends with, which
// the texts around it rely on. A counted text ("%n value(s)") has each of
// its language's forms, and English its own two, in
// tarvoss-weapon-editor_en.ts.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace {

struct Message {
  QString context;
  QString source;
  QString comment;           // what tells two texts of one source apart
  QStringList translations;  // one, or one per plural form
  bool finished = true;
  bool numerus = false;  // counted: one translation per plural form
};

std::vector<Message> ReadTs(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "cannot read " << path.toStdString();
    return {};
  }
  std::vector<Message> messages;
  QXmlStreamReader xml(&file);
  QString context;
  Message message;
  bool gone = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const auto name = xml.name();
    if (name == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (name == QLatin1String("message")) {
      message = Message{
          context, {},   {},
          {},      true, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
    } else if (name == QLatin1String("source")) {
      message.source = xml.readElementText();
    } else if (name == QLatin1String("comment")) {
      message.comment = xml.readElementText();
    } else if (name == QLatin1String("translation")) {
      const QString type = xml.attributes().value(QLatin1String("type")).toString();
      // Texts the sources no longer have are kept for their translation,
      // in case they come back, and not checked.
      gone = type == QLatin1String("vanished") || type == QLatin1String("obsolete");
      message.finished = type.isEmpty();
      QString text;
      for (xml.readNext(); !(xml.isEndElement() && xml.name() == QLatin1String("translation"));
           xml.readNext()) {
        if (xml.isCharacters()) text += xml.text();
        if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
          message.translations << xml.readElementText();
        }
        if (xml.atEnd()) break;
      }
      if (message.translations.isEmpty()) message.translations << text;
      if (!gone) messages.push_back(message);
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return messages;
}

// The places of values, in order of number: "%2 ... %1" gives "%1 %2".
QStringList Places(const QString& text) {
  static const QRegularExpression Place(QStringLiteral("%(\\d+|n)"));
  QStringList places;
  for (auto match = Place.globalMatch(text); match.hasNext();) places << match.next().captured();
  places.sort();
  return places;
}

// Access-key marks: an & before a character other than & and a blank.
int AccessKeys(const QString& text) {
  int count = 0;
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] == QLatin1Char('&')) {
      ++i;
    } else if (!text[i + 1].isSpace()) {
      ++count;
    }
  }
  return count;
}

QString Edges(const QString& text) {
  const qsizetype lead =
      text.size() - QString(text).remove(QRegularExpression(QStringLiteral("^\\s+"))).size();
  const qsizetype trail =
      text.size() - QString(text).remove(QRegularExpression(QStringLiteral("\\s+$"))).size();
  return QStringLiteral("%1 blank(s) before, %2 after").arg(lead).arg(trail);
}

QString TsPath(const QString& language) {
  return QStringLiteral(TARVOSS_SOURCE_DIR "/translations/tarvoss-weapon-editor_%1.ts")
      .arg(language);
}

const QStringList Languages = {QStringLiteral("cs"), QStringLiteral("pl"), QStringLiteral("ru"),
                               QStringLiteral("de")};

std::string Where(const QString& language, const Message& m) {
  const QString comment = m.comment.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(m.comment);
  return (language + QStringLiteral(": ") + m.context + QStringLiteral(" \"") + m.source +
          QStringLiteral("\"") + comment)
      .toStdString();
}

// How many forms a count takes in each language, as Qt's numerus rules
// have them: cs 1, 2-4, 5+; pl 1, 2-4 but not 12-14, the rest; ru 1 and 21,
// 2-4 and 22-24, the rest with 11-14; de and en 1, the rest. Whether the
// first form is for 1 alone, where it may say "1" instead of %n.
struct Forms {
  int count;
  bool firstIsOne;
};
const std::map<QString, Forms> FormsOf = {
    {QStringLiteral("cs"), {3, true}},  {QStringLiteral("pl"), {3, true}},
    {QStringLiteral("ru"), {3, false}}, {QStringLiteral("de"), {2, true}},
    {QStringLiteral("en"), {2, true}},
};

QStringList WithoutCount(QStringList places) {
  places.removeAll(QStringLiteral("%n"));
  return places;
}

// A counted text's forms: as many as the language has, each with the
// places of the source but %n, and %n itself, save a first form for 1
// alone that writes the number ("1 value").
void ExpectForms(const QString& language, const Message& m) {
  const Forms& forms = FormsOf.at(language);
  ASSERT_EQ(m.translations.size(), forms.count)
      << Where(language, m) << " has " << m.translations.size() << " forms";
  for (qsizetype k = 0; k < m.translations.size(); ++k) {
    const QString& form = m.translations[k];
    const std::string seen = Where(language, m) + " -> \"" + form.toStdString() + "\"";
    EXPECT_EQ(WithoutCount(Places(form)), WithoutCount(Places(m.source))) << seen;
    const bool count = Places(form).count(QStringLiteral("%n")) == 1;
    if (k == 0 && forms.firstIsOne && !count) {
      EXPECT_TRUE(form.contains(QRegularExpression(QStringLiteral("(^|\\D)1(\\D|$)")))) << seen;
    } else {
      EXPECT_TRUE(count) << seen << " has no %n, or more than one";
    }
  }
}

TEST(Translations, EachKeepsThePlacesAccessKeysAndEdgesOfItsSource) {
  for (const QString& language : Languages + QStringList{QStringLiteral("en")}) {
    const std::vector<Message> messages = ReadTs(TsPath(language));
    EXPECT_FALSE(messages.empty()) << language.toStdString();
    for (const Message& m : messages) {
      EXPECT_TRUE(m.finished) << Where(language, m) << " is not finished";
      ASSERT_FALSE(m.translations.isEmpty()) << Where(language, m);
      if (m.numerus) {
        ExpectForms(language, m);
      } else {
        ASSERT_EQ(m.translations.size(), 1) << Where(language, m);
        EXPECT_EQ(Places(m.translations.front()), Places(m.source))
            << Where(language, m) << " -> \"" << m.translations.front().toStdString() << "\"";
      }
      for (const QString& translation : m.translations) {
        EXPECT_FALSE(translation.isEmpty()) << Where(language, m) << " is empty";
        EXPECT_EQ(AccessKeys(translation), AccessKeys(m.source))
            << Where(language, m) << " -> \"" << translation.toStdString() << "\"";
        EXPECT_EQ(Edges(translation), Edges(m.source))
            << Where(language, m) << " -> \"" << translation.toStdString() << "\"";
      }
    }
  }
}

// The .ts files as `make translations` would make them from today's
// sources, in a folder of their own: a text the sources wrap that the kept
// ones lack has no translation.
TEST(Translations, EveryTextOfTheSourcesIsInEachLanguage) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString fresh = folder.filePath(QStringLiteral("fresh_cs.ts"));
  QProcess lupdate;
  lupdate.setWorkingDirectory(QStringLiteral(TARVOSS_SOURCE_DIR));
  lupdate.start(
      QStringLiteral(TARVOSS_LUPDATE),
      {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
       QStringLiteral("-extensions"), QStringLiteral("cpp,h,ui"),
       QStringLiteral("-tr-function-alias"), QStringLiteral("QT_TRANSLATE_NOOP+=TARVOSS_SHOWN"),
       QStringLiteral("-I"), QStringLiteral("."), QStringLiteral("os"), QStringLiteral("ui"),
       QStringLiteral("app"), QStringLiteral("itemfile"), QStringLiteral("-ts"), fresh});
  ASSERT_TRUE(lupdate.waitForFinished(120000));
  ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
  const std::vector<Message> wrapped = ReadTs(fresh);
  // The question before unsaved values are replaced is among them, so the
  // sources were read.
  ASSERT_TRUE(std::any_of(wrapped.begin(), wrapped.end(),
                          [](const Message& m) { return m.source == QStringLiteral("&Discard"); }));
  // English has the counted texts only: the others show as the sources
  // write them.
  ASSERT_TRUE(std::any_of(wrapped.begin(), wrapped.end(), [](const Message& m) {
    return m.numerus && m.source == QStringLiteral("%n value(s) in %1 differ(s) from %2");
  }));
  for (const QString& language : Languages + QStringList{QStringLiteral("en")}) {
    const bool english = language == QStringLiteral("en");
    std::map<std::tuple<QString, QString, QString>, Message> kept;
    for (const Message& m : ReadTs(TsPath(language))) {
      kept[{m.context, m.source, m.comment}] = m;
      EXPECT_TRUE(!english || m.numerus) << Where(language, m) << " is no counted text";
    }
    for (const Message& m : wrapped) {
      if (english && !m.numerus) continue;
      const auto found = kept.find({m.context, m.source, m.comment});
      EXPECT_TRUE(found != kept.end() && found->second.finished)
          << Where(language, m) << " has no finished translation: run `make translations` "
          << "and translate it";
      if (found != kept.end()) {
        EXPECT_EQ(found->second.numerus, m.numerus)
            << Where(language, m)
            << (m.numerus ? " is counted: it wants its plural forms"
                          : " is not counted: it wants one translation");
      }
    }
  }
}

}  // namespace
