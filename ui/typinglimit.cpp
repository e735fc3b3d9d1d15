#include "ui/typinglimit.h"

#include "ui/utf8text.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QToolTip>
#include <algorithm>

TypingLimit::TypingLimit(QLineEdit* edit, int limit, QRegularExpression pattern, QString refusal)
    : QValidator(edit), limit_(limit), pattern_(std::move(pattern)) {
  before_ = edit->text();
  connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
  if (!refusal.isEmpty()) {
    connect(edit, &QLineEdit::inputRejected, edit, [edit, refusal] {
      QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), refusal, edit);
    });
  }
  edit->setValidator(this);
}

QValidator::State TypingLimit::validate(QString& input, int& /*pos*/) const {
  if (programText_) return Acceptable;
  // A change may not make the text longer than the limit, or than it
  // already was when the program put a longer text there.
  const qsizetype allowed = std::max<qsizetype>(limit_, before_.size());
  if (input.size() > allowed) return Invalid;
  // No pattern (an empty one) matches every text.
  return pattern_.match(input).hasMatch() ? Acceptable : Invalid;
}

void TypingLimit::SetProgramText(QLineEdit* edit, const QString& text) {
  auto* limit = edit->findChild<TypingLimit*>(QString(), Qt::FindDirectChildrenOnly);
  if (limit) limit->programText_ = true;
  edit->setText(text);
  if (limit) limit->programText_ = false;
}

void LimitTyping(QLineEdit* edit, tarvoss::Field field, int limit) {
  const tarvoss::FieldInfo& info = tarvoss::InfoOf(field);
  const QString name = FromUtf8(info.name);
  if (info.kind == tarvoss::FieldKind::Text) {
    new TypingLimit(edit, limit, {},
                    QCoreApplication::translate("TypingLimit", "%1 holds at most %2 characters")
                        .arg(name)
                        .arg(limit));
    return;
  }
  // A plain decimal number and nothing else, however it arrives: a sign,
  // digits and one mark; Range and Damage take a comma for the mark too,
  // and an exponent, as their values show beyond plain digits ("1e-07").
  // A mark stays typeable in the integer fields, so that a fraction there
  // is refused by name at Save rather than read as other digits.
  const bool isFloat = info.kind == tarvoss::FieldKind::Float32;
  const QString pattern = isFloat ? QStringLiteral("-?[0-9]*([.,][0-9]*)?([eE][-+]?[0-9]*)?")
                                  : QStringLiteral("-?[0-9]*([.][0-9]*)?");
  const QString refusal =
      isFloat ? QCoreApplication::translate(
                    "TypingLimit",
                    "%1 takes digits, a leading -, one decimal mark and an exponent; %2 at most")
              : QCoreApplication::translate(
                    "TypingLimit", "%1 takes a whole number: digits and a leading -; %2 at most");
  new TypingLimit(edit, limit, QRegularExpression(QRegularExpression::anchoredPattern(pattern)),
                  refusal.arg(name).arg(limit));
}
