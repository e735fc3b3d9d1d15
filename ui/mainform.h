#pragma once

#include <QMainWindow>
#include <QString>
#include <filesystem>
#include <memory>
#include <vector>

#include "itemfile/weaponrecord.h"
#include "ui/itemfilesession.h"
#include "ui/recordcontrols.h"
#include "ui/weapondocument.h"

class QAction;
class QCloseEvent;
class EditorWindows;
class TAboutForm;
class TWeaponTableForm;
class TBalanceChartForm;

namespace Ui {
class TMainForm;
}

// The editor's one main window: a view of the document, which holds the
// records of the open item file, where each lies, the values pending on
// every weapon and the undo history. The open file's life (its paths, its
// identity, its reading and its saves) is the session's (ItemFileSession,
// with its OpenItemFile): the window asks
// its questions and shows its messages and values, and keeps nothing of the
// file. The controls show the values of one weapon; what is typed there
// becomes the document's when it is left, and before every command.
class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  WeaponDocument& Document() const { return session_->Document(); }
  // The paths of the design's DefFileName and BackupFileName, as texts.
  const QString& DefFilePath() const { return session_->File().PathText(); }
  const QString& BackupFilePath() const { return session_->File().BackupPathText(); }
  // The windows beside this one, made at their first use (null before).
  TAboutForm* GetAboutForm() const;
  TWeaponTableForm* GetWeaponTableForm() const;
  TBalanceChartForm* GetBalanceChartForm() const;

  // Puts a record's values into the controls.
  void ShowRecord(const tarvoss::WeaponRecord& r);
  // Whether the controls show values other than those of Records[i].
  bool RecordChanged(int i) const;
  // The record the controls show, or -1 before a file is open.
  int ShownRecord() const { return shown_; }

  // The menus' and the controls' handlers. The other entries' are
  // EditorWindows' (About, All Weapons, Balance Chart, Export Chart, Show
  // Baseline, Show Figures), FileMenuFlows' (Compare With, Merge Mod, Apply
  // Patch, Export Patch) and EditMenuFlows' (Undo, Redo, Revert, Discard,
  // Adjust).
  void OpenMenuClick();
  // What Open does once a path is chosen: also for a path given at start
  // and for a file dropped on the window. A file that cannot be read
  // changes nothing but shows why.
  void OpenFile(const std::filesystem::path& path);
  void ExitMenuClick();
  void SaveAllMenuClick();
  // View, Text Encoding: shows every text of the open file again in the code
  // page of the entry chosen, once the question about pending values lets it.
  void TextEncodingMenuClick(QAction* chosen);
  // A weapon chosen in the All Weapons window or the Balance Chart: shown
  // as if picked in the weapon list.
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
  // A type list left commits its value.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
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
  // Where a value a save refused is mended, and the message that says why.
  void ShowRefusal(const WeaponDocument::Refusal& where, bool several);
  // Reads the file again and takes in what another program changed,
  // keeping every pending value, and says what it found.
  void FollowFile();
  // The title's modified marker.
  void ShowWhetherChanged();

  std::unique_ptr<Ui::TMainForm> ui_;
  RecordControls controls_;  // the ten values' controls of the form
  ItemFileSession* session_;
  // About, All Weapons and the Balance Chart, and the document as a table:
  // the weapon list shows its names, All Weapons all of it.
  std::unique_ptr<EditorWindows> windows_;

  // The weapon the controls show.
  int shown_ = -1;
  // Set while the controls are being filled: nothing is committed or read
  // again meanwhile (nor while the session saves or reads the file).
  bool busy_ = false;
  bool Busy() const { return busy_ || session_->Busy(); }
};
