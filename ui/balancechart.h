#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "itemfile/chartsvg.h"
#include "itemfile/figures.h"
#include "itemfile/layout.h"

class QPainter;
class WeaponDocument;

// What the Balance Chart can show: a figure computed from the values, or a
// numeric value itself.
struct ChartQuantity {
  std::optional<tarvoss::Figure> figure;
  tarvoss::Field field = tarvoss::Field::Damage;  // when no figure
  QString name;
};
// The figures in the tool's order, then the numeric values that are no
// codes, in the window's order.
std::vector<ChartQuantity> ChartQuantities();

// One weapon's bar, worked out from the document each time it is drawn: the
// chart keeps no values of its own.
struct ChartBar {
  int weapon = 0;
  QString name;
  std::optional<double> value;  // none: no figure (valueText says why)
  QString valueText;
  std::optional<double> baseline;  // the baseline's, when it has the weapon
  QString baselineText;
  QString change;  // "+11.1%", "-5%"; empty when the same or no baseline
  bool pending = false;
  std::int32_t holding = 0;
};
// The bars of every weapon, largest value first (a weapon without one
// last), weapons of equal value in file order.
std::vector<ChartBar> ChartBars(const WeaponDocument& document, const ChartQuantity& quantity);

// What a bar says to a screen reader: "Heavy Revolver, FiringDPS 133.333,
// baseline 120, +11.1%".
QString BarReading(const ChartBar& bar, const QString& quantity);

// The chart as shapes, so that the view, the PNG and the SVG are drawn
// from one layout.
struct ChartShape {
  enum class Kind { Rect, Text };
  Kind kind = Kind::Rect;
  QRectF rect;
  QColor colour;
  QString text;
  bool bold = false;
  bool italic = false;
  bool alignRight = false;
  tarvoss::ChartPart part = tarvoss::ChartPart::Bar;
};
struct ChartPicture {
  QSizeF size;
  std::vector<ChartShape> shapes;
  std::vector<QRectF> rows;  // each bar's row, by position
};
ChartPicture LayOutChart(const std::vector<ChartBar>& bars, const QString& quantity,
                         const QFont& font, double width);
void PaintChart(QPainter& painter, const ChartPicture& picture, const QFont& font);
// The picture as an SVG document: each shape one element, its text escaped.
QByteArray ChartSvg(const ChartPicture& picture, const QFont& font);

// The painted chart: one bar per weapon, the arrows moving between them,
// Enter (or a click) choosing the weapon. Each bar is a child of its
// accessible interface, read out with BarReading.
class TBalanceChartView : public QWidget {
  Q_OBJECT

 public:
  explicit TBalanceChartView(QWidget* parent = nullptr);
  void SetDocument(const WeaponDocument* document);
  void SetQuantity(const ChartQuantity& quantity);
  const ChartQuantity& Quantity() const { return quantity_; }

  // The bars as last worked out from the document, by position.
  const std::vector<ChartBar>& Bars() const { return bars_; }
  int CurrentPosition() const { return current_; }
  QString Reading(int position) const;
  QRect RowRect(int position) const;
  // Works the bars out again from the document and repaints.
  void Refresh();
  ChartPicture Picture() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void WeaponChosen(int weapon);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void SetCurrent(int position);

  const WeaponDocument* document_ = nullptr;
  ChartQuantity quantity_;
  std::vector<ChartBar> bars_;
  ChartPicture picture_;
  int current_ = 0;
  int currentWeapon_ = -1;  // the current bar follows its weapon when bars move
};
