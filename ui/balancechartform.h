#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "ui/viewwindow.h"

class WeaponDocument;
class TBalanceChartView;

namespace Ui {
class TBalanceChartForm;
}

// View, Balance Chart: one bar per weapon for the figure or value chosen,
// the baseline's beside it. A view of the document, redrawn from it on
// every change; not modal.
class TBalanceChartForm : public ViewWindow {
  Q_OBJECT

 public:
  TBalanceChartForm(WeaponDocument& document, QWidget* owner);
  ~TBalanceChartForm() override;
  void Present();
  TBalanceChartView& View() const;
  // Writes the chart as shown to `base`.png and `base`.svg; what went
  // wrong, if anything.
  std::optional<QString> Export(const QString& base) const;

 signals:
  // A bar taken with Enter or a click, by record index.
  void WeaponChosen(int index);

 private:
  void ShowTitle();

  std::unique_ptr<Ui::TBalanceChartForm> ui_;
  WeaponDocument& document_;
  bool placed_ = false;
};
