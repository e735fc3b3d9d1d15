#include <exception>

#include "application.h"
#include "errordisplay.h"
#include "mainform.h"
#include "startup.h"

int main(int argc, char** argv) {
  TApplication app(argc, argv);
  try {
    TMainForm MainForm;
    StartEditor(MainForm, QCoreApplication::arguments());
    return app.exec();
  } catch (...) {
    ShowEscapedError(std::current_exception());
    return 1;
  }
}
