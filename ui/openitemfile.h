#pragma once

#include <QString>
#include <QTime>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <variant>
#include <vector>

#include "itemfile/recordsave.h"
#include "os/osfile.h"
#include "os/result.h"
#include "ui/weaponcells.h"

class WeaponDocument;

// The open item file itself, apart from what it holds: where it lies, the
// backup beside it, which file it is (so that another put at its path is
// told apart), and what this run has backed up and saved, which the save's
// backup question tells. It writes the file: a save is begun on the
// document's values and checked against the file, then finished with the
// backup and the writes, all or nothing.
class OpenItemFile {
 public:
  // The file read from `path`, which was `identity` then. What this run
  // backed up and saved is kept, by path, across files.
  void Open(const std::filesystem::path& path,
            const std::optional<tarvoss::os::FileIdentity>& identity);
  const std::filesystem::path& Path() const { return path_; }
  const std::filesystem::path& BackupPath() const { return backupPath_; }
  // The paths as texts, as messages and the Open dialog show them.
  const QString& PathText() const { return pathText_; }
  const QString& BackupPathText() const { return backupPathText_; }
  // The names alone, as questions say them.
  QString Name() const;
  QString BackupName() const;
  // The file now at the path is `now`: whether it is another than the one
  // read.
  bool TakeIdentity(const std::optional<tarvoss::os::FileIdentity>& now);

  // A backup this run made: when, and whether by the first save of the file.
  struct BackupMade {
    QTime at;
    bool firstSave = false;
    std::optional<tarvoss::os::FileIdentity> identity;
  };
  // The backup this run made at the backup's path, while the file there is
  // still that one.
  std::optional<BackupMade> BackupOfThisRun() const;

  // A save of the pending values of some weapons, begun: every value
  // converted, the file opened, locked and found holding the records as
  // read. Nothing is written until FinishSave.
  class SavePlan {
   public:
    SavePlan(SavePlan&&) noexcept;
    SavePlan& operator=(SavePlan&&) noexcept;
    ~SavePlan();
    const std::vector<int>& Weapons() const { return weapons_; }

   private:
    friend class OpenItemFile;
    SavePlan(tarvoss::RecordSave save, std::vector<int> weapons,
             std::vector<std::vector<tarvoss::FieldChange>> changes);
    std::unique_ptr<tarvoss::RecordSave> save_;
    std::vector<int> weapons_;
    std::vector<std::vector<tarvoss::FieldChange>> changes_;
  };
  // Why a save could not begin: a value that does not convert, or the file.
  using SaveProblem = std::variant<WeaponCells::Refusal, tarvoss::SaveFailure>;
  // Begins a save of the weapons given that have pending values in `cells`
  // (or conflicts, which refuse it).
  tarvoss::Result<SavePlan, SaveProblem> BeginSave(const WeaponCells& cells,
                                                   const std::vector<int>& weapons) const;
  // Makes the backup when asked, then writes every change, all or nothing,
  // and lets go of the file. After a success `document` takes the values
  // written (WeaponDocument::TakeSaved). `backedUp`, when given, tells
  // whether the backup was made.
  std::optional<tarvoss::SaveFailure> FinishSave(SavePlan plan, bool backup,
                                                 WeaponDocument& document,
                                                 bool* backedUp = nullptr);

 private:
  std::filesystem::path path_;
  std::filesystem::path backupPath_;
  QString pathText_;
  QString backupPathText_;
  std::optional<tarvoss::os::FileIdentity> identity_;
  // By the backup's path, so that one put there since is told apart.
  std::map<std::filesystem::path, BackupMade> backupsMade_;
  std::set<std::filesystem::path> filesSaved_;  // by this run, each at least once
};
