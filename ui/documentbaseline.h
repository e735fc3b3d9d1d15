#pragma once

#include <QCoreApplication>
#include <QString>
#include <filesystem>
#include <optional>
#include <vector>

#include "itemfile/weaponrecord.h"

// The records the values are compared with: the backup, or a file chosen
// to compare with.
struct Baseline {
  std::filesystem::path path;
  QString name;     // as the table's line names it
  QString problem;  // why nothing is compared; empty when `records` are its
  std::vector<tarvoss::WeaponRecord> records;
};

// The document's baseline and where it comes from: the open file's backup,
// followed as it changes, until another item file is chosen to compare with.
// It reads files but holds no path of the open file other than its backup's,
// which the open file's owner gives it at every Open.
class DocumentBaseline {
  Q_DECLARE_TR_FUNCTIONS(DocumentBaseline)

 public:
  const Baseline& Current() const { return baseline_; }
  // Follows the backup at `backup` from now on, read at once.
  void Follow(const std::filesystem::path& backup);
  // Reads the baseline again from its file.
  void Read();
  // Compares with another item file from now on (until the next Follow). A
  // file that is no item file by its names is refused with the message
  // that says so, the baseline as it was.
  std::optional<QString> CompareWith(const std::filesystem::path& path);
  // Whether the baseline is the backup.
  bool ComparesWithBackup() const { return !comparedWith_; }

 private:
  Baseline baseline_;
  std::filesystem::path backup_;
  std::optional<std::filesystem::path> comparedWith_;
};
