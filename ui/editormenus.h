#pragma once

class QAction;
class QActionGroup;
class QMenu;
class QUndoStack;

// The main window's menu entries that follow something else: Undo and Redo
// the history, View, Text Encoding the code pages.

// Undo and Redo enabled while there is a step to take, and named by it
// ("Undo Damage of Heavy Revolver").
void FollowHistory(QUndoStack& history, QAction* undo, QAction* redo);

// One checkable entry for each single-byte code page, "Central European
// (Windows-1250)", in one group whose triggered signal gives the entry
// chosen (its data the code page's number).
QActionGroup* AddCodePageEntries(QMenu* menu);
// The code page in force checked.
void CheckCodePageInForce(QMenu* menu);
