#pragma once

#include <QMainWindow>
#include <QString>
#include <QTime>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "fieldedit.h"
#include "layout.h"
#include "messages.h"
#include "osfile.h"
#include "recordsave.h"
#include "result.h"
#include "weapondocument.h"
#include "weaponrecord.h"

class QAction;
class QCloseEvent;
class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QFileSystemWatcher;
class QTimer;
class QLineEdit;
class QLabel;
class TAboutForm;
class TWeaponTableForm;
class TBalanceChartForm;

namespace Ui {
class TMainForm;
}

// The editor's one main window: a view of the document, which holds the
// records of the open item file, where each lies, the paths of the file and
// of its backup, the values pending on every weapon and the undo history.
// The controls show the values of one weapon; what is typed there becomes
// the document's when it is left (or on a pick, a save, an undo).
class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  WeaponDocument& GetDocument() const { return *document_; }
  const std::vector<tarvoss::WeaponRecord>& GetRecords() const;
  const std::vector<std::int32_t>& GetRecordOffsets() const;
  const QString& GetDefFileName() const;
  const QString& GetBackupFileName() const;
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
  int GetShownRecord() const { return shown_; }

  // The menu's and the controls' handlers.
  void OpenMenuClick();
  // What Open does once a path is chosen: also for a path given at start
  // and for a file dropped on the window. A file that cannot be read
  // changes nothing but shows why.
  void OpenFile(const std::filesystem::path& path);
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
  void ShowBaselineMenuClick(bool shown);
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
  // of its history: run before anything reads or replaces the document's
  // values of the weapon shown.
  void CommitEdits();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  // A type list left commits its value; drops on the edits: a file opens,
  // text stays text; the About window's activation: the file is read again.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ConnectBalanceChart();
  // Whether any weapon has pending values, or the controls values not yet
  // committed: what the title's marker shows.
  bool HasPendingEdits() const;
  // The one place that asks before pending values would be closed or
  // replaced by another file: true to go on (nothing pending, Discard, or
  // Save and the save wrote), false to stop with everything as it was.
  bool MaybeSave();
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
  // The line under the backup question, and which answer Enter gives.
  QString BackupQuestionText(tarvoss::BackupObstacle obstacle, Confirmation& byDefault) const;
  // What reading the file again found.
  struct FileTakenIn {
    bool read = false;  // the file read as an item file
    WeaponDocument::TakenIn in;
  };
  // Reads the file again and takes in what another program changed,
  // keeping every pending value. Says nothing.
  FileTakenIn TakeInFileChanges();
  // Says so when weapons with pending values changed under them.
  void SayChangedUnderEdits(const FileTakenIn& taken);
  // TakeInFileChanges, and what it found said.
  void FollowFile();
  // The one message of a save of `weapons` that failed, once the file has
  // been read again: a change on disk said with what the next Save does.
  void ReportSaveFailure(const tarvoss::SaveFailure& failure, const FileTakenIn& taken,
                         const std::vector<int>& weapons);
  // Watches the open file and its folder for other programs' changes.
  void WatchFile();
  void FileChangedOnDisk();
  // A weapon as messages name it: with its index when another has its name.
  QString WeaponCalled(int i) const;
  // A refusal's message, after its weapon's name when the work concerned
  // several weapons (a save or an adjustment of them).
  QString RefusalText(const WeaponDocument::Refusal& refusal, bool several) const;
  // Weapons as messages name them: "Alpha, Bravo and Charlie"; past ten,
  // the first ten and "and 3 more".
  QString WeaponsCalled(const std::vector<int>& weapons) const;
  // A stored value's text as its control shows it: a float too wide for
  // its plain digits with an exponent.
  QString StoredText(const tarvoss::WeaponRecord& r, tarvoss::Field field) const;
  // What the edit of a field takes: the form's bound, or the longest text
  // of any value the field can store.
  int TypingLimitOf(tarvoss::Field field) const;
  void ShowField(tarvoss::Field field, const QString& text);
  // The title's modified marker, the weapon list's marks.
  void ShowWhetherChanged();
  void MarkWeapon(int weapon);
  // The message of a save that failed, naming the file concerned.
  void ShowSaveFailure(const tarvoss::SaveFailure& failure);
  void EnableEditing();
  // The text a control stands for, as the document keeps a value: a type
  // list's row as its code, other text as it is.
  QString ControlText(tarvoss::Field field) const;
  // Brings a patch into the document, then shows the table and says what
  // came in, what conflicts and what was not taken.
  void BringIn(const tarvoss::Patch& patch, const QString& from, const QString& step);
  // An existing file chosen in a dialog of `name`, captioned `title`,
  // starting at `start` or else in the open file's folder; nothing when
  // cancelled.
  std::optional<std::filesystem::path> ChooseFile(
      const QString& name, const QString& title, const QStringList& filters,
      const std::optional<std::filesystem::path>& start = std::nullopt);
  // The code page in force checked in View, Text Encoding.
  void CheckCodePageInForce();

  QLineEdit* EditOf(tarvoss::Field field) const;
  QLabel* LabelOf(tarvoss::Field field) const;
  QComboBox* TypeBoxOf(tarvoss::Field field) const;
  QWidget* ControlOf(tarvoss::Field field) const;
  // What Revert, Discard and Adjust work on: the cells selected in All
  // Weapons while it is the active window, else every value of the weapon
  // shown.
  std::vector<Cell> ChosenCells() const;
  bool TableIsActive() const;

  std::unique_ptr<Ui::TMainForm> ui_;
  WeaponDocument* document_;
  TAboutForm* AboutForm = nullptr;                // made at the first About
  TWeaponTableForm* WeaponTableForm = nullptr;    // made at the first View, All Weapons
  TBalanceChartForm* BalanceChartForm = nullptr;  // made at the first View, Balance Chart

  // The weapon the controls show.
  int shown_ = -1;
  // Set while the controls are being filled, a save is under way or the
  // file is being taken in: nothing is committed or read again meanwhile.
  bool busy_ = false;

  QFileSystemWatcher* watcher_ = nullptr;  // made at the first Open
  QTimer* followTimer_ = nullptr;
  // The backups this run made, by the backup's path: when, whether by the
  // first save of the file, and which file it is, so that one put there
  // since is told apart.
  struct BackupMade {
    QTime at;
    bool firstSave = false;
    std::optional<tarvoss::os::FileIdentity> identity;
  };
  std::map<std::filesystem::path, BackupMade> backupsMade_;
  std::set<std::filesystem::path> filesSaved_;  // by this run, each at least once
  QString savedNote_;                           // "3 Records Saved", until the next change
};
