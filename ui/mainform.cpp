#include "mainform.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileSystemWatcher>
#include <QFocusEvent>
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
#include <QUndoStack>
#include <QUrl>
#include <algorithm>
#include <filesystem>
#include <variant>

#include "aboutform.h"
#include "accessibility.h"
#include "adjustform.h"
#include "balancechartform.h"
#include "editorfont.h"
#include "errordisplay.h"
#include "fieldedit.h"
#include "fieldtexts.h"
#include "filecompare.h"
#include "filepath.h"
#include "loader.h"
#include "messages.h"
#include "osfile.h"
#include "patch.h"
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
      ui_(std::make_unique<Ui::TMainForm>()),
      document_(new WeaponDocument(this)) {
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
    if (QLineEdit* edit = EditOf(info.field))
      LimitTyping(edit, info.field, TypingLimitOf(info.field));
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
  // What is typed becomes the document's when the control is left: an edit
  // by Enter or the focus going, a type list by a row chosen or the focus
  // going.
  for (Field field : tarvoss::SaveOrder) {
    if (QLineEdit* edit = EditOf(field)) {
      connect(edit, &QLineEdit::editingFinished, this, &TMainForm::CommitEdits);
    } else if (QComboBox* box = TypeBoxOf(field)) {
      connect(box, &QComboBox::activated, this, &TMainForm::CommitEdits);
      box->installEventFilter(this);
    }
  }
  connect(document_, &WeaponDocument::WeaponChanged, this, [this](int weapon) {
    // A note of the last save is no longer the whole story.
    ShowSavedNote(QString());
    MarkWeapon(weapon);
    if (weapon == shown_ && !busy_) ShowDocumentValues();
  });
  connect(document_, &WeaponDocument::PendingChanged, this, &TMainForm::ShowWhetherChanged);
  QUndoStack& history = document_->GetUndoStack();
  // The menu names the step each would take.
  const auto name = [](QAction* action, const QString& verb, const QString& step) {
    action->setText(step.isEmpty() ? verb : verb + QLatin1Char(' ') + step);
  };
  connect(&history, &QUndoStack::canUndoChanged, ui_->UndoMenu, &QAction::setEnabled);
  connect(&history, &QUndoStack::canRedoChanged, ui_->RedoMenu, &QAction::setEnabled);
  connect(&history, &QUndoStack::undoTextChanged, this, [this, name](const QString& step) {
    name(ui_->UndoMenu, QStringLiteral("&Undo"), step);
  });
  connect(&history, &QUndoStack::redoTextChanged, this, [this, name](const QString& step) {
    name(ui_->RedoMenu, QStringLiteral("&Redo"), step);
  });
  ui_->RedoMenu->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  // The edits, the type lists' among them, take drops of their own: a file
  // dropped on one opens as on the rest of the window.
  for (QLineEdit* edit : ui_->GroupBox1->findChildren<QLineEdit*>()) edit->installEventFilter(this);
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
  ConnectBalanceChart();
  ConnectHandler(ui_->AboutMenu, &QAction::triggered, this, &TMainForm::AboutMenuClick);
  ConnectHandler(ui_->SaveAllMenu, &QAction::triggered, this, &TMainForm::SaveAllMenuClick);
  ConnectHandler(ui_->UndoMenu, &QAction::triggered, this, &TMainForm::UndoMenuClick);
  ConnectHandler(ui_->RedoMenu, &QAction::triggered, this, &TMainForm::RedoMenuClick);
  ConnectHandler(ui_->AdjustMenu, &QAction::triggered, this, &TMainForm::AdjustMenuClick);
  ConnectHandler(ui_->CompareMenu, &QAction::triggered, this, &TMainForm::CompareMenuClick);
  ConnectHandler(ui_->MergeMenu, &QAction::triggered, this, &TMainForm::MergeMenuClick);
  ConnectHandler(ui_->PatchMenu, &QAction::triggered, this, &TMainForm::PatchMenuClick);
  ConnectHandler(ui_->ShowBaselineMenu, &QAction::toggled, this, &TMainForm::ShowBaselineMenuClick);
  ConnectHandler(ui_->RevertMenu, &QAction::triggered, this, &TMainForm::RevertMenuClick);
  ConnectHandler(ui_->DiscardMenu, &QAction::triggered, this, &TMainForm::DiscardMenuClick);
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

TMainForm::~TMainForm() {
  // The views go before the document they show, which, made first, would
  // go first among the children.
  delete WeaponTableForm;
  WeaponTableForm = nullptr;
  // The history is cleared as the document goes, after the menu's actions;
  // the edits lose the focus as the window goes, after this part of it:
  // neither reaches it any more.
  QObject::disconnect(&document_->GetUndoStack(), nullptr, this, nullptr);
  for (QObject* child : findChildren<QObject*>()) {
    QObject::disconnect(child, nullptr, this, nullptr);
    child->removeEventFilter(this);
  }
}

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

QWidget* TMainForm::ControlOf(Field field) const {
  if (QLineEdit* edit = EditOf(field)) return edit;
  return TypeBoxOf(field);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusOut:
      // A type list left by the focus: what it shows is committed.
      if ((watched == ui_->SoundTypeBox || watched == ui_->HoldingTypeBox) &&
          static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        CommitEdits();
      }
      break;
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

int TMainForm::TypingLimitOf(Field field) const {
  // A number takes the longest text of any value its field can store,
  // unless the form binds it closer (RecoilStyle's one digit).
  const QLineEdit* edit = EditOf(field);
  const QVariant bound = edit ? edit->property("typingLimit") : QVariant();
  if (bound.isValid()) return bound.toInt();
  return tarvoss::InfoOf(field).kind == tarvoss::FieldKind::Float32 ? tarvoss::LongestFloat32Text
                                                                    : tarvoss::LongestInt32Text;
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
  if (document_->IsOpen()) OpenDialog.selectFile(document_->GetDefFileName());
  // Cancel leaves everything as it was: the file, its records and any edits.
  if (OpenDialog.exec() != QDialog::Accepted) return;
  OpenFile(PathOfText(OpenDialog.selectedFiles().value(0)));
}

void TMainForm::OpenFile(const std::filesystem::path& path) {
  // Read before anything changes: a file that cannot be read leaves the one
  // open before as it was, with its pending values.
  auto loaded = tarvoss::LoadItemFile(path);
  if (!loaded) {
    ShowPlainMessage(FromUtf8(tarvoss::LoadErrorPhrase(loaded.error())) + TextOfPath(path));
    return;
  }
  CommitEdits();
  const bool asked = !document_->UnsavedWeapons().empty();
  if (!MaybeSave()) return;
  // A save just made may have written the very file being opened.
  if (asked) {
    loaded = tarvoss::LoadItemFile(path);
    if (!loaded) {
      ShowPlainMessage(FromUtf8(tarvoss::LoadErrorPhrase(loaded.error())) + TextOfPath(path));
      return;
    }
  }
  {
    const QScopedValueRollback holding(busy_, true);
    shown_ = -1;
    document_->Open(std::move(loaded).value(), path);

    // Named as the backup question names it, before the controls change, so
    // that every change finds the marker's place; a note of the last file's
    // save is no news of this one.
    savedNote_.clear();
    ShowTitle();

    ui_->WeaponNameBox->clear();
    for (int weapon = 0; weapon < document_->WeaponCount(); ++weapon) {
      ui_->WeaponNameBox->addItem(document_->WeaponName(weapon));
    }
    TypeBoxCompletion::ClearKeepingText(ui_->SoundTypeBox);
    TypeBoxCompletion::ClearKeepingText(ui_->HoldingTypeBox);
    TypeBoxCompletion::FillKeepingText(ui_->SoundTypeBox, CaptionsOf(tarvoss::SoundTypes));
    TypeBoxCompletion::FillKeepingText(ui_->HoldingTypeBox, CaptionsOf(tarvoss::HoldingTypes));
    EnableEditing();
    shown_ = 0;
    ui_->WeaponNameBox->setCurrentIndex(shown_);
  }
  ShowDocumentValues();
  ShowWhetherChanged();
  WatchFile();
}

const std::vector<tarvoss::WeaponRecord>& TMainForm::GetRecords() const {
  return document_->GetRecords();
}
const std::vector<std::int32_t>& TMainForm::GetRecordOffsets() const {
  return document_->GetRecordOffsets();
}
const QString& TMainForm::GetDefFileName() const { return document_->GetDefFileName(); }
const QString& TMainForm::GetBackupFileName() const { return document_->GetBackupFileName(); }

void TMainForm::EnableEditing() {
  for (QAction* action : {ui_->AllWeaponsMenu, ui_->SaveAllMenu, ui_->AdjustMenu, ui_->RevertMenu,
                          ui_->DiscardMenu, ui_->CompareMenu, ui_->MergeMenu, ui_->PatchMenu,
                          ui_->BalanceChartMenu, ui_->ExportChartMenu}) {
    action->setEnabled(true);
  }
  for (QWidget* control : std::initializer_list<QWidget*>{ui_->SaveButton, ui_->WeaponNameBox,
                                                          ui_->SoundTypeBox, ui_->HoldingTypeBox}) {
    control->setEnabled(true);
  }
  for (Field field : tarvoss::SaveOrder) {
    if (QLineEdit* edit = EditOf(field)) edit->setEnabled(true);
  }
}

void TMainForm::ShowField(Field field, const QString& text) {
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

QString TMainForm::StoredText(const tarvoss::WeaponRecord& r, Field field) const {
  QString text = FromUtf8(tarvoss::ExactText(r, field));
  // A float whose plain digits would not show whole shows with an
  // exponent, which reads back to the same value.
  if (tarvoss::InfoOf(field).kind == tarvoss::FieldKind::Float32 && !FitsIn(EditOf(field), text)) {
    text = FromUtf8(tarvoss::FloatTextWithExponent(tarvoss::BitsOf(r, field)));
  }
  return text;
}

void TMainForm::ShowRecord(const tarvoss::WeaponRecord& r) {
  const QScopedValueRollback holding(busy_, true);
  for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) {
    ShowField(info.field, StoredText(r, info.field));
  }
}

void TMainForm::ShowDocumentValues() {
  if (shown_ < 0 || shown_ >= document_->WeaponCount()) return;
  const QScopedValueRollback holding(busy_, true);
  const tarvoss::WeaponRecord& r = document_->GetRecords()[static_cast<std::size_t>(shown_)];
  for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) {
    // A pending value as typed; the others as stored.
    ShowField(info.field, document_->IsPending(shown_, info.field)
                              ? document_->ValueText(shown_, info.field)
                              : StoredText(r, info.field));
  }
}

QString TMainForm::ControlText(Field field) const {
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

void TMainForm::CommitEdits() {
  if (busy_ || shown_ < 0 || shown_ >= document_->WeaponCount()) return;
  // A cell being typed in, in All Weapons, too.
  if (WeaponTableForm) {
    const QScopedValueRollback holding(busy_, true);
    WeaponTableForm->CommitEditing();
  }
  std::vector<WeaponDocument::Edit> edits;
  for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) {
    edits.push_back({shown_, info.field, ControlText(info.field)});
  }
  const QScopedValueRollback holding(busy_, true);
  document_->Apply(edits);
}

void TMainForm::WeaponNameBoxClick() { ShowWeapon(ui_->WeaponNameBox->currentIndex()); }

void TMainForm::ShowWeapon(int index) {
  if (index < 0 || index >= document_->WeaponCount()) return;
  // The values typed stay pending on the weapon they were typed on.
  CommitEdits();
  shown_ = index;
  ui_->WeaponNameBox->setCurrentIndex(shown_);
  ShowDocumentValues();
  ShowWhetherChanged();
  // Up, Down and the like on the closed list change the weapon shown
  // without a word from the list itself.
  AnnounceCurrentEntry(ui_->WeaponNameBox);
}

bool TMainForm::RecordChanged(int i) const {
  const tarvoss::WeaponRecord& r = document_->GetRecords().at(static_cast<std::size_t>(i));
  for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) {
    if (!tarvoss::TextStandsForStored(r, info.field, ControlText(info.field).toStdString()))
      return true;
  }
  return false;
}

