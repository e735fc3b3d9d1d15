#include "ui/typeboxcompletion.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

TypeBoxCompletion::TypeBoxCompletion(QComboBox* box) : QObject(box), box_(box) {
  // Qt's own completer would only select a row on Enter; this one does it
  // on every change.
  box->setCompleter(nullptr);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->installEventFilter(this);
  // Every change the user makes (a typed key anywhere in the text, a paste,
  // a drop, Delete, undo) is followed by textEdited and then textChanged;
  // the program's own texts bring textChanged alone and are left as they are.
  // The text is settled in textChanged, the last signal of the change, so
  // that no signal with the text as it was comes after the settled one.
  QLineEdit* edit = box->lineEdit();
  connect(edit, &QLineEdit::textEdited, this, [this] { edited_ = true; });
  connect(edit, &QLineEdit::textChanged, this, [this, edit](const QString& text) {
    if (!edited_) return;
    edited_ = false;
    Settle(text, edit->cursorPosition());
  });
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
  if (key->key() != Qt::Key_Backspace) return false;
  // The selection is the completed part; the character before it is the
  // last one typed, and Backspace takes it back with the completion.
  QLineEdit* edit = box_->lineEdit();
  const QString current = edit->text();
  const qsizetype start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
  const qsizetype end = edit->hasSelectedText() ? start + edit->selectedText().size() : start;
  const qsizetype from = std::max<qsizetype>(0, start - 1);
  Settle(current.left(from) + current.mid(end), from);
  return true;
}

void TypeBoxCompletion::Settle(const QString& text, qsizetype cursor) {
  QLineEdit* edit = box_->lineEdit();
  // An empty text begins every caption but chooses none.
  for (int row = 0; !text.isEmpty() && row < box_->count(); ++row) {
    const QString caption = box_->itemText(row);
    if (caption.startsWith(text, Qt::CaseInsensitive)) {
      box_->setCurrentIndex(row);
      box_->setEditText(caption);  // also when the row was already current
      // The completed rest stays selected, so the next key replaces it.
      if (caption.size() > text.size()) {
        edit->setSelection(static_cast<int>(caption.size()),
                           -static_cast<int>(caption.size() - text.size()));
      } else {
        edit->setCursorPosition(static_cast<int>(cursor));
      }
      return;
    }
  }
  // No row stands for a text that begins no caption.
  if (box_->currentIndex() >= 0 || edit->text() != text) {
    box_->setCurrentIndex(-1);
    box_->setEditText(text);
  }
  edit->setCursorPosition(static_cast<int>(cursor));
}
