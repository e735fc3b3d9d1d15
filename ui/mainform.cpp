#include "ui/mainform.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFocusEvent>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QScreen>
#include <QUndoStack>
#include <algorithm>
#include <filesystem>

#include "itemfile/fieldedit.h"
#include "itemfile/fieldtexts.h"
#include "itemfile/textcodepage.h"
#include "os/osfile.h"
#include "ui/aboutform.h"
#include "ui/accessibility.h"
#include "ui/adjustform.h"
#include "ui/balancechartform.h"
#include "ui/editorfont.h"
#include "ui/editormenus.h"
#include "ui/errordisplay.h"
#include "ui/filedialogs.h"
#include "ui/filedrops.h"
#include "ui/filepath.h"
#include "ui/itemfilesession.h"
#include "ui/language.h"
#include "ui/messages.h"
#include "ui/typeboxcompletion.h"
#include "ui/utf8text.h"
#include "ui/weaponlistmodel.h"
#include "ui/weapontableform.h"
#include "ui/weapontablemodel.h"
#include "ui/wheelneedsfocus.h"
#include "ui_mainform.h"

using tarvoss::Field;

// The window's icons, compiled in: XPM is C. Read from memory, they need
// none of the image-format machinery a file or resource would start up.
#include "icons/tarvoss-16.xpm"
#include "icons/tarvoss-32.xpm"

