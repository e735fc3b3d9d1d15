#include "mainform.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QIcon>
#include <QImage>
#include <QMimeData>
#include <QPixmap>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QScreen>
#include <QUrl>
#include <filesystem>
#include <variant>

#include "aboutform.h"
#include "accessibility.h"
#include "cp1252.h"
#include "editorfont.h"
#include "errordisplay.h"
#include "fieldedit.h"
#include "fieldtexts.h"
#include "filepath.h"
#include "loader.h"
#include "messages.h"
#include "osfile.h"
#include "paths.h"
#include "recorddiff.h"
#include "recordsave.h"
#include "typeboxcompletion.h"
#include "typinglimit.h"
#include "ui_mainform.h"
#include "utf8text.h"
#include "valuetext.h"
#include "weapontableform.h"
#include "wheelneedsfocus.h"

using tarvoss::Field;

// The window's icons, compiled in: XPM is C. Read from memory, they need
// none of the image-format machinery a file or resource would start up.
#include "icons/tarvoss-16.xpm"
#include "icons/tarvoss-32.xpm"

namespace {

template <std::size_t N>
QStringList CaptionsOf(const std::array<tarvoss::TypeEntry, N>& table) {
  QStringList captions;
  for (const tarvoss::TypeEntry& row : table) captions << FromUtf8(row.Caption);
  return captions;
}

bool IsCodeField(Field field) { return !tarvoss::CodeTableOf(field).empty(); }

}  // namespace

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ui_(std::make_unique<Ui::TMainForm>()) {
  // Set before the controls exist, so each is made with it rather than
  // laid out again when it changes.
  setFont(EditorFont());
  ui_->setupUi(this);

  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(QImage(tarvoss_16)));
  icon.addPixmap(QPixmap::fromImage(QImage(tarvoss_32)));
  setWindowIcon(icon);

  // The client area below the menu bar is fixed; the window cannot be resized.
  centralWidget()->setFixedSize(475, 173);
  setFixedSize(475, menuBar()->sizeHint().height() + 173);

  for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) {
    QLineEdit* edit = EditOf(info.field);
    if (!edit) continue;
    const int limit = edit->property("typingLimit").toInt();
    const QString name = FromUtf8(info.name);
    if (info.kind == tarvoss::FieldKind::Text) {
      new TypingLimit(edit, limit, {},
                      QStringLiteral("%1 holds at most %2 characters").arg(name).arg(limit));
      continue;
    }
    // A plain decimal number and nothing else, however it arrives: a sign,
    // digits and one mark; Range and Damage take a comma for the mark too.
    // A mark stays typeable in the integer fields, so that a fraction there
    // is refused by name at Save rather than read as other digits.
    const bool isFloat = info.kind == tarvoss::FieldKind::Float32;
    const QString pattern =
        isFloat ? QStringLiteral("-?[0-9]*([.,][0-9]*)?") : QStringLiteral("-?[0-9]*([.][0-9]*)?");
    const QString refusal =
        isFloat ? QStringLiteral("%1 takes digits, a leading - and one decimal mark")
                : QStringLiteral("%1 takes a whole number: digits and a leading -");
    new TypingLimit(edit, limit, QRegularExpression(QRegularExpression::anchoredPattern(pattern)),
                    refusal.arg(name) + QStringLiteral("; %1 at most").arg(limit));
  }
  // Every change to a control, the user's or the program's, may change
  // whether there is something to save.
  for (Field field : tarvoss::SaveOrder) {
    if (QLineEdit* edit = EditOf(field)) {
      connect(edit, &QLineEdit::textChanged, this, &TMainForm::ShowWhetherChanged);
    } else if (QComboBox* box = TypeBoxOf(field)) {
      connect(box, &QComboBox::editTextChanged, this, &TMainForm::ShowWhetherChanged);
      connect(box, &QComboBox::currentIndexChanged, this, &TMainForm::ShowWhetherChanged);
    }
  }
  new TypeBoxCompletion(ui_->SoundTypeBox);
  new TypeBoxCompletion(ui_->HoldingTypeBox);
  for (QComboBox* list : {ui_->WeaponNameBox, ui_->SoundTypeBox, ui_->HoldingTypeBox}) {
    new WheelNeedsFocus(list);
  }
  // The weapon list's name for screen readers; the list itself shows what
  // it is for.
  ui_->WeaponNameLabel->hide();
  // Enter on the focused Save button presses it, as Space does.
  ui_->SaveButton->setAutoDefault(true);
  setAcceptDrops(true);

  ConnectHandler(ui_->OpenMenu, &QAction::triggered, this, &TMainForm::OpenMenuClick);
  ConnectHandler(ui_->ExitMenu, &QAction::triggered, this, &TMainForm::ExitMenuClick);
  ConnectHandler(ui_->AllWeaponsMenu, &QAction::triggered, this, &TMainForm::AllWeaponsMenuClick);
  ConnectHandler(ui_->AboutMenu, &QAction::triggered, this, &TMainForm::AboutMenuClick);
  ConnectHandler(ui_->WeaponNameBox, &QComboBox::activated, this, &TMainForm::WeaponNameBoxClick);
  ConnectHandler(ui_->SaveButton, &QPushButton::clicked, this, &TMainForm::SaveButtonClick);

  if (const QScreen* desktop = screen()) {
    QRect placed = geometry();
    placed.moveCenter(desktop->availableGeometry().center());
    move(placed.topLeft());
  }
}

