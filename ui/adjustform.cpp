#include "ui/adjustform.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>

#include "itemfile/fieldtexts.h"
#include "ui/editorfont.h"
#include "ui/utf8text.h"
#include "ui_adjustform.h"

TAdjustForm::TAdjustForm(const QString& cells, const QString& rounding, QWidget* owner)
    : QDialog(owner), ui_(std::make_unique<Ui::TAdjustForm>()) {
  setFont(EditorFont());
  ui_->setupUi(this);
  ui_->AdjustedCells->setText(cells);
  ui_->RoundingNote->setText(rounding);
  ui_->RoundingNote->setVisible(!rounding.isEmpty());
  // Tab goes as the box reads (the form's tab order): the kind, the
  // amount, the buttons. The kind is one stop, at the one chosen, however
  // it was chosen (Qt moves it only with the focus); its access keys leave
  // the focus where the amount is typed.
  for (QRadioButton* kind : {ui_->MultiplyButton, ui_->AddButton}) {
    kind->installEventFilter(this);
    connect(kind, &QRadioButton::toggled, this, &TAdjustForm::PlaceKindStop);
  }
  PlaceKindStop();
}

void TAdjustForm::PlaceKindStop() {
  for (QRadioButton* kind : {ui_->MultiplyButton, ui_->AddButton}) {
    kind->setFocusPolicy(kind->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

void TAdjustForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The amount is what is typed first. Queued after the button box's own
  // queued focus on its OK button, which it gives as it shows.
  QMetaObject::invokeMethod(ui_->AmountEdit, "setFocus", Qt::QueuedConnection);
}

bool TAdjustForm::eventFilter(QObject* watched, QEvent* event) {
  // Alt+M or Alt+D chooses the kind and leaves the keyboard in the amount,
  // where the digits typed next belong; a radio button would take the
  // focus with its access key.
  if (event->type() == QEvent::Shortcut &&
      (watched == ui_->MultiplyButton || watched == ui_->AddButton)) {
    static_cast<QRadioButton*>(watched)->setChecked(true);
    ui_->AmountEdit->setFocus(Qt::ShortcutFocusReason);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

TAdjustForm::~TAdjustForm() = default;

tarvoss::AdjustKind TAdjustForm::Kind() const {
  return ui_->AddButton->isChecked() ? tarvoss::AdjustKind::Add : tarvoss::AdjustKind::Multiply;
}

QString TAdjustForm::Amount() const { return ui_->AmountEdit->text(); }

AdjustTarget AdjustTargetOf(const std::vector<Cell>& chosen) {
  AdjustTarget target;
  QStringList whole;
  QStringList columns;
  for (const auto& cell : chosen) {
    const tarvoss::FieldInfo& info = tarvoss::InfoOf(cell.field);
    if (info.kind == tarvoss::FieldKind::Text || !tarvoss::CodeTableOf(cell.field).empty()) {
      continue;
    }
    target.cells.push_back(cell);
    const QString name = FromUtf8(info.name);
    if (!columns.contains(name)) columns << name;
    if (info.kind == tarvoss::FieldKind::Int32 && !whole.contains(name)) whole << name;
  }
  // A count of its own: lupdate reads no cast in translate()'s arguments.
  const int values = static_cast<int>(target.cells.size());
  target.what = QCoreApplication::translate("TAdjustForm", "%n value(s) of %1", nullptr, values)
                    .arg(columns.join(QStringLiteral(", ")));
  if (!whole.isEmpty()) {
    target.rounding =
        QCoreApplication::translate(
            "TAdjustForm", "%1: whole numbers; each result is rounded to the nearest whole number.")
            .arg(whole.join(QStringLiteral(", ")));
  }
  return target;
}
