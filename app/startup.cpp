#include "app/startup.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "itemfile/textcodepage.h"
#include "os/codepage.h"
#include "os/console.h"
#include "ui/application.h"
#include "ui/errordisplay.h"
#include "ui/filepath.h"
#include "ui/language.h"
#include "ui/mainform.h"

namespace {

void Describe(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      QStringLiteral("Edits the weapon values of a Tarvoss item file (predmety.def)."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption(QCommandLineOption(
      QStringLiteral("code-page"),
      QStringLiteral("The code page of the item file's texts instead of the system's: %1 "
                     "(or Windows-1250, ...).")
          .arg(QString::fromStdString(tarvoss::os::CodePageNumbers())),
      QStringLiteral("NUMBER")));
  parser.addPositionalArgument(QStringLiteral("FILE"),
                               QStringLiteral("The item file to open, as File, Open would."),
                               QStringLiteral("[FILE]"));
}

QStringList TextsOf(int argc, char** argv) {
  QStringList texts;
  if (argc > 0) texts << QFile::decodeName(argv[0]);
#ifdef _WIN32
  // argv is in the ANSI code page there, which lacks most letters; the
  // command line itself is UTF-16. No application object exists yet to ask.
  for (const std::string& text : tarvoss::os::Arguments(argc, argv)) {
    texts << QString::fromStdString(text);
  }
#else
  for (int i = 1; i < argc; ++i) texts << QFile::decodeName(argv[i]);
#endif
  return texts;
}

// A command line the editor cannot take: said on standard error, and the
// program ends with status 1, as QCommandLineParser ends it.
[[noreturn]] void Refuse(const QString& message) {
  std::fputs(qPrintable(message + QLatin1Char('\n')), stderr);
  std::exit(EXIT_FAILURE);
}

}  // namespace

void AnswerHelpAndVersion(int argc, char** argv) {
  QCommandLineParser parser;
  Describe(parser);
  if (!parser.parse(TextsOf(argc, argv))) return;
  const bool version = parser.isSet(QStringLiteral("version"));
  const bool help = parser.isSet(QStringLiteral("help"));
  if (!version && !help && !parser.isSet(QStringLiteral("help-all"))) return;
  // The help names the program from an application object's arguments; this
  // one, without a window system, needs no display.
  TApplication::Identify();
  QCoreApplication app(argc, argv);
  // Windows starts a windowed program without standard output: started from
  // a command prompt, it prints in that prompt's console. Only where there is
  // nowhere to print does Qt show the text in a message box instead.
  if ((version || help) && tarvoss::os::ConnectStandardOutput()) {
    const QString text = version ? QCoreApplication::applicationName() + QLatin1Char(' ') +
                                       QCoreApplication::applicationVersion() + QLatin1Char('\n')
                                 : parser.helpText();
    tarvoss::os::StandardStreams streams;
    streams.Out() << text.toStdString() << std::flush;
    std::exit(streams.Out() ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  parser.process(app);
}

std::optional<std::filesystem::path> FileArgument(int argc, char** argv) {
  QCommandLineParser parser;
  Describe(parser);
  const QStringList texts = TextsOf(argc, argv);
  parser.process(texts);
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    std::fputs("Too many arguments: the editor opens one FILE.\n", stderr);
    std::exit(EXIT_FAILURE);
  }
  if (files.isEmpty()) return std::nullopt;
#ifdef _WIN32
  return PathOfText(files.front());
#else
  // Every argument but a "--" is the file, so the first with its text is it.
  return std::filesystem::path(argv[texts.indexOf(files.front(), 1)]);
#endif
}

void UseCodePageArgument(int argc, char** argv) {
  QCommandLineParser parser;
  Describe(parser);
  parser.process(TextsOf(argc, argv));
  const QString name = QStringLiteral("code-page");
  if (!parser.isSet(name)) return;
  const QString text = parser.value(name);
  const auto number = tarvoss::os::CodePageNamed(text.toStdString());
  if (!number) {
    Refuse(QStringLiteral("Unknown code page '%1': the editor knows %2.")
               .arg(text, QString::fromStdString(tarvoss::os::CodePageNumbers())));
  }
  const auto codePage = tarvoss::os::CodePage::Open(*number);
  if (!codePage) {
    Refuse(QStringLiteral("This system cannot convert texts of Windows-%1.").arg(*number));
  }
  tarvoss::SetTextCodePage(*codePage);
}

void StartEditor(TMainForm& form, const std::optional<std::filesystem::path>& file) {
  form.show();
  if (!file) return;
  QMetaObject::invokeMethod(
      &form, [&form, path = *file] { form.OpenFile(path); }, Qt::QueuedConnection);
}

int RunEditor(int argc, char** argv, const std::function<void(TMainForm&)>& shown) {
  AnswerHelpAndVersion(argc, argv);
  TApplication app(argc, argv);
  try {
    // Before any window, whose texts are made in it.
    SpeakStartLanguage();
    const auto file = FileArgument(argc, argv);
    UseCodePageArgument(argc, argv);
    TMainForm MainForm;
    if (shown) shown(MainForm);
    StartEditor(MainForm, file);
    return app.exec();
  } catch (...) {
    ShowEscapedError(std::current_exception());
    return 1;
  }
}
