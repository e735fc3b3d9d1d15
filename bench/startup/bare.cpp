// The baseline of the start-up benchmark: a bare Qt main window with a menu
// bar, of the editor's size, ended after its first paint.

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "firstpaint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("&Open"));
  file->addAction(QStringLiteral("&Exit"));
  window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
  window.setCentralWidget(new QWidget);
  window.resize(475, 194);

  QuitOnFirstPaint quit(window);
  window.show();
  const int status = app.exec();
  return status == 0 && quit.painted() ? 0 : 1;
}
