#pragma once

#include <QString>
#include <QUndoCommand>
#include <vector>

#include "ui/weaponcells.h"

class WeaponDocument;

// What one step changes in a cell: its whole side before and after.
// Whole states, not differences, so a step stays right whatever the file
// came to hold in between: after a save, a side that was the file's value
// shows as the value pending; after another program's change, a side that
// was the file's value becomes the file's new one (Rebase).
struct CellChange {
  Cell cell;
  WeaponCells::Side before;
  WeaponCells::Side after;
};

// One step of the document's history: every change the person (or a save,
// a merge, a revert) made at once, put on or taken off the cells whole,
// with the document telling its views which weapons changed.
class ValueCommand : public QUndoCommand {
 public:
  ValueCommand(WeaponDocument& document, std::vector<CellChange> cells, const QString& name);

  void redo() override;
  void undo() override;

  // The file's value of a cell is now `held`'s: the sides that were the
  // file's value take it.
  void Rebase(const Cell& cell, const WeaponCells::Side& held);

 private:
  void Set(WeaponCells::Side CellChange::*side);

  WeaponDocument& document_;
  std::vector<CellChange> cells_;
};
