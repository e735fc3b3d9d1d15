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

namespace Ui {
class TMainForm;
}

// The editor's one main window. It owns everything the program holds: the
// records of the open item file, where each lies in the file, and the paths
// of the file and of its backup copy.
class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  const std::vector<tarvoss::WeaponRecord>& GetRecords() const { return Records; }
  const std::vector<std::int32_t>& GetRecordOffsets() const { return RecordOffsets; }
  const QString& GetDefFileName() const { return DefFileName; }
  const QString& GetBackupFileName() const { return BackupFileName; }
  TAboutForm* GetAboutForm() const { return AboutForm; }  // null before the first About
  // Null before the first View, All Weapons.
  TWeaponTableForm* GetWeaponTableForm() const { return WeaponTableForm; }

  // Puts a record's values into the controls.
  void ShowRecord(const tarvoss::WeaponRecord& r);
  // Whether the controls differ from Records[i], compared as texts.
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
  // View, Text Encoding: shows every text of the open file again in the code
  // page of the entry chosen, once the question about pending values lets it.
  void TextEncodingMenuClick(QAction* chosen);
  // A weapon chosen in the All Weapons window: shown as if picked in the
  // weapon list.
  void WeaponTableFormWeaponChosen(int index);
  void WeaponNameBoxClick();
  void SaveButtonClick();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  // Drops on the edits: a file opens, text stays text. The About window's
  // activation: the file is read again.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Whether the controls hold values the person typed or chose that the
  // record does not: what the title's marker shows.
  bool HasPendingEdits() const;
  // The one place that asks before the shown values are replaced or closed:
  // true to go on (nothing pending, Discard, or Save and the save wrote),
  // false to stop with everything as it was (Cancel, or a save that did
  // not write).
  bool MaybeSave();
  // Shows record `index` once MaybeSave lets it; the list keeps showing the
  // record shown until then.
  void ShowWeapon(int index);
  // Save of the record shown; true when it wrote.
  bool SaveShown();
  // Converts the changed values, refusing what cannot be stored, then
  // writes them (WriteRecord), reads the file again and says what became of
  // the save.
  bool SaveRecord(int i);
  // The guarded save of converted changes: the backup question, the backup,
  // the writes; true when it wrote. A failure, not yet shown, is left in
  // `failure`.
  bool WriteRecord(int i, const std::vector<tarvoss::FieldChange>& changes,
                   std::optional<tarvoss::SaveFailure>& failure);
  // The line under the backup question, and which answer Enter gives.
  QString BackupQuestionText(tarvoss::BackupObstacle obstacle, Confirmation& byDefault) const;
  // What reading the file again found.
  struct FileTakenIn {
    bool read = false;          // the file read as an item file
    bool replaced = false;      // another file than the one read before
    bool shownChanged = false;  // the record shown differs in the file
  };
  // Reads the file again and takes in what another program changed: other
  // records as they now are; the record shown too, keeping every value the
  // person has edited. Says nothing.
  FileTakenIn TakeInFileChanges();
  // TakeInFileChanges, saying so when the record shown changed under edits
  // that are still pending.
  void FollowFile();
  void SayShownChanged(bool replaced);
  // Watches the open file and its folder for other programs' changes.
  void WatchFile();
  void FileChangedOnDisk();
  // A weapon as messages name it: with its index when another has its name.
  QString WeaponCalled(int i) const;
  // Puts the values of `r` into the controls, except those whose controls
  // differ from `kept` (edits made on it), which stay as they are; whether
  // any did.
  bool ShowRecordKeepingEdits(const tarvoss::WeaponRecord& r, const tarvoss::WeaponRecord& kept);
  void ShowField(const tarvoss::WeaponRecord& r, tarvoss::Field field);
  // The title's modified marker: set exactly while Save would find a change
  // to write in the record shown.
  void ShowWhetherChanged();
  // The message of a save that failed, naming the file concerned.
  void ShowSaveFailure(const tarvoss::SaveFailure& failure);
  // The one message of a save that failed, once the file has been read
  // again: a change on disk said with what the next Save does.
  void ReportSaveFailure(const tarvoss::SaveFailure& failure, const FileTakenIn& taken);
  void EnableEditing();
  // The code page in force checked in View, Text Encoding.
  void CheckCodePageInForce();
  // The All Weapons window, once made, shows the records as they now are.
  void RefreshWeaponTable();

  QLineEdit* EditOf(tarvoss::Field field) const;
  QLabel* LabelOf(tarvoss::Field field) const;
  QComboBox* TypeBoxOf(tarvoss::Field field) const;
  // The code a type list stands for; with no row selected, the record's own.
  std::int32_t SelectedCode(tarvoss::Field field, const tarvoss::WeaponRecord& r) const;
  bool FieldDiffers(tarvoss::Field field, const tarvoss::WeaponRecord& r) const;
  // The message that refuses a save while a type list shows a text other
  // than its row's caption, or with no row, than the record's own code as
  // shown, with that list's field in `refused`; empty when both lists show
  // what a save would write.
  QString TypeListRefusal(const tarvoss::WeaponRecord& r, tarvoss::Field& refused) const;
  // The value a save writes for a changed field, or for a text that does
  // not convert, the message the user is shown.
  tarvoss::Result<tarvoss::FieldChange, QString> ChangeOf(tarvoss::Field field,
                                                          const tarvoss::WeaponRecord& r) const;

  std::unique_ptr<Ui::TMainForm> ui_;
  TAboutForm* AboutForm = nullptr;              // made at the first About
  TWeaponTableForm* WeaponTableForm = nullptr;  // made at the first View, All Weapons

  std::vector<tarvoss::WeaponRecord> Records;
  std::vector<std::int32_t> RecordOffsets;
  // The record the controls show: the list shows it too, but the list moves
  // before its pick is allowed to replace what is shown.
  int shown_ = -1;
  // The file the records were read from, so that one put in its place is
  // noticed.
  std::optional<tarvoss::os::FileIdentity> identity_;
  // Set while a save is under way or the file is being taken in: the file
  // is not read again in the middle of either.
  bool busy_ = false;
  // The paths as the file system names them, which the file work uses, and
  // as texts, which messages and the Open dialog show.
  std::filesystem::path defPath_;
  std::filesystem::path backupPath_;
  QString DefFileName;
  QString BackupFileName;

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
};
