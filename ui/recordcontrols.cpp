#include "ui/recordcontrols.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include "itemfile/fieldedit.h"
#include "itemfile/fieldtexts.h"
#include "itemfile/valuetext.h"
#include "ui/typeboxcompletion.h"
#include "ui/typinglimit.h"
#include "ui/utf8text.h"
#include "ui_mainform.h"

using tarvoss::Field;

namespace {

template <std::size_t N>
QStringList CaptionsOf(const std::array<tarvoss::TypeEntry, N>& table) {
  QStringList captions;
  for (const tarvoss::TypeEntry& row : table) captions << FromUtf8(row.Caption);
  return captions;
}

// Whether `text` shows whole in `edit`, with no part scrolled out of sight.
bool FitsIn(const QLineEdit* edit, const QString& text) {
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.rect = edit->rect();
  option.lineWidth = edit->hasFrame()
                         ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                         : 0;
  const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
  const QMargins margins = edit->textMargins();
  // QLineEdit keeps two pixels clear on either side of its text.
  constexpr int LineEditMargin = 2;
  const int room = contents.width() - margins.left() - margins.right() - 2 * LineEditMargin;
  return edit->fontMetrics().horizontalAdvance(text) <= room;
}

}  // namespace

namespace {

// Each field's controls in the form: its label, and its edit (none for a
// type list's field).
struct Place {
  Field field;
  QLabel* Ui::TMainForm::*label;
  QLineEdit* Ui::TMainForm::*edit;
};
using F = Ui::TMainForm;
constexpr Place Places[] = {
    {Field::Object, &F::LabelObject, &F::EditObject},
    {Field::RoundsPerClip, &F::LabelRoundsPerClip, &F::EditRoundsPerClip},
    {Field::TotalRounds, &F::LabelTotalRounds, &F::EditTotalRounds},
    {Field::Range, &F::LabelRange, &F::EditRange},
    {Field::Damage, &F::LabelDamage, &F::EditDamage},
    {Field::BurstRateMS, &F::LabelBurstRateMS, &F::EditBurstRateMS},
    {Field::ReloadRateMS, &F::LabelReloadRateMS, &F::EditReloadRateMS},
    {Field::RecoilStyle, &F::LabelRecoilStyle, &F::EditRecoilStyle},
    {Field::SoundType, &F::LabelSoundType, nullptr},
    {Field::HoldingType, &F::LabelHoldingType, nullptr},
};

const Place* PlaceOf(Field field) {
  for (const Place& place : Places) {
    if (place.field == field) return &place;
  }
  return nullptr;
}

}  // namespace

QLineEdit* RecordControls::EditOf(Field field) const {
  const Place* place = PlaceOf(field);
  return place && place->edit ? ui_.*(place->edit) : nullptr;
}

QLabel* RecordControls::LabelOf(Field field) const {
  const Place* place = PlaceOf(field);
  return place ? ui_.*(place->label) : nullptr;
}

QComboBox* RecordControls::TypeBoxOf(Field field) const {
  if (field == Field::SoundType) return ui_.SoundTypeBox;
  if (field == Field::HoldingType) return ui_.HoldingTypeBox;
  return nullptr;
}

QWidget* RecordControls::ControlOf(Field field) const {
  if (QLineEdit* edit = EditOf(field)) return edit;
  return TypeBoxOf(field);
}

int RecordControls::TypingLimitOf(Field field) const {
  // A number takes the longest text of any value its field can store,
  // unless the form binds it closer (RecoilStyle's one digit).
  const QLineEdit* edit = EditOf(field);
  const QVariant bound = edit ? edit->property("typingLimit") : QVariant();
  if (bound.isValid()) return bound.toInt();
  return tarvoss::InfoOf(field).kind == tarvoss::FieldKind::Float32 ? tarvoss::LongestFloat32Text
                                                                    : tarvoss::LongestInt32Text;
}

void RecordControls::Show(Field field, const QString& text) {
  if (QLineEdit* edit = EditOf(field)) {
    TypingLimit::SetProgramText(edit, text);
    // A value wider than its edit shows its first characters, not its last.
    edit->setCursorPosition(0);
    return;
  }
  QComboBox* box = TypeBoxOf(field);
  const auto code = tarvoss::ConvertCodeText(field, text.toStdString());
  const auto row =
      code ? tarvoss::RowOfCode(tarvoss::CodeTableOf(field), std::get<std::int32_t>(code.value()))
           : std::nullopt;
  if (row) {
    box->setCurrentIndex(*row);
  } else {
    // A code its table lacks shows as itself, with no row: a row left from
    // the record shown before would be saved over a code nobody chose.
    box->setCurrentIndex(-1);
    box->setEditText(text);
  }
  // A caption wider than the list shows from its start.
  box->lineEdit()->setCursorPosition(0);
}

QString RecordControls::StoredText(const tarvoss::WeaponRecord& r, Field field) const {
  QString text = FromUtf8(tarvoss::ExactText(r, field));
  // A float whose plain digits would not show whole shows with an
  // exponent, which reads back to the same value.
  if (tarvoss::InfoOf(field).kind == tarvoss::FieldKind::Float32 && !FitsIn(EditOf(field), text)) {
    text = FromUtf8(tarvoss::FloatTextWithExponent(tarvoss::BitsOf(r, field)));
  }
  return text;
}

QString RecordControls::TextOf(Field field) const {
  if (const QLineEdit* edit = EditOf(field)) return edit->text();
  const QComboBox* box = TypeBoxOf(field);
  const int row = box->currentIndex();
  const auto table = tarvoss::CodeTableOf(field);
  // A row whose caption shows stands for its code; any other text stands
  // for itself, and a save refuses it unless it is a code.
  if (row >= 0 && row < static_cast<int>(table.size()) &&
      box->currentText() == box->itemText(row)) {
    return FromUtf8(tarvoss::FieldText(table[static_cast<std::size_t>(row)].Value));
  }
  return box->currentText();
}

void RecordControls::LimitTyping() {
  for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) {
    if (QLineEdit* edit = EditOf(info.field))
      ::LimitTyping(edit, info.field, TypingLimitOf(info.field));
  }
}

std::vector<WeaponTableModel::Heading> RecordControls::Headings() const {
  std::vector<WeaponTableModel::Heading> headings;
  for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) {
    const QLabel* label = LabelOf(info.field);
    headings.push_back({label->text(), label->toolTip(), TypingLimitOf(info.field)});
  }
  return headings;
}

void RecordControls::FillTypeLists() {
  TypeBoxCompletion::ClearKeepingText(ui_.SoundTypeBox);
  TypeBoxCompletion::ClearKeepingText(ui_.HoldingTypeBox);
  TypeBoxCompletion::FillKeepingText(ui_.SoundTypeBox, CaptionsOf(tarvoss::SoundTypes));
  TypeBoxCompletion::FillKeepingText(ui_.HoldingTypeBox, CaptionsOf(tarvoss::HoldingTypes));
}
