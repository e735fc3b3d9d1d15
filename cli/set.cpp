/*
 * Turns the arguments of set into an edit of one record and hands it to the shared save. The
 * assignments are parsed before the file is loaded, then the record is found and the values are
 * converted against it. The first failure ends the command before SaveEdits is reached, and values
 * equal to the stored ones are dropped.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "cli/itemload.h"
#include "cli/outputsyntax.h"
#include "cli/saving.h"
#include "cli/subcommands.h"
#include "itemfile/fieldtexts.h"
#include "itemfile/textsafety.h"
#include "itemfile/valueinput.h"
#include "itemfile/valuetext.h"

namespace tarvoss::cli {

namespace {

// The value stays text here, because ConvertValue also needs the record, which is found later.
struct Assignment {
  Field field;
  std::string text;
};

Result<std::vector<Assignment>, Failure> ParseAssignments(std::span<const std::string> texts) {
  std::vector<Assignment> assignments;
  for (const std::string& text : texts) {
    // Only the first '=' splits: "F=a=b" gives the value "a=b", and "F=" gives an empty one, left
    // for ConvertValue to judge.
    const auto equals = text.find('=');
    if (equals == std::string::npos) {
      return Failure{Echo(text) + " is not FIELD=VALUE"};
    }
    const auto field = FieldNamed(std::string_view(text).substr(0, equals));
    if (!field) {
      return Failure{"unknown field " + Echo(text.substr(0, equals)) + " (one of " + FieldNames() +
                     ")"};
    }
    // Compares the fields found, not their spelling. ChangesFor relies on this: a field given
    // twice would yield two changes.
    const bool repeated = std::any_of(assignments.begin(), assignments.end(),
                                      [&](const Assignment& a) { return a.field == *field; });
    if (repeated) return Failure{"field " + std::string(InfoOf(*field).name) + " given twice"};
    assignments.push_back({*field, text.substr(equals + 1)});
  }
  return assignments;
}

// Digits are an index (any number of them, value 0-34); any other text must
// be the name of exactly one weapon.
Result<int, Failure> FindRecord(const ItemFile& items, const std::string& text) {
  if (const auto index = IndexValue(text)) {
    // A number out of range is refused here and never tried as a name, so 35 fails even if a
    // weapon is called "35".
    if (*index < RecordCount) return *index;
    return Failure{"no record index " + Echo(text) + " (indices are 0-34)"};
  }
  std::vector<int> matches;
  for (std::size_t i = 0; i < items.Records.size(); ++i) {
    // Goes through all records instead of stopping at the first match, so that a shared name is
    // refused with every index that has it.
    if (NameText(items.Records[i]) == text) matches.push_back(static_cast<int>(i));
  }
  if (matches.size() == 1) return matches.front();
  if (matches.empty()) {
    return Failure{"no weapon record " + Echo(text) + " (give an index 0-34 or an exact name)"};
  }
  return Failure{"the name " + Echo(text) + " is shared by records " + Join(matches, FieldText) +
                 " (give an index)"};
}

// Every value converted first, so that a bad one stops the command before
// anything is written; the changes come in the editor's save order.
Result<std::vector<FieldChange>, Failure> ChangesFor(const WeaponRecord& record,
                                                     const std::vector<Assignment>& assignments) {
  std::vector<FieldValue> values;
  for (const Assignment& assignment : assignments) {
    // Each value is converted against the record as stored, not as earlier assignments would leave
    // it; values[i] belongs to assignments[i].
    auto value = ConvertValue(assignment.field, assignment.text, record);
    if (!value)
      return Failure{std::string(InfoOf(assignment.field).name) + ": " + English(value.error())};
    values.push_back(std::move(value).value());
  }
  std::vector<FieldChange> changes;
  // The outer loop sets the order, so the order typed on the command line does not matter.
  for (const Field field : SaveOrder) {
    for (std::size_t i = 0; i < assignments.size(); ++i) {
      if (assignments[i].field == field && !SameAsStored(record, field, values[i])) {
        changes.push_back({field, values[i]});
      }
    }
  }
  return changes;
}

}  // namespace

Outcome SetCommand(const SetArguments& args, Console& console) {
  const std::string& file = args.file;
  const auto assignments = ParseAssignments(args.assignments);
  if (!assignments) return assignments.error();
  const auto items = LoadItems(file);
  if (!items) return items.error();
  const auto index = FindRecord(items.value(), args.record);
  if (!index) return index.error();

  const WeaponRecord& record = items.value().Records[static_cast<std::size_t>(index.value())];
  auto changes = ChangesFor(record, assignments.value());
  if (!changes) return changes.error();
  // Ends here without a backup or a write, even when a backup was asked for; SaveEdits expects at
  // least one edit.
  if (changes.value().empty()) {
    console.out << "record " << index.value() << ' ' << Quoted(NameText(record))
                << ": nothing to change\n";
    return ExitSuccess;
  }
  const RecordEdit edit{index.value(), std::move(changes).value()};
  return SaveEdits(file, items.value(), std::span(&edit, 1), {args.backup}, console);
}

}  // namespace tarvoss::cli