TMainForm::~TMainForm() = default;

QLineEdit* TMainForm::EditOf(Field field) const {
  switch (field) {
    case Field::Object:
      return ui_->EditObject;
    case Field::RoundsPerClip:
      return ui_->EditRoundsPerClip;
    case Field::TotalRounds:
      return ui_->EditTotalRounds;
    case Field::Range:
      return ui_->EditRange;
    case Field::Damage:
      return ui_->EditDamage;
    case Field::BurstRateMS:
      return ui_->EditBurstRateMS;
    case Field::ReloadRateMS:
      return ui_->EditReloadRateMS;
    case Field::RecoilStyle:
      return ui_->EditRecoilStyle;
    case Field::SoundType:
    case Field::HoldingType:
      break;
  }
  return nullptr;
}

QLabel* TMainForm::LabelOf(Field field) const {
  switch (field) {
    case Field::Object:
      return ui_->LabelObject;
    case Field::RoundsPerClip:
      return ui_->LabelRoundsPerClip;
    case Field::TotalRounds:
      return ui_->LabelTotalRounds;
    case Field::Range:
      return ui_->LabelRange;
    case Field::Damage:
      return ui_->LabelDamage;
    case Field::BurstRateMS:
      return ui_->LabelBurstRateMS;
    case Field::ReloadRateMS:
      return ui_->LabelReloadRateMS;
    case Field::RecoilStyle:
      return ui_->LabelRecoilStyle;
    case Field::SoundType:
      return ui_->LabelSoundType;
    case Field::HoldingType:
      return ui_->LabelHoldingType;
  }
  return nullptr;
}

QComboBox* TMainForm::TypeBoxOf(Field field) const {
  if (field == Field::SoundType) return ui_->SoundTypeBox;
  if (field == Field::HoldingType) return ui_->HoldingTypeBox;
  return nullptr;
}

void TMainForm::OpenMenuClick() {
  // Built for this one choice and gone with it: a dialog kept for the
  // window's life can leave its name completion popup holding the input.
  QFileDialog OpenDialog(this, QStringLiteral("Open Tarvoss predmety.def File"));
  OpenDialog.setObjectName(QStringLiteral("OpenDialog"));
  OpenDialog.setNameFilters({QStringLiteral("*.def"), QStringLiteral("*.bak")});
  OpenDialog.setAcceptMode(QFileDialog::AcceptOpen);
  // A typed name is taken whether or not such a file exists; the load reports it.
  OpenDialog.setFileMode(QFileDialog::AnyFile);
  // Qt's own dialog behaves the same on every desktop, which the native ones do not.
  OpenDialog.setOption(QFileDialog::DontUseNativeDialog);
  // It starts at the file opened last.
  if (!DefFileName.isEmpty()) OpenDialog.selectFile(DefFileName);
  // Cancel leaves everything as it was: the file, its records and any edits.
  if (OpenDialog.exec() != QDialog::Accepted) return;
  OpenFile(PathOfText(OpenDialog.selectedFiles().value(0)));
}

