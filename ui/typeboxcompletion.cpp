#include "typeboxcompletion.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

TypeBoxCompletion::TypeBoxCompletion(QComboBox* box) : QObject(box), box_(box) {
  // Qt's own completer would only select a row on Enter; this one does it
  // on every key.
  box->setCompleter(nullptr);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->installEventFilter(this);
}

void TypeBoxCompletion::ClearKeepingText(QComboBox* box) {
  const QString text = box->currentText();
  box->clear();
  box->setEditText(text);
}

void TypeBoxCompletion::FillKeepingText(QComboBox* box, const QStringList& captions) {
  const QString text = box->currentText();
  box->addItems(captions);  // an empty list selects its first new row by itself
  box->setCurrentIndex(-1);
  box->setEditText(text);
}

bool TypeBoxCompletion::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses to the list: while it is being destroyed it still
  // receives other events, and must not be asked then.
  if (event->type() != QEvent::KeyPress || watched != box_) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_Backspace) return backspace();
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString text = key->text();
  if (text.size() != 1 || !text.front().isPrint()) return false;
  return typeCharacter(text);
}

bool TypeBoxCompletion::typeCharacter(const QString& character) {
  QLineEdit* edit = box_->lineEdit();
  const QString current = edit->text();
  const qsizetype start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
  const qsizetype end = edit->hasSelectedText() ? start + edit->selectedText().size() : start;
  const QString typed = current.left(start) + character;

  for (int row = 0; row < box_->count(); ++row) {
    const QString caption = box_->itemText(row);
    if (caption.startsWith(typed, Qt::CaseInsensitive)) {
      box_->setCurrentIndex(row);
      // The completed rest stays selected, so the next key replaces it.
      edit->setSelection(static_cast<int>(caption.size()),
                         -static_cast<int>(caption.size() - typed.size()));
      return true;
    }
  }
  showUnselected(typed + current.mid(end), typed.size());
  return true;
}

bool TypeBoxCompletion::backspace() {
  QLineEdit* edit = box_->lineEdit();
  const QString current = edit->text();
  const qsizetype start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
  const qsizetype end = edit->hasSelectedText() ? start + edit->selectedText().size() : start;
  // The selection is the completed part; the character before it is the
  // last one typed.
  const qsizetype from = std::max<qsizetype>(0, start - 1);
  showUnselected(current.left(from) + current.mid(end), from);
  return true;
}

void TypeBoxCompletion::showUnselected(const QString& text, qsizetype cursor) {
  box_->setCurrentIndex(-1);
  box_->setEditText(text);
  box_->lineEdit()->setCursorPosition(static_cast<int>(cursor));
}