bool TMainForm::HasPendingEdits() const {
  if (shown_ < 0 || shown_ >= document_->WeaponCount()) return false;
  // The weapon shown by what its controls show, committed or not; the
  // others by their pending values.
  const std::vector<int> pending = document_->UnsavedWeapons();
  if (std::any_of(pending.begin(), pending.end(), [this](int w) { return w != shown_; })) {
    return true;
  }
  return RecordChanged(shown_) || document_->HasConflicts(shown_);
}

void TMainForm::ShowWhetherChanged() {
  if (busy_) return;
  setWindowModified(HasPendingEdits());
}

void TMainForm::MarkWeapon(int weapon) {
  if (weapon < 0 || weapon >= ui_->WeaponNameBox->count()) return;
  const QString name = document_->WeaponName(weapon);
  ui_->WeaponNameBox->setItemText(weapon,
                                  document_->HasPending(weapon) || document_->HasConflicts(weapon)
                                      ? QStringLiteral("* ") + name
                                      : name);
}

bool TMainForm::MaybeSave() {
  CommitEdits();
  // Conflicts not yet decided are work too: Save refuses them.
  const std::vector<int> pending = document_->UnsavedWeapons();
  if (pending.empty()) return true;
  const QString what = pending.size() == 1 ? WeaponCalled(pending.front())
                                           : QStringLiteral("%1 weapons").arg(pending.size());
  const QString question =
      QStringLiteral("Save the changes to %1 in %2?").arg(what, document_->DefName());
  switch (AskSaveChanges(question)) {
    case SaveChoice::Save:
      return SaveWeapons(pending, SavedSaid::Note);
    case SaveChoice::Discard:
      return true;
    case SaveChoice::Cancel:
      break;
  }
  return false;
}