void TMainForm::OpenFile(const std::filesystem::path& path) {
  // Read before anything changes: a file that cannot be read leaves the one
  // open before as it was, with its record and the user's unsaved edits.
  auto loaded = tarvoss::LoadItemFile(path);
  if (!loaded) {
    ShowPlainMessage(FromUtf8(tarvoss::LoadErrorPhrase(loaded.error())) + TextOfPath(path));
    return;
  }
  const bool asked = HasPendingEdits();
  if (!MaybeSave()) return;
  // A save just made may have written the very file being opened.
  if (asked) {
    loaded = tarvoss::LoadItemFile(path);
    if (!loaded) {
      ShowPlainMessage(FromUtf8(tarvoss::LoadErrorPhrase(loaded.error())) + TextOfPath(path));
      return;
    }
  }
  Records = std::move(loaded.value().Records);
  RecordOffsets = std::move(loaded.value().RecordOffsets);
  identity_ = loaded.value().Identity;
  defPath_ = path;
  backupPath_ = BackupFileOf(path);
  DefFileName = TextOfPath(defPath_);
  BackupFileName = TextOfPath(backupPath_);

  // Named as the backup question names it, before the controls change, so
  // that every change finds the marker's place. A "[*]" in the name itself
  // is doubled, which Qt shows as it is rather than as the marker.
  QString name = FromUtf8(tarvoss::FileNamePart(DefFileName.toStdString()));
  name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  setWindowTitle(QStringLiteral("%1[*] - %2").arg(name, AppTitle));

  ui_->WeaponNameBox->clear();
  for (const tarvoss::WeaponRecord& record : Records) {
    ui_->WeaponNameBox->addItem(FromUtf8(tarvoss::NameText(record)));
  }
  TypeBoxCompletion::ClearKeepingText(ui_->SoundTypeBox);
  TypeBoxCompletion::ClearKeepingText(ui_->HoldingTypeBox);
  TypeBoxCompletion::FillKeepingText(ui_->SoundTypeBox, CaptionsOf(tarvoss::SoundTypes));
  TypeBoxCompletion::FillKeepingText(ui_->HoldingTypeBox, CaptionsOf(tarvoss::HoldingTypes));
  EnableEditing();
  shown_ = 0;
  ui_->WeaponNameBox->setCurrentIndex(shown_);
  ShowRecord(Records[0]);

  ShowWhetherChanged();
  RefreshWeaponTable();
}

void TMainForm::EnableEditing() {
  ui_->AllWeaponsMenu->setEnabled(true);
  for (QWidget* control : std::initializer_list<QWidget*>{ui_->SaveButton, ui_->WeaponNameBox,
                                                          ui_->SoundTypeBox, ui_->HoldingTypeBox}) {
    control->setEnabled(true);
  }
  for (Field field : tarvoss::SaveOrder) {
    if (QLineEdit* edit = EditOf(field)) edit->setEnabled(true);
  }
}

void TMainForm::ShowField(const tarvoss::WeaponRecord& r, Field field) {
  if (QLineEdit* edit = EditOf(field)) {
    TypingLimit::SetProgramText(edit, FromUtf8(tarvoss::ExactText(r, field)));
    // A value wider than its edit shows its first characters, not its last.
    edit->setCursorPosition(0);
    return;
  }
  QComboBox* box = TypeBoxOf(field);
  const std::int32_t code = r.Int(field);
  if (auto row = tarvoss::RowOfCode(tarvoss::CodeTableOf(field), code)) {
    box->setCurrentIndex(*row);
  } else {
    // A code its table lacks shows as itself, with no row: a row left from
    // the record shown before would be saved over a code nobody chose.
    box->setCurrentIndex(-1);
    box->setEditText(FromUtf8(tarvoss::FieldText(code)));
  }
  // A caption wider than the list shows from its start.
  box->lineEdit()->setCursorPosition(0);
}

void TMainForm::ShowRecord(const tarvoss::WeaponRecord& r) {
  for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) ShowField(r, info.field);
}

bool TMainForm::ShowRecordKeepingEdits(const tarvoss::WeaponRecord& r,
                                       const tarvoss::WeaponRecord& kept) {
  // Which controls hold edits is decided before any of them changes.
  std::vector<Field> unedited;
  for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) {
    if (!FieldDiffers(info.field, kept)) unedited.push_back(info.field);
  }
  for (Field field : unedited) ShowField(r, field);
  return unedited.size() < tarvoss::EditedFields.size();
}

void TMainForm::WeaponNameBoxClick() { ShowWeapon(ui_->WeaponNameBox->currentIndex()); }

