// The editor's own start-up, through the very function app/main.cpp runs
// (the application object, whatever it loads at start-up, the main window
// and its start, with no file named), ended after the window's first paint.

#include <memory>

#include "app/startup.h"
#include "firstpaint.h"
#include "ui/mainform.h"

int main(int argc, char** argv) {
  std::unique_ptr<QuitOnFirstPaint> quit;
  const int status = RunEditor(
      argc, argv, [&quit](TMainForm& form) { quit = std::make_unique<QuitOnFirstPaint>(form); });
  return status == 0 && quit && quit->painted() ? 0 : 1;
}
