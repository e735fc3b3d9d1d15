#pragma once

// The commands, each given its arguments as the command line declares them.

#include <string>
#include <vector>

#include "outcome.h"
#include "outputformat.h"

namespace tarvoss::cli {

struct ListArguments {
  std::string file;
  Format format = Format::Table;
};

struct DiffArguments {
  std::string fileA;
  std::string fileB;
  Format format = Format::Table;
};

struct SetArguments {
  std::string file;
  std::string record;
  std::vector<std::string> assignments;  // FIELD=VALUE
  bool backup = false;
};

struct ApplyArguments {
  std::string file;
  std::string table;  // "-": standard input
  bool backup = false;
  bool dryRun = false;
};

Outcome ListCommand(const ListArguments& args, Console& console);
Outcome DiffCommand(const DiffArguments& args, Console& console);
Outcome SetCommand(const SetArguments& args, Console& console);
Outcome ApplyCommand(const ApplyArguments& args, Console& console);

}  // namespace tarvoss::cli
