#pragma once

// Ends a start-up probe right after its main window's first paint, so that
// the whole process, from exec to exit, is the start-up being measured.

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QTimer>
#include <QWidget>

class QuitOnFirstPaint : public QObject {
 public:
  explicit QuitOnFirstPaint(QWidget& window) : window_(window) {
    window_.installEventFilter(this);
    // A window that never paints must not hang the runner.
    QTimer::singleShot(30000, this, [] { QCoreApplication::exit(3); });
  }

  bool painted() const { return painted_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!painted_ && watched == &window_ && event->type() == QEvent::Paint) {
      painted_ = true;
      // Queued: the quit comes after this paint pass (children and flush
      // included) has finished, and before anything else.
      QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QWidget& window_;
  bool painted_ = false;
};