void TMainForm::ShowSavedNote(const QString& note) {
  if (note == savedNote_) return;
  savedNote_ = note;
  ShowTitle();
  if (WeaponTableForm) WeaponTableForm->ShowSavedNote(note);
}

void TMainForm::ShowTitle() {
  if (!document_->IsOpen()) return;
  // The note before the program's name, which a narrow title bar cuts first.
  setWindowTitle(WindowTitle(document_->DefName(), {savedNote_, AppTitle}));
}

QString TMainForm::RefusalText(const WeaponDocument::Refusal& refusal, bool several) const {
  return several ? tr("%1: %2").arg(WeaponCalled(refusal.weapon), refusal.message)
                 : refusal.message;
}

QString TMainForm::WeaponsCalled(const std::vector<int>& weapons) const {
  constexpr std::size_t Listed = 10;
  QStringList names;
  for (std::size_t k = 0; k < std::min(weapons.size(), Listed); ++k) {
    names << WeaponCalled(weapons[k]);
  }
  const QString last =
      weapons.size() > Listed ? tr("%1 more").arg(weapons.size() - Listed) : names.takeLast();
  return names.isEmpty() ? last : tr("%1 and %2").arg(names.join(QStringLiteral(", ")), last);
}

QString TMainForm::WeaponCalled(int i) const {
  const QString name = document_->WeaponName(i);
  if (name.isEmpty()) return QStringLiteral("the weapon with index %1").arg(i);
  int named = 0;
  for (int k = 0; k < document_->WeaponCount(); ++k) {
    if (document_->WeaponName(k) == name) ++named;
  }
  // Two weapons of one name are told apart by their index, as the All
  // Weapons table shows it.
  return named > 1 ? QStringLiteral("%1 (index %2)").arg(name).arg(i) : name;
}

void TMainForm::SaveButtonClick() {
  if (!document_->IsOpen()) {
    ShowPlainMessage(QStringLiteral("Not Saving. No item file is open"));
    return;
  }
  CommitEdits();
  // The weapon shown, and nothing else.
  if (!document_->HasPending(shown_) && !document_->HasConflicts(shown_)) {
    ShowPlainMessage(QStringLiteral("Not Saving. Nothing has been Changed"));
    return;
  }
  SaveWeapons({shown_}, SavedSaid::Box);
}

