// The baseline of the start-up benchmark: the editor's own main window form,
// its Designer form and its font in a QMainWindow, shown with none of the
// editor's logic and ended after its first paint. The editor's bold face and
// thirty-odd controls are in both, so what the editor takes beyond this is
// its own start.

#include <QApplication>
#include <QMainWindow>

#include "firstpaint.h"
#include "ui/editorfont.h"
#include "ui_mainform.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setFont(EditorFont());
  Ui::TMainForm form;
  form.setupUi(&window);

  QuitOnFirstPaint quit(window);
  window.show();
  const int status = app.exec();
  return status == 0 && quit.painted() ? 0 : 1;
}
