/*
 * Reports activation through a signal and closes the window on a plain Escape.
 */
#include "ui/viewwindow.h"

#include <QEvent>
#include <QKeyEvent>

ViewWindow::ViewWindow(QWidget* owner) : QWidget(owner, Qt::Window) {}

void ViewWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // ActivationChange comes on losing activation too; isActiveWindow lets only the gain through.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) emit Activated();
}

void ViewWindow::keyPressEvent(QKeyEvent* event) {
  // A window that only shows: Escape puts it away.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}
