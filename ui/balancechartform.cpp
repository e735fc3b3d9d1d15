/*
 * Hosts the bar chart in its own window and keeps it in step with the weapon document. The box's
 * choice goes to the view as a quantity, the document's signals make the view work its bars out
 * again, and a bar chosen there is passed on as this window's own signal. Exporting takes one
 * picture from the view and draws both image files from it, so the two share a layout.
 */
#include "ui/balancechartform.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

#include "ui/balancechart.h"
#include "ui/editorfont.h"
#include "ui/messages.h"
#include "ui/weapondocument.h"
#include "ui_balancechartform.h"

TBalanceChartForm::TBalanceChartForm(WeaponDocument& document, QWidget* owner)
    : ViewWindow(owner), ui_(std::make_unique<Ui::TBalanceChartForm>()), document_(document) {
  setFont(EditorFont());
  ui_->setupUi(this);
  // An item's position in the box is its index in ChartQuantities(), so the box must keep that
  // order, unsorted.
  for (const ChartQuantity& quantity : ChartQuantities()) ui_->FigureBox->addItem(quantity.name);
  // The enum value serves as an index because the figures come first in the list.
  ui_->FigureBox->setCurrentIndex(static_cast<int>(tarvoss::Figure::FiringDPS));
  TBalanceChartView* view = ui_->ChartView;
  // Set by hand: the box's signal is connected only below, so the selection above did not reach
  // the view.
  view->SetQuantity(ChartQuantities()[static_cast<std::size_t>(ui_->FigureBox->currentIndex())]);
  view->SetDocument(&document_);
  connect(ui_->FigureBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    const auto quantities = ChartQuantities();
    // The box reports -1 when nothing is selected.
    if (index >= 0 && index < static_cast<int>(quantities.size())) {
      ui_->ChartView->SetQuantity(quantities[static_cast<std::size_t>(index)]);
    }
  });
  // Drawn again from the document whatever changed: a value typed, an
  // undo, the file changed on disk, another file or baseline.
  connect(&document_, &WeaponDocument::WeaponChanged, view, &TBalanceChartView::Refresh);
  // A reset can bring another file, so the title is made again too.
  connect(&document_, &WeaponDocument::Reset, view, [this] {
    ui_->ChartView->Refresh();
    ShowTitle();
  });
  connect(&document_, &WeaponDocument::BaselineChanged, view, &TBalanceChartView::Refresh);
  connect(view, &TBalanceChartView::WeaponChosen, this, &TBalanceChartForm::WeaponChosen);
  ShowTitle();
}

// Defined here, where the Ui class is complete, as the unique_ptr needs to delete it.
TBalanceChartForm::~TBalanceChartForm() = default;

TBalanceChartView& TBalanceChartForm::View() const { return *ui_->ChartView; }

void TBalanceChartForm::ShowTitle() {
  setWindowTitle(WindowTitle(document_.DefName(), {tr("Balance Chart")}));
}

void TBalanceChartForm::Present() {
  // Sized only at the first showing, to at least 760 by 600; later calls keep the size the user
  // gave it.
  if (!isVisible() && !placed_) {
    resize(sizeHint().expandedTo(QSize(760, 600)));
    placed_ = true;
  }
  show();
  raise();
  activateWindow();
}

std::optional<QString> TBalanceChartForm::Export(const QString& base) const {
  const TBalanceChartView& view = *ui_->ChartView;
  const ChartPicture picture = view.Picture();
  QImage image(picture.size.toSize(), QImage::Format_RGB32);
  // A new QImage holds uninitialised pixels, so it is filled before painting.
  image.fill(Qt::white);
  {
    // The block ends the painter before the image is saved.
    QPainter painter(&image);
    PaintChart(painter, picture, view.font());
  }
  // Each file whole or not at all.
  const QString png = base + QStringLiteral(".png");
  QSaveFile pngFile(png);
  if (!pngFile.open(QIODevice::WriteOnly) || !image.save(&pngFile, "PNG") || !pngFile.commit()) {
    return tr("Could not write the chart to %1: %2").arg(png, pngFile.errorString());
  }
  const QString svg = base + QStringLiteral(".svg");
  QSaveFile svgFile(svg);
  // The PNG is already committed here, so a failure now leaves it in place.
  if (!svgFile.open(QIODevice::WriteOnly) || svgFile.write(ChartSvg(picture, view.font())) < 0 ||
      !svgFile.commit()) {
    return tr("Could not write the chart to %1: %2").arg(svg, svgFile.errorString());
  }
  return std::nullopt;
}
