/*
 * Ties menu actions to state kept elsewhere. Undo and Redo follow the history through signals,
 * with no further calls, while the code page entries are built once and have their check marks set
 * by calling CheckCodePageInForce. The page number stored as an entry's data links the two code
 * page functions.
 */
#include "ui/editormenus.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QUndoStack>

#include "itemfile/textcodepage.h"
#include "os/codepage.h"
#include "ui/language.h"

// Only connects: the call itself sets neither text nor enabled state, which change when the stack
// next signals.
void FollowHistory(QUndoStack& history, QAction* undo, QAction* redo) {
  // The step is put into a pattern of its own, so that a language can place
  // the verb after it.
  const auto name = [](QAction* action, const char* verb, const char* verbOfStep,
                       const QString& step) {
    action->setText(step.isEmpty()
                        ? QCoreApplication::translate("EditorMenus", verb)
                        : QCoreApplication::translate("EditorMenus", verbOfStep).arg(step));
  };
  QObject::connect(&history, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
  QObject::connect(&history, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
  // The lambda holds copies of the pointer and of name, because the connection outlives this call.
  QObject::connect(&history, &QUndoStack::undoTextChanged, undo, [undo, name](const QString& step) {
    // The macro marks the literals for the translation tools, which could not find them in the
    // translate calls above, where only variables are passed.
    name(undo, QT_TRANSLATE_NOOP("EditorMenus", "&Undo"),
         QT_TRANSLATE_NOOP("EditorMenus", "&Undo %1"), step);
  });
  QObject::connect(&history, &QUndoStack::redoTextChanged, redo, [redo, name](const QString& step) {
    name(redo, QT_TRANSLATE_NOOP("EditorMenus", "&Redo"),
         QT_TRANSLATE_NOOP("EditorMenus", "&Redo %1"), step);
  });
}

QActionGroup* AddCodePageEntries(QMenu* menu) {
  // A QActionGroup is exclusive by default, so checking one page unchecks the one before.
  auto* codePages = new QActionGroup(menu);
  for (const tarvoss::os::CodePageName& page : tarvoss::os::SingleByteCodePages) {
    QAction* action = menu->addAction(QCoreApplication::translate("EditorMenus", "%1 (Windows-%2)")
                                          .arg(ShownPhrase(page.script, "CodePage"))
                                          .arg(page.number));
    action->setObjectName(QStringLiteral("CodePage%1Menu").arg(page.number));
    action->setCheckable(true);
    action->setActionGroup(codePages);
    action->setData(page.number);
  }
  return codePages;
}

void CheckCodePageInForce(QMenu* menu) {
  const QVariant number = tarvoss::TextCodePageNumber();
  // An entry without data holds an invalid QVariant and does not match a number. setChecked does
  // not emit triggered, so this is not taken for a choice by the user.
  for (QAction* action : menu->actions()) action->setChecked(action->data() == number);
}