void TMainForm::SaveAllMenuClick() {
  if (!document_->IsOpen()) return;
  CommitEdits();
  const std::vector<int> pending = document_->UnsavedWeapons();
  if (pending.empty()) {
    ShowPlainMessage(QStringLiteral("Not Saving. Nothing has been Changed"));
    return;
  }
  SaveWeapons(pending, SavedSaid::Note);
}

void TMainForm::UndoMenuClick() {
  // What another program wrote is taken in first (the edits committed
  // with it), so the step meets the file as it now is.
  SayChangedUnderEdits(TakeInFileChanges());
  document_->GetUndoStack().undo();
}

void TMainForm::RedoMenuClick() {
  SayChangedUnderEdits(TakeInFileChanges());
  document_->GetUndoStack().redo();
}

bool TMainForm::TableIsActive() const {
  return WeaponTableForm && WeaponTableForm->isVisible() && WeaponTableForm->isActiveWindow();
}

std::vector<Cell> TMainForm::ChosenCells() const {
  if (TableIsActive()) return WeaponTableForm->SelectedCells();
  std::vector<Cell> cells;
  if (shown_ < 0 || shown_ >= document_->WeaponCount()) return cells;
  for (const tarvoss::FieldInfo& info : tarvoss::EditedFields)
    cells.push_back({shown_, info.field});
  return cells;
}

void TMainForm::RevertMenuClick() {
  if (!document_->IsOpen()) return;
  CommitEdits();
  const WeaponDocument::Baseline& baseline = document_->GetBaseline();
  // Nothing to take the values from: said as the table's line says it.
  if (!baseline.problem.isEmpty()) {
    ShowPlainMessage(baseline.problem);
    return;
  }
  document_->Revert(ChosenCells());
}

void TMainForm::DiscardMenuClick() {
  if (!document_->IsOpen()) return;
  CommitEdits();
  if (TableIsActive()) {
    document_->Discard(WeaponTableForm->SelectedWeapons());
  } else {
    document_->Discard({shown_});
  }
}

void TMainForm::CompareMenuClick() {
  if (!document_->IsOpen()) return;
  // It starts at the file compared with now.
  const auto chosen = ChooseFile(
      QStringLiteral("CompareDialog"), QStringLiteral("Compare With Item File"),
      {QStringLiteral("*.def *.bak"), QStringLiteral("*")}, document_->GetBaseline().path);
  if (!chosen) return;
  if (const auto refused = document_->CompareWith(*chosen)) {
    ShowPlainMessage(*refused);
    return;
  }
  // The table shows the comparison.
  AllWeaponsMenuClick();
}

