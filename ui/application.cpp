/*
 * Names the program as it starts, installs the screen-reader interfaces and stops exceptions at
 * event delivery.
 */
#include "ui/application.h"

#include "ui/accessibility.h"
#include "ui/errordisplay.h"
#include "ui/messages.h"
#include "ui/version.h"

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
    // false tells the sender that the event was not handled; the program goes on.
    return false;
  }
}
