#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <vector>

#include "itemfile/weaponrecord.h"
#include "ui/weapontablemodel.h"

class QAction;
class QMenu;
class QSortFilterProxyModel;
class WeaponDocument;

namespace Ui {
class TWeaponTableForm;
}

// View, All Weapons: every weapon of the document side by side, sortable
// by a click on a heading or from the table's menu, with the pending values
// and the values that differ from the baseline marked. A view of the
// document: it follows every change to it. Not modal; it keeps its size and
// place while the program runs.
class TWeaponTableForm : public QWidget {
  Q_OBJECT

 public:
  // A view of `model`, the document's table, which the main window's
  // weapon list shows too.
  TWeaponTableForm(WeaponDocument& document, WeaponTableModel& model, QWidget* owner);
  ~TWeaponTableForm() override;
  // Shows the window, brought to the front; where the user left it, or the
  // first time below its owner.
  void Present();

  const WeaponTableModel& Model() const { return *model_; }
  // The selected cells (weapon, field), or the current one; an Index or Name
  // cell stands for every field of its weapon.
  std::vector<Cell> SelectedCells() const;
  // The weapons of the selected cells.
  std::vector<int> SelectedWeapons() const;
  // Puts the main window's editing commands in the table's menu, and the
  // shortcuts of those and of `keys` to work in this window too.
  // Takes the value being typed in a cell, if any, as Enter would.
  void CommitEditing();
  // Changed cells with their baseline values beside them; Ctrl+C then
  // copies the rows as shown.
  void ShowBaseline(bool shown);
  // The figures as read-only columns after the values; Ctrl+C then copies
  // them too, as the tool's list --figures.
  void ShowFigures(bool shown);
  void AddEditActions(const QList<QAction*>& menu, const QList<QAction*>& keys);
  // Makes the cell of this weapon and field the current one, scrolled to.
  void ShowCell(int weapon, tarvoss::Field field);
  // The note of the last save ("3 Records Saved"), in the title and before
  // the line under the table; empty for none.
  void ShowSavedNote(const QString& note);

 signals:
  // A weapon double-clicked or taken with Enter, by record index.
  void WeaponChosen(int index);
  // The window became the active one: back from another program, which
  // may have changed the file.
  void Activated();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void WeaponTableActivated(const QModelIndex& index);
  void MoveDown();
  // The menu of the table (Menu key, Shift+F10, a right click on a cell or
  // a heading): sorts up or down by `column`; shown at `at` on the screen.
  void ShowSortMenu(int column, const QPoint& at);
  // The menu's Take and Keep, for the conflicts among the selected cells:
  // named by the values when there is one, not in the menu when there is
  // none.
  void OfferDecisions();
  void Decide(bool take);
  // Where the menu opens from the keyboard: below the current cell.
  void ShowSortMenuAtCurrent();
  // Sorts the rows by `column` now, the same sort again included.
  void SortBy(int column, Qt::SortOrder order);
  // The table's description for screen readers: the line under it and the
  // sort.
  void DescribeTable();
  // Ctrl+C: the selected weapons, or all, in the order shown, as CSV.
  void CopyRows();
  void PlaceFirstTime();
  // The title, the line under the table and the column widths, after
  // another file was opened; the summary after any change.
  void ShowFile();
  void ShowSummary();
  // Widens the columns whose texts no longer show whole (a value marked
  // bold, both values of a conflict).
  void FitColumns();

  std::unique_ptr<Ui::TWeaponTableForm> ui_;
  WeaponDocument& document_;
  WeaponTableModel* model_;
  QSortFilterProxyModel* sorted_;
  QMenu* sortMenu_;
  QAction* takeAction_;
  QAction* keepAction_;
  QAction* decisionsEnd_;  // the separator after them
  int menuColumn_ = 0;     // the column the menu sorts by
  bool placed_ = false;
  QString savedNote_;
  bool fitQueued_ = false;  // FitColumns is to come
  QByteArray lastGeometry_;
};
