#pragma once

// The commands, each given its arguments as the command line declares them.

#include <string>
#include <vector>

#include "cli/outcome.h"
#include "cli/outputformat.h"
#include "cli/patchmerge.h"

namespace tarvoss::cli {

struct ListArguments {
  std::string file;
  Format format = Format::Table;
  bool figures = false;  // the figures computed from the values as columns too
};

struct DiffArguments {
  std::string fileA;
  std::string fileB;
  Format format = Format::Table;
};

struct SetArguments {
  std::string file;
  // An index 0-34, or an exact name that only one record has.
  std::string record;
  std::vector<std::string> assignments;  // FIELD=VALUE
  // Has no effect when the record already holds every value given.
  bool backup = false;
};

struct ApplyArguments {
  std::string file;
  std::string table;  // "-": standard input
  bool backup = false;
  bool dryRun = false;
  bool takeRounded = false;  // take the values a spreadsheet seems to have rounded
};

// What patch and merge share.
struct PatchOptions {
  bool backup = false;
  bool dryRun = false;
  Prefer prefer = Prefer::None;
};

struct PatchArguments {
  std::string file;
  std::string patch;  // "-": standard input
  PatchOptions options;
};

struct MergeArguments {
  std::string file;
  std::string base;
  std::vector<std::string> mods;
  PatchOptions options;
};

Outcome ListCommand(const ListArguments& args, Console& console);
Outcome DiffCommand(const DiffArguments& args, Console& console);
Outcome SetCommand(const SetArguments& args, Console& console);
Outcome ApplyCommand(const ApplyArguments& args, Console& console);
Outcome PatchCommand(const PatchArguments& args, Console& console);
Outcome MergeCommand(const MergeArguments& args, Console& console);

}  // namespace tarvoss::cli
