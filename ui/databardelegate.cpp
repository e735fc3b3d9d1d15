#include "ui/databardelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <algorithm>

DataBarDelegate::DataBarDelegate(int barRole, QObject* parent)
    : QStyledItemDelegate(parent), barRole_(barRole) {}

void DataBarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  const QVariant bar = index.data(barRole_);
  if (!bar.isValid()) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  // Background, then the bar, then the text over both: the style would
  // paint the background over the bar.
  painter->fillRect(cell.rect, cell.backgroundBrush);
  cell.backgroundBrush = Qt::NoBrush;
  // The palette's highlight, faint: dark text on a light palette and light
  // text on a dark one both stay readable over it.
  QColor colour = cell.palette.color(QPalette::Highlight);
  colour.setAlpha(70);
  const double fraction = std::clamp(bar.toDouble(), 0.0, 1.0);
  QRect drawn = cell.rect.adjusted(1, 2, -1, -2);
  drawn.setWidth(static_cast<int>(drawn.width() * fraction + 0.5));
  if (drawn.width() > 0) painter->fillRect(drawn, colour);
  const QWidget* widget = cell.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
}
