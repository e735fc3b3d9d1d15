#include "mainform.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileSystemWatcher>
#include <QIcon>
#include <QImage>
#include <QMimeData>
#include <QPixmap>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <variant>

#include "aboutform.h"
#include "accessibility.h"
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
#include "textcodepage.h"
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

// A path as the editor's records of a run key it: absolute and plain, so
// that two spellings of one file are one.
std::filesystem::path KeyOf(const std::filesystem::path& path) {
  std::error_code error;
  const auto absolute = std::filesystem::absolute(path, error);
  return (error ? path : absolute).lexically_normal();
}

std::optional<tarvoss::os::FileIdentity> IdentityAt(const std::filesystem::path& path) {
  const auto file = tarvoss::os::File::OpenExisting(path, tarvoss::os::Access::Read);
  if (!file) return std::nullopt;
  return file->Identity();
}

// Whether a drag carries a local file: such a drop opens the file, wherever
// it lands, and is never pasted as its address.
bool HasLocalFile(const QMimeData* data) {
  const QList<QUrl> urls = data->urls();
  return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

// One item file dropped on the window opens as File, Open would open it.
QString DroppedFile(const QMimeData* data) {
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return QString();
  return urls.front().toLocalFile();
}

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
    const bool isFloat = info.kind == tarvoss::FieldKind::Float32;
    // A number takes the longest text of any value its field can store,
    // unless the form binds it closer (RecoilStyle's one digit).
    const QVariant bound = edit->property("typingLimit");
    const int limit = bound.isValid()
                          ? bound.toInt()
                          : (isFloat ? tarvoss::LongestFloat32Text : tarvoss::LongestInt32Text);
    const QString name = FromUtf8(info.name);
    if (info.kind == tarvoss::FieldKind::Text) {
      new TypingLimit(edit, limit, {},
                      QStringLiteral("%1 holds at most %2 characters").arg(name).arg(limit));
      continue;
    }
    // A plain decimal number and nothing else, however it arrives: a sign,
    // digits and one mark; Range and Damage take a comma for the mark too,
    // and an exponent, as their values show beyond plain digits ("1e-07").
    // A mark stays typeable in the integer fields, so that a fraction there
    // is refused by name at Save rather than read as other digits.
    const QString pattern = isFloat ? QStringLiteral("-?[0-9]*([.,][0-9]*)?([eE][-+]?[0-9]*)?")
                                    : QStringLiteral("-?[0-9]*([.][0-9]*)?");
    const QString refusal =
        isFloat ? QStringLiteral("%1 takes digits, a leading -, one decimal mark and an exponent")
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
  // The edits, the type lists' among them, take drops of their own: a file
  // dropped on one opens as on the rest of the window.
  for (QLineEdit* edit : ui_->GroupBox1->findChildren<QLineEdit*>()) edit->installEventFilter(this);

  ConnectHandler(ui_->OpenMenu, &QAction::triggered, this, &TMainForm::OpenMenuClick);
  ConnectHandler(ui_->ExitMenu, &QAction::triggered, this, &TMainForm::ExitMenuClick);
  ConnectHandler(ui_->AllWeaponsMenu, &QAction::triggered, this, &TMainForm::AllWeaponsMenuClick);
  ConnectHandler(ui_->AboutMenu, &QAction::triggered, this, &TMainForm::AboutMenuClick);
  auto* codePages = new QActionGroup(this);
  for (const tarvoss::os::CodePageName& page : tarvoss::os::SingleByteCodePages) {
    QAction* action = ui_->TextEncodingMenu->addAction(
        QStringLiteral("%1 (Windows-%2)").arg(FromUtf8(page.script)).arg(page.number));
    action->setObjectName(QStringLiteral("CodePage%1Menu").arg(page.number));
    action->setCheckable(true);
    action->setActionGroup(codePages);
    action->setData(page.number);
  }
  ConnectHandler(codePages, &QActionGroup::triggered, this, &TMainForm::TextEncodingMenuClick);
  CheckCodePageInForce();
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
  WatchFile();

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
    QString text = FromUtf8(tarvoss::ExactText(r, field));
    // A float whose plain digits would not show whole shows with an
    // exponent, which reads back to the same value.
    if (tarvoss::InfoOf(field).kind == tarvoss::FieldKind::Float32 && !FitsIn(edit, text)) {
      text = FromUtf8(tarvoss::FloatTextWithExponent(tarvoss::BitsOf(r, field)));
    }
    TypingLimit::SetProgramText(edit, text);
    // An Object wider than its edit shows its first characters, not its last.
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
  return !tarvoss::TextStandsForStored(r, field, EditOf(field)->text().toStdString());
}

