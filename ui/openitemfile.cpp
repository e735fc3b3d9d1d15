/*
 * Keeps the open file's paths and identity and carries a save through in two steps. BeginSave
 * picks the weapons, converts their values and opens the file, handing back a plan that owns the
 * save under way; FinishSave uses that plan up, making the backup, when one is wanted, before the
 * writes. BackupOfThisRun answers from what FinishSave noted about earlier backups.
 */
#include "ui/openitemfile.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "itemfile/paths.h"
#include "ui/filepath.h"
#include "ui/utf8text.h"
#include "ui/weapondocument.h"

namespace {

// A path as the records of a run key it: absolute and plain, so that two
// spellings of one file are one.
std::filesystem::path KeyOf(const std::filesystem::path& path) {
  std::error_code error;
  const auto absolute = std::filesystem::absolute(path, error);
  // The path is tidied as text alone: "/a/./b/../c" becomes "/a/c", but links are not followed. If
  // no absolute path can be had, the path as given is the key.
  return (error ? path : absolute).lexically_normal();
}

std::optional<tarvoss::os::FileIdentity> IdentityAt(const std::filesystem::path& path) {
  const auto file = tarvoss::os::File::OpenExisting(path, tarvoss::os::Access::Read);
  if (!file) return std::nullopt;
  return file->Identity();
}

}  // namespace

void OpenItemFile::Open(const std::filesystem::path& path,
                        const std::optional<tarvoss::os::FileIdentity>& identity) {
  path_ = path;
  backupPath_ = BackupFileOf(path);
  pathText_ = TextOfPath(path_);
  backupPathText_ = TextOfPath(backupPath_);
  identity_ = identity;
}

QString OpenItemFile::Name() const {
  return FromUtf8(tarvoss::FileNamePart(pathText_.toStdString()));
}

QString OpenItemFile::BackupName() const {
  return FromUtf8(tarvoss::FileNamePart(backupPathText_.toStdString()));
}

bool OpenItemFile::TakeIdentity(const std::optional<tarvoss::os::FileIdentity>& now) {
  // Compared before identity_ is overwritten; an identity on one side and none on the other counts
  // as replaced.
  const bool replaced = now != identity_;
  identity_ = now;
  return replaced;
}

std::optional<OpenItemFile::BackupMade> OpenItemFile::BackupOfThisRun() const {
  const auto made = backupsMade_.find(KeyOf(backupPath_));
  if (made == backupsMade_.end() || IdentityAt(backupPath_) != made->second.identity) {
    return std::nullopt;
  }
  return made->second;
}

OpenItemFile::SavePlan::SavePlan(tarvoss::RecordSave save, std::vector<int> weapons,
                                 std::vector<std::vector<tarvoss::FieldChange>> changes)
    : save_(std::make_unique<tarvoss::RecordSave>(std::move(save))),
      weapons_(std::move(weapons)),
      changes_(std::move(changes)) {}
OpenItemFile::SavePlan::SavePlan(SavePlan&&) noexcept = default;
OpenItemFile::SavePlan& OpenItemFile::SavePlan::operator=(SavePlan&&) noexcept = default;
OpenItemFile::SavePlan::~SavePlan() = default;

tarvoss::Result<OpenItemFile::SavePlan, OpenItemFile::SaveProblem> OpenItemFile::BeginSave(
    const WeaponCells& cells, const std::vector<int>& weapons) const {
  std::vector<int> saved;
  for (int weapon : weapons) {
    // An index out of range is passed over without an error.
    if (weapon >= 0 && weapon < cells.WeaponCount() &&
        (cells.HasPending(weapon) || cells.HasConflicts(weapon))) {
      saved.push_back(weapon);
    }
  }
  // unique drops only equal neighbours, so the sort must come first: 4, 1, 4 becomes 1, 4. The
  // held records below follow this order.
  std::sort(saved.begin(), saved.end());
  saved.erase(std::unique(saved.begin(), saved.end()), saved.end());
  // Every value is converted before the file is opened, so a text that does
  // not convert stops the save before anything is asked.
  auto changes = cells.ChangesOf(saved);
  if (!changes) return SaveProblem{changes.error()};
  std::vector<tarvoss::HeldRecord> held;
  for (int weapon : saved) {
    const auto at = static_cast<std::size_t>(weapon);
    held.push_back({cells.GetRecordOffsets()[at], cells.GetRecords()[at]});
  }
  auto save = tarvoss::RecordSave::Begin(path_, held, identity_);
  if (!save) return SaveProblem{save.error()};
  return SavePlan(std::move(save).value(), std::move(saved), std::move(changes).value());
}

std::optional<tarvoss::SaveFailure> OpenItemFile::FinishSave(SavePlan plan, bool backup,
                                                             WeaponDocument& document,
                                                             bool* backedUp) {
  if (backedUp) *backedUp = false;
  // Looked up before the path is inserted below, which happens only once the writes succeed: after
  // a failed first save, the next one still counts as the first.
  const bool firstSave = !filesSaved_.contains(KeyOf(path_));
  if (backup) {
    auto made = plan.save_->Backup(backupPath_);
    if (!made) {
      // No record has been written yet, so a failed backup ends the save here with backedUp still
      // false.
      plan.save_.reset();
      return made.error();
    }
    if (backedUp) *backedUp = true;
    // The identity is read only now that the new backup is in place; an earlier entry for the same
    // path is replaced.
    backupsMade_[KeyOf(backupPath_)] = {QTime::currentTime(), firstSave, IdentityAt(backupPath_)};
    if (document.ComparesWithBackup()) document.ReadBaseline();
  }
  const auto failure = plan.save_->WriteRecords(plan.changes_);
  // The lock goes before anything else happens.
  plan.save_.reset();
  if (failure) return failure;
  filesSaved_.insert(KeyOf(path_));
  // Reached only after a successful write. The reset above dropped save_ alone, so the plan's
  // weapons and changes are still there to hand over.
  document.TakeSaved(plan.weapons_, plan.changes_);
  return std::nullopt;
}
