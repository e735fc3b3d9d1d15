#pragma once

#include <QObject>
#include <functional>
#include <vector>

#include "ui/weapondocument.h"

class QAction;
class QMenu;
class WeaponCellTexts;

// The Take and Keep of All Weapons' menu, for the conflicts among the
// selected cells: put first in the menu while it opens on one, named by
// the two values when there is one, and out of the menu when there is
// none (hidden ones would still be read out, as blank items). Taken, they
// decide the conflicts selected then.
class ConflictChoices : public QObject {
  Q_OBJECT

 public:
  ConflictChoices(WeaponDocument& document, const WeaponCellTexts& cells,
                  std::function<std::vector<Cell>()> selected, QObject* parent);
  // Before `menu` opens: the two choices in it, or not.
  void Offer(QMenu* menu);

 private:
  WeaponDocument& document_;
  const WeaponCellTexts& cells_;
  std::function<std::vector<Cell>()> selected_;
  QAction* take_;
  QAction* keep_;
  QAction* end_;  // the separator after them
};
