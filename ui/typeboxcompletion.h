#pragma once

#include <QObject>

class QComboBox;
class QKeyEvent;
class QLineEdit;

// Completion for a code list with an editable text part: each typed
// character completes the text to the first caption that begins with what
// has been typed (ignoring case) and selects that row at once; Backspace
// takes back a typed character and leaves no row selected.
//
// It watches the list itself, not its line edit: the list holds the
// keyboard focus (its line edit has it as focus proxy) and hands keys on by
// calling the line edit's event() directly, which no event filter on the
// line edit would see.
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
  bool typeCharacter(const QString& character);
  bool backspace();
  void showUnselected(const QString& text, qsizetype cursor);

  QComboBox* box_;
};