tarvoss::Result<tarvoss::FieldChange, QString> TMainForm::ChangeOf(
    Field field, const tarvoss::WeaponRecord& r) const {
  if (IsCodeField(field)) return tarvoss::FieldChange{field, SelectedCode(field, r)};
  auto converted = tarvoss::ConvertFieldText(field, EditOf(field)->text().toStdString());
  if (!converted) return FromUtf8(converted.error());
  return tarvoss::FieldChange{field, std::move(converted).value()};
}

QString TMainForm::TypeListRefusal(const tarvoss::WeaponRecord& r, Field& refused) const {
  for (Field field : {Field::SoundType, Field::HoldingType}) {
    const QComboBox* box = TypeBoxOf(field);
    const int row = box->currentIndex();
    // With no row, Save keeps the record's own code: only its own text may
    // stand for it.
    const QString stands = row >= 0 ? box->itemText(row) : FromUtf8(tarvoss::ExactText(r, field));
    if (box->currentText() != stands) {
      refused = field;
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

QString TMainForm::WeaponCalled(int i) const {
  const QString name = ui_->WeaponNameBox->itemText(i);
  if (name.isEmpty()) return QStringLiteral("the weapon with index %1").arg(i);
  int named = 0;
  for (int k = 0; k < ui_->WeaponNameBox->count(); ++k) {
    if (ui_->WeaponNameBox->itemText(k) == name) ++named;
  }
  // Two weapons of one name are told apart by their index, as the All
  // Weapons table shows it.
  return named > 1 ? QStringLiteral("%1 (index %2)").arg(name).arg(i) : name;
}

bool TMainForm::MaybeSave() {
  if (!HasPendingEdits()) return true;
  const QString question =
      QStringLiteral("Save the changes to %1 in %2?")
          .arg(WeaponCalled(shown_), FromUtf8(tarvoss::FileNamePart(DefFileName.toStdString())));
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
    return false;
  }
  Field refused{};
  if (const QString refusal = TypeListRefusal(Records[static_cast<std::size_t>(i)], refused);
      !refusal.isEmpty()) {
    ShowPlainMessage(refusal);
    // Where the person mends it.
    TypeBoxOf(refused)->setFocus(Qt::OtherFocusReason);
    return false;
  }
  if (!RecordChanged(i)) {
    ShowPlainMessage(QStringLiteral("Not Saving. Nothing has been Changed"));
    return false;
  }
  return SaveRecord(i);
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

// What the backup question says when Yes cannot make a backup, and why.
QString ObstacleText(tarvoss::BackupObstacle obstacle, const QString& backupName) {
  switch (obstacle) {
    case tarvoss::BackupObstacle::IsTheItemFile:
      return QStringLiteral("No backup can be made: %1 is the file open. No saves without one.")
          .arg(backupName);
    case tarvoss::BackupObstacle::Folder:
      return QStringLiteral("No backup can be made: %1 is a folder. No saves without one.")
          .arg(backupName);
    case tarvoss::BackupObstacle::ReadOnly:
      return QStringLiteral("No backup can be made: %1 is read-only. No saves without one.")
          .arg(backupName);
    case tarvoss::BackupObstacle::TemporaryNamesTaken:
      return QStringLiteral(
                 "No backup can be made: every temporary name beside %1, .0.tmp to .99.tmp, is "
                 "taken. No saves without one.")
          .arg(backupName);
    case tarvoss::BackupObstacle::Unknown:
      return QStringLiteral(
                 "No backup can be made: where %1 lies cannot be told. No saves without one.")
          .arg(backupName);
    case tarvoss::BackupObstacle::None:
      break;
  }
  return QString();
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
      // Where the person mends it.
      if (QLineEdit* edit = EditOf(field)) edit->setFocus(Qt::OtherFocusReason);
      return false;
    }
    changes.push_back(std::move(change).value());
  }

  std::optional<tarvoss::SaveFailure> failure;
  bool written = false;
  {
    const QScopedValueRollback holding(busy_, true);
    written = WriteRecord(i, changes, failure);
  }
  // Whatever happened, the file is read again: what another program
  // changed shows, and a save refused for it can be made again.
  const FileTakenIn taken = TakeInFileChanges();
  if (failure) {
    ReportSaveFailure(*failure, taken);
  } else if (taken.shownChanged && HasPendingEdits()) {
    SayShownChanged(taken.replaced);
  }
  return written;
}

QString TMainForm::BackupQuestionText(tarvoss::BackupObstacle obstacle,
                                      Confirmation& byDefault) const {
  const QString defName = FromUtf8(tarvoss::FileNamePart(DefFileName.toStdString()));
  const QString backupName = FromUtf8(tarvoss::FileNamePart(BackupFileName.toStdString()));
  // Enter never leads to a backup that cannot be made.
  if (obstacle != tarvoss::BackupObstacle::None) {
    byDefault = Confirmation::No;
    return ObstacleText(obstacle, backupName);
  }
  const auto made = backupsMade_.find(KeyOf(backupPath_));
  if (made == backupsMade_.end() || !std::filesystem::exists(backupPath_)) {
    byDefault = Confirmation::Yes;
    return BackupReplacedText(defPath_, backupPath_, defName, backupName);
  }
  // The backup this run made may be the only copy of the file as it was:
  // a reflexive Enter keeps it.
  byDefault = Confirmation::No;
  if (IdentityAt(backupPath_) != made->second.identity) {
    return BackupReplacedText(defPath_, backupPath_, defName, backupName);
  }
  return QStringLiteral("%1 holds %2 as it was before your %3 at %4; Yes replaces it.")
      .arg(backupName, defName,
           made->second.firstSave ? QStringLiteral("first save") : QStringLiteral("save"),
           made->second.at.toString(QStringLiteral("HH:mm")));
}

bool TMainForm::WriteRecord(int i, const std::vector<tarvoss::FieldChange>& changes,
                            std::optional<tarvoss::SaveFailure>& failure) {
  tarvoss::WeaponRecord& r = Records[static_cast<std::size_t>(i)];
  const std::int32_t o = RecordOffsets[static_cast<std::size_t>(i)];

  // The file must open for writing, be the file read, whole, and still hold
  // the record as it was read or last saved; otherwise nothing is asked and
  // nothing written.
  auto save = tarvoss::RecordSave::Begin(defPath_, o, r, identity_);
  if (!save) {
    failure = save.error();
    return false;
  }

  const QString defName = FromUtf8(tarvoss::FileNamePart(DefFileName.toStdString()));
  const QString backupName = FromUtf8(tarvoss::FileNamePart(BackupFileName.toStdString()));
  const QString question = QStringLiteral("Backup %1 to %2?").arg(defName, backupName);
  Confirmation byDefault = Confirmation::Yes;
  const QString informative =
      BackupQuestionText(tarvoss::FindBackupObstacle(defPath_, backupPath_), byDefault);
  const Confirmation answer = AskConfirmation(question, informative, byDefault);
  // Cancel takes the Save back: nothing is written and nothing more said.
  if (answer == Confirmation::Cancel) return false;
  const bool firstSave = !filesSaved_.contains(KeyOf(defPath_));
  if (answer == Confirmation::Yes) {
    // A backup asked for and not made stops the save before any write.
    auto backup = save.value().Backup(backupPath_);
    if (!backup) {
      failure = backup.error();
      return false;
    }
    backupsMade_[KeyOf(backupPath_)] = {QTime::currentTime(), firstSave, IdentityAt(backupPath_)};
  }

  // All or nothing: a failed write is put back and the record in memory
  // keeps its old values, so the next Save sees the changes still.
  failure = save.value().Write(changes, r);
  // The lock goes before any message waits for the person.
  tarvoss::RecordSave(std::move(save.value()));
  if (failure) {
    RefreshWeaponTable();  // a backup may have been made
    return false;
  }
  filesSaved_.insert(KeyOf(defPath_));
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

void TMainForm::ReportSaveFailure(const tarvoss::SaveFailure& failure, const FileTakenIn& taken) {
  // A file changed under the save has been read again by now: one message
  // says what happened and what the next Save does, with no advice to do
  // what is done.
  if (failure.error != tarvoss::SaveError::ChangedOnDisk || !taken.read) {
    ShowSaveFailure(failure);
    return;
  }
  const QString name = WeaponCalled(shown_);
  const QString file = FromUtf8(tarvoss::FileNamePart(DefFileName.toStdString()));
  const QString what =
      taken.replaced
          ? QStringLiteral(
                "%1 was replaced by another file since it was read, so nothing was saved.")
                .arg(file)
          : QStringLiteral("%1 was changed in %2 by another program, so nothing was saved.")
                .arg(name, file);
  if (!HasPendingEdits()) {
    ShowPlainMessage(what + QStringLiteral(" The file already holds the values shown."));
    return;
  }
  ShowPlainMessage(what + QStringLiteral(" The values you have not edited now show the file's; "
                                         "your edits are kept, and Save writes them into the "
                                         "file as it now is."));
}

void TMainForm::SayShownChanged(bool replaced) {
  const QString name = WeaponCalled(shown_);
  const QString file = FromUtf8(tarvoss::FileNamePart(DefFileName.toStdString()));
  ShowPlainMessage(
      (replaced ? QStringLiteral("%2 was replaced by another file, and %1 in it differs from the "
                                 "one you are editing.")
                : QStringLiteral("%1 was changed in %2 by another program."))
          .arg(name, file) +
      QStringLiteral(" The values you have not edited now show the file's; your edits are kept."));
}

TMainForm::FileTakenIn TMainForm::TakeInFileChanges() {
  FileTakenIn taken;
  if (busy_ || Records.empty()) return taken;
  const QScopedValueRollback holding(busy_, true);
  // A file that cannot be read now is said so by the save that needs it.
  auto loaded = tarvoss::LoadItemFile(defPath_);
  if (!loaded) return taken;
  taken.read = true;
  tarvoss::ItemFile& fresh = loaded.value();
  taken.replaced = fresh.Identity != identity_;
  identity_ = fresh.Identity;

  bool changed = false;
  for (std::size_t i = 0; i < Records.size(); ++i) {
    if (fresh.Records[i] == Records[i]) continue;
    changed = true;
    const tarvoss::WeaponRecord before = Records[i];
    Records[i] = fresh.Records[i];
    if (tarvoss::NameText(before) != tarvoss::NameText(Records[i])) {
      ui_->WeaponNameBox->setItemText(static_cast<int>(i), FromUtf8(tarvoss::NameText(Records[i])));
    }
    if (static_cast<int>(i) == shown_) {
      ShowRecordKeepingEdits(Records[i], before);
      taken.shownChanged = true;
    }
  }
  if (!changed) return taken;
  ShowWhetherChanged();
  RefreshWeaponTable();
  return taken;
}

void TMainForm::FollowFile() {
  if (busy_ || Records.empty()) return;
  const FileTakenIn taken = TakeInFileChanges();
  // Said only while edits stay pending: a value another program wrote just
  // as it was typed needs no word.
  if (taken.shownChanged && HasPendingEdits()) SayShownChanged(taken.replaced);
}

void TMainForm::WatchFile() {
  if (!watcher_) {
    watcher_ = new QFileSystemWatcher(this);
    followTimer_ = new QTimer(this);
    followTimer_->setSingleShot(true);
    // A burst of changes (a program writing piece by piece) is read once.
    followTimer_->setInterval(200);
    connect(watcher_, &QFileSystemWatcher::fileChanged, followTimer_, qOverload<>(&QTimer::start));
    connect(watcher_, &QFileSystemWatcher::directoryChanged, followTimer_,
            qOverload<>(&QTimer::start));
    ConnectHandler(followTimer_, &QTimer::timeout, this, &TMainForm::FileChangedOnDisk);
  }
  if (!watcher_->files().isEmpty()) watcher_->removePaths(watcher_->files());
  if (!watcher_->directories().isEmpty()) watcher_->removePaths(watcher_->directories());
  // The folder too: a file renamed into place is no change of the file
  // watched, which the system stops watching then.
  std::error_code error;
  const auto absolute = std::filesystem::absolute(defPath_, error);
  watcher_->addPath(TextOfPath(defPath_));
  if (!error) watcher_->addPath(TextOfPath(absolute.parent_path()));
}

void TMainForm::FileChangedOnDisk() {
  // Not in the middle of a save, a question or a dialog: read once it is
  // answered.
  if (busy_ || QApplication::activeModalWidget()) {
    followTimer_->start(500);
    return;
  }
  const QString file = TextOfPath(defPath_);
  if (!watcher_->files().contains(file)) watcher_->addPath(file);
  FollowFile();
}

void TMainForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Back from another program, which may have changed the file.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FollowFile();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  if (MaybeSave()) {
    event->accept();
  } else {
    event->ignore();
  }
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ActivationChange:
      if (watched == AboutForm && AboutForm->isActiveWindow()) FollowFile();
      break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (!HasLocalFile(drag->mimeData())) break;  // text stays text
      if (DroppedFile(drag->mimeData()).isEmpty()) {
        drag->ignore();
      } else {
        drag->acceptProposedAction();
      }
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      if (!HasLocalFile(drop->mimeData())) break;
      const QString path = DroppedFile(drop->mimeData());
      if (path.isEmpty()) {
        drop->ignore();
      } else {
        drop->acceptProposedAction();
        OpenFile(PathOfText(path));
      }
      return true;
    }
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TMainForm::ExitMenuClick() { close(); }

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
  if (!AboutForm) {
    AboutForm = new TAboutForm(this);
    // Back from another program to it, the file is read again, as for the
    // other windows.
    AboutForm->installEventFilter(this);
  }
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
    // Its Ctrl+C copies what the file holds: back from another program, it
    // reads the file again as the main window does.
    ConnectHandler(WeaponTableForm, &TWeaponTableForm::Activated, this, &TMainForm::FollowFile);
    RefreshWeaponTable();
  }
  WeaponTableForm->Present();
}

