#pragma once

#include <QRegularExpression>
#include <QString>
#include <QValidator>

#include "itemfile/layout.h"

class QLineEdit;

// What an edit takes from the user, however it comes (typed, pasted, middle
// clicked, dropped): at most `limit` characters and, when a pattern is
// given, only a text the pattern matches whole. A change that breaks either
// is refused whole, never cut to fit, and the edit shows `refusal` as a
// tooltip so the person learns why. Text the program puts in is not bound:
// a stored value longer than the limit shows whole, and such a text can
// still be shortened. QLineEdit's own maxLength would cut both.
class TypingLimit : public QValidator {
  Q_OBJECT

 public:
  TypingLimit(QLineEdit* edit, int limit, QRegularExpression pattern = {}, QString refusal = {});

  int Limit() const { return limit_; }
  State validate(QString& input, int& pos) const override;

  // Sets an edit's text as the program's, unbound. Edits without a
  // TypingLimit just take the text.
  static void SetProgramText(QLineEdit* edit, const QString& text);

 private:
  int limit_;
  QRegularExpression pattern_;
  QString before_;  // the edit's text before the change being validated
  bool programText_ = false;
};

// What an edit of `field` takes, the one definition for the main window's
// edits and the All Weapons table's cells: Object at most `limit`
// characters; a number a sign, digits and one mark (Range and Damage take a
// comma for the mark too, and an exponent), at most `limit` characters.
void LimitTyping(QLineEdit* edit, tarvoss::Field field, int limit);
