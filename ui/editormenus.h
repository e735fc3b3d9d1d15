#pragma once

#include <QAction>
#include <initializer_list>
#include <utility>

#include "ui/errordisplay.h"

class QActionGroup;
class QMenu;
class QUndoStack;

// The main window's menu entries that follow something else: Undo and Redo
// the history, View, Text Encoding the code pages.

// Each entry's handler, connected as ConnectHandler connects one: a table
// rather than a line for each entry.
template <class Receiver>
void ConnectTriggered(Receiver* receiver,
                      std::initializer_list<std::pair<QAction*, void (Receiver::*)()>> handlers) {
  for (const auto& [action, handler] : handlers) {
    ConnectHandler(action, &QAction::triggered, receiver, handler);
  }
}

// Undo and Redo enabled while there is a step to take, and named by it
// ("Undo Damage of Heavy Revolver").
void FollowHistory(QUndoStack& history, QAction* undo, QAction* redo);

// One checkable entry for each single-byte code page, "Central European
// (Windows-1250)", in one group whose triggered signal gives the entry
// chosen (its data the code page's number).
QActionGroup* AddCodePageEntries(QMenu* menu);
// The code page in force checked.
void CheckCodePageInForce(QMenu* menu);
