#include "ui/wheelneedsfocus.h"

#include <QEvent>
#include <QWidget>

WheelNeedsFocus::WheelNeedsFocus(QWidget* list) : QObject(list), list_(list) {
  // Without wheel focus a turn no longer gives the list the focus either.
  list->setFocusPolicy(Qt::StrongFocus);
  list->installEventFilter(this);
}

bool WheelNeedsFocus::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Wheel || watched != list_) return false;
  if (list_->hasFocus()) return false;
  event->ignore();
  return true;
}
