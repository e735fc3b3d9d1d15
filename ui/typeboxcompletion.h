#pragma once

#include <QObject>

class QComboBox;
class QKeyEvent;
class QLineEdit;

// Completion for a code list with an editable text part, so that its text
// and its row always agree: after every change the user makes to the text
// (a key typed anywhere in it, a paste, a drop, Delete), a text that begins
// a caption (ignoring case) is completed to the first such caption and its
// row selected at once, with the completed rest selected; any other text
// leaves no row selected. Backspace takes back the last typed character
// together with the completion.
//
// Backspace is watched on the list itself, not on its line edit: the list
// holds the keyboard focus (its line edit has it as focus proxy) and hands
// keys on by calling the line edit's event() directly, which no event
// filter on the line edit would see.
class TypeBoxCompletion : public QObject {
  Q_OBJECT

 public:
  explicit TypeBoxCompletion(QComboBox* box);

  // Empties the list but leaves its text part showing its last text.
  static void ClearKeepingText(QComboBox* box);
  // Fills the list with `captions` and selects no row, keeping the text.
  static void FillKeepingText(QComboBox* box, const QStringList& captions);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Shows `text` completed to its row, or with no row, the cursor at `cursor`.
  void Settle(const QString& text, qsizetype cursor);

  QComboBox* box_;
  bool edited_ = false;  // textEdited came; its textChanged is still to come
};
