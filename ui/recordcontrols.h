#pragma once

#include <QString>
#include <vector>

#include "itemfile/layout.h"
#include "itemfile/weaponrecord.h"
#include "ui/weapontablemodel.h"

#include <QComboBox>
#include <QLineEdit>

class QLabel;
class QWidget;

namespace Ui {
class TMainForm;
}

// The main window's controls of one record's ten values, read and written
// as texts: which control shows a field, what it takes, how a value shows
// in it and what its text stands for. Knows the controls, not the
// document.
class RecordControls {
 public:
  explicit RecordControls(Ui::TMainForm& ui) : ui_(ui) {}

  QLineEdit* EditOf(tarvoss::Field field) const;
  QLabel* LabelOf(tarvoss::Field field) const;
  QComboBox* TypeBoxOf(tarvoss::Field field) const;
  QWidget* ControlOf(tarvoss::Field field) const;

  // What the edit of a field takes: the form's bound, or the longest text
  // of any value the field can store.
  int TypingLimitOf(tarvoss::Field field) const;
  // Each edit held to what its field takes.
  void LimitTyping();
  // The All Weapons table's headings: the labels' captions and hints.
  std::vector<WeaponTableModel::Heading> Headings() const;
  // Runs `changed` on every change to a control, the person's or the
  // program's, and `left` when what is typed there is done: an edit left by
  // Enter or the focus, a row chosen in a type list. A type list's focus
  // going is told to `receiver`'s event filter, installed on the lists.
  template <class Receiver>
  void Connect(Receiver* receiver, void (Receiver::*changed)(), void (Receiver::*left)()) {
    for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) {
      if (QLineEdit* edit = EditOf(info.field)) {
        QObject::connect(edit, &QLineEdit::textChanged, receiver, changed);
        QObject::connect(edit, &QLineEdit::editingFinished, receiver, left);
      } else if (QComboBox* box = TypeBoxOf(info.field)) {
        QObject::connect(box, &QComboBox::editTextChanged, receiver, changed);
        QObject::connect(box, &QComboBox::currentIndexChanged, receiver, changed);
        QObject::connect(box, &QComboBox::activated, receiver, left);
        box->installEventFilter(receiver);
      }
    }
  }
  // The type lists filled with their tables' captions, their texts kept.
  void FillTypeLists();

  // A value's text into its control.
  void Show(tarvoss::Field field, const QString& text);
  // A stored value's text as its control shows it: a float too wide for
  // its plain digits with an exponent.
  QString StoredText(const tarvoss::WeaponRecord& r, tarvoss::Field field) const;
  // The text a control stands for, as the document keeps a value: a type
  // list's row as its code, other text as it is.
  QString TextOf(tarvoss::Field field) const;

 private:
  Ui::TMainForm& ui_;
};
