#include "cli/saving.h"

#include <filesystem>

#include "itemfile/paths.h"
#include "itemfile/recordsave.h"
#include "itemfile/report.h"
#include "itemfile/textsafety.h"

namespace tarvoss::cli {

namespace {

// The path as the user gave it: the item file, or its backup.
Failure SaveFailed(const std::string& file, const SaveFailure& failure) {
  const std::string path = failure.error == SaveError::BackupFailed
                               ? ArgumentOfPath(BackupPathOf(PathOfArgument(file)))
                               : file;
  std::string message = std::string(SaveErrorPhrase(failure.error)) + path;
  if (!failure.reason.empty()) message += " (" + failure.reason + ")";
  return Failure{message};
}

std::size_t At(int index) { return static_cast<std::size_t>(index); }

}  // namespace

void ReportEdit(const WeaponRecord& before, const RecordEdit& edit, std::ostream& out) {
  WeaponRecord after = before;
  for (const FieldChange& change : edit.changes) StoreField(after, change.field, change.value);
  out << English(RecordHeading(edit.index, before)) << '\n';
  for (const FieldChange& change : edit.changes) {
    out << ChangeLine(change.field, before, after) << '\n';
  }
}

Outcome SaveEdits(const std::string& file, const ItemFile& items, std::span<const RecordEdit> edits,
                  const SaveOptions& options, Console& console) {
  std::vector<HeldRecord> held;
  std::vector<std::vector<FieldChange>> changes;
  for (const RecordEdit& edit : edits) {
    held.push_back({items.RecordOffsets[At(edit.index)], items.Records[At(edit.index)]});
    changes.push_back(edit.changes);
  }
  // One open, locked file for the whole run: every record checked first, so
  // that a file changed on disk since it was read stops the run before the
  // backup or any write.
  auto save = RecordSave::Begin(PathOfArgument(file), held);
  if (!save) return SaveFailed(file, save.error());
  if (options.backup) {
    const std::filesystem::path backupPath = BackupPathOf(PathOfArgument(file));
    const auto backup = save.value().Backup(backupPath);
    if (!backup) return SaveFailed(file, backup.error());
    console.out << "backup copy " << Printable(ArgumentOfPath(backupPath)) << '\n';
  }
  if (const auto failure = save.value().WriteRecords(changes)) {
    Failure failed = SaveFailed(file, *failure);
    failed.message += failure->leftChanged ? " (not every value written could be put back)"
                                           : " (nothing was changed)";
    return failed;
  }
  console.fileChanged = true;
  for (const RecordEdit& edit : edits) ReportEdit(items.Records[At(edit.index)], edit, console.out);
  return ExitSuccess;
}

}  // namespace tarvoss::cli
