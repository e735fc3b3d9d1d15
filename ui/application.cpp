/*
 * Puts a catch-all around Qt's event delivery, so that an exception from a handler ends in an
 * error box and the event loop runs on.
 */
#include "application.h"

#include "accessibility.h"
#include "errordisplay.h"
#include "messages.h"
#include "version.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  Identify();
  // After QApplication's own, so that the editor's interfaces are asked first.
  InstallAccessibility();
}

void TApplication::Identify() {
  setApplicationName(AppTitle);
  setApplicationVersion(AppVersion);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowEscapedError(std::current_exception());
    // The event counts as not handled.
    return false;
  }
}
