/*
 * Turns one quantity of a document's weapons into bars sorted by size and lays them out as plain
 * rectangles and texts, a picture that both the window's painter and the SVG writer can draw. The
 * view holds the bars, the picture made from them and the current bar; Refresh rebuilds them
 * together, a resize renews the picture alone, and keys and clicks move the current bar through
 * SetCurrent. The accessible classes copy nothing and ask the view by position. A position
 * therefore has to mean the same bar in the bars, the picture's rows and the accessible children.
 */
#include "ui/balancechart.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTextOption>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "itemfile/fieldtexts.h"
#include "itemfile/figurechange.h"
#include "ui/language.h"
#include "ui/utf8text.h"
#include "ui/weapondocument.h"

using tarvoss::Field;
using tarvoss::FieldKind;

std::vector<ChartQuantity> ChartQuantities() {
  std::vector<ChartQuantity> quantities;
  for (const tarvoss::FigureInfo& info : tarvoss::Figures) {
    // Field::Damage only fills the place here: AmountOf looks at the figure first and does not
    // read the field when there is one.
    quantities.push_back({info.figure, Field::Damage, FromUtf8(info.name)});
  }
  for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) {
    // Texts have no size to draw, and the numbers of a field with a code table are codes, not
    // amounts.
    if (info.kind == FieldKind::Text || !tarvoss::CodeTableOf(info.field).empty()) continue;
    quantities.push_back({std::nullopt, info.field, FromUtf8(info.name)});
  }
  return quantities;
}

namespace {

// Without a value there is no bar to draw, but the text still says what the weapon holds or why
// there is no figure.
struct Amount {
  std::optional<double> value;
  QString text;
};

Amount AmountOf(const tarvoss::WeaponRecord& record, const ChartQuantity& quantity) {
  if (quantity.figure) {
    auto figure = tarvoss::FigureOf(*quantity.figure, record);
    if (!figure) {
      return {std::nullopt,
              QObject::tr("no figure: %1").arg(ShownText(tarvoss::NoFigureText(figure.error())))};
    }
    return {figure.value().value, FromUtf8(figure.value().text)};
  }
  const QString text = FromUtf8(tarvoss::ExactText(record, quantity.field));
  if (tarvoss::InfoOf(quantity.field).kind == FieldKind::Int32) {
    return {static_cast<double>(record.Int(quantity.field)), text};
  }
  const float value = record.Float(quantity.field);
  // A NaN or an infinity keeps its text but gives no value: NaN has no place in the sort's order,
  // and an infinite largest value would spoil the scale of the other bars.
  if (!std::isfinite(value)) return {std::nullopt, text};
  return {static_cast<double>(value), text};
}

}  // namespace

std::vector<ChartBar> ChartBars(const WeaponDocument& document, const ChartQuantity& quantity) {
  std::vector<ChartBar> bars;
  const WeaponDocument::Baseline& baseline = document.CurrentBaseline();
  for (int weapon = 0; weapon < document.Cells().WeaponCount(); ++weapon) {
    const tarvoss::WeaponRecord record = document.Cells().ShownRecord(weapon);
    ChartBar bar;
    bar.weapon = weapon;
    bar.name = document.Cells().WeaponName(weapon);
    Amount shown = AmountOf(record, quantity);
    bar.value = shown.value;
    bar.valueText = std::move(shown.text);
    bar.pending = document.Cells().HasPending(weapon);
    bar.holding = record.Int(Field::HoldingType);
    // Baseline records are matched to weapons by index. With a baseline problem, or for a weapon
    // past the baseline's end, baselineText stays empty, which BarReading and RightText take as
    // nothing to compare with.
    if (baseline.problem.isEmpty() && static_cast<std::size_t>(weapon) < baseline.records.size()) {
      Amount was = AmountOf(baseline.records[static_cast<std::size_t>(weapon)], quantity);
      bar.baseline = was.value;
      bar.baselineText = std::move(was.text);
      if (bar.value && bar.baseline) {
        // No percentage to tell leaves the change empty; the texts then give the baseline alone.
        bar.change = FromUtf8(tarvoss::PercentChange(*bar.value, *bar.baseline).value_or(""));
      }
    }
    bars.push_back(std::move(bar));
  }
  // Largest first, bars without a value last. Two without a value compare as equal, as the sort
  // requires, and the stable sort leaves equals in weapon order: 30, none, 50, 30 becomes 50, the
  // first 30, the second 30, none.
  std::stable_sort(bars.begin(), bars.end(), [](const ChartBar& a, const ChartBar& b) {
    if (!b.value) return a.value.has_value();
    return a.value && *a.value > *b.value;
  });
  return bars;
}

