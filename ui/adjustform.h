#pragma once

#include <QDialog>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "itemfile/fieldedit.h"
#include "itemfile/layout.h"
#include "ui/weapondocument.h"

namespace Ui {
class TAdjustForm;
}

// Edit, Adjust Values: how the selected values change, a factor to
// multiply them by or an amount to add. Modal; it says beforehand what
// becomes of the whole-number fields' results.
class TAdjustForm : public QDialog {
  Q_OBJECT

 public:
  // `cells` says which values change ("5 values of Damage"); `rounding`,
  // when not empty, what is rounded.
  TAdjustForm(const QString& cells, const QString& rounding, QWidget* owner);
  ~TAdjustForm() override;

  tarvoss::AdjustKind Kind() const;
  QString Amount() const;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Tab reaches the kind chosen, not the other.
  void PlaceKindStop();

  std::unique_ptr<Ui::TAdjustForm> ui_;
};

// What Adjust Values works on of the cells chosen (weapon, field): the
// numbers only, as the box names them ("5 values of Damage, Range"), and
// what is rounded, empty when nothing is.
struct AdjustTarget {
  std::vector<Cell> cells;
  QString what;
  QString rounding;
};
AdjustTarget AdjustTargetOf(const std::vector<Cell>& chosen);
