#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <vector>

#include "weaponrecord.h"
#include "weapontablemodel.h"

class QSortFilterProxyModel;

namespace Ui {
class TWeaponTableForm;
}

// View, All Weapons: every weapon of the open file side by side, sortable,
// with the values that differ from the backup copy marked. Not modal; it
// keeps its size and place while the program runs.
class TWeaponTableForm : public QWidget {
  Q_OBJECT

 public:
  TWeaponTableForm(std::vector<WeaponTableModel::Heading> headings, QWidget* owner);
  ~TWeaponTableForm() override;

  // Shows these records of the file `fileName`, compared with the backup
  // at `backupPath` when it exists and loads.
  void ShowRecords(std::vector<tarvoss::WeaponRecord> records, const QString& fileName,
                   const std::filesystem::path& backupPath, const QString& backupName);
  // Shows the window, brought to the front; where the user left it, or the
  // first time below its owner.
  void Present();

  const WeaponTableModel& Model() const { return *model_; }

 signals:
  // A weapon double-clicked or taken with Enter, by record index.
  void WeaponChosen(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void WeaponTableActivated(const QModelIndex& index);
  // Ctrl+C: the selected weapons, or all, in the order shown, as CSV.
  void CopyRows();
  void PlaceFirstTime();

  std::unique_ptr<Ui::TWeaponTableForm> ui_;
  WeaponTableModel* model_;
  QSortFilterProxyModel* sorted_;
  bool placed_ = false;
  QByteArray lastGeometry_;
};