QString BarReading(const ChartBar& bar, const QString& quantity) {
  QString text = QObject::tr("%1, %2 %3").arg(bar.name, quantity, bar.valueText);
  // Tests the baseline's text, not its value, so a baseline that has no figure is still read out
  // with its reason.
  if (!bar.baselineText.isEmpty()) {
    text += bar.change.isEmpty()
                ? QObject::tr(", baseline %1").arg(bar.baselineText)
                : QObject::tr(", baseline %1, %2").arg(bar.baselineText, bar.change);
  }
  if (bar.pending) text += QObject::tr(", pending");
  return text;
}

namespace {

// A colour for each holding type, told apart also by those who see few
// colours (Okabe and Ito's palette); another code is grey.
QColor HoldingColour(std::int32_t code) {
  static const std::array<QColor, 8> colours = {
      QColor(0x99, 0x99, 0x99), QColor(0xE6, 0x9F, 0x00), QColor(0x56, 0xB4, 0xE9),
      QColor(0x00, 0x9E, 0x73), QColor(0xF0, 0xE4, 0x42), QColor(0x00, 0x72, 0xB2),
      QColor(0xD5, 0x5E, 0x00), QColor(0xCC, 0x79, 0xA7),
  };
  // Checked before the cast, which would turn -1 into a huge index.
  if (code < 0 || code >= static_cast<std::int32_t>(colours.size()))
    return QColor(0x55, 0x55, 0x55);
  return colours[static_cast<std::size_t>(code)];
}

// As the table tints a pending value.
const QColor PendingTint(0, 140, 255, 50);
const QColor TextColour(0, 0, 0);
const QColor BaselineColour(0x33, 0x33, 0x33);

QString RightText(const ChartBar& bar) {
  // A baseline that reads the same as the present value is left out here, though BarReading still
  // speaks it. The comparison is between texts, so it also works where neither side has a value.
  if (bar.baselineText.isEmpty() || bar.baselineText == bar.valueText) return bar.valueText;
  return bar.change.isEmpty()
             ? QObject::tr("%1 (was %2)").arg(bar.valueText, bar.baselineText)
             : QObject::tr("%1 (was %2, %3)").arg(bar.valueText, bar.baselineText, bar.change);
}

}  // namespace

