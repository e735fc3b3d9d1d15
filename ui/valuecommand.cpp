/*
 * Puts one history step on or off by writing the after or before sides of its cells through
 * WeaponCells::SetSide, then tells the views. Rebase keeps held sides level with the file.
 */
#include "ui/valuecommand.h"

#include <set>
#include <utility>

#include "ui/weapondocument.h"

ValueCommand::ValueCommand(WeaponDocument& document, std::vector<CellChange> cells,
                           const QString& name)
    : QUndoCommand(name), document_(document), cells_(std::move(cells)) {}

void ValueCommand::redo() { Set(&CellChange::after); }

void ValueCommand::undo() { Set(&CellChange::before); }

void ValueCommand::Rebase(const Cell& cell, const WeaponCells::Side& held) {
  for (CellChange& change : cells_) {
    if (change.cell != cell) continue;
    for (WeaponCells::Side* side : {&change.before, &change.after}) {
      if (side->held) {
        side->value.text = held.value.text;
        side->value.exact = held.value.exact;
      }
    }
  }
}

void ValueCommand::Set(WeaponCells::Side CellChange::*side) {
  std::set<int> weapons;
  for (const CellChange& change : cells_) {
    document_.cells_.SetSide(change.cell.weapon, change.cell.field, change.*side);
    weapons.insert(change.cell.weapon);
  }
  // Signalled only once all cells are set, so a view never reads half a step; the set names a
  // weapon once however many fields changed.
  for (int weapon : weapons) emit document_.WeaponChanged(weapon);
  emit document_.PendingChanged();
}
