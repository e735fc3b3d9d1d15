#pragma once

#include <QApplication>

// The application object: carries the title, gives screen readers the
// editor's accessible interfaces, and is the backstop for errors that escape
// an event handler, showing them instead of ending the program.
class TApplication : public QApplication {
 public:
  TApplication(int& argc, char** argv);

  // Gives the application its name and version, which the title, the
  // messages and --version show; also before any application object exists.
  static void Identify();

  bool notify(QObject* receiver, QEvent* event) override;
};
