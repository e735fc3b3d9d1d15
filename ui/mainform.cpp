#include "ui/mainform.h"

#include <QActionGroup>
#include <QCloseEvent>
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
#include "ui/accessibility.h"
#include "ui/editmenuflows.h"
#include "ui/editorfont.h"
#include "ui/editormenus.h"
#include "ui/editorsettings.h"
#include "ui/editorwindows.h"
#include "ui/errordisplay.h"
#include "ui/filedialogs.h"
#include "ui/filedrops.h"
#include "ui/filemenuflows.h"
#include "ui/filepath.h"
#include "ui/itemfilesession.h"
#include "ui/language.h"
#include "ui/messages.h"
#include "ui/recentfilesmenu.h"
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

namespace {

// Every entry that needs an open file, enabled once one is.
void EnableEditing(Ui::TMainForm& ui, const RecordControls& controls) {
  for (QAction* action : {ui.AllWeaponsMenu, ui.SaveAllMenu, ui.AdjustMenu, ui.RevertMenu,
                          ui.DiscardMenu, ui.CompareMenu, ui.MergeMenu, ui.PatchMenu,
                          ui.ExportPatchMenu, ui.BalanceChartMenu, ui.ExportChartMenu}) {
    action->setEnabled(true);
  }
  for (QWidget* control : std::initializer_list<QWidget*>{ui.SaveButton, ui.WeaponNameBox,
                                                          ui.SoundTypeBox, ui.HoldingTypeBox}) {
    control->setEnabled(true);
  }
  for (Field field : tarvoss::SaveOrder) {
    if (QLineEdit* edit = controls.EditOf(field)) edit->setEnabled(true);
  }
}

// Connected before any handler, so run before it: every action placed in a
// menu (by its shortcut, from the table's menu too, or clicked) and the Save
// button. A command added to a menu later commits as well, with nothing to
// remember. The rest is no command: a control left by the focus commits as
// it goes, and a pick, a question before closing and the file read again
// commit first (ShowWeapon, MaybeSave, FollowFile).
void CommitBeforeEveryCommand(TMainForm* form, Ui::TMainForm& ui) {
  for (QMenu* menu : form->menuBar()->findChildren<QMenu*>()) {
    ConnectHandler(menu, &QMenu::triggered, form, &TMainForm::CommitEdits);
  }
  ConnectHandler(ui.SaveButton, &QPushButton::clicked, form, &TMainForm::CommitEdits);
}

}  // namespace

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ui_(std::make_unique<Ui::TMainForm>()),
      controls_(*ui_),
      session_(new ItemFileSession(this)) {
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
  windows_ = std::make_unique<EditorWindows>(*this, *ui_, Document(), controls_.Headings());
  WeaponTableModel& table = windows_->Table();
  ui_->WeaponNameBox->setModel(new WeaponListModel(table, WeaponTableModel::NameColumn, &table));
  connect(&Document(), &WeaponDocument::WeaponChanged, this, [this](int weapon) {
    // A note of the last save is no longer the whole story.
    windows_->ShowSavedNote(QString());
    if (weapon == shown_ && !Busy()) ShowDocumentValues();
  });
  connect(&Document(), &WeaponDocument::PendingChanged, this, &TMainForm::ShowWhetherChanged);
  FollowHistory(Document().UndoStack(), ui_->UndoMenu, ui_->RedoMenu);
  ui_->RedoMenu->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  // The edits, the type lists' among them, take drops of their own: a file
  // dropped on one opens as on the rest of the window.
  auto* drops = new FileDrops(this);
  installEventFilter(drops);
  for (QLineEdit* edit : ui_->GroupBox1->findChildren<QLineEdit*>())
    edit->installEventFilter(drops);
  connect(drops, &FileDrops::Dropped, this,
          [this](const QString& path) { RunHandler([&] { OpenFile(PathOfText(path)); }); });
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

  CommitBeforeEveryCommand(this, *ui_);
  ConnectTriggered(this, {{ui_->OpenMenu, &TMainForm::OpenMenuClick},
                          {ui_->ExitMenu, &TMainForm::ExitMenuClick},
                          {ui_->SaveAllMenu, &TMainForm::SaveAllMenuClick}});
  ConnectHandler(ui_->SaveButton, &QPushButton::clicked, this, &TMainForm::SaveButtonClick);
  // The other menus' commands, each with what it needs of the window.
  new FileMenuFlows(*this, *ui_, *session_, *windows_);
  new EditMenuFlows(
      *this, *ui_, *session_, *windows_, [this] { return shown_; }, [this] { FollowFile(); });
  new RecentFilesMenu(ui_->FileMenu, ui_->OpenRecentMenu,
                      [this](const std::filesystem::path& path) { OpenFile(path); });
  ConnectHandler(AddCodePageEntries(ui_->TextEncodingMenu), &QActionGroup::triggered, this,
                 &TMainForm::TextEncodingMenuClick);
  CheckCodePageInForce(ui_->TextEncodingMenu);
  AddLanguageMenu(ui_->ViewMenu);
  ConnectHandler(ui_->WeaponNameBox, &QComboBox::activated, this, &TMainForm::WeaponNameBoxClick);
  ConnectHandler(windows_.get(), &EditorWindows::WeaponChosen, this,
                 &TMainForm::WeaponTableFormWeaponChosen);
  ConnectHandler(windows_.get(), &EditorWindows::Activated, this, &TMainForm::FollowFile);
  connect(session_, &ItemFileSession::ChangedOnDisk, this, [this] {
    RunHandler([this] {
      // Not in the middle of a question or a dialog: read once it is answered.
      if (Busy() || QApplication::activeModalWidget()) {
        session_->FollowLater();
      } else {
        FollowFile();
      }
    });
  });

  if (const QScreen* desktop = screen()) {
    QRect placed = geometry();
    placed.moveCenter(desktop->availableGeometry().center());
    move(placed.topLeft());
  }
  // Where the person left it (Qt keeps it on a screen there is), with the
  // table's view as it was.
  {
    const EditorSettings settings;
    restoreGeometry(settings.Geometry(QStringLiteral("mainWindow")));
    ui_->ShowBaselineMenu->setChecked(settings.ShowBaseline());
  }
  QMetaObject::invokeMethod(
      this, [this] { ShowSettingsProblem(this); }, Qt::QueuedConnection);
}

