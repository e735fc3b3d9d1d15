#pragma once

// Changes to weapon records, reported and saved the same way by set and
// apply.

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "arguments.h"
#include "fieldedit.h"
#include "loader.h"

namespace tarvoss::cli {

// The changes to one weapon record, in save order, each to a value that
// differs from the stored one.
struct RecordEdit {
  int index = 0;
  std::vector<FieldChange> changes;
};

// "record N "NAME"", then "  FIELD: OLD -> NEW" for each change, as it will
// be or was saved.
void ReportEdit(const WeaponRecord& before, const RecordEdit& edit, std::ostream& out);

struct SaveOptions {
  bool backup = false;  // copy the file to its .bak before the first write
};

// Saves the edits (at least one, ascending indices) through the guarded
// save: every edited record is checked against the disk before anything is
// asked or written, then the backup is made once, durably, then each record
// is written in place and synced. A failure before the first write leaves
// the file and the old backup untouched; a later one is reported with the
// records written before it. Reports what was written.
Outcome SaveEdits(const std::string& file, const ItemFile& items, std::span<const RecordEdit> edits,
                  const SaveOptions& options, Console& console);

}  // namespace tarvoss::cli
