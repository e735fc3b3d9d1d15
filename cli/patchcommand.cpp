// patch and merge: the values a patch, or each mod against its original,
// changes, brought into a file through one guarded save.

#include <string>
#include <vector>

#include "cli/inputtext.h"
#include "cli/itemload.h"
#include "cli/patchmerge.h"
#include "cli/saving.h"
#include "cli/subcommands.h"
#include "itemfile/filecompare.h"
#include "itemfile/loader.h"
#include "itemfile/paths.h"
#include "itemfile/textsafety.h"

namespace tarvoss::cli {

namespace {

// The bytes of the patch named: standard input for "-", else a file read as
// the window reads it, never waiting on a pipe or device put in its place.
Result<std::string, Failure> ReadPatchText(const std::string& name, std::istream& standardInput) {
  return ReadInputText(name, standardInput, LargestPatch, "patch",
                       "patch larger than 1 MiB, which no patch of 35 records is");
}

// Conflicts stop the command with nothing written; otherwise the merged
// values are saved (or, in a dry run, reported), then what --prefer decided
// and what was left alone is listed.
Outcome Conclude(const std::string& file, const ItemFile& items, const PatchMerge& merge,
                 const PatchOptions& options, std::string_view theirs, Console& console) {
  std::ostream& out = console.out;
  if (const auto& conflicts = merge.Conflicts(); !conflicts.empty()) {
    for (const std::string& line : conflicts) out << line << '\n';
    std::string message = Counted(conflicts.size(), "conflict", "conflicts") + ", nothing written";
    message += merge.OtherWeapons()
                   ? " (a record of another weapon is never taken; --prefer ours leaves it alone)"
                   : " (--prefer ours keeps the values there, --prefer theirs takes the " +
                         std::string(theirs) + "'s)";
    return Failure{message, ExitConflict};
  }
  const auto notes = [&] {
    for (const std::string& line : merge.Notes()) out << line << '\n';
  };
  const int status = merge.Partial() ? ExitPartial : ExitSuccess;
  const std::vector<RecordEdit> edits = merge.Edits();
  if (edits.empty()) {
    out << "nothing to change\n";
    notes();
    return status;
  }
  if (options.dryRun) {
    for (const RecordEdit& edit : edits) {
      ReportEdit(items.Records[static_cast<std::size_t>(edit.index)], edit, out);
    }
    notes();
    out << "dry run: nothing written\n";
    return status;
  }
  const Outcome saved = SaveEdits(file, items, edits, {options.backup}, console);
  if (!saved) return saved;
  notes();
  return status;
}

}  // namespace

Outcome PatchCommand(const PatchArguments& args, Console& console) {
  const auto items = LoadItems(args.file);
  if (!items) return items.error();
  const auto text = ReadPatchText(args.patch, console.in);
  if (!text) return text.error();
  const auto patch = ReadPatchBytes(text.value(), InputName(args.patch));
  if (!patch) return Failure{English(patch.error())};
  PatchMerge merge(items.value(), args.file, args.options.prefer);
  merge.Take(patch.value());
  return Conclude(args.file, items.value(), merge, args.options, "patch", console);
}

Outcome MergeCommand(const MergeArguments& args, Console& console) {
  const auto items = LoadItems(args.file);
  if (!items) return items.error();
  // The files values are taken from must be item files; FILE is opened as
  // set opens it.
  const auto base = OpenForMerge(args.base);
  if (!base) return Failure{English(base.error())};
  PatchMerge merge(items.value(), args.file, args.options.prefer);
  for (const std::string& name : args.mods) {
    const auto mod = OpenForMerge(name);
    if (!mod) return Failure{English(mod.error())};
    const auto rest = CompareRest(base.value(), mod.value());
    if (!rest) return Failure{English(rest.error())};
    merge.Take(PatchOfFiles(base.value(), mod.value(), rest.value()));
  }
  return Conclude(args.file, items.value(), merge, args.options, "mod", console);
}

}  // namespace tarvoss::cli
