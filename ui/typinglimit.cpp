#include "typinglimit.h"

#include <QLineEdit>
#include <algorithm>

TypingLimit::TypingLimit(QLineEdit* edit, int limit) : QValidator(edit), limit_(limit) {
  before_ = edit->text();
  connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
  edit->setValidator(this);
}

QValidator::State TypingLimit::validate(QString& input, int& pos) const {
  // A change may not make the text longer than the limit, or than it
  // already was when the program put a longer text there.
  const qsizetype allowed = std::max<qsizetype>(limit_, before_.size());
  if (programText_ || input.size() <= allowed) return Acceptable;

  // Keep as much of the inserted run as fits, as a limited edit does with
  // a paste, and drop the rest.
  const qsizetype shorter = std::min(before_.size(), input.size());
  qsizetype head = 0;
  while (head < shorter && before_[head] == input[head]) ++head;
  qsizetype tail = 0;
  while (tail < shorter - head &&
         before_[before_.size() - 1 - tail] == input[input.size() - 1 - tail]) {
    ++tail;
  }
  const qsizetype inserted = input.size() - head - tail;
  const qsizetype kept = std::max<qsizetype>(0, inserted - (input.size() - allowed));
  input = input.left(head) + input.mid(head, kept) + input.right(tail);
  pos = static_cast<int>(head + kept);
  return Acceptable;
}

void TypingLimit::SetProgramText(QLineEdit* edit, const QString& text) {
  auto* limit = edit->findChild<TypingLimit*>(QString(), Qt::FindDirectChildrenOnly);
  if (limit) limit->programText_ = true;
  edit->setText(text);
  if (limit) limit->programText_ = false;
}