namespace {}  // namespace

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ui_(std::make_unique<Ui::TMainForm>()),
      controls_(*ui_),
      session_(new ItemFileSession(this)),
      document_(&session_->Document()) {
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

  controls_.LimitTyping();
  // Every change to a control, the user's or the program's, may change
  // whether there is something to save; what is typed becomes the
  // document's when the control is left (a type list's focus going is
  // seen by eventFilter).
  controls_.Connect(this, &TMainForm::ShowWhetherChanged, &TMainForm::CommitEdits);
  // One table of the document's weapons, made here for the weapon list
  // and shown whole by All Weapons.
  table_ = new WeaponTableModel(*document_, controls_.Headings(), this);
  ui_->WeaponNameBox->setModel(new WeaponListModel(*table_, WeaponTableModel::NameColumn, table_));
  connect(document_, &WeaponDocument::WeaponChanged, this, [this](int weapon) {
    // A note of the last save is no longer the whole story.
    ShowSavedNote(QString());
    if (weapon == shown_ && !Busy()) ShowDocumentValues();
  });
  connect(document_, &WeaponDocument::PendingChanged, this, &TMainForm::ShowWhetherChanged);
  FollowHistory(document_->UndoStack(), ui_->UndoMenu, ui_->RedoMenu);
  ui_->RedoMenu->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  // The edits, the type lists' among them, take drops of their own: a file
  // dropped on one opens as on the rest of the window.
  auto* drops = new FileDrops(this);
  installEventFilter(drops);
  for (QLineEdit* edit : ui_->GroupBox1->findChildren<QLineEdit*>())
    edit->installEventFilter(drops);
  ConnectHandler(drops, &FileDrops::Dropped, this, &TMainForm::OpenDroppedFile);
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

  CommitBeforeEveryCommand();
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
  ConnectHandler(ui_->ExportPatchMenu, &QAction::triggered, this, &TMainForm::ExportPatchMenuClick);
  ConnectHandler(ui_->ShowBaselineMenu, &QAction::toggled, this, &TMainForm::ShowBaselineMenuClick);
  ConnectHandler(ui_->ShowFiguresMenu, &QAction::toggled, this, &TMainForm::ShowFiguresMenuClick);
  ConnectHandler(ui_->RevertMenu, &QAction::triggered, this, &TMainForm::RevertMenuClick);
  ConnectHandler(ui_->DiscardMenu, &QAction::triggered, this, &TMainForm::DiscardMenuClick);
  ConnectHandler(AddCodePageEntries(ui_->TextEncodingMenu), &QActionGroup::triggered, this,
                 &TMainForm::TextEncodingMenuClick);
  CheckCodePageInForce(ui_->TextEncodingMenu);
  AddLanguageMenu(ui_->ViewMenu);
  ConnectHandler(ui_->WeaponNameBox, &QComboBox::activated, this, &TMainForm::WeaponNameBoxClick);
  ConnectHandler(ui_->SaveButton, &QPushButton::clicked, this, &TMainForm::SaveButtonClick);
  ConnectHandler(session_, &ItemFileSession::ChangedOnDisk, this, &TMainForm::FileChangedOnDisk);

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
  // The weapon list's table, before the document it reads.
  delete table_;
  // The history is cleared as the document goes, after the menu's actions;
  // the edits lose the focus as the window goes, after this part of it:
  // neither reaches it any more.
  QObject::disconnect(&document_->UndoStack(), nullptr, this, nullptr);
  for (QObject* child : findChildren<QObject*>()) {
    QObject::disconnect(child, nullptr, this, nullptr);
    child->removeEventFilter(this);
  }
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
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TMainForm::OpenMenuClick() {
  // Cancel leaves everything as it was: the file, its records and any edits.
  const auto chosen = ChooseFileToOpen(this, document_->DefPathText());
  if (chosen) OpenFile(*chosen);
}

void TMainForm::OpenDroppedFile(const QString& path) { OpenFile(PathOfText(path)); }

void TMainForm::OpenFile(const std::filesystem::path& path) {
  // Read before anything changes: a file that cannot be read leaves the one
  // open before as it was, with its pending values.
  auto loaded = ItemFileSession::Read(path);
  if (!loaded) {
    ShowPlainMessage(loaded.error());
    return;
  }
  bool asked = false;
  if (!MaybeSave(&asked)) return;
  // A save just made may have written the very file being opened.
  if (asked) {
    loaded = ItemFileSession::Read(path);
    if (!loaded) {
      ShowPlainMessage(loaded.error());
      return;
    }
  }
  {
    const QScopedValueRollback holding(busy_, true);
    shown_ = -1;
    session_->Open(std::move(loaded).value(), path);

    // Named as the backup question names it, before the controls change, so
    // that every change finds the marker's place; a note of the last file's
    // save is no news of this one.
    savedNote_.clear();
    ShowTitle();

    controls_.FillTypeLists();
    EnableEditing();
    shown_ = 0;
    ui_->WeaponNameBox->setCurrentIndex(shown_);
  }
  ShowDocumentValues();
  ShowWhetherChanged();
}

void TMainForm::EnableEditing() {
  for (QAction* action : {ui_->AllWeaponsMenu, ui_->SaveAllMenu, ui_->AdjustMenu, ui_->RevertMenu,
                          ui_->DiscardMenu, ui_->CompareMenu, ui_->MergeMenu, ui_->PatchMenu,
                          ui_->ExportPatchMenu, ui_->BalanceChartMenu, ui_->ExportChartMenu}) {
    action->setEnabled(true);
  }
  for (QWidget* control : std::initializer_list<QWidget*>{ui_->SaveButton, ui_->WeaponNameBox,
                                                          ui_->SoundTypeBox, ui_->HoldingTypeBox}) {
    control->setEnabled(true);
  }
  for (Field field : tarvoss::SaveOrder) {
    if (QLineEdit* edit = controls_.EditOf(field)) edit->setEnabled(true);
  }
}

void TMainForm::ShowRecord(const tarvoss::WeaponRecord& r) {
  const QScopedValueRollback holding(busy_, true);
  for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) {
    controls_.Show(info.field, controls_.StoredText(r, info.field));
  }
}

void TMainForm::ShowDocumentValues() {
  if (shown_ < 0 || shown_ >= document_->WeaponCount()) return;
  const QScopedValueRollback holding(busy_, true);
  const tarvoss::WeaponRecord& r = document_->GetRecords()[static_cast<std::size_t>(shown_)];
  for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) {
    // A pending value as typed; the others as stored.
    controls_.Show(info.field, document_->IsPending(shown_, info.field)
                                   ? document_->ValueText(shown_, info.field)
                                   : controls_.StoredText(r, info.field));
  }
}

