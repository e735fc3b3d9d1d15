#pragma once

#include <QStyledItemDelegate>

// Draws a cell as usual over a light bar as long as the model's bar role
// says (0 to 1 of the cell's width), like a spreadsheet's data bars, so that
// the largest and smallest values of a column show without reading them.
class DataBarDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  DataBarDelegate(int barRole, QObject* parent);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  int barRole_;
};