// Depends on its arguments alone, so the window, the size hint and an export can each lay out the
// same bars at their own width. y runs down the page as lines are placed, and the shapes are
// listed in painting order, later ones over earlier ones.
ChartPicture LayOutChart(const std::vector<ChartBar>& bars, const QString& quantity,
                         const QFont& font, double width) {
  ChartPicture picture;
  const QFontMetricsF metrics(font);
  const double margin = 8;
  const double line = std::ceil(metrics.height()) + 6;
  using tarvoss::ChartPart;
  auto text = [&](QRectF rect, const QString& words, ChartPart part, bool bold = false,
                  bool italic = false, bool right = false) {
    picture.shapes.push_back(
        {ChartShape::Kind::Text, rect, TextColour, words, bold, italic, right, part});
  };
  auto box = [&](QRectF rect, QColor colour, ChartPart part) {
    picture.shapes.push_back({ChartShape::Kind::Rect, rect, colour, {}, false, false, false, part});
  };
  double y = margin;
  text({margin, y, width - 2 * margin, line},
       QObject::tr("%1 of every weapon, largest first; the thin bar is the baseline's")
           .arg(quantity),
       ChartPart::Title, true);
  y += line;
  // The legend: which colour is which holding type.
  double x = margin;
  for (const tarvoss::TypeEntry& entry : tarvoss::HoldingTypes) {
    const QString caption = FromUtf8(entry.Caption);
    const double swatch = line - 8;
    const double captionWidth = metrics.horizontalAdvance(caption) + 4;
    // An entry that would pass the right margin starts a new line. The test on x keeps one that is
    // too wide for any line from leaving an empty line before it.
    if (x + swatch + captionWidth > width - margin && x > margin) {
      x = margin;
      y += line;
    }
    box({x, y + 4, swatch, swatch}, HoldingColour(entry.Value), ChartPart::Legend);
    text({x + swatch + 4, y, captionWidth, line}, caption, ChartPart::Legend);
    x += swatch + captionWidth + 12;
  }
  y += line + 4;

  // A first pass over the bars finds the column widths and the scale, which must be known before
  // any row is placed.
  double nameWidth = 0;
  double rightWidth = 0;
  double largest = 0;
  for (const ChartBar& bar : bars) {
    // Measured with the star for every bar, pending or not, so the column keeps its width when a
    // weapon becomes pending.
    nameWidth = std::max(nameWidth, metrics.horizontalAdvance(QStringLiteral("* ") + bar.name));
    rightWidth = std::max(rightWidth, metrics.horizontalAdvance(RightText(bar)));
    if (bar.value) largest = std::max(largest, *bar.value);
    // Baselines count towards the scale too; otherwise one larger than all present values would
    // run past the bar column.
    if (bar.baseline) largest = std::max(largest, *bar.baseline);
  }
  nameWidth += 8;
  rightWidth += 8;
  const double barLeft = margin + nameWidth;
  // The bars get what the two text columns leave: with a width of 400, names 108 and values 88,
  // that is 400 - 16 - 108 - 88 = 188. The floor of 60 keeps them visible in a narrow window,
  // where the picture becomes wider than asked.
  const double barSpan = std::max(60.0, width - 2 * margin - nameWidth - rightWidth);
  auto lengthOf = [&](double value) {
    // With a largest value of 200 and a span of 188, a value of 50 is 47 long. Zero and negative
    // values get no length, and the test on largest avoids dividing by zero when no value is above
    // it.
    return largest > 0 && value > 0 ? value / largest * barSpan : 0.0;
  };
  for (const ChartBar& bar : bars) {
    const QRectF row(margin, y, barLeft + barSpan + rightWidth - margin, line);
    // One row for each bar, in the same order: RowRect, clicks and the screen reader's items look
    // rows up by the bar's position.
    picture.rows.push_back(row);
    // Pushed before the row's other shapes, so that the tint lies beneath them.
    if (bar.pending) box(row, PendingTint, ChartPart::Pending);
    text({margin, y, nameWidth - 8, line}, bar.pending ? QStringLiteral("* ") + bar.name : bar.name,
         ChartPart::Name, false, bar.pending, true);
    // In a line of 22 the bar fills 3 to 14 and the baseline's thin bar 16 to 19, so the two do
    // not touch. A missing value leaves its bar out, while the row and its texts remain.
    if (bar.value)
      box({barLeft, y + 3, lengthOf(*bar.value), line - 11}, HoldingColour(bar.holding),
          ChartPart::Bar);
    if (bar.baseline)
      box({barLeft, y + line - 6, lengthOf(*bar.baseline), 3}, BaselineColour, ChartPart::Baseline);
    text({barLeft + barSpan + 6, y, rightWidth, line}, RightText(bar), ChartPart::Value,
         !bar.change.isEmpty());
    y += line;
  }
  // Reports the width really used, which exceeds the one asked for when the bar span is held at
  // its floor.
  picture.size = QSizeF(std::max(width, barLeft + barSpan + rightWidth + margin), y + margin);
  return picture;
}

