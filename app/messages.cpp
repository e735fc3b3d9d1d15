/*
 * Builds each modal box on the stack and blocks in exec until the user answers.
 */
#include "messages.h"

#include <QMessageBox>
#include <QPushButton>

void ShowPlainMessage(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, AppTitle, text);
  box.setObjectName(QStringLiteral("PlainMessage"));
  // The box owns the button; no delete is needed.
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
}

bool AskConfirmation(const QString& text) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), text);
  box.setObjectName(QStringLiteral("Confirmation"));
  QPushButton* yes = box.addButton(QMessageBox::Yes);
  QPushButton* no = box.addButton(QMessageBox::No);
  box.setDefaultButton(yes);
  box.setEscapeButton(no);
  box.exec();
  // Escape and closing count as clicking no, giving false.
  return box.clickedButton() == yes;
}
