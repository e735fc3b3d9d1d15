#pragma once

#include <QDialog>
#include <QPoint>
#include <memory>

namespace Ui {
class TAboutForm;
}

// The About window: not modal; centred on its owner the first time it is
// shown, afterwards where the user left it.
class TAboutForm : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutForm(QWidget* owner);
  ~TAboutForm() override;

  void Present();

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  std::unique_ptr<Ui::TAboutForm> ui_;
  bool placed_ = false;
  QPoint lastPos_;
};
