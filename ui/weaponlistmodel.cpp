#include "weaponlistmodel.h"

#include "weapontablemodel.h"

QVariant WeaponListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  return QSortFilterProxyModel::data(index, Qt::DisplayRole);
}

bool WeaponListModel::filterAcceptsColumn(int column, const QModelIndex&) const {
  return column == WeaponTableModel::NameColumn;
}
