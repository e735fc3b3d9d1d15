#pragma once

#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "itemfile/fieldedit.h"
#include "itemfile/layout.h"
#include "itemfile/weaponrecord.h"
#include "os/result.h"
#include "ui/itemfilesession.h"
#include "ui/messages.h"
#include "ui/recordcontrols.h"
#include "ui/weapondocument.h"

class QAction;
class QCloseEvent;
class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QLineEdit;
class QLabel;
class TAboutForm;
class TWeaponTableForm;
class TBalanceChartForm;
class WeaponTableModel;

namespace Ui {
class TMainForm;
}

// The editor's one main window: a view of the document, which holds the
// records of the open item file, where each lies, the paths of the file and
// of its backup, the values pending on every weapon and the undo history.
// The open file's life is the session's (ItemFileSession): the window asks
// its questions and shows its messages and values, and keeps nothing of the
// file. The controls show the values of one weapon; what is typed there
// becomes the document's when it is left, and before every command.
class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  WeaponDocument& Document() const { return *document_; }
  const std::vector<tarvoss::WeaponRecord>& GetRecords() const { return document_->GetRecords(); }
  const std::vector<std::int32_t>& GetRecordOffsets() const {
    return document_->GetRecordOffsets();
  }
  // The paths of the design's DefFileName and BackupFileName, as texts.
  const QString& DefFilePath() const { return session_->File().PathText(); }
  const QString& BackupFilePath() const { return session_->File().BackupPathText(); }
  TAboutForm* GetAboutForm() const { return AboutForm; }  // null before the first About
  // Null before the first View, All Weapons.
  TWeaponTableForm* GetWeaponTableForm() const { return WeaponTableForm; }
  // Null before the first View, Balance Chart (or File, Export Chart).
  TBalanceChartForm* GetBalanceChartForm() const { return BalanceChartForm; }

  // Puts a record's values into the controls.
  void ShowRecord(const tarvoss::WeaponRecord& r);
  // Whether the controls show values other than those of Records[i].
  bool RecordChanged(int i) const;
  // The record the controls show, or -1 before a file is open.
  int ShownRecord() const { return shown_; }

  // The menu's and the controls' handlers.
  void OpenMenuClick();
  // What Open does once a path is chosen: also for a path given at start
  // and for a file dropped on the window. A file that cannot be read
  // changes nothing but shows why.
  void OpenFile(const std::filesystem::path& path);
  void OpenDroppedFile(const QString& path);
  void ExitMenuClick();
  void AboutMenuClick();
  void AllWeaponsMenuClick();
  // View, Balance Chart; File, Export Chart (the chart shown, as PNG and SVG).
  void BalanceChartMenuClick();
  void ExportChartMenuClick();
  void SaveAllMenuClick();
  void UndoMenuClick();
  void RedoMenuClick();
  void AdjustMenuClick();
  void CompareMenuClick();
  // File, Merge Mod: the original file and the mod chosen, what the mod
  // changes in the weapon values comes in as pending values and conflicts.
  void MergeMenuClick();
  // File, Apply Patch: the same from a patch, the JSON the tool's diff
  // prints.
  void PatchMenuClick();
  // File, Export Patch: the values shown against the baseline, as diff
  // --format json writes the patch.
  void ExportPatchMenuClick();
  void ShowBaselineMenuClick(bool shown);
  void ShowFiguresMenuClick(bool shown);
  void RevertMenuClick();
  void DiscardMenuClick();
  // View, Text Encoding: shows every text of the open file again in the code
  // page of the entry chosen, once the question about pending values lets it.
  void TextEncodingMenuClick(QAction* chosen);
  // A weapon chosen in the All Weapons window: shown as if picked in the
  // weapon list.
  void WeaponTableFormWeaponChosen(int index);
  void WeaponNameBoxClick();
  void SaveButtonClick();

  // Makes what the controls show that the document does not hold one step
  // of its history: run before every command (see
  // CommitBeforeEveryCommand), when a control is left, and before the
  // controls show another weapon or the file as read again.
  void CommitEdits();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // A type list left commits its value; the About window's activation: the
  // file is read again.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Runs CommitEdits before every command of the window.
  void CommitBeforeEveryCommand();
  void ConnectBalanceChart();
  // Whether any weapon has pending values, or the controls values not yet
  // committed: what the title's marker shows.
  bool HasPendingEdits() const;
  // The one place that asks before pending values would be closed or
  // replaced by another file: true to go on (nothing pending, Discard, or
  // Save and the save wrote), false to stop with everything as it was.
  // `asked` is set when the question was asked.
  bool MaybeSave(bool* asked = nullptr);
  // Shows weapon `index` with its pending values; the values of the one
  // shown before stay pending on it.
  void ShowWeapon(int index);
  // Puts the document's values of the weapon shown into the controls.
  void ShowDocumentValues();
  // How a save that wrote says so: the Save button's "Record Saved" box,
  // or a note in the titles and the table's line ("3 Records Saved") that
  // takes no key to pass.
  enum class SavedSaid { Box, Note };
  // The one guarded save of the pending values of `weapons`: every value
  // converted (a refusal shows its weapon and field), the file checked, one
  // backup question, the backup, the writes, all or nothing; true when it
  // wrote.
  bool SaveWeapons(const std::vector<int>& weapons, SavedSaid said);
  // The note of the last save, shown until the next change; empty for none.
  void ShowSavedNote(const QString& note);
  void ShowTitle();
  // Where a value a save refused is mended, and the message that says why.
  void ShowRefusal(const WeaponDocument::Refusal& where, bool several);
  // Reads the file again and takes in what another program changed,
  // keeping every pending value. Says nothing.
  ItemFileSession::Reread TakeInFileChanges();
  // TakeInFileChanges, and what it found said.
  void FollowFile();
  void FileChangedOnDisk();
  // The title's modified marker.
  void ShowWhetherChanged();
  void EnableEditing();
  // What a merge or a patch brought in, shown: the table when something
  // came in, and the message.
  // A message that refuses, with the stop icon when it is an error's.
  void ShowRefused(const ItemFileSession::Refused& refused);
  void ShowBroughtIn(
      const tarvoss::Result<ItemFileSession::BroughtIn, ItemFileSession::Refused>& result);
  // An existing file chosen in a dialog of `name`, captioned `title`,
  // starting at `start` or else in the open file's folder; nothing when
  // cancelled.
  std::optional<std::filesystem::path> ChooseFile(
      const QString& name, const QString& title, const QStringList& filters,
      const std::optional<std::filesystem::path>& start = std::nullopt);

  // What Revert, Discard and Adjust work on: the cells selected in All
  // Weapons while it is the active window, else every value of the weapon
  // shown.
  std::vector<Cell> ChosenCells() const;
  bool TableIsActive() const;

  std::unique_ptr<Ui::TMainForm> ui_;
  RecordControls controls_;  // the ten values' controls of the form
  ItemFileSession* session_;
  WeaponDocument* document_;  // the session's
  // The document as a table: the weapon list shows its names, All Weapons all of it.
  WeaponTableModel* table_;
  TAboutForm* AboutForm = nullptr;                // made at the first About
  TWeaponTableForm* WeaponTableForm = nullptr;    // made at the first View, All Weapons
  TBalanceChartForm* BalanceChartForm = nullptr;  // made at the first View, Balance Chart

  // The weapon the controls show.
  int shown_ = -1;
  // Set while the controls are being filled: nothing is committed or read
  // again meanwhile (nor while the session saves or reads the file).
  bool busy_ = false;
  bool Busy() const { return busy_ || session_->Busy(); }
  QString savedNote_;  // "3 Records Saved", until the next change
};
