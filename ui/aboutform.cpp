#include "ui/aboutform.h"

#include "ui/editorfont.h"
#include "ui/version.h"
#include "ui_aboutform.h"

TAboutForm::TAboutForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ui_(std::make_unique<Ui::TAboutForm>()) {
  // Set before the controls exist, so each is made with it rather than
  // laid out again when it changes.
  setFont(EditorFont());
  ui_->setupUi(this);
  ui_->StaticText6->setText(tr("Version %1").arg(AppVersion));
  setFixedSize(size());
}

TAboutForm::~TAboutForm() = default;

void TAboutForm::Present() {
  if (isVisible()) {
    // Asked for again while open: brought to the front where it is.
  } else if (placed_) {
    // An explicit move also keeps QDialog from centring it again.
    move(lastPos_);
  } else {
    // The first time, centred on its owner, frame included.
    adjustPosition(parentWidget());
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
