/*
 * Builds window titles and runs the editor's modal message boxes, each a local object that has
 * closed before the caller goes on. Both questions go through one helper, which puts up three
 * buttons and returns the index of the one chosen; each question then looks that index up in its
 * own table of answers. The buttons and that table must therefore be kept in the same order.
 */
#include "ui/messages.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QStringList>
#include <algorithm>
#include <array>

QString WindowTitle(QString name, const QStringList& parts) {
  // The name's own markers are doubled before the real one is added, or that one would be doubled
  // too. The name "a[*]b" with the one part "X" gives "a[*][*]b[*] - X".
  QString title =
      name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")) + QStringLiteral("[*]");
  for (const QString& part : parts) {
    if (!part.isEmpty()) title += QStringLiteral(" - ") + part;
  }
  return title;
}

void MakeRoomForTitle(QMessageBox& box) {
  // Title bars are commonly drawn in a bold face, beside buttons and an icon.
  QFont font = box.font();
  font.setBold(true);
  constexpr int TitleBarDecorations = 120;
  // Measures the title the box has now, so the caption must be set before this is called.
  const int width = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + TitleBarDecorations;
  // The spacer takes a new row under the last and spans every column, so its width holds for the
  // whole box while its height adds nothing. With any other layout the box keeps its own width.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
}

void ShowOkMessage(OkMessage kind, const QString& text, QWidget* over) {
  const bool error = kind == OkMessage::Error;
  QMessageBox box(error ? QMessageBox::Critical : QMessageBox::NoIcon, AppTitle, text,
                  QMessageBox::NoButton, over);
  box.setObjectName(error ? QStringLiteral("StandardError") : QStringLiteral("PlainMessage"));
  MakeRoomForTitle(box);
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
}

void ShowPlainMessage(const QString& text, QWidget* over) {
  ShowOkMessage(OkMessage::Plain, text, over);
}

namespace {

struct Choice {
  QMessageBox::StandardButton button;
  QString text;  // with an access key; empty for the standard text
};

// A modal question of three choices: `byDefault` (0 or 1) is taken by
// Enter, the last by Escape and by the close box, which may never be read
// as an answer to the question. Which was chosen, 0 to 2.
int AskOfThree(QMessageBox::Icon icon, const QString& title, const QString& name,
               const QString& text, const QString& informative,
               const std::array<Choice, 3>& choices, std::size_t byDefault = 0,
               QWidget* over = nullptr) {
  QMessageBox box(icon, title, text, QMessageBox::NoButton, over);
  box.setObjectName(name);
  box.setInformativeText(informative);
  MakeRoomForTitle(box);
  std::array<QPushButton*, 3> buttons{};
  for (std::size_t i = 0; i < choices.size(); ++i) {
    // The desktop's style may place the buttons in another order on screen; the array keeps the
    // order of the choices, which the result counts by.
    buttons[i] = box.addButton(choices[i].button);
    if (!choices[i].text.isEmpty()) buttons[i]->setText(choices[i].text);
  }
  box.setDefaultButton(buttons[byDefault]);
  box.setEscapeButton(buttons.back());
  box.exec();
  const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
  // A clicked button that is none of the three, or null, counts as the last choice, so the result
  // is always a valid index.
  return chosen == buttons.end() ? 2 : static_cast<int>(chosen - buttons.begin());
}

}  // namespace

Confirmation AskConfirmation(const QString& text, const QString& informative,
                             Confirmation byDefault, QWidget* over) {
  // In the order of the buttons below: index 1 is No in both. A default of Cancel falls back to
  // Yes.
  constexpr std::array Answers{Confirmation::Yes, Confirmation::No, Confirmation::Cancel};
  const int chosen =
      AskOfThree(QMessageBox::Question, QCoreApplication::translate("Messages", "Confirm"),
                 QStringLiteral("Confirmation"), text, informative,
                 {{{QMessageBox::Yes, {}}, {QMessageBox::No, {}}, {QMessageBox::Cancel, {}}}},
                 byDefault == Confirmation::No ? 1 : 0, over);
  return Answers[static_cast<std::size_t>(chosen)];
}

SaveChoice AskSaveChanges(const QString& text) {
  constexpr std::array Answers{SaveChoice::Save, SaveChoice::Discard, SaveChoice::Cancel};
  // Access keys of their own, which Qt's standard texts for these lack.
  const int chosen =
      AskOfThree(QMessageBox::Warning, AppTitle, QStringLiteral("SaveChanges"), text, QString(),
                 {{{QMessageBox::Save, QCoreApplication::translate("Messages", "&Save")},
                   {QMessageBox::Discard, QCoreApplication::translate("Messages", "&Discard")},
                   {QMessageBox::Cancel, {}}}});
  return Answers[static_cast<std::size_t>(chosen)];
}
