#pragma once

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "itemfile/loader.h"
#include "os/osfile.h"
#include "os/result.h"
#include "ui/messages.h"
#include "ui/openitemfile.h"
#include "ui/weapondocument.h"

class QFileSystemWatcher;
class QTimer;

// The open item file's life, which the windows only ask about and show:
// the file (OpenItemFile: its path, its backup's, which file it is, what
// this run has backed up and saved) and the document it is read into,
// reading it and reading it again, watching it for other programs'
// changes, and the save with its one backup question. No widget:
// everything a person must answer or read comes back as text for the
// window to show.
class ItemFileSession : public QObject {
  Q_OBJECT

 public:
  explicit ItemFileSession(QObject* parent = nullptr);
  ~ItemFileSession() override;

  WeaponDocument& Document() { return *document_; }
  const WeaponDocument& Document() const { return *document_; }
  const OpenItemFile& File() const { return file_; }
  bool IsOpen() const { return document_->Cells().IsOpen(); }
  // Saving or taking in the file: nothing else reads or writes it now.
  bool Busy() const { return busy_; }

  // An item file read from `path`, or the message that says why it cannot be.
  static tarvoss::Result<tarvoss::ItemFile, QString> Read(const std::filesystem::path& path);
  // Makes the file read from `path` the one open, whose changes are
  // followed from now on; whatever was open before goes with its work.
  void Open(tarvoss::ItemFile file, const std::filesystem::path& path);

  // What reading the file again found.
  struct Reread {
    bool read = false;      // the file read as an item file
    bool replaced = false;  // another file now has the path
    WeaponDocument::TakenIn in;
  };
  // Reads the file again and takes in what another program changed,
  // keeping every pending value; nothing while busy or with no file open.
  Reread TakeInFileChanges();
  // What is said when weapons with pending values changed under them;
  // empty when nothing needs saying.
  QString ChangedUnderEditsText(const Reread& taken) const;
  // The file's watch tried again after `ms`: the window was not ready.
  void FollowLater(int ms = 500);

  // The backup question of a save, which Enter answers with `byDefault`.
  struct BackupQuestion {
    QString text;
    QString informative;  // the line under it, when Yes would lose something
    Confirmation byDefault = Confirmation::Yes;
  };
  BackupQuestion QuestionBeforeSave() const;

  // What a save came to, for the window to show.
  struct SaveOutcome {
    bool written = false;
    std::size_t saved = 0;  // the weapons written
    // A value the save cannot store, or a conflict: nothing was asked.
    std::optional<WeaponDocument::Refusal> refusal;
    // Once the file has been read again: why nothing was written, or what
    // another program changed under the edits; empty when all is said.
    QString message;
  };
  // The one save of the pending values of `weapons`: every value
  // converted, the file checked, `ask` answering the backup question
  // (Cancel takes the save back), the backup, the writes, all or nothing;
  // `written` runs as soon as the file holds the values, before anything
  // more is read. Whatever happened, the file is read again after. `named`
  // is the weapon a message of a change on disk names when none of those
  // saved changed.
  SaveOutcome Save(const std::vector<int>& weapons, int named,
                   const std::function<Confirmation(const BackupQuestion&)>& ask,
                   const std::function<void()>& written);

  // What a merge or a patch brought in, as its message says it.
  struct BroughtIn {
    QString text;
    bool taken = false;  // something is pending or in conflict now
  };
  // A message that refuses, and whether it is an error's (the stop icon).
  struct Refused {
    QString text;
    bool error = false;
  };
  // File, Merge Mod: what the mod `mod` changes in the original `base`
  // brought in as pending values and conflicts, both read as the tool's
  // merge reads them.
  tarvoss::Result<BroughtIn, Refused> MergeMod(const std::filesystem::path& base,
                                               const std::filesystem::path& mod);
  // File, Apply Patch: the same from a patch file, the JSON the tool's
  // diff prints.
  tarvoss::Result<BroughtIn, Refused> ApplyPatch(const std::filesystem::path& path);

  // File, Export Patch: the values shown that differ from the baseline, as
  // the patch the tool's diff writes, or why there is none to export.
  tarvoss::Result<std::string, Refused> PatchToExport() const;
  // Why a patch is not written at `target`: it never takes the place of the
  // item file, its backup or the file compared with.
  std::optional<QString> RefusedPatchTarget(const std::filesystem::path& target) const;
  // Writes `patch` whole at `target`, or says why it is as it was.
  std::optional<QString> WritePatch(const std::filesystem::path& target,
                                    const std::string& patch) const;

  // A refusal's message, after its weapon's name when the work concerned
  // several weapons (a save or an adjustment of them); a conflict's as a
  // save refuses it, "Not Saving. " before it.
  QString RefusalText(const WeaponDocument::Refusal& refusal, bool several) const;
  // A weapon as messages name it: with its index when another has its name.
  QString WeaponCalled(int weapon) const;
  // Weapons as messages name them: "Alpha, Bravo and Charlie"; past ten,
  // the first ten and "and 3 more".
  QString WeaponsCalled(const std::vector<int>& weapons) const;

 signals:
  // Another program changed the file (once for a burst): the window takes
  // it in when it is ready.
  void ChangedOnDisk();
  // The file was read again and something in it had changed.
  void TakenIn();
  void Saved(int weapons);
  void SaveFailed(const QString& message);

 private:
  void Watch();
  void FollowTimerFired();
  QString FailureText(const tarvoss::SaveFailure& failure, const Reread& taken,
                      const std::vector<int>& weapons, int named) const;
  tarvoss::Result<BroughtIn, Refused> BringIn(const tarvoss::Patch& patch, const QString& from,
                                              const QString& step);

  WeaponDocument* document_;
  OpenItemFile file_;
  QFileSystemWatcher* watcher_ = nullptr;  // made at the first Open
  QTimer* followTimer_ = nullptr;
  bool busy_ = false;
};
