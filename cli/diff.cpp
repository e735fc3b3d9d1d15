/*
 * Compares two files and reports their differences as a table for people or as a JSON patch.
 * DiffCommand opens both files, has the rest and then the records compared, and hands the results
 * to one of two writers. Each writer goes through the differing records in order, looking up both
 * sides of each through Compared, and ends with the rest. The exit status tells whether anything
 * differed, whichever format was written.
 */
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "fieldtexts.h"
#include "filecompare.h"
#include "outputsyntax.h"
#include "recorddiff.h"
#include "report.h"
#include "subcommands.h"
#include "textsafety.h"

namespace tarvoss::cli {

namespace {

// The records a diff compared: Records[diff.index] of each file.
struct Compared {
  // References only: the opened files in DiffCommand must outlive this object.
  const ItemFile& a;
  const ItemFile& b;
  const WeaponRecord& A(const RecordDiff& diff) const { return At(a, diff); }
  const WeaponRecord& B(const RecordDiff& diff) const { return At(b, diff); }
  // The checked at() throws if an index lies outside either file's records, so a diff must come
  // from these same two lists.
  static const WeaponRecord& At(const ItemFile& items, const RecordDiff& diff) {
    return items.Records.at(static_cast<std::size_t>(diff.index));
  }
};

// The heading is made from file a's record, so after a rename it shows the old name and the next
// line gives both.
void WriteRecordTable(const RecordDiff& diff, const Compared& compared, std::ostream& out) {
  const WeaponRecord& a = compared.A(diff);
  const WeaponRecord& b = compared.B(diff);
  out << RecordHeading(diff.index, a) << '\n';
  if (diff.nameDiffers) out << "  " << NameChangeText(NameText(a), NameText(b)) << '\n';
  for (const Field field : diff.fields) {
    out << ChangeLine(field, a, b) << '\n';
  }
  for (const StaleBytes& stale : diff.stale) {
    out << "  " << StaleText(stale.field, stale.positions) << '\n';
  }
  for (const int word : diff.words) {
    out << "  " << WordText(word, WordAt(a, word), WordAt(b, word)) << '\n';
  }
}

void WriteTable(const std::vector<RecordDiff>& records, const Compared& compared,
                const std::optional<RestDiff>& rest, std::ostream& out) {
  for (const RecordDiff& diff : records) WriteRecordTable(diff, compared, out);
  if (rest) out << RestText(rest->firstDifference, rest->sizeA, rest->sizeB) << '\n';
}

// Items of a JSON array, separated by ", ".
template <class Items, class Render>
std::string JsonArray(const Items& items, Render render) {
  return '[' + Join(items, render) + ']';
}

// Only the field name is escaped here; a and b go in as they stand, so callers must pass finished
// JSON values.
std::string JsonChange(std::string_view field, const std::string& a, const std::string& b) {
  return "{\"field\": " + JsonString(field) + ", \"a\": " + a + ", \"b\": " + b + '}';
}

std::string RecordJson(const RecordDiff& diff, const Compared& compared) {
  const WeaponRecord& a = compared.A(diff);
  const WeaponRecord& b = compared.B(diff);
  std::vector<std::string> fields;
  // A changed name becomes an ordinary entry called "Name", placed ahead of the other fields.
  if (diff.nameDiffers) {
    fields.push_back(JsonChange("Name", JsonString(NameText(a)), JsonString(NameText(b))));
  }
  for (const Field field : diff.fields) {
    fields.push_back(JsonChange(InfoOf(field).name, JsonLiteral(JsonValueOf(a, field)),
                                JsonLiteral(JsonValueOf(b, field))));
  }
  const auto number = [](auto value) { return std::to_string(value); };
  const auto stale = JsonArray(diff.stale, [&](const StaleBytes& s) {
    return "{\"field\": " + JsonString(s.field) +
           ", \"positions\": " + JsonArray(s.positions, number) + '}';
  });
  const auto words = JsonArray(diff.words, [&](int word) {
    return "{\"word\": " + number(word) + ", \"a\": " + number(WordAt(a, word)) +
           ", \"b\": " + number(WordAt(b, word)) + '}';
  });
  // The entries of fields are already JSON objects, so they are joined unchanged.
  return "{\"Index\": " + number(diff.index) + ", \"Name\": " + JsonString(NameText(a)) +
         ", \"fields\": " + JsonArray(fields, [](const std::string& f) { return f; }) +
         ", \"staleBytes\": " + stale + ", \"words\": " + words + '}';
}

// A patch, as patch and merge read it: the version of this form and the
// files compared come first.
void WriteJson(const DiffArguments& args, const std::vector<RecordDiff>& records,
               const Compared& compared, const std::optional<RestDiff>& rest, std::ostream& out) {
  // The same test as DiffCommand's exit status; the two must stay in step.
  const bool equal = records.empty() && !rest;
  out << "{\n  \"version\": " << PatchVersion
      << ",\n  \"files\": {\"a\": " << JsonString(args.fileA)
      << ", \"b\": " << JsonString(args.fileB) << "},\n  \"equal\": " << (equal ? "true" : "false")
      << ",\n  \"records\": [";
  // The separator goes before each record, so no comma trails the last one; with no records the
  // brackets close on the same line as "[]".
  for (std::size_t i = 0; i < records.size(); ++i) {
    out << (i == 0 ? "\n" : ",\n") << "    " << RecordJson(records[i], compared);
  }
  out << (records.empty() ? "" : "\n  ") << "],\n  \"rest\": ";
  if (rest) {
    out << "{\"firstDifference\": " << rest->firstDifference << ", \"sizes\": [" << rest->sizeA
        << ", " << rest->sizeB << "]}";
  } else {
    out << "null";
  }
  out << "\n}\n";
}

}  // namespace

Outcome DiffCommand(const DiffArguments& args, Console& console) {
  std::ostream& out = console.out;
  const auto a = OpenForDiff(args.fileA);
  if (!a) return Failure{a.error()};
  const auto b = OpenForDiff(args.fileB);
  if (!b) return Failure{b.error()};
  // Two layers: the outer result fails when the comparison could not be made, while an empty
  // optional inside it means the rest is equal. All failures return before anything is written to
  // out.
  const auto rest = CompareRest(a.value(), b.value());
  if (!rest) return Failure{rest.error()};

  const std::vector<RecordDiff> records =
      DifferingRecords(a.value().items.Records, b.value().items.Records);
  const Compared compared{a.value().items, b.value().items};
  if (args.format == Format::Json) {
    WriteJson(args, records, compared, rest.value(), out);
  } else {
    WriteTable(records, compared, rest.value(), out);
  }
  // Finding differences is a normal outcome with its own status, not a Failure.
  return records.empty() && !rest.value() ? ExitSuccess : ExitDiffer;
}

}  // namespace tarvoss::cli