namespace {

QFont ShapeFont(const QFont& font, const ChartShape& shape) {
  QFont face = font;
  face.setBold(shape.bold);
  face.setItalic(shape.italic);
  return face;
}

}  // namespace

void PaintChart(QPainter& painter, const ChartPicture& picture, const QFont& font) {
  painter.setPen(Qt::NoPen);
  for (const ChartShape& shape : picture.shapes) {
    if (shape.kind == ChartShape::Kind::Rect) {
      painter.fillRect(shape.rect, shape.colour);
      continue;
    }
    // The pen is set for this text and taken away again after it; the rectangles are filled
    // without one.
    painter.setFont(ShapeFont(font, shape));
    painter.setPen(shape.colour);
    QTextOption option(Qt::AlignVCenter | (shape.alignRight ? Qt::AlignRight : Qt::AlignLeft));
    option.setWrapMode(QTextOption::NoWrap);
    painter.drawText(shape.rect, shape.text, option);
    painter.setPen(Qt::NoPen);
  }
}

// The SVG is written by the program's own small writer rather than with Qt
// SVG (or the chart drawn with Qt Charts): the Windows build's Qt is qtbase
// alone, built from source in CI, and each module more costs that build
// time. A chart is rectangles and texts.
QByteArray ChartSvg(const ChartPicture& picture, const QFont& font) {
  const QFontMetricsF metrics(font);
  // pixelSize is -1 for a font set in points; its size is then converted at 96 pixels to the inch,
  // so 9 points become 12 pixels.
  tarvoss::SvgPicture svg(picture.size.width(), picture.size.height(), font.family().toStdString(),
                          font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72);
  for (const ChartShape& shape : picture.shapes) {
    const QRectF& r = shape.rect;
    const std::string colour = shape.colour.name(QColor::HexRgb).toStdString();
    if (shape.kind == ChartShape::Kind::Rect) {
      // The colour's name carries no transparency, so the alpha goes along separately; the pending
      // tint's 50 of 255 is about 0.2.
      svg.Rect(shape.part, r.x(), r.y(), r.width(), r.height(), colour, shape.colour.alphaF());
      continue;
    }
    // The baseline of the text as the window's drawText puts it: centred.
    const double y = r.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    // A right-aligned text is placed by its right edge, any other by its left.
    svg.Text(shape.part, shape.alignRight ? r.right() : r.x(), y, shape.text.toStdString(), colour,
             shape.bold, shape.italic, shape.alignRight);
  }
  return QByteArray::fromStdString(svg.Document());
}