void TMainForm::ShowWeapon(int index) {
  if (index < 0 || index >= static_cast<int>(Records.size())) return;
  // Until the person has answered, the list names the weapon whose values
  // are shown, the one a Save would write.
  ui_->WeaponNameBox->setCurrentIndex(shown_);
  if (!MaybeSave()) return;
  shown_ = index;
  ui_->WeaponNameBox->setCurrentIndex(shown_);
  ShowRecord(Records[static_cast<std::size_t>(shown_)]);
  ShowWhetherChanged();
  // Up, Down and the like on the closed list change the weapon shown
  // without a word from the list itself.
  AnnounceCurrentEntry(ui_->WeaponNameBox);
}

std::int32_t TMainForm::SelectedCode(Field field, const tarvoss::WeaponRecord& r) const {
  const auto table = tarvoss::CodeTableOf(field);
  const int row = TypeBoxOf(field)->currentIndex();
  if (row < 0 || row >= static_cast<int>(table.size())) return r.Int(field);
  return table[static_cast<std::size_t>(row)].Value;
}

bool TMainForm::FieldDiffers(Field field, const tarvoss::WeaponRecord& r) const {
  if (IsCodeField(field)) return SelectedCode(field, r) != r.Int(field);
  return EditOf(field)->text() != FromUtf8(tarvoss::ExactText(r, field));
}

tarvoss::Result<tarvoss::FieldChange, QString> TMainForm::ChangeOf(
    Field field, const tarvoss::WeaponRecord& r) const {
  if (IsCodeField(field)) return tarvoss::FieldChange{field, SelectedCode(field, r)};
  auto converted = tarvoss::ConvertFieldText(field, EditOf(field)->text().toStdString());
  if (!converted) return FromUtf8(converted.error());
  return tarvoss::FieldChange{field, std::move(converted).value()};
}

QString TMainForm::TypeListRefusal(const tarvoss::WeaponRecord& r) const {
  for (Field field : {Field::SoundType, Field::HoldingType}) {
    const QComboBox* box = TypeBoxOf(field);
    const int row = box->currentIndex();
    // With no row, Save keeps the record's own code: only its own text may
    // stand for it.
    const QString stands = row >= 0 ? box->itemText(row) : FromUtf8(tarvoss::ExactText(r, field));
    if (box->currentText() != stands) {
      return QStringLiteral("%1: '%2' is not in the list")
          .arg(FromUtf8(tarvoss::InfoOf(field).name), box->currentText());
    }
  }
  return QString();
}

bool TMainForm::RecordChanged(int i) const {
  const tarvoss::WeaponRecord& r = Records.at(static_cast<std::size_t>(i));
  for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) {
    if (FieldDiffers(info.field, r)) return true;
  }
  return false;
}

bool TMainForm::HasPendingEdits() const {
  return shown_ >= 0 && shown_ < static_cast<int>(Records.size()) && RecordChanged(shown_);
}

void TMainForm::ShowWhetherChanged() { setWindowModified(HasPendingEdits()); }

bool TMainForm::MaybeSave() {
  if (!HasPendingEdits()) return true;
  const QString question = QStringLiteral("Save the changes to %1 in %2?")
                               .arg(ui_->WeaponNameBox->itemText(shown_),
                                    FromUtf8(tarvoss::FileNamePart(DefFileName.toStdString())));
  switch (AskSaveChanges(question)) {
    case SaveChoice::Save:
      return SaveShown();
    case SaveChoice::Discard:
      return true;
    case SaveChoice::Cancel:
      break;
  }
  return false;
}

void TMainForm::SaveButtonClick() { SaveShown(); }

bool TMainForm::SaveShown() {
  const int i = shown_;
  if (i < 0 || i >= static_cast<int>(Records.size())) {
    ShowPlainMessage(QStringLiteral("Not Saving. No item file is open"));
  } else if (const QString refusal = TypeListRefusal(Records[static_cast<std::size_t>(i)]);
             !refusal.isEmpty()) {
    ShowPlainMessage(refusal);
  } else if (!RecordChanged(i)) {
    ShowPlainMessage(QStringLiteral("Not Saving. Nothing has been Changed"));
  } else {
    return SaveRecord(i);
  }
  return false;
}