std::optional<std::filesystem::path> TMainForm::ChooseFile(
    const QString& name, const QString& title, const QStringList& filters,
    const std::optional<std::filesystem::path>& start) {
  // Built for this one choice, as the Open dialog is.
  QFileDialog dialog(this, title);
  dialog.setObjectName(name);
  dialog.setNameFilters(filters);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (start) {
    dialog.selectFile(TextOfPath(*start));
  } else {
    dialog.setDirectory(TextOfPath(document_->GetDefPath().parent_path()));
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return PathOfText(dialog.selectedFiles().value(0));
}

void TMainForm::MergeMenuClick() {
  if (!document_->IsOpen()) return;
  CommitEdits();
  const QStringList filters{QStringLiteral("*.def *.bak"), QStringLiteral("*")};
  const auto base =
      ChooseFile(QStringLiteral("MergeBaseDialog"),
                 QStringLiteral("Merge Mod: the Original File the Mod Was Made From"), filters);
  if (!base) return;
  const auto mod =
      ChooseFile(QStringLiteral("MergeModDialog"), QStringLiteral("Merge Mod: the Mod"), filters);
  if (!mod) return;
  // Both read whole, and compared after the weapons too, as the tool's
  // merge does; a file that is no item file is refused as it refuses it.
  const auto original = tarvoss::OpenForMerge(tarvoss::ArgumentOfPath(*base));
  if (!original) {
    ShowPlainMessage(FromUtf8(original.error()));
    return;
  }
  const auto modded = tarvoss::OpenForMerge(tarvoss::ArgumentOfPath(*mod));
  if (!modded) {
    ShowPlainMessage(FromUtf8(modded.error()));
    return;
  }
  const auto rest = tarvoss::CompareRest(original.value(), modded.value());
  if (!rest) {
    ShowPlainMessage(FromUtf8(rest.error()));
    return;
  }
  const QString name = FromUtf8(tarvoss::FileNamePart(TextOfPath(*mod).toStdString()));
  BringIn(tarvoss::PatchOfFiles(original.value(), modded.value(), rest.value()), name,
          QStringLiteral("Merge %1").arg(name));
}

void TMainForm::PatchMenuClick() {
  if (!document_->IsOpen()) return;
  CommitEdits();
  const auto path = ChooseFile(QStringLiteral("PatchDialog"), QStringLiteral("Apply Patch"),
                               {QStringLiteral("*.json"), QStringLiteral("*")});
  if (!path) return;
  const QString name = FromUtf8(tarvoss::FileNamePart(TextOfPath(*path).toStdString()));
  // Read as the tool's patch reads it.
  const auto bytes = tarvoss::ReadPatchFile(*path);
  if (!bytes && bytes.error() == tarvoss::PatchFileError::CannotOpen) {
    ShowPlainMessage(FromUtf8(tarvoss::LoadErrorPhrase(tarvoss::LoadError::CannotOpen)) +
                     TextOfPath(*path));
    return;
  }
  if (!bytes) {
    ShowOkMessage(
        OkMessage::Error,
        QStringLiteral("%1: larger than 1 MiB, which no patch of 35 records is").arg(name));
    return;
  }
  auto patch = tarvoss::ReadPatchBytes(bytes.value(), name.toStdString());
  if (!patch) {
    ShowOkMessage(OkMessage::Error, FromUtf8(patch.error()));
    return;
  }
  BringIn(patch.value(), name, QStringLiteral("Apply Patch %1").arg(name));
}

namespace {

// "1 value", "3 values".
QString Count(std::size_t n, const QString& one, const QString& many) {
  return n == 1 ? QStringLiteral("1 %1").arg(one) : QStringLiteral("%1 %2").arg(n).arg(many);
}

// A list under its heading, ten lines at most.
QString Listed(const QString& heading, const std::vector<QString>& lines) {
  constexpr std::size_t Shown = 10;
  QStringList text{heading};
  for (std::size_t i = 0; i < lines.size() && i < Shown; ++i) text << lines[i];
  if (lines.size() > Shown) text << QStringLiteral("and %1 more").arg(lines.size() - Shown);
  return text.join(QLatin1Char('\n'));
}

}  // namespace

void TMainForm::BringIn(const tarvoss::Patch& patch, const QString& from, const QString& step) {
  auto merged = document_->Merge(patch, from, step);
  if (!merged) {
    ShowPlainMessage(merged.error());
    return;
  }
  const WeaponDocument::Merged& m = merged.value();
  QStringList parts;
  // Named first: whole weapons the mod has elsewhere.
  if (!m.moved.empty()) {
    parts << Listed(tr("Not taken, weapons the mod moved to another record:"), m.moved);
  }
  if (m.taken > 0) {
    parts << QStringLiteral(
                 "From %1: %2 pending on %3, marked green in View, All Weapons. Save All Weapons "
                 "writes them.")
                 .arg(from,
                      Count(static_cast<std::size_t>(m.taken), QStringLiteral("value"),
                            QStringLiteral("values")),
                      Count(m.weapons.size(), QStringLiteral("weapon"), QStringLiteral("weapons")));
  }
  if (m.conflicts > 0) {
    parts << QStringLiteral(
                 "%1 with the values shown, marked red: take or keep each with the menu of its "
                 "cell. Nothing of their weapons is saved before.")
                 .arg(m.conflicts == 1
                          ? QStringLiteral("1 value of %1 conflicts").arg(from)
                          : QStringLiteral("%1 values of %2 conflict").arg(m.conflicts).arg(from));
  }
  if (m.taken + m.conflicts == 0) {
    if (m.already > 0) {
      parts << QStringLiteral("Nothing to take from %1: the values it changes are there already.")
                   .arg(from);
    } else if (!m.otherWeapons.empty() || !m.moved.empty()) {
      parts << QStringLiteral("Nothing taken from %1.").arg(from);
    } else {
      parts << QStringLiteral("Nothing to take from %1: it changes no weapon value.").arg(from);
    }
  }
  if (!m.otherWeapons.empty()) {
    parts << Listed(QStringLiteral("Not taken, another weapon here:"), m.otherWeapons);
  }
  if (!m.leftAlone.empty()) {
    parts << Listed(QStringLiteral("Not written, outside the weapon values:"), m.leftAlone);
  }
  const QString text = parts.join(QStringLiteral("\n\n"));
  if (m.taken + m.conflicts == 0) {
    ShowPlainMessage(text);
    return;
  }
  // The table shows what came in, the first conflict the current cell, and
  // the message is over it, which has the keyboard once it is read.
  AllWeaponsMenuClick();
  const auto conflicts = document_->ConflictCells();
  if (!conflicts.empty()) {
    WeaponTableForm->ShowCell(conflicts.front().weapon, conflicts.front().field);
  }
  ShowPlainMessage(text, WeaponTableForm);
}

void TMainForm::ShowBaselineMenuClick(bool shown) {
  if (WeaponTableForm) WeaponTableForm->ShowBaseline(shown);
}

void TMainForm::AdjustMenuClick() {
  if (!document_->IsOpen()) return;
  CommitEdits();
  std::vector<Cell> cells;
  QStringList whole;
  QStringList columns;
  for (const auto& cell : ChosenCells()) {
    const tarvoss::FieldInfo& info = tarvoss::InfoOf(cell.field);
    if (info.kind == tarvoss::FieldKind::Text || !tarvoss::CodeTableOf(cell.field).empty()) {
      continue;
    }
    cells.push_back(cell);
    const QString name = FromUtf8(info.name);
    if (!columns.contains(name)) columns << name;
    if (info.kind == tarvoss::FieldKind::Int32 && !whole.contains(name)) whole << name;
  }
  if (cells.empty()) {
    ShowPlainMessage(
        QStringLiteral("Select the numbers to adjust: cells of the number columns "
                       "in View, All Weapons"));
    return;
  }
  const QString what = cells.size() == 1 ? QStringLiteral("1 value of %1")
                                         : QStringLiteral("%1 values of %2").arg(cells.size());
  const QString rounding = whole.isEmpty()
                               ? QString()
                               : QStringLiteral(
                                     "%1: whole numbers; each result is rounded to the nearest "
                                     "whole number.")
                                     .arg(whole.join(QStringLiteral(", ")));
  TAdjustForm adjust(what.arg(columns.join(QStringLiteral(", "))), rounding,
                     TableIsActive() ? static_cast<QWidget*>(WeaponTableForm) : this);
  adjust.setObjectName(QStringLiteral("AdjustForm"));
  if (adjust.exec() != QDialog::Accepted) return;
  const auto amount = tarvoss::AdjustmentAmount(adjust.Amount().toStdString());
  if (!amount) {
    ShowOkMessage(OkMessage::Error, FromUtf8(amount.error()));
    return;
  }
  if (const auto refusal = document_->Adjust(cells, adjust.Kind(), amount.value())) {
    // Of several weapons, named as a save names it.
    const bool several = std::any_of(cells.begin(), cells.end(), [&](const auto& cell) {
      return cell.weapon != cells.front().weapon;
    });
    ShowOkMessage(OkMessage::Error, RefusalText(*refusal, several));
  }
}

namespace {

// What the backup question adds when Yes would replace a backup that holds
// something the item file does not: the only copy of it, perhaps.
QString BackupReplacedText(const tarvoss::BackupComparison& comparison, const QString& defName,
                           const QString& backupName) {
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

QString TMainForm::BackupQuestionText(tarvoss::BackupObstacle obstacle,
                                      Confirmation& byDefault) const {
  const std::filesystem::path& defPath = document_->GetDefPath();
  const std::filesystem::path& backupPath = document_->GetBackupPath();
  const QString defName = document_->DefName();
  const QString backupName = document_->BackupName();
  // Enter never leads to a backup that cannot be made.
  if (obstacle != tarvoss::BackupObstacle::None) {
    byDefault = Confirmation::No;
    return ObstacleText(obstacle, backupName);
  }
  // A backup that holds anything the file does not may be the only copy of
  // it as it was (made by this run, yesterday's, another editor's): a
  // reflexive Enter keeps it, and Yes is one key away. None, or one equal
  // to the file, loses nothing.
  const tarvoss::BackupComparison comparison = tarvoss::CompareBackup(defPath, backupPath);
  byDefault = comparison.Loses() ? Confirmation::No : Confirmation::Yes;
  const auto made = backupsMade_.find(KeyOf(backupPath));
  if (!comparison.Loses() || made == backupsMade_.end() ||
      IdentityAt(backupPath) != made->second.identity) {
    return BackupReplacedText(comparison, defName, backupName);
  }
  return QStringLiteral("%1 holds %2 as it was before your %3 at %4; Yes replaces it.")
      .arg(backupName, defName,
           made->second.firstSave ? QStringLiteral("first save") : QStringLiteral("save"),
           made->second.at.toString(QStringLiteral("HH:mm")));
}

bool TMainForm::SaveWeapons(const std::vector<int>& weapons, SavedSaid said) {
  bool written = false;
  std::size_t count = 0;  // the weapons saved
  std::optional<tarvoss::SaveFailure> failure;
  {
    const QScopedValueRollback holding(busy_, true);
    // Every value converted and the file checked before anything is asked.
    auto plan = document_->BeginSave(weapons);
    if (!plan) {
      if (const auto* refusal = std::get_if<WeaponDocument::Refusal>(&plan.error())) {
        const WeaponDocument::Refusal where = *refusal;
        busy_ = false;
        // A conflict is decided in the table, its cell current.
        if (where.conflict) {
          AllWeaponsMenuClick();
          WeaponTableForm->ShowCell(where.weapon, where.field);
          ShowPlainMessage(where.message, WeaponTableForm);
          return false;
        }
        // The message names the field and ends with the text as typed: a
        // full stop after it would read as part of the number. Of several
        // weapons saved, it names the weapon too.
        const QString message = RefusalText(where, weapons.size() > 1);
        // The value refused, shown where the person mends it: in the table
        // when the save came from there, its cell current (the main window
        // keeps its weapon and its focus for when it is back); else the
        // weapon and the field in the main window.
        QWidget* over = nullptr;
        if (TableIsActive()) {
          WeaponTableForm->ShowCell(where.weapon, where.field);
          over = WeaponTableForm;
        } else {
          if (where.weapon != shown_) ShowWeapon(where.weapon);
          if (QWidget* control = ControlOf(where.field)) control->setFocus(Qt::OtherFocusReason);
        }
        if (where.notInList) {
          ShowPlainMessage(message, over);
        } else {
          ShowOkMessage(OkMessage::Error, message, over);
        }
        return false;
      }
      failure = std::get<tarvoss::SaveFailure>(plan.error());
    } else {
      const QString question =
          QStringLiteral("Backup %1 to %2?").arg(document_->DefName(), document_->BackupName());
      const std::filesystem::path& defPath = document_->GetDefPath();
      const std::filesystem::path& backupPath = document_->GetBackupPath();
      Confirmation byDefault = Confirmation::Yes;
      const QString informative =
          BackupQuestionText(tarvoss::FindBackupObstacle(defPath, backupPath), byDefault);
      count = plan.value().Weapons().size();
      const Confirmation answer = AskConfirmation(question, informative, byDefault);
      // Cancel takes the Save back: nothing is written and nothing more said.
      if (answer != Confirmation::Cancel) {
        const bool firstSave = !filesSaved_.contains(KeyOf(defPath));
        // All or nothing: a failed write is put back, and the values stay
        // pending for the next Save.
        bool backedUp = false;
        failure =
            document_->FinishSave(std::move(plan).value(), answer == Confirmation::Yes, &backedUp);
        if (backedUp) {
          backupsMade_[KeyOf(backupPath)] = {QTime::currentTime(), firstSave,
                                             IdentityAt(backupPath)};
        }
        if (!failure) {
          written = true;
          filesSaved_.insert(KeyOf(defPath));
          // The values as saved, before the message says so.
          ShowDocumentValues();
          setWindowModified(HasPendingEdits());
          if (said == SavedSaid::Box) ShowPlainMessage(tr("Record Saved"));
        }
      }
    }
  }
  // Whatever happened, the file is read again: what another program
  // changed shows, and a save refused for it can be made again.
  const FileTakenIn taken = TakeInFileChanges();
  ShowDocumentValues();
  ShowWhetherChanged();
  // Said where the person looks, and gone at the next change: no box to
  // pass on the way to the next edit.
  if (written && said == SavedSaid::Note) {
    ShowSavedNote(count == 1 ? tr("1 Record Saved") : tr("%1 Records Saved").arg(count));
  }
  if (failure) {
    ReportSaveFailure(*failure, taken, weapons);
  } else {
    SayChangedUnderEdits(taken);
  }
  return written;
}

void TMainForm::ShowSaveFailure(const tarvoss::SaveFailure& failure) {
  const QString& path = failure.error == tarvoss::SaveError::BackupFailed
                            ? document_->GetBackupFileName()
                            : document_->GetDefFileName();
  QString message = FromUtf8(tarvoss::SaveErrorPhrase(failure.error)) + path;
  if (!failure.reason.empty()) message += " (" + FromUtf8(failure.reason) + ")";
  ShowPlainMessage(message);
}

void TMainForm::ReportSaveFailure(const tarvoss::SaveFailure& failure, const FileTakenIn& taken,
                                  const std::vector<int>& weapons) {
  // A file changed under the save has been read again by now: one message
  // says what happened and what the next Save does, with no advice to do
  // what is done.
  if (failure.error != tarvoss::SaveError::ChangedOnDisk || !taken.read) {
    ShowSaveFailure(failure);
    return;
  }
  // The weapons named: those saved that the file changed, or the one
  // shown.
  std::vector<int> named;
  for (int weapon : taken.in.changedWeapons) {
    if (std::find(weapons.begin(), weapons.end(), weapon) != weapons.end()) {
      named.push_back(weapon);
    }
  }
  if (named.empty()) named.push_back(shown_);
  const QString file = document_->DefName();
  const QString what =
      taken.in.replaced
          ? QStringLiteral(
                "%1 was replaced by another file since it was read, so nothing was saved.")
                .arg(file)
          : (named.size() > 1
                 ? tr("%1 were changed in %2 by another program, so nothing was saved.")
                 : tr("%1 was changed in %2 by another program, so nothing was saved."))
                .arg(WeaponsCalled(named), file);
  if (!HasPendingEdits()) {
    ShowPlainMessage(what + QStringLiteral(" The file already holds the values shown."));
    return;
  }
  ShowPlainMessage(what + QStringLiteral(" The values you have not edited now show the file's; "
                                         "your edits are kept, and Save writes them into the "
                                         "file as it now is."));
}

TMainForm::FileTakenIn TMainForm::TakeInFileChanges() {
  FileTakenIn taken;
  if (busy_ || !document_->IsOpen()) return taken;
  CommitEdits();
  const QScopedValueRollback holding(busy_, true);
  // A file that cannot be read now is said so by the save that needs it.
  auto loaded = tarvoss::LoadItemFile(document_->GetDefPath());
  if (!loaded) return taken;
  taken.read = true;
  taken.in = document_->TakeIn(std::move(loaded).value());
  if (!taken.in.changed) return taken;
  busy_ = false;
  ShowDocumentValues();
  ShowWhetherChanged();
  return taken;
}

void TMainForm::SayChangedUnderEdits(const FileTakenIn& taken) {
  // Said only while edits stay pending: a value another program wrote just
  // as it was typed needs no word.
  const auto& under = taken.in.changedUnderEdits;
  if (under.empty()) return;
  const QString file = document_->DefName();
  // Each named: which to look over.
  const bool several = under.size() > 1;
  const QString names = WeaponsCalled(under);
  QString what;
  if (taken.in.replaced) {
    what = several ? tr("%2 was replaced by another file, and %1 in it differ from "
                        "the ones you are editing.")
                   : tr("%2 was replaced by another file, and %1 in it differs from "
                        "the one you are editing.");
  } else {
    what = several ? tr("%1 were changed in %2 by another program.")
                   : tr("%1 was changed in %2 by another program.");
  }
  ShowPlainMessage(
      what.arg(names, file) +
      QStringLiteral(" The values you have not edited now show the file's; your edits are kept."));
}

void TMainForm::FollowFile() {
  if (busy_ || !document_->IsOpen()) return;
  SayChangedUnderEdits(TakeInFileChanges());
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
  const std::filesystem::path& defPath = document_->GetDefPath();
  std::error_code error;
  const auto absolute = std::filesystem::absolute(defPath, error);
  watcher_->addPath(TextOfPath(defPath));
  if (!error) watcher_->addPath(TextOfPath(absolute.parent_path()));
}

void TMainForm::FileChangedOnDisk() {
  // Not in the middle of a save, a question or a dialog: read once it is
  // answered.
  if (busy_ || QApplication::activeModalWidget()) {
    followTimer_->start(500);
    return;
  }
  const QString file = TextOfPath(document_->GetDefPath());
  if (!watcher_->files().contains(file)) watcher_->addPath(file);
  FollowFile();
}

void TMainForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // All Weapons shows the title's marker as this window does; a value
  // pending again ends the note of the last save.
  if (event->type() == QEvent::ModifiedChange) {
    if (WeaponTableForm) WeaponTableForm->setWindowModified(isWindowModified());
    if (BalanceChartForm) BalanceChartForm->setWindowModified(isWindowModified());
    if (isWindowModified()) ShowSavedNote(QString());
  }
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
      headings.push_back({label->text(), label->toolTip(), TypingLimitOf(info.field)});
    }
    WeaponTableForm = new TWeaponTableForm(*document_, std::move(headings), this);
    ConnectHandler(WeaponTableForm, &TWeaponTableForm::WeaponChosen, this,
                   &TMainForm::WeaponTableFormWeaponChosen);
    // Its Ctrl+C copies what the file holds: back from another program, it
    // reads the file again as the main window does.
    ConnectHandler(WeaponTableForm, &TWeaponTableForm::Activated, this, &TMainForm::FollowFile);
    WeaponTableForm->ShowBaseline(ui_->ShowBaselineMenu->isChecked());
    WeaponTableForm->AddEditActions(
        {ui_->AdjustMenu, ui_->RevertMenu, ui_->DiscardMenu},
        {ui_->UndoMenu, ui_->RedoMenu, ui_->SaveAllMenu, ui_->ShowBaselineMenu});
    WeaponTableForm->ShowSavedNote(savedNote_);
    WeaponTableForm->setWindowModified(isWindowModified());
  }
  WeaponTableForm->Present();
}

