#pragma once

#include <QObject>
#include <functional>
#include <vector>

#include "ui/weapondocument.h"

class EditorWindows;
class ItemFileSession;
class QWidget;

namespace Ui {
class TMainForm;
}

// The Edit menu's commands on the values: Undo, Redo, Revert to Baseline,
// Discard Changes and Adjust Values. It works out what a command takes
// (the cells selected in All Weapons while it is the active window, else
// every value of the weapon shown), asks Adjust's amount and shows what
// the document refused; the document makes each change one step of its
// history. It keeps nothing between two commands.
class EditMenuFlows : public QObject {
  Q_OBJECT

 public:
  // `shown` tells the weapon the main window shows; `followFile` takes in
  // what another program wrote, as the main window does when it comes
  // back to the front.
  EditMenuFlows(QWidget& window, Ui::TMainForm& ui, ItemFileSession& session,
                EditorWindows& windows, std::function<int()> shown,
                std::function<void()> followFile);

  void UndoMenuClick();
  void RedoMenuClick();
  void RevertMenuClick();
  void DiscardMenuClick();
  void AdjustMenuClick();

 private:
  std::vector<Cell> ChosenCells() const;

  QWidget& window_;
  ItemFileSession& session_;
  EditorWindows& windows_;
  std::function<int()> shown_;
  std::function<void()> followFile_;
};
