/*
 * Reports exceptions that escape event handlers, so the event loop runs on.
 */
#include "application.h"

#include "errordisplay.h"
#include "messages.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(AppTitle);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowEscapedError(std::current_exception());
    // False reports the event as unhandled.
    return false;
  }
}