// The Balance Chart's menu entries, kept together.
void TMainForm::ConnectBalanceChart() {
  ConnectHandler(ui_->BalanceChartMenu, &QAction::triggered, this,
                 &TMainForm::BalanceChartMenuClick);
  ConnectHandler(ui_->ExportChartMenu, &QAction::triggered, this, &TMainForm::ExportChartMenuClick);
}

void TMainForm::BalanceChartMenuClick() {
  if (!BalanceChartForm) {
    BalanceChartForm = new TBalanceChartForm(*document_, this);
    ConnectHandler(BalanceChartForm, &TBalanceChartForm::WeaponChosen, this,
                   &TMainForm::WeaponTableFormWeaponChosen);
    // As All Weapons: back from another program, the file is read again.
    ConnectHandler(BalanceChartForm, &TBalanceChartForm::Activated, this, &TMainForm::FollowFile);
    BalanceChartForm->setWindowModified(isWindowModified());
  }
  BalanceChartForm->Present();
}

void TMainForm::ExportChartMenuClick() {
  BalanceChartMenuClick();
  QFileDialog dialog(BalanceChartForm, tr("Export Chart"));
  dialog.setObjectName(QStringLiteral("ExportDialog"));
  dialog.setNameFilters({tr("PNG and SVG (*.png)")});
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("png"));
  // As Open: the same dialog on every system, driven by the tests.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted) return;
  QString base = dialog.selectedFiles().value(0);
  // "chart", "chart.png" or "chart.svg": chart.png and chart.svg.
  for (const QString& suffix : {QStringLiteral(".png"), QStringLiteral(".svg")}) {
    if (base.endsWith(suffix, Qt::CaseInsensitive)) base.chop(suffix.size());
  }
  if (const auto failed = BalanceChartForm->Export(base)) {
    ShowPlainMessage(*failed, BalanceChartForm);
  }
}

void TMainForm::TextEncodingMenuClick(QAction* chosen) {
  const unsigned number = chosen->data().toUInt();
  if (number == tarvoss::TextCodePage().Number()) return;
  const auto codePage = tarvoss::os::CodePage::Open(number);
  if (!codePage) {
    CheckCodePageInForce();
    ShowPlainMessage(QStringLiteral("This system cannot convert texts of Windows-%1").arg(number));
    return;
  }
  // A pending Object was typed in the code page in force: the pending
  // values are saved, or dropped, before the texts are read in another.
  if (!MaybeSave()) {
    CheckCodePageInForce();
    return;
  }
  tarvoss::SetTextCodePage(*codePage);
  CheckCodePageInForce();
  if (!document_->IsOpen()) return;
  {
    const QScopedValueRollback holding(busy_, true);
    document_->ReadTextsAgain();
    for (int weapon = 0; weapon < document_->WeaponCount(); ++weapon) MarkWeapon(weapon);
  }
  ShowDocumentValues();
  ShowWhetherChanged();
}

void TMainForm::CheckCodePageInForce() {
  const QVariant number = tarvoss::TextCodePage().Number();
  for (QAction* action : ui_->TextEncodingMenu->actions()) {
    action->setChecked(action->data() == number);
  }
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
