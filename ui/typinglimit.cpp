#include "typinglimit.h"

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