void TMainForm::CommitEdits() {
  if (Busy() || shown_ < 0 || shown_ >= document_->WeaponCount()) return;
  // A cell being typed in, in All Weapons, too.
  if (WeaponTableForm) {
    const QScopedValueRollback holding(busy_, true);
    WeaponTableForm->CommitEditing();
  }
  std::vector<WeaponDocument::Edit> edits;
  for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) {
    edits.push_back({shown_, info.field, controls_.TextOf(info.field)});
  }
  const QScopedValueRollback holding(busy_, true);
  document_->Apply(edits);
}

void TMainForm::CommitBeforeEveryCommand() {
  // Connected before any handler, so run before it: every action placed in
  // a menu (by its shortcut, from the table's menu too, or clicked) and the
  // Save button. A command added to a menu later commits as well, with
  // nothing to remember. The rest is no command: a control left by the
  // focus commits as it goes, and a pick, a question before closing and
  // the file read again commit first (ShowWeapon, MaybeSave,
  // TakeInFileChanges).
  for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
    ConnectHandler(menu, &QMenu::triggered, this, &TMainForm::CommitEdits);
  }
  ConnectHandler(ui_->SaveButton, &QPushButton::clicked, this, &TMainForm::CommitEdits);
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
    if (!tarvoss::TextStandsForStored(r, info.field, controls_.TextOf(info.field).toStdString()))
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
  if (Busy()) return;
  setWindowModified(HasPendingEdits());
}

bool TMainForm::MaybeSave(bool* asked) {
  // Also run from the close box, which is no command.
  CommitEdits();
  // Conflicts not yet decided are work too: Save refuses them.
  const std::vector<int> pending = document_->UnsavedWeapons();
  if (pending.empty()) return true;
  if (asked) *asked = true;
  const QString what = pending.size() == 1 ? session_->WeaponCalled(pending.front())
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

void TMainForm::SaveButtonClick() {
  if (!document_->IsOpen()) {
    ShowPlainMessage(QStringLiteral("Not Saving. No item file is open"));
    return;
  }
  // The weapon shown, and nothing else.
  if (!document_->HasPending(shown_) && !document_->HasConflicts(shown_)) {
    ShowPlainMessage(QStringLiteral("Not Saving. Nothing has been Changed"));
    return;
  }
  SaveWeapons({shown_}, SavedSaid::Box);
}

void TMainForm::SaveAllMenuClick() {
  if (!document_->IsOpen()) return;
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
  FollowFile();
  document_->UndoStack().undo();
}

void TMainForm::RedoMenuClick() {
  FollowFile();
  document_->UndoStack().redo();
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
  const WeaponDocument::Baseline& baseline = document_->CurrentBaseline();
  // Nothing to take the values from: said as the table's line says it.
  if (!baseline.problem.isEmpty()) {
    ShowPlainMessage(baseline.problem);
    return;
  }
  document_->Revert(ChosenCells());
}

void TMainForm::DiscardMenuClick() {
  if (!document_->IsOpen()) return;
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
      {QStringLiteral("*.def *.bak"), QStringLiteral("*")}, document_->CurrentBaseline().path);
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
  return ChooseExistingFile(this, name, title, filters, start, document_->DefPath().parent_path());
}

void TMainForm::MergeMenuClick() {
  if (!document_->IsOpen()) return;
  const QStringList filters{QStringLiteral("*.def *.bak"), QStringLiteral("*")};
  const auto base =
      ChooseFile(QStringLiteral("MergeBaseDialog"),
                 QStringLiteral("Merge Mod: the Original File the Mod Was Made From"), filters);
  if (!base) return;
  const auto mod =
      ChooseFile(QStringLiteral("MergeModDialog"), QStringLiteral("Merge Mod: the Mod"), filters);
  if (!mod) return;
  ShowBroughtIn(session_->MergeMod(*base, *mod));
}

void TMainForm::PatchMenuClick() {
  if (!document_->IsOpen()) return;
  const auto path = ChooseFile(QStringLiteral("PatchDialog"), QStringLiteral("Apply Patch"),
                               {QStringLiteral("*.json"), QStringLiteral("*")});
  if (!path) return;
  ShowBroughtIn(session_->ApplyPatch(*path));
}

