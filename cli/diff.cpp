/*
 * Compares two item files and writes what differs, as readable text or as a JSON patch.
 * DiffCommand opens both files, compares the rest of them, then collects the differing records; a
 * step that fails returns a Failure before anything is written to the output. The text writers
 * look each differing record up again in both files by its index, through Compared.
 */
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/subcommands.h"
#include "itemfile/fieldtexts.h"
#include "itemfile/filecompare.h"
#include "itemfile/patchwrite.h"
#include "itemfile/recorddiff.h"
#include "itemfile/report.h"
#include "itemfile/textsafety.h"

namespace tarvoss::cli {

namespace {

// The records a diff compared: Records[diff.index] of each file.
struct Compared {
  // References into the two opened files, which must outlive this struct: DiffCommand holds both
  // as locals until it returns.
  const ItemFile& a;
  const ItemFile& b;
  const WeaponRecord& A(const RecordDiff& diff) const { return At(a, diff); }
  const WeaponRecord& B(const RecordDiff& diff) const { return At(b, diff); }
  static const WeaponRecord& At(const ItemFile& items, const RecordDiff& diff) {
    // A negative index casts to a huge one, so at() throws instead of reading outside the records.
    return items.Records.at(static_cast<std::size_t>(diff.index));
  }
};

void WriteRecordTable(const RecordDiff& diff, const Compared& compared, std::ostream& out) {
  const WeaponRecord& a = compared.A(diff);
  const WeaponRecord& b = compared.B(diff);
  out << English(RecordHeading(diff.index, a)) << '\n';
  if (diff.nameDiffers) out << "  " << English(NameChangeText(NameText(a), NameText(b))) << '\n';
  for (const Field field : diff.fields) {
    out << ChangeLine(field, a, b) << '\n';
  }
  for (const StaleBytes& stale : diff.stale) {
    out << "  " << English(StaleText(stale.field, stale.positions)) << '\n';
  }
  for (const int word : diff.words) {
    out << "  " << English(WordText(word, WordAt(a, word), WordAt(b, word))) << '\n';
  }
}

void WriteTable(const std::vector<RecordDiff>& records, const Compared& compared,
                const std::optional<RestDiff>& rest, std::ostream& out) {
  for (const RecordDiff& diff : records) WriteRecordTable(diff, compared, out);
  if (rest) out << English(RestText(rest->firstDifference, rest->sizeA, rest->sizeB)) << '\n';
}

}  // namespace

Outcome DiffCommand(const DiffArguments& args, Console& console) {
  std::ostream& out = console.out;
  const auto a = OpenForDiff(args.fileA);
  if (!a) return Failure{English(a.error())};
  const auto b = OpenForDiff(args.fileB);
  if (!b) return Failure{English(b.error())};
  const auto rest = CompareRest(a.value(), b.value());
  if (!rest) return Failure{English(rest.error())};

  const std::vector<RecordDiff> records =
      DifferingRecords(a.value().items.Records, b.value().items.Records);
  const Compared compared{a.value().items, b.value().items};
  if (args.format == Format::Json) {
    out << PatchJson({args.fileA, a.value().items.Records}, {args.fileB, b.value().items.Records},
                     records, rest.value());
  } else {
    WriteTable(records, compared, rest.value(), out);
  }
  // The value of `rest` is itself an optional, empty when no difference was found there. A
  // difference in the rest alone gives ExitDiffer, even when no record differs.
  return records.empty() && !rest.value() ? ExitSuccess : ExitDiffer;
}

}  // namespace tarvoss::cli
