#include "adjustform.h"

#include "editorfont.h"
#include "ui_adjustform.h"

TAdjustForm::TAdjustForm(const QString& cells, const QString& rounding, QWidget* owner)
    : QDialog(owner), ui_(std::make_unique<Ui::TAdjustForm>()) {
  setFont(EditorFont());
  ui_->setupUi(this);
  ui_->AdjustedCells->setText(cells);
  ui_->RoundingNote->setText(rounding);
  ui_->RoundingNote->setVisible(!rounding.isEmpty());
}

void TAdjustForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The amount is what is typed first. Queued after the button box's own
  // queued focus on its OK button, which it gives as it shows.
  QMetaObject::invokeMethod(ui_->AmountEdit, "setFocus", Qt::QueuedConnection);
}

TAdjustForm::~TAdjustForm() = default;

void TAdjustForm::done(int result) {
  // A choice taken by its access key shows its press for a moment before
  // it is checked: Enter pressed meanwhile still means that choice.
  for (QAbstractButton* choice : {ui_->MultiplyButton, ui_->AddButton}) {
    if (choice->isDown()) choice->setChecked(true);
  }
  QDialog::done(result);
}

tarvoss::AdjustKind TAdjustForm::Kind() const {
  return ui_->AddButton->isChecked() ? tarvoss::AdjustKind::Add : tarvoss::AdjustKind::Multiply;
}

QString TAdjustForm::Amount() const { return ui_->AmountEdit->text(); }