namespace {

// A bar for screen readers: a list item read as BarReading says it.
class BarAccessible : public QAccessibleInterface {
 public:
  // Holds a position rather than a bar, so after a new sort it tells of whichever bar now stands
  // there.
  BarAccessible(TBalanceChartView* view, int position) : view_(view), position_(position) {}
  bool isValid() const override {
    // The pointer clears itself when the view is destroyed, and the list may have become shorter
    // since this item was made; the name and the rectangle are given only while both still hold.
    return view_ && position_ < static_cast<int>(view_->Bars().size());
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(view_);
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text kind) const override {
    if (!isValid() || kind != QAccessible::Name) return {};
    return view_->Reading(position_);
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect row = view_->RowRect(position_);
    return QRect(view_->mapToGlobal(row.topLeft()), row.size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    state.selectable = true;
    if (view_ && view_->CurrentPosition() == position_) {
      state.selected = true;
      // A bar never has the keyboard focus itself; the current one counts as focused while the
      // view has it.
      state.focused = view_->hasFocus();
    }
    return state;
  }

 private:
  QPointer<TBalanceChartView> view_;
  int position_;
};

// The chart: a list whose items are its bars.
class ChartAccessible : public QAccessibleWidget {
 public:
  explicit ChartAccessible(TBalanceChartView* view)
      : QAccessibleWidget(view, QAccessible::List), view_(view) {}
  ~ChartAccessible() override {
    // The bars were registered with Qt's cache, and as they have no QObject whose end would remove
    // them, they are deleted here by their ids.
    for (const auto& [position, id] : bars_) QAccessible::deleteAccessibleInterface(id);
  }
  int childCount() const override { return static_cast<int>(view_->Bars().size()); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    // Each position gets one interface, made when first asked for and handed out again afterwards,
    // because indexOfChild recognises a child by its pointer.
    if (const auto found = bars_.find(index); found != bars_.end()) {
      return QAccessible::accessibleInterface(found->second);
    }
    auto* bar = new BarAccessible(view_, index);
    bars_[index] = QAccessible::registerAccessibleInterface(bar);
    return bar;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (const auto& [position, id] : bars_) {
      if (QAccessible::accessibleInterface(id) == child) return position;
    }
    return -1;
  }
  QAccessibleInterface* focusChild() const override {
    return view_->hasFocus() ? child(view_->CurrentPosition()) : nullptr;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // Screen readers ask in screen coordinates, while the rows are in the view's.
    const QPoint at = view_->mapFromGlobal(QPoint(x, y));
    for (int position = 0; position < childCount(); ++position) {
      if (view_->RowRect(position).contains(at)) return child(position);
    }
    return nullptr;
  }

 private:
  TBalanceChartView* view_;
  mutable std::map<int, QAccessible::Id> bars_;
};

QAccessibleInterface* ChartFactory(const QString& key, QObject* object) {
  // Qt passes the name of the object's own class or of one of its bases, so a match makes the cast
  // below hold.
  if (key == QLatin1String("TBalanceChartView")) {
    return new ChartAccessible(static_cast<TBalanceChartView*>(object));
  }
  return nullptr;
}

}  // namespace

TBalanceChartView::TBalanceChartView(QWidget* parent) : QWidget(parent) {
  // The static makes the first view install the factory for the whole program; later views skip
  // it.
  static const bool installed = [] {
    QAccessible::installFactory(ChartFactory);
    return true;
  }();
  (void)installed;
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
}

void TBalanceChartView::SetDocument(const WeaponDocument* document) {
  // The document is not copied, so it must stay alive while it is set here, and its later changes
  // show after the next Refresh. A null pointer gives an empty chart.
  document_ = document;
  Refresh();
}

void TBalanceChartView::SetQuantity(const ChartQuantity& quantity) {
  quantity_ = quantity;
  Refresh();
}

QString TBalanceChartView::Reading(int position) const {
  if (position < 0 || position >= static_cast<int>(bars_.size())) return {};
  return BarReading(bars_[static_cast<std::size_t>(position)], quantity_.name);
}

QRect TBalanceChartView::RowRect(int position) const {
  if (position < 0 || position >= static_cast<int>(picture_.rows.size())) return {};
  // Rounded outwards to whole pixels. The row heights are whole already, so neighbouring rows do
  // not overlap.
  return picture_.rows[static_cast<std::size_t>(position)].toAlignedRect();
}

ChartPicture TBalanceChartView::Picture() const {
  return LayOutChart(bars_, quantity_.name, font(), width());
}

void TBalanceChartView::Refresh() {
  bars_ = document_ ? ChartBars(*document_, quantity_) : std::vector<ChartBar>();
  // Laid out after the bars are renewed, so that rows and bars match again before anything looks
  // one up by position.
  picture_ = Picture();
  // The current bar stays on its weapon, wherever the sort moved it.
  const auto found = std::find_if(bars_.begin(), bars_.end(), [this](const ChartBar& bar) {
    return bar.weapon == currentWeapon_;
  });
  // A weapon that is not found moves the mark to the first bar, and an empty chart has -1, which
  // painting and the Enter key test for.
  current_ = found != bars_.end() ? static_cast<int>(found - bars_.begin()) : 0;
  if (bars_.empty()) current_ = -1;
  updateGeometry();
  update();
  if (QAccessible::isActive()) {
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    changed.setChild(current_ < 0 ? 0 : current_);
    QAccessible::updateAccessibility(&changed);
  }
}

QSize TBalanceChartView::sizeHint() const {
  // At width 0 the bar span falls to its floor and each legend entry takes a line of its own,
  // which gives the narrowest picture and room enough for its height.
  const ChartPicture picture = LayOutChart(bars_, quantity_.name, font(), 0);
  return picture.size.toSize().expandedTo(QSize(640, 200));
}

QSize TBalanceChartView::minimumSizeHint() const { return QSize(320, 200); }

void TBalanceChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintChart(painter, picture_, font());
  if (current_ >= 0 && hasFocus()) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    // Drawn one pixel inside the row, so that the two-pixel pen stays within it.
    painter.drawRect(RowRect(current_).adjusted(1, 1, -1, -1));
  }
}

