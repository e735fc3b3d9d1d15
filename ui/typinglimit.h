#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

// A maximum length that binds what the user types or pastes, but not text
// the program puts in: a stored value longer than the limit shows whole, and
// such a text can still be shortened. QLineEdit's own maxLength would cut
// both.
class TypingLimit : public QValidator {
  Q_OBJECT

 public:
  TypingLimit(QLineEdit* edit, int limit);

  int Limit() const { return limit_; }
  State validate(QString& input, int& pos) const override;

  // Sets an edit's text as the program's, uncut. Edits without a
  // TypingLimit just take the text.
  static void SetProgramText(QLineEdit* edit, const QString& text);

 private:
  int limit_;
  QString before_;  // the edit's text before the change being validated
  bool programText_ = false;
};