void TMainForm::ExportPatchMenuClick() {
  if (!document_->IsOpen()) return;
  const auto patch = session_->PatchToExport();
  if (!patch) {
    ShowRefused(patch.error());
    return;
  }
  QFileDialog dialog(this, tr("Export Patch"));
  dialog.setObjectName(QStringLiteral("ExportPatchDialog"));
  dialog.setNameFilters({QStringLiteral("*.json"), QStringLiteral("*")});
  dialog.setDefaultSuffix(QStringLiteral("json"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // Asked below, after the files a patch never replaces are refused.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setDirectory(TextOfPath(document_->DefPath().parent_path()));
  if (dialog.exec() != QDialog::Accepted) return;
  const std::filesystem::path target = PathOfText(dialog.selectedFiles().value(0));
  if (const auto refused = session_->RefusedPatchTarget(target)) {
    ShowOkMessage(OkMessage::Error, *refused);
    return;
  }
  std::error_code error;
  if (std::filesystem::exists(target, error) &&
      AskConfirmation(tr("Replace %1 with the patch?").arg(TextOfPath(target)), QString(),
                      Confirmation::No) != Confirmation::Yes) {
    return;
  }
  if (const auto failed = session_->WritePatch(target, patch.value())) {
    ShowOkMessage(OkMessage::Error, *failed);
  }
}

void TMainForm::ShowRefused(const ItemFileSession::Refused& refused) {
  if (refused.error) {
    ShowOkMessage(OkMessage::Error, refused.text);
  } else {
    ShowPlainMessage(refused.text);
  }
}

void TMainForm::ShowBroughtIn(
    const tarvoss::Result<ItemFileSession::BroughtIn, ItemFileSession::Refused>& result) {
  if (!result) {
    ShowRefused(result.error());
    return;
  }
  if (!result.value().taken) {
    ShowPlainMessage(result.value().text);
    return;
  }
  // The table shows what came in, the first conflict the current cell, and
  // the message is over it, which has the keyboard once it is read.
  AllWeaponsMenuClick();
  const auto conflicts = document_->ConflictCells();
  if (!conflicts.empty()) {
    WeaponTableForm->ShowCell(conflicts.front().weapon, conflicts.front().field);
  }
  ShowPlainMessage(result.value().text, WeaponTableForm);
}

void TMainForm::ShowBaselineMenuClick(bool shown) {
  if (WeaponTableForm) WeaponTableForm->ShowBaseline(shown);
}

void TMainForm::ShowFiguresMenuClick(bool shown) {
  if (WeaponTableForm) WeaponTableForm->ShowFigures(shown);
}

void TMainForm::AdjustMenuClick() {
  if (!document_->IsOpen()) return;
  const AdjustTarget target = AdjustTargetOf(ChosenCells());
  const auto& cells = target.cells;
  if (cells.empty()) {
    ShowPlainMessage(
        tr("Select the numbers to adjust: cells of the number columns in View, All "
           "Weapons"));
    return;
  }
  TAdjustForm adjust(target.what, target.rounding,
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
    ShowOkMessage(OkMessage::Error, session_->RefusalText(*refusal, several));
  }
}

bool TMainForm::SaveWeapons(const std::vector<int>& weapons, SavedSaid said) {
  // The save's question and its failure are shown over the window it was
  // started from: All Weapons, for its Ctrl+S.
  QWidget* const from = TableIsActive() ? WeaponTableForm : nullptr;
  const ItemFileSession::SaveOutcome outcome = session_->Save(
      weapons, shown_,
      [from](const ItemFileSession::BackupQuestion& question) {
        return AskConfirmation(question.text, question.informative, question.byDefault, from);
      },
      [this, said] {
        // The values as saved, before the message says so.
        ShowDocumentValues();
        setWindowModified(HasPendingEdits());
        if (said == SavedSaid::Box) ShowPlainMessage(tr("Record Saved"));
      });
  if (outcome.refusal) {
    ShowRefusal(*outcome.refusal, weapons.size() > 1);
    return false;
  }
  ShowDocumentValues();
  ShowWhetherChanged();
  // Said where the person looks, and gone at the next change: no box to
  // pass on the way to the next edit.
  if (outcome.written && said == SavedSaid::Note) {
    ShowSavedNote(outcome.saved == 1 ? tr("1 Record Saved")
                                     : tr("%1 Records Saved").arg(outcome.saved));
  }
  if (!outcome.message.isEmpty()) ShowPlainMessage(outcome.message, from);
  return outcome.written;
}

void TMainForm::ShowRefusal(const WeaponDocument::Refusal& where, bool several) {
  // A conflict is decided in the table, its cell current.
  if (where.conflict) {
    AllWeaponsMenuClick();
    WeaponTableForm->ShowCell(where.weapon, where.field);
    ShowPlainMessage(where.message, WeaponTableForm);
    return;
  }
  // The message names the field and ends with the text as typed: a full
  // stop after it would read as part of the number. Of several weapons
  // saved, it names the weapon too.
  const QString message = session_->RefusalText(where, several);
  // The value refused, shown where the person mends it: in the table when
  // the save came from there, its cell current (the main window keeps its
  // weapon and its focus for when it is back); else the weapon and the
  // field in the main window.
  QWidget* over = nullptr;
  if (TableIsActive()) {
    WeaponTableForm->ShowCell(where.weapon, where.field);
    over = WeaponTableForm;
  } else {
    if (where.weapon != shown_) ShowWeapon(where.weapon);
    if (QWidget* control = controls_.ControlOf(where.field))
      control->setFocus(Qt::OtherFocusReason);
  }
  if (where.notInList) {
    ShowPlainMessage(message, over);
  } else {
    ShowOkMessage(OkMessage::Error, message, over);
  }
}

ItemFileSession::Reread TMainForm::TakeInFileChanges() {
  if (Busy() || !document_->IsOpen()) return {};
  CommitEdits();
  const ItemFileSession::Reread taken = session_->TakeInFileChanges();
  if (taken.in.changed) {
    ShowDocumentValues();
    ShowWhetherChanged();
  }
  return taken;
}

void TMainForm::FollowFile() {
  if (Busy() || !document_->IsOpen()) return;
  const QString said = session_->ChangedUnderEditsText(TakeInFileChanges());
  if (!said.isEmpty()) ShowPlainMessage(said);
}

void TMainForm::FileChangedOnDisk() {
  // Not in the middle of a question or a dialog: read once it is answered.
  if (Busy() || QApplication::activeModalWidget()) {
    session_->FollowLater();
    return;
  }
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

void TMainForm::closeEvent(QCloseEvent* event) { event->setAccepted(MaybeSave()); }

void TMainForm::ExitMenuClick() { close(); }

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
    WeaponTableForm = new TWeaponTableForm(*document_, *table_, this);
    ConnectHandler(WeaponTableForm, &TWeaponTableForm::WeaponChosen, this,
                   &TMainForm::WeaponTableFormWeaponChosen);
    // Its Ctrl+C copies what the file holds: back from another program, it
    // reads the file again as the main window does.
    ConnectHandler(WeaponTableForm, &TWeaponTableForm::Activated, this, &TMainForm::FollowFile);
    WeaponTableForm->ShowBaseline(ui_->ShowBaselineMenu->isChecked());
    WeaponTableForm->ShowFigures(ui_->ShowFiguresMenu->isChecked());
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
    CheckCodePageInForce(ui_->TextEncodingMenu);
    ShowPlainMessage(QStringLiteral("This system cannot convert texts of Windows-%1").arg(number));
    return;
  }
  // A pending Object was typed in the code page in force: the pending
  // values are saved, or dropped, before the texts are read in another.
  if (!MaybeSave()) {
    CheckCodePageInForce(ui_->TextEncodingMenu);
    return;
  }
  tarvoss::SetTextCodePage(*codePage);
  CheckCodePageInForce(ui_->TextEncodingMenu);
  if (!document_->IsOpen()) return;
  {
    const QScopedValueRollback holding(busy_, true);
    document_->ReadTextsAgain();
    // The list is the table's again, read afresh: back on the weapon shown.
    ui_->WeaponNameBox->setCurrentIndex(shown_);
  }
  ShowDocumentValues();
  ShowWhetherChanged();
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