// The width changes the layout alone; the bars, their order and the current one stay.
void TBalanceChartView::resizeEvent(QResizeEvent*) { picture_ = Picture(); }

void TBalanceChartView::SetCurrent(int position) {
  if (bars_.empty()) return;
  // Clamped here, so the keys can ask for one step or page more without checking: from the last of
  // 10 bars, 9 + 1 gives 9 again.
  current_ = std::clamp(position, 0, static_cast<int>(bars_.size()) - 1);
  // Remembers the weapon as well as the position, since Refresh needs it to find the bar after a
  // new sort.
  currentWeapon_ = bars_[static_cast<std::size_t>(current_)].weapon;
  update();
  if (QAccessible::isActive() && hasFocus()) {
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(current_);
    QAccessible::updateAccessibility(&focus);
  }
}

void TBalanceChartView::keyPressEvent(QKeyEvent* event) {
  // A view 400 high with rows of 22 shows 18 of them and pages by 15. The inner limit avoids
  // dividing by zero on an empty chart, whose first row has no height; the outer one makes a small
  // window still move by one.
  const int page = std::max(1, height() / std::max(1, RowRect(0).height()) - 3);
  switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
      SetCurrent(current_ + 1);
      return;
    case Qt::Key_Up:
    case Qt::Key_Left:
      SetCurrent(current_ - 1);
      return;
    case Qt::Key_PageDown:
      SetCurrent(current_ + page);
      return;
    case Qt::Key_PageUp:
      SetCurrent(current_ - page);
      return;
    case Qt::Key_Home:
      SetCurrent(0);
      return;
    case Qt::Key_End:
      SetCurrent(static_cast<int>(bars_.size()) - 1);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (current_ >= 0) emit WeaponChosen(bars_[static_cast<std::size_t>(current_)].weapon);
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void TBalanceChartView::mousePressEvent(QMouseEvent* event) {
  // The focus comes first, because SetCurrent tells a screen reader of the bar only while the view
  // has it. A click outside the rows takes the focus and chooses nothing.
  setFocus(Qt::MouseFocusReason);
  for (int position = 0; position < static_cast<int>(bars_.size()); ++position) {
    if (RowRect(position).contains(event->position().toPoint())) {
      SetCurrent(position);
      emit WeaponChosen(bars_[static_cast<std::size_t>(position)].weapon);
      return;
    }
  }
}

void TBalanceChartView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // Sets the same bar again to have it announced, as a change made without the focus told the
  // screen reader nothing.
  if (current_ >= 0) SetCurrent(current_);
}
