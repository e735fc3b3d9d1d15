// The built editor's command line, run as a shell runs it: --help and
// --version answer without a display; a command line it cannot take is
// refused before any window shows.

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void answersOrRefusesTheCommandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform");  // none: no display of any kind
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");  // what standard output contains; none: it is empty
    QTest::addColumn<QString>("err");  // what standard error contains

    const QString version = QStringLiteral("Tarvoss Weapon Value Editor 0.0.0.9b\n");
#ifdef Q_OS_WIN
    const QString usage = QStringLiteral("tarvoss-weapon-editor.exe [options] [FILE]\n");
#else
    const QString usage = QStringLiteral("tarvoss-weapon-editor [options] [FILE]\n");
#endif
    QTest::newRow("--version") << QStringList{"--version"} << "" << 0 << version << "";
    QTest::newRow("-v, with a file") << QStringList{"-v", "x.def"} << "" << 0 << version << "";
    QTest::newRow("--help") << QStringList{"--help"} << "" << 0 << usage << "";
    QTest::newRow("-h after a file") << QStringList{"x.def", "-h"} << "" << 0 << usage << "";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << "offscreen" << 1 << ""
                                    << "Unknown option 'bogus'.";
    QTest::newRow("two files") << QStringList{"a.def", "b.def"} << "offscreen" << 1 << ""
                               << "Too many arguments";
    QTest::newRow("unknown code page")
        << QStringList{"--code-page", "65001", "x.def"} << "offscreen" << 1 << ""
        << "Unknown code page '65001': the editor knows 1250, 1251, 1252, 1253, 1254, 1255, "
           "1256, 1257, 1258, 874.";
    QTest::newRow("code page without a number")
        << QStringList{"x.def", "--code-page"} << "offscreen" << 1 << ""
        << "Missing value after '--code-page'.";
  }

  void answersOrRefusesTheCommandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
      environment.remove(QString::fromLatin1(name));
    }
    if (!platform.isEmpty()) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    // Not the person's settings: a folder of the run's own.
    QTemporaryDir settings;
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
    environment.insert(QStringLiteral("APPDATA"), settings.path());
    QProcess editor;
    editor.setProcessEnvironment(environment);
    editor.start(QStringLiteral(TARVOSS_EDITOR), arguments);
    // An editor that took the line for a file would wait on its message.
    if (!editor.waitForFinished(30000)) {
      editor.kill();
      editor.waitForFinished();
      QFAIL("the editor did not end");
    }
    const QString stdOut = QString::fromLocal8Bit(editor.readAllStandardOutput());
    const QString stdErr = QString::fromLocal8Bit(editor.readAllStandardError());
    QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(editor.exitCode(), status);
    QVERIFY2(out.isEmpty() ? stdOut.isEmpty() : stdOut.contains(out), qPrintable(stdOut));
    QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
  }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "commandline_test.moc"
