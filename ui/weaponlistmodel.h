#pragma once

#include <QSortFilterProxyModel>

// The weapon list of the main window, read from the All Weapons table's
// model: its name column alone, in file order, whose text marks a weapon
// with pending values or conflicts with "* ". Only the text: the table's
// tints, fonts, tooltips and descriptions stay the table's.
class WeaponListModel : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

  QVariant data(const QModelIndex& index, int role) const override;

 protected:
  bool filterAcceptsColumn(int column, const QModelIndex& parent) const override;
};
