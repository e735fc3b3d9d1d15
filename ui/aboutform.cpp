#include "aboutform.h"

#include "editorfont.h"
#include "ui_aboutform.h"

TAboutForm::TAboutForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ui(std::make_unique<Ui::TAboutForm>()) {
  ui->setupUi(this);
  setFont(EditorFont());
  setFixedSize(size());
}

TAboutForm::~TAboutForm() = default;

void TAboutForm::Present() {
  if (placed_) {
    // An explicit move also keeps QDialog from centring it again.
    move(lastPos_);
  } else {
    // The first time, QDialog centres it on its owner, frame included.
    placed_ = true;
  }
  show();
  raise();
  activateWindow();
}

void TAboutForm::hideEvent(QHideEvent* event) {
  lastPos_ = pos();
  QDialog::hideEvent(event);
}
