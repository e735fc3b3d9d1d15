/*
 * Keeps a copy of one column of the table's texts in shown_, filled at construction and on each
 * table reset, compared again when table data changes, and read by data().
 */
#include "ui/weaponlistmodel.h"

WeaponListModel::WeaponListModel(QAbstractItemModel& table, int nameColumn, QObject* parent)
    : QAbstractListModel(parent), table_(table), nameColumn_(nameColumn) {
  connect(&table_, &QAbstractItemModel::modelAboutToBeReset, this,
          &WeaponListModel::beginResetModel);
  connect(&table_, &QAbstractItemModel::modelReset, this, [this] {
    // Refilled before endResetModel, since views may ask for the new rows as soon as the reset
    // ends.
    shown_.clear();
    for (int row = 0; row < table_.rowCount(); ++row) shown_.push_back(NameOf(row));
    endResetModel();
  });
  connect(&table_, &QAbstractItemModel::dataChanged, this, &WeaponListModel::TableChanged);
  for (int row = 0; row < table_.rowCount(); ++row) shown_.push_back(NameOf(row));
}

int WeaponListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

QVariant WeaponListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  return shown_[static_cast<std::size_t>(index.row())];
}

QString WeaponListModel::NameOf(int row) const {
  return table_.index(row, nameColumn_).data(Qt::DisplayRole).toString();
}

void WeaponListModel::TableChanged() {
  // The range the signal carries is not used: with 3 rows and one new text, all 3 are compared and
  // one is told.
  for (int row = 0; row < rowCount(); ++row) {
    QString name = NameOf(row);
    if (name == shown_[static_cast<std::size_t>(row)]) continue;
    // Stored before the signal, as data() answers its listeners from shown_.
    shown_[static_cast<std::size_t>(row)] = std::move(name);
    emit dataChanged(index(row), index(row));
  }
}
