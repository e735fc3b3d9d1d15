// The editor's own start-up (app/main.cpp: the same application object, its
// language, main window and start, with no file named), ended after the window's first paint.

#include "app/startup.h"
#include "firstpaint.h"
#include "ui/application.h"
#include "ui/language.h"
#include "ui/mainform.h"

int main(int argc, char** argv) {
  AnswerHelpAndVersion(argc, argv);
  TApplication app(argc, argv);
  SpeakStartLanguage();
  const auto file = FileArgument(argc, argv);
  TMainForm MainForm;
  QuitOnFirstPaint quit(MainForm);
  StartEditor(MainForm, file);
  const int status = app.exec();
  return status == 0 && quit.painted() ? 0 : 1;
}
