#pragma once

// Changes to weapon records, reported and saved the same way by set and
// apply.

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "cli/outcome.h"
#include "itemfile/fieldedit.h"
#include "itemfile/loader.h"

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

// Saves the edits (at least one, ascending indices) through one guarded
// save: the file opened once and locked, every edited record checked
// against the disk before anything is written, then the backup made once,
// durably, then each record written in place and the file synced. All or
// nothing: a failure while writing puts back every record written before
// it, and says so. Reports what was written.
Outcome SaveEdits(const std::string& file, const ItemFile& items, std::span<const RecordEdit> edits,
                  const SaveOptions& options, Console& console);

}  // namespace tarvoss::cli
