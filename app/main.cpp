/*
 * Takes the editor from its command line through language and code page to the main window, then
 * returns the event loop's status.
 */
#include <exception>

#include "app/startup.h"
#include "ui/application.h"
#include "ui/errordisplay.h"
#include "ui/language.h"
#include "ui/mainform.h"

int main(int argc, char** argv) {
  AnswerHelpAndVersion(argc, argv);
  TApplication app(argc, argv);
  try {
    // Before any window, whose texts are made in it.
    SpeakStartLanguage();
    const auto file = FileArgument(argc, argv);
    UseCodePageArgument(argc, argv);
    TMainForm MainForm;
    StartEditor(MainForm, file);
    return app.exec();
  } catch (...) {
    // app is declared outside the try, so it still exists here, while any MainForm is already
    // destroyed.
    ShowEscapedError(std::current_exception());
    return 1;
  }
}
