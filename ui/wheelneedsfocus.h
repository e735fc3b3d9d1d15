#pragma once

#include <QObject>

class QWidget;

// Lets a list take mouse wheel turns only while it has the keyboard focus:
// a wheel turned to scroll past an unfocused list must not change its
// choice (for the weapon list that would show another record and drop the
// edits).
class WheelNeedsFocus : public QObject {
  Q_OBJECT

 public:
  explicit WheelNeedsFocus(QWidget* list);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* list_;
};
