#include "errordisplay.h"

#include <QMessageBox>
#include <QPushButton>

#include "messages.h"

QString StandardErrorText(const QString& message) {
  if (!message.isEmpty() && message.back().isLetterOrNumber()) return message + QLatin1Char('.');
  return message;
}

void ShowStandardError(const QString& message) {
  QMessageBox box(QMessageBox::Critical, AppTitle, StandardErrorText(message));
  box.setObjectName(QStringLiteral("StandardError"));
  MakeRoomForTitle(box);
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
}

void ShowEscapedError(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    ShowStandardError(QString::fromUtf8(e.what()));
  } catch (...) {
    ShowStandardError(QString());
  }
}
