#include "ui/editormenus.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QUndoStack>

#include "itemfile/textcodepage.h"
#include "os/codepage.h"
#include "ui/utf8text.h"

void FollowHistory(QUndoStack& history, QAction* undo, QAction* redo) {
  const auto name = [](QAction* action, const QString& verb, const QString& step) {
    action->setText(step.isEmpty() ? verb : verb + QLatin1Char(' ') + step);
  };
  QObject::connect(&history, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
  QObject::connect(&history, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
  QObject::connect(&history, &QUndoStack::undoTextChanged, undo, [undo, name](const QString& step) {
    name(undo, QStringLiteral("&Undo"), step);
  });
  QObject::connect(&history, &QUndoStack::redoTextChanged, redo, [redo, name](const QString& step) {
    name(redo, QStringLiteral("&Redo"), step);
  });
}

QActionGroup* AddCodePageEntries(QMenu* menu) {
  auto* codePages = new QActionGroup(menu);
  for (const tarvoss::os::CodePageName& page : tarvoss::os::SingleByteCodePages) {
    QAction* action = menu->addAction(
        QStringLiteral("%1 (Windows-%2)").arg(FromUtf8(page.script)).arg(page.number));
    action->setObjectName(QStringLiteral("CodePage%1Menu").arg(page.number));
    action->setCheckable(true);
    action->setActionGroup(codePages);
    action->setData(page.number);
  }
  return codePages;
}

void CheckCodePageInForce(QMenu* menu) {
  const QVariant number = tarvoss::TextCodePage().Number();
  for (QAction* action : menu->actions()) action->setChecked(action->data() == number);
}