void TMainForm::TextEncodingMenuClick(QAction* chosen) {
  const unsigned number = chosen->data().toUInt();
  // A pending Object was typed in the code page in force: it is saved, or
  // dropped, before the texts are read in another.
  if (number == tarvoss::TextCodePage().Number() || !MaybeSave()) {
    CheckCodePageInForce();
    return;
  }
  const auto codePage = tarvoss::os::CodePage::Open(number);
  if (!codePage) {
    CheckCodePageInForce();
    ShowPlainMessage(QStringLiteral("This system cannot convert texts of Windows-%1").arg(number));
    return;
  }
  tarvoss::SetTextCodePage(*codePage);
  CheckCodePageInForce();
  if (Records.empty()) return;
  for (std::size_t i = 0; i < Records.size(); ++i) {
    ui_->WeaponNameBox->setItemText(static_cast<int>(i), FromUtf8(tarvoss::NameText(Records[i])));
  }
  ShowRecord(Records[static_cast<std::size_t>(shown_)]);
  ShowWhetherChanged();
  RefreshWeaponTable();
}

void TMainForm::CheckCodePageInForce() {
  const QVariant number = tarvoss::TextCodePage().Number();
  for (QAction* action : ui_->TextEncodingMenu->actions()) {
    action->setChecked(action->data() == number);
  }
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
