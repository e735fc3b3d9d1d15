#include "saving.h"

#include <filesystem>

#include "fieldtext.h"
#include "format.h"
#include "paths.h"
#include "recordsave.h"
#include "valuetext.h"

namespace tarvoss::cli {

namespace {

// The path as the user gave it: the item file, or its backup.
Failure SaveFailed(const std::string& file, const SaveFailure& failure) {
  const std::string path = failure.error == SaveError::BackupFailed ? BackupPathOf(file) : file;
  return Failure{std::string(SaveErrorPhrase(failure.error)) + path};
}

std::size_t At(int index) { return static_cast<std::size_t>(index); }

}  // namespace

void ReportEdit(const WeaponRecord& before, const RecordEdit& edit, std::ostream& out) {
  WeaponRecord after = before;
  for (const FieldChange& change : edit.changes) StoreField(after, change.field, change.value);
  out << "record " << edit.index << ' ' << Quoted(NameText(before)) << '\n';
  for (const FieldChange& change : edit.changes) {
    out << "  " << InfoOf(change.field).name << ": " << ReadableText(before, change.field) << " -> "
        << ReadableText(after, change.field) << '\n';
  }
}

Outcome SaveEdits(const std::string& file, const ItemFile& items, std::span<const RecordEdit> edits,
                  const SaveOptions& options, Console& console) {
  const std::filesystem::path path(file);
  // Every record checked first, so that a file changed on disk since it was
  // read stops the run before the backup or any write.
  std::vector<RecordSave> saves;
  for (const RecordEdit& edit : edits) {
    auto save =
        RecordSave::Begin(path, items.RecordOffsets[At(edit.index)], items.Records[At(edit.index)]);
    if (!save) return SaveFailed(file, save.error());
    saves.push_back(std::move(save).value());
  }
  if (options.backup) {
    const std::string backupPath = BackupPathOf(file);
    const auto backup = saves.front().Backup(std::filesystem::path(backupPath));
    if (!backup) return SaveFailed(file, backup.error());
    console.out << "backup copy " << Printable(backupPath) << '\n';
  }
  std::vector<int> written;
  for (std::size_t i = 0; i < edits.size(); ++i) {
    const RecordEdit& edit = edits[i];
    WeaponRecord held = items.Records[At(edit.index)];
    if (const auto failure = saves[i].Write(edit.changes, held)) {
      Failure failed = SaveFailed(file, *failure);
      if (!written.empty()) {
        failed.message += " (records written before: " + Join(written, FieldText) + ")";
      }
      return failed;
    }
    console.fileChanged = true;
    written.push_back(edit.index);
    ReportEdit(items.Records[At(edit.index)], edit, console.out);
  }
  return ExitSuccess;
}

}  // namespace tarvoss::cli
