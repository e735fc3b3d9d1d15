// The editor's own start-up (app/main.cpp: the same application object and
// main window, shown), ended after the window's first paint.

#include "application.h"
#include "firstpaint.h"
#include "mainform.h"

int main(int argc, char** argv) {
  TApplication app(argc, argv);
  TMainForm MainForm;
  QuitOnFirstPaint quit(MainForm);
  MainForm.show();
  const int status = app.exec();
  return status == 0 && quit.painted() ? 0 : 1;
}
