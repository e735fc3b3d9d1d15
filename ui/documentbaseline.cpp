#include "ui/documentbaseline.h"

#include <system_error>
#include <utility>

#include "itemfile/loader.h"
#include "itemfile/paths.h"
#include "itemfile/textsafety.h"
#include "os/osfile.h"
#include "ui/filepath.h"
#include "ui/language.h"
#include "ui/utf8text.h"

namespace {

// The baseline `path` gives: its records, or why there are none; `chosen`
// when it was chosen with CompareWith, not the backup.
Baseline BaselineOf(const std::filesystem::path& path, bool chosen) {
  Baseline baseline;
  baseline.path = path;
  baseline.name = FromUtf8(tarvoss::FileNamePart(TextOfPath(path).toStdString()));
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    baseline.problem =
        chosen ? DocumentBaseline::tr("Not compared: %1 is not there").arg(baseline.name)
               : DocumentBaseline::tr("No backup %1 to compare with").arg(baseline.name);
  } else if (auto loaded = tarvoss::LoadItemFile(path)) {
    baseline.records = std::move(loaded.value().Records);
  } else {
    const QString phrase = ShownPhrase(tarvoss::LoadErrorPhrase(loaded.error()));
    baseline.problem =
        chosen
            ? DocumentBaseline::tr("Not compared: %1%2").arg(phrase, baseline.name)
            : DocumentBaseline::tr("Not compared with the backup: %1%2").arg(phrase, baseline.name);
  }
  return baseline;
}

}  // namespace

void DocumentBaseline::Follow(const std::filesystem::path& backup) {
  backup_ = backup;
  comparedWith_.reset();
  Read();
}

void DocumentBaseline::Read() {
  baseline_ = BaselineOf(comparedWith_.value_or(backup_), comparedWith_.has_value());
}

std::optional<QString> DocumentBaseline::CompareWith(const std::filesystem::path& path) {
  // The backup chosen is the backup again, followed as it changes.
  if (tarvoss::os::SameEntryName(path, backup_)) {
    comparedWith_.reset();
    Read();
    return std::nullopt;
  }
  // A file that is no item file is refused, the baseline kept: its bytes
  // read as values would be marked, shown and reverted to. The backup is
  // the open file's own copy, which is opened whatever it holds.
  Baseline chosen = BaselineOf(path, true);
  if (chosen.problem.isEmpty() && !tarvoss::NamesAreText(chosen.records)) {
    return tr("Not compared: %1")
        .arg(ShownText(tarvoss::NotItemFileText(chosen.name.toStdString())));
  }
  comparedWith_ = path;
  baseline_ = std::move(chosen);
  return std::nullopt;
}
