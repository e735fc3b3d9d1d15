#pragma once

#include <QWidget>

// A window of its own beside the main one that shows the document (All
// Weapons, the Balance Chart): not modal, put away with Escape, and saying
// when it becomes the active window, as the main window then looks whether
// another program changed the file.
class ViewWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ViewWindow(QWidget* owner);

 signals:
  // The window became the active one: back from another program, which
  // may have changed the file.
  void Activated();

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};