TMainForm::~TMainForm() {
  // The views and the weapon list's table go before the document they show,
  // which, made first, would go first among the children.
  windows_.reset();
  // The history is cleared as the document goes, after the menu's actions;
  // the edits lose the focus as the window goes, after this part of it:
  // neither reaches it any more.
  QObject::disconnect(&Document().UndoStack(), nullptr, this, nullptr);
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
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TMainForm::OpenMenuClick() {
  // Cancel leaves everything as it was: the file, its records and any edits.
  const auto chosen = ChooseFileToOpen(this, session_->File().PathText());
  if (chosen) OpenFile(*chosen);
}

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
    EditorSettings().AddOpenedFile(path);

    // Named as the backup question names it, before the controls change, so
    // that every change finds the marker's place; a note of the last file's
    // save is no news of this one.
    windows_->ShowSavedNote(QString());
    windows_->ShowTitle();

    controls_.FillTypeLists();
    EnableEditing(*ui_, controls_);
    shown_ = 0;
    ui_->WeaponNameBox->setCurrentIndex(shown_);
  }
  ShowDocumentValues();
  ShowWhetherChanged();
  // The texts were read in the code page now opened: the system's, or
  // Windows-1252 where the system cannot convert its own.
  CheckCodePageInForce(ui_->TextEncodingMenu);
  ShowSettingsProblem(this);
}

void TMainForm::ShowRecord(const tarvoss::WeaponRecord& r) {
  const QScopedValueRollback holding(busy_, true);
  for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) {
    controls_.Show(info.field, controls_.StoredText(r, info.field));
  }
}

void TMainForm::ShowDocumentValues() {
  if (shown_ < 0 || shown_ >= Document().Cells().WeaponCount()) return;
  const QScopedValueRollback holding(busy_, true);
  const tarvoss::WeaponRecord& r =
      Document().Cells().GetRecords()[static_cast<std::size_t>(shown_)];
  for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) {
    // A pending value as typed; the others as stored.
    controls_.Show(info.field, Document().Cells().IsPending(shown_, info.field)
                                   ? Document().Cells().ValueText(shown_, info.field)
                                   : controls_.StoredText(r, info.field));
  }
}

void TMainForm::CommitEdits() {
  if (Busy() || shown_ < 0 || shown_ >= Document().Cells().WeaponCount()) return;
  // A cell being typed in, in All Weapons, too.
  if (TWeaponTableForm* table = windows_->GetWeaponTableForm()) {
    const QScopedValueRollback holding(busy_, true);
    table->CommitEditing();
  }
  std::vector<WeaponDocument::Edit> edits;
  for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) {
    edits.push_back({shown_, info.field, controls_.TextOf(info.field)});
  }
  const QScopedValueRollback holding(busy_, true);
  Document().Apply(edits);
}

void TMainForm::WeaponNameBoxClick() { ShowWeapon(ui_->WeaponNameBox->currentIndex()); }

void TMainForm::ShowWeapon(int index) {
  if (index < 0 || index >= Document().Cells().WeaponCount()) return;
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
  const tarvoss::WeaponRecord& r = Document().Cells().GetRecords().at(static_cast<std::size_t>(i));
  for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) {
    if (!tarvoss::TextStandsForStored(r, info.field, controls_.TextOf(info.field).toStdString()))
      return true;
  }
  return false;
}

bool TMainForm::HasPendingEdits() const {
  if (shown_ < 0 || shown_ >= Document().Cells().WeaponCount()) return false;
  // The weapon shown by what its controls show, committed or not; the
  // others by their pending values.
  const std::vector<int> pending = Document().Cells().UnsavedWeapons();
  if (std::any_of(pending.begin(), pending.end(), [this](int w) { return w != shown_; })) {
    return true;
  }
  return RecordChanged(shown_) || Document().Cells().HasConflicts(shown_);
}

