#include "messages.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

void MakeRoomForTitle(QMessageBox& box) {
  // Title bars are commonly drawn in a bold face, beside buttons and an icon.
  QFont font = box.font();
  font.setBold(true);
  constexpr int TitleBarDecorations = 120;
  const int width = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + TitleBarDecorations;
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
}

void ShowOkMessage(OkMessage kind, const QString& text) {
  const bool error = kind == OkMessage::Error;
  QMessageBox box(error ? QMessageBox::Critical : QMessageBox::NoIcon, AppTitle, text);
  box.setObjectName(error ? QStringLiteral("StandardError") : QStringLiteral("PlainMessage"));
  MakeRoomForTitle(box);
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
}

void ShowPlainMessage(const QString& text) { ShowOkMessage(OkMessage::Plain, text); }

Confirmation AskConfirmation(const QString& text, const QString& informative) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), text);
  box.setObjectName(QStringLiteral("Confirmation"));
  box.setInformativeText(informative);
  MakeRoomForTitle(box);
  QPushButton* yes = box.addButton(QMessageBox::Yes);
  QPushButton* no = box.addButton(QMessageBox::No);
  QPushButton* cancel = box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(yes);
  // Escape and the close box take back the command: neither may be read as
  // an answer to the question.
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == yes) return Confirmation::Yes;
  if (box.clickedButton() == no) return Confirmation::No;
  return Confirmation::Cancel;
}

SaveChoice AskSaveChanges(const QString& text) {
  QMessageBox box(QMessageBox::Warning, AppTitle, text);
  box.setObjectName(QStringLiteral("SaveChanges"));
  MakeRoomForTitle(box);
  // Access keys of their own, which Qt's standard texts lack.
  QPushButton* save = box.addButton(QMessageBox::Save);
  save->setText(QStringLiteral("&Save"));
  QPushButton* discard = box.addButton(QMessageBox::Discard);
  discard->setText(QStringLiteral("&Discard"));
  QPushButton* cancel = box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(save);
  // Escape and the close box keep everything as it was.
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == save) return SaveChoice::Save;
  if (box.clickedButton() == discard) return SaveChoice::Discard;
  return SaveChoice::Cancel;
}