namespace {

// What the backup question adds when Yes would replace a backup that holds
// something the item file does not: the only copy of it, perhaps.
QString BackupReplacedText(const std::filesystem::path& def, const std::filesystem::path& backup,
                           const QString& defName, const QString& backupName) {
  const tarvoss::BackupComparison comparison = tarvoss::CompareBackup(def, backup);
  using State = tarvoss::BackupComparison::State;
  switch (comparison.state) {
    case State::Missing:
    case State::Same:
      return QString();
    case State::Unreadable:
      return QStringLiteral("%1 already exists; Yes replaces it.").arg(backupName);
    case State::Differs:
      break;
  }
  if (comparison.values == 0) {
    return QStringLiteral(
               "%1 already exists and differs from %2 outside the weapon values; "
               "Yes replaces it.")
        .arg(backupName, defName);
  }
  const QString values = comparison.values == 1
                             ? QStringLiteral("1 value")
                             : QStringLiteral("%1 values").arg(comparison.values);
  const QString weapons = comparison.weapons == 1
                              ? QStringLiteral("1 weapon")
                              : QStringLiteral("%1 weapons").arg(comparison.weapons);
  return QStringLiteral("%1 already exists and differs from %2 in %3 of %4; Yes replaces it.")
      .arg(backupName, defName, values, weapons);
}

}  // namespace

bool TMainForm::SaveRecord(int i) {
  const tarvoss::WeaponRecord& r = Records[static_cast<std::size_t>(i)];

  // Every changed value is converted before anything is asked or written, so
  // a text that does not convert leaves the file as it was.
  std::vector<tarvoss::FieldChange> changes;
  for (Field field : tarvoss::SaveOrder) {
    if (!FieldDiffers(field, r)) continue;
    auto change = ChangeOf(field, r);
    if (!change) {
      // The message names the field and ends with the text as typed: a full
      // stop after it would read as part of the number.
      ShowOkMessage(OkMessage::Error, change.error());
      return false;
    }
    changes.push_back(std::move(change).value());
  }

  bool written = false;
  {
    const QScopedValueRollback holding(busy_, true);
    written = WriteRecord(i, changes);
  }
  // Whatever happened, the file is read again: what another program
  // changed shows, and a save refused for it can be made again.
  TakeInFileChanges();
  return written;
}

bool TMainForm::WriteRecord(int i, const std::vector<tarvoss::FieldChange>& changes) {
  tarvoss::WeaponRecord& r = Records[static_cast<std::size_t>(i)];
  const std::int32_t o = RecordOffsets[static_cast<std::size_t>(i)];

  // The file must open for writing, be the file read, and still hold the
  // record as it was read or last saved; otherwise nothing is asked and
  // nothing written.
  auto save = tarvoss::RecordSave::Begin(defPath_, o, r, identity_);
  if (!save) {
    ShowSaveFailure(save.error());
    return false;
  }

  const QString defName = FromUtf8(tarvoss::FileNamePart(DefFileName.toStdString()));
  const QString backupName = FromUtf8(tarvoss::FileNamePart(BackupFileName.toStdString()));
  const QString question = QStringLiteral("Backup %1 to %2?").arg(defName, backupName);
  const QString replaced = tarvoss::os::SameEntryName(defPath_, backupPath_)
                               ? QString()
                               : BackupReplacedText(defPath_, backupPath_, defName, backupName);
  const Confirmation answer = AskConfirmation(question, replaced);
  // Cancel takes the Save back: nothing is written and nothing more said.
  if (answer == Confirmation::Cancel) return false;
  if (answer == Confirmation::Yes) {
    // A backup asked for and not made stops the save before any write.
    auto backup = save.value().Backup(backupPath_);
    if (!backup) {
      ShowSaveFailure(backup.error());
      return false;
    }
  }

  // All or nothing: a failed write is put back and the record in memory
  // keeps its old values, so the next Save sees the changes still.
  const auto failure = save.value().Write(changes, r);
  // The lock goes before any message waits for the person.
  tarvoss::RecordSave(std::move(save.value()));
  if (failure) {
    RefreshWeaponTable();  // a backup may have been made
    ShowSaveFailure(*failure);
    return false;
  }
  // The controls show the values as saved, in the texts they read back as.
  ShowRecord(r);
  ShowWhetherChanged();
  RefreshWeaponTable();
  ShowPlainMessage(QStringLiteral("Record Saved"));
  return true;
}