void TMainForm::ShowWhetherChanged() {
  if (Busy()) return;
  setWindowModified(HasPendingEdits());
}

bool TMainForm::MaybeSave(bool* asked) {
  // Also run from the close box, which is no command.
  CommitEdits();
  // Conflicts not yet decided are work too: Save refuses them.
  const std::vector<int> pending = Document().Cells().UnsavedWeapons();
  if (pending.empty()) return true;
  if (asked) *asked = true;
  const QString question =
      pending.size() == 1
          ? tr("Save the changes to %1 in %2?")
                .arg(session_->WeaponCalled(pending.front()), Document().DefName())
          : tr("Save the changes to %n weapon(s) in %1?", nullptr, static_cast<int>(pending.size()))
                .arg(Document().DefName());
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

void TMainForm::SaveButtonClick() {
  if (!Document().Cells().IsOpen()) {
    ShowPlainMessage(tr("Not Saving. No item file is open"));
    return;
  }
  // The weapon shown, and nothing else.
  if (!Document().Cells().HasPending(shown_) && !Document().Cells().HasConflicts(shown_)) {
    ShowPlainMessage(tr("Not Saving. Nothing has been Changed"));
    return;
  }
  SaveWeapons({shown_}, SavedSaid::Box);
}

void TMainForm::SaveAllMenuClick() {
  if (!Document().Cells().IsOpen()) return;
  const std::vector<int> pending = Document().Cells().UnsavedWeapons();
  if (pending.empty()) {
    ShowPlainMessage(tr("Not Saving. Nothing has been Changed"));
    return;
  }
  SaveWeapons(pending, SavedSaid::Note);
}

bool TMainForm::SaveWeapons(const std::vector<int>& weapons, SavedSaid said) {
  // The save's question and its failure are shown over the window it was
  // started from: All Weapons, for its Ctrl+S.
  QWidget* const from = windows_->TableIsActive() ? windows_->GetWeaponTableForm() : nullptr;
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
    windows_->ShowSavedNote(tr("%n Record(s) Saved", nullptr, static_cast<int>(outcome.saved)));
  }
  if (!outcome.message.isEmpty()) ShowPlainMessage(outcome.message, from);
  return outcome.written;
}

void TMainForm::ShowRefusal(const WeaponDocument::Refusal& where, bool several) {
  // A conflict is decided in the table, its cell current.
  if (where.conflict) {
    windows_->AllWeaponsMenuClick();
    windows_->GetWeaponTableForm()->ShowCell(where.weapon, where.field);
    // Its message names the weapon.
    ShowPlainMessage(session_->RefusalText(where, false), windows_->GetWeaponTableForm());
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
  if (windows_->TableIsActive()) {
    over = windows_->GetWeaponTableForm();
    windows_->GetWeaponTableForm()->ShowCell(where.weapon, where.field);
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

void TMainForm::FollowFile() {
  if (Busy() || !Document().Cells().IsOpen()) return;
  CommitEdits();
  const ItemFileSession::Reread taken = session_->TakeInFileChanges();
  if (taken.in.changed) {
    ShowDocumentValues();
    ShowWhetherChanged();
  }
  const QString said = session_->ChangedUnderEditsText(taken);
  if (!said.isEmpty()) ShowPlainMessage(said);
}

void TMainForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // All Weapons shows the title's marker as this window does; a value
  // pending again ends the note of the last save.
  if (event->type() == QEvent::ModifiedChange) {
    windows_->ShowModified(isWindowModified());
    if (isWindowModified()) windows_->ShowSavedNote(QString());
  }
  // Back from another program, which may have changed the file.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FollowFile();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  event->setAccepted(MaybeSave());
  if (!event->isAccepted()) return;
  {
    EditorSettings settings;
    settings.SetGeometry(QStringLiteral("mainWindow"), saveGeometry());
    settings.SetShowBaseline(ui_->ShowBaselineMenu->isChecked());
  }
  // All Weapons keeps its own as it hides.
  if (TWeaponTableForm* table = windows_->GetWeaponTableForm()) table->hide();
  ShowSettingsProblem(this);
}

void TMainForm::ExitMenuClick() { close(); }

TAboutForm* TMainForm::GetAboutForm() const { return windows_->GetAboutForm(); }

TWeaponTableForm* TMainForm::GetWeaponTableForm() const { return windows_->GetWeaponTableForm(); }

TBalanceChartForm* TMainForm::GetBalanceChartForm() const {
  return windows_->GetBalanceChartForm();
}

void TMainForm::TextEncodingMenuClick(QAction* chosen) {
  const unsigned number = chosen->data().toUInt();
  if (number == tarvoss::TextCodePage().Number()) return;
  const auto codePage = tarvoss::os::CodePage::Open(number);
  if (!codePage) {
    CheckCodePageInForce(ui_->TextEncodingMenu);
    ShowPlainMessage(tr("This system cannot convert texts of Windows-%1").arg(number));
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
  if (!Document().Cells().IsOpen()) return;
  {
    const QScopedValueRollback holding(busy_, true);
    Document().ReadTextsAgain();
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
