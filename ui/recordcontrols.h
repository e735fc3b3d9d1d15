#pragma once

#include <QString>
#include <vector>

#include "layout.h"
#include "weaponrecord.h"
#include "weapontablemodel.h"

class QComboBox;
class QLabel;
class QLineEdit;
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
