#pragma once

// Ends a start-up probe right after its main window's first paint, and
// prints the moment that paint pass ended (steady clock, nanoseconds) on
// standard output, so that the runner measures start-up to the first painted
// window and not the teardown after it.

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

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
      QMetaObject::invokeMethod(
          QCoreApplication::instance(),
          [] {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::printf("%lld\n",
                        static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stdout);
            QCoreApplication::quit();
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QWidget& window_;
  bool painted_ = false;
};
