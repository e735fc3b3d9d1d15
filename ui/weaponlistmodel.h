#pragma once

#include <QAbstractListModel>
#include <QString>
#include <vector>

// The weapon list of the main window, read from the All Weapons table's
// model: its name column, in file order, whose text marks a weapon with
// pending values or conflicts with "* ". Only the text: the table's tints,
// fonts, tooltips and descriptions stay the table's. A row is told changed
// only when its text is: the table tells of every change to any value, and
// the list would otherwise have its current entry read out again each time.
class WeaponListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  WeaponListModel(QAbstractItemModel& table, int nameColumn, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  QString NameOf(int row) const;
  void TableChanged();

  QAbstractItemModel& table_;
  int nameColumn_;
  std::vector<QString> shown_;  // by row: the texts last told, to tell changes apart
};