void TMainForm::ShowSaveFailure(const tarvoss::SaveFailure& failure) {
  const QString& path =
      failure.error == tarvoss::SaveError::BackupFailed ? BackupFileName : DefFileName;
  QString message = FromUtf8(tarvoss::SaveErrorPhrase(failure.error)) + path;
  if (!failure.reason.empty()) message += " (" + FromUtf8(failure.reason) + ")";
  ShowPlainMessage(message);
}

void TMainForm::TakeInFileChanges() {
  if (busy_ || Records.empty()) return;
  const QScopedValueRollback holding(busy_, true);
  // A file that cannot be read now is said so by the save that needs it.
  auto loaded = tarvoss::LoadItemFile(defPath_);
  if (!loaded) return;
  tarvoss::ItemFile& fresh = loaded.value();
  const bool replaced = fresh.Identity != identity_;
  identity_ = fresh.Identity;

  bool changed = false;
  bool shownChangedUnderEdits = false;
  for (std::size_t i = 0; i < Records.size(); ++i) {
    if (fresh.Records[i] == Records[i]) continue;
    changed = true;
    const tarvoss::WeaponRecord before = Records[i];
    Records[i] = fresh.Records[i];
    if (tarvoss::NameText(before) != tarvoss::NameText(Records[i])) {
      ui_->WeaponNameBox->setItemText(static_cast<int>(i), FromUtf8(tarvoss::NameText(Records[i])));
    }
    if (static_cast<int>(i) == shown_)
      shownChangedUnderEdits = ShowRecordKeepingEdits(Records[i], before);
  }
  if (!changed) return;
  ShowWhetherChanged();
  RefreshWeaponTable();
  if (!shownChangedUnderEdits) return;
  const QString name = ui_->WeaponNameBox->itemText(shown_);
  const QString file = FromUtf8(tarvoss::FileNamePart(DefFileName.toStdString()));
  ShowPlainMessage(
      (replaced ? QStringLiteral("%2 was replaced by another file, and %1 in it differs from the "
                                 "one you are editing.")
                : QStringLiteral("%1 was changed in %2 by another program."))
          .arg(name, file) +
      QStringLiteral(" The values you have not edited now show the file's; your edits are kept."));
}

void TMainForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Back from another program, which may have changed the file.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) TakeInFileChanges();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  if (MaybeSave()) {
    event->accept();
  } else {
    event->ignore();
  }
}

void TMainForm::ExitMenuClick() { close(); }

// One item file dropped on the window opens as File, Open would open it.
static QString DroppedFile(const QMimeData* data) {
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return QString();
  return urls.front().toLocalFile();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
  const QString path = DroppedFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  OpenFile(PathOfText(path));
}

void TMainForm::AboutMenuClick() {
  // Made when first asked for: nobody sees it before, and start-up is the
  // lighter for it.
  if (!AboutForm) AboutForm = new TAboutForm(this);
  AboutForm->Present();
}

void TMainForm::AllWeaponsMenuClick() {
  // Made when first asked for, like About: start-up does not pay for it.
  if (!WeaponTableForm) {
    std::vector<WeaponTableModel::Heading> headings;
    for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) {
      const QLabel* label = LabelOf(info.field);
      headings.push_back({label->text(), label->toolTip()});
    }
    WeaponTableForm = new TWeaponTableForm(std::move(headings), this);
    ConnectHandler(WeaponTableForm, &TWeaponTableForm::WeaponChosen, this,
                   &TMainForm::WeaponTableFormWeaponChosen);
    RefreshWeaponTable();
  }
  WeaponTableForm->Present();
}

void TMainForm::RefreshWeaponTable() {
  if (!WeaponTableForm || Records.empty()) return;
  const QString name = FromUtf8(tarvoss::FileNamePart(DefFileName.toStdString()));
  const QString backupName = FromUtf8(tarvoss::FileNamePart(BackupFileName.toStdString()));
  WeaponTableForm->ShowRecords(Records, name, backupPath_, backupName);
}

void TMainForm::WeaponTableFormWeaponChosen(int index) {
  // Brought forward whatever the answer: with the edits kept, or the weapon
  // chosen.
  ShowWeapon(index);
  // Back on the weapon list, which names the weapon shown, whichever control
  // had the focus before.
  ui_->WeaponNameBox->setFocus(Qt::OtherFocusReason);
  raise();
  activateWindow();
}
