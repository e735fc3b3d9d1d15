#include "application.h"

#include "errordisplay.h"
#include "messages.h"
#include "version.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) { Identify(); }

void TApplication::Identify() {
  setApplicationName(AppTitle);
  setApplicationVersion(AppVersion);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowEscapedError(std::current_exception());
    return false;
  }
}
