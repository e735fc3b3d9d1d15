#include <algorithm>
#include <bit>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "fieldedit.h"
#include "fieldtext.h"
#include "filecopy.h"
#include "format.h"
#include "paths.h"
#include "subcommands.h"
#include "valuetext.h"

namespace tarvoss::cli {

namespace {

constexpr OptionSpec SetOptions[] = {{"--backup", false}};

struct Assignment {
  Field field;
  std::string text;
};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return Lower(x) == Lower(y); });
}

std::optional<Field> FieldNamed(std::string_view name) {
  for (const FieldInfo& info : EditedFields) {
    if (EqualIgnoringCase(info.name, name)) return info.field;
  }
  return std::nullopt;
}

std::string FieldNames() {
  return Join(EditedFields, [](const FieldInfo& info) { return std::string(info.name); });
}

Result<std::vector<Assignment>, Failure> ParseAssignments(std::span<const std::string> texts) {
  std::vector<Assignment> assignments;
  for (const std::string& text : texts) {
    const auto equals = text.find('=');
    if (equals == std::string::npos) {
      return Failure{"'" + text + "' is not FIELD=VALUE"};
    }
    const auto field = FieldNamed(std::string_view(text).substr(0, equals));
    if (!field) {
      return Failure{"unknown field '" + text.substr(0, equals) + "' (one of " + FieldNames() +
                     ")"};
    }
    const bool repeated = std::any_of(assignments.begin(), assignments.end(),
                                      [&](const Assignment& a) { return a.field == *field; });
    if (repeated) return Failure{"field " + std::string(InfoOf(*field).name) + " given twice"};
    assignments.push_back({*field, text.substr(equals + 1)});
  }
  return assignments;
}

// A number from 0 to 34 is an index; anything else must be the name of
// exactly one weapon.
Result<int, Failure> FindRecord(const ItemFile& items, const std::string& text) {
  const bool digits =
      !text.empty() && text.size() <= 2 &&
      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (digits && std::stoi(text) < RecordCount) return std::stoi(text);

  std::vector<int> matches;
  for (std::size_t i = 0; i < items.Records.size(); ++i) {
    if (NameText(items.Records[i]) == text) matches.push_back(static_cast<int>(i));
  }
  if (matches.size() == 1) return matches.front();
  if (matches.empty()) {
    return Failure{"no weapon record '" + text + "' (give an index 0-34 or an exact name)"};
  }
  return Failure{"the name '" + text + "' is shared by records " + Join(matches, FieldText) +
                 " (give an index)"};
}

std::string CodesOf(Field field) {
  return Join(CodeTableOf(field), [](const TypeEntry& entry) { return FieldText(entry.Value); });
}

// A coded field takes a caption of its table, or a code converted as the
// editor converts numbers, which must be in the table.
Result<FieldValue, Failure> ConvertCode(Field field, const std::string& text) {
  const auto table = CodeTableOf(field);
  for (const TypeEntry& entry : table) {
    if (EqualIgnoringCase(entry.Caption, text)) return FieldValue{entry.Value};
  }
  const std::string name(InfoOf(field).name);
  const auto converted = ConvertFieldText(field, text);
  if (!converted) {
    return Failure{name + ": '" + text + "' is neither a code nor a caption of its table (codes " +
                   CodesOf(field) + ")"};
  }
  const auto code = std::get<std::int32_t>(converted.value());
  if (!RowOfCode(table, code)) {
    return Failure{name + ": " + FieldText(code) + " is not a code of its table (codes " +
                   CodesOf(field) + ")"};
  }
  return converted.value();
}

Result<FieldValue, Failure> ConvertValue(Field field, const std::string& text) {
  if (!CodeTableOf(field).empty()) return ConvertCode(field, text);
  auto converted = ConvertFieldText(field, text);
  if (!converted) return Failure{std::string(InfoOf(field).name) + ": " + converted.error()};
  return std::move(converted).value();
}

// Equal as the file holds it: floats by their bits, Object up to its zero.
bool SameAsStored(const WeaponRecord& record, Field field, const FieldValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return record.Object() == *text;
  if (const auto* number = std::get_if<float>(&value)) {
    return BitsOf(record, field) == std::bit_cast<std::uint32_t>(*number);
  }
  return record.Int(field) == std::get<std::int32_t>(value);
}

// Every value converted first, so that a bad one stops the command before
// anything is written; the changes come in the editor's save order.
Result<std::vector<FieldChange>, Failure> ChangesFor(const WeaponRecord& record,
                                                     const std::vector<Assignment>& assignments) {
  std::vector<FieldValue> values;
  for (const Assignment& assignment : assignments) {
    auto value = ConvertValue(assignment.field, assignment.text);
    if (!value) return value.error();
    values.push_back(std::move(value).value());
  }
  std::vector<FieldChange> changes;
  for (const Field field : SaveOrder) {
    for (std::size_t i = 0; i < assignments.size(); ++i) {
      if (assignments[i].field == field && !SameAsStored(record, field, values[i])) {
        changes.push_back({field, values[i]});
      }
    }
  }
  return changes;
}

std::optional<Failure> MakeBackup(const std::string& file, std::ostream& out) {
  const std::string backup = BackupPathOf(file);
  switch (CopyItemFile(std::filesystem::path(file), std::filesystem::path(backup))) {
    case CopyResult::Copied:
      out << "backup copy " << Printable(backup) << '\n';
      return std::nullopt;
    case CopyResult::SameFile:
      out << "no backup copy: " << Printable(file) << " is the backup\n";
      return std::nullopt;
    case CopyResult::Failed:
      break;
  }
  return Failure{"unable to make backup copy " + backup};
}

void ReportWritten(const WeaponRecord& before, const WeaponRecord& after,
                   const std::vector<FieldChange>& changes,
                   const std::vector<FieldWriteFailure>& failures, std::ostream& out) {
  for (const FieldChange& change : changes) {
    const bool failed = std::any_of(failures.begin(), failures.end(), [&](const auto& failure) {
      return failure.field == change.field;
    });
    if (failed) continue;
    out << "  " << InfoOf(change.field).name << ": " << ReadableText(before, change.field) << " -> "
        << ReadableText(after, change.field) << '\n';
  }
}

Failure WriteFailure(const std::string& file, const std::vector<FieldWriteFailure>& failures) {
  const std::string fields = Join(failures, [](const FieldWriteFailure& failure) {
    return std::string(InfoOf(failure.field).name);
  });
  return Failure{std::string(WriteResultPhrase(failures.front().result)) + file +
                 " (not written: " + fields + ")"};
}

}  // namespace

Outcome SetCommand(std::span<const std::string> args, std::ostream& out) {
  const auto parsed = ParseArguments("set", args, SetOptions);
  if (!parsed) return parsed.error();
  const ParsedArgs& arguments = parsed.value();
  constexpr auto anyNumber = std::numeric_limits<std::size_t>::max();
  if (auto failure = CheckOperandCount("set", arguments, 3, anyNumber, SetUsage)) return *failure;
  const std::string& file = arguments.operands[0];
  const auto assignments = ParseAssignments(std::span(arguments.operands).subspan(2));
  if (!assignments) return assignments.error();
  auto items = LoadItems(file);
  if (!items) return items.error();
  const auto index = FindRecord(items.value(), arguments.operands[1]);
  if (!index) return index.error();

  const auto at = static_cast<std::size_t>(index.value());
  WeaponRecord& record = items.value().Records[at];
  const auto changes = ChangesFor(record, assignments.value());
  if (!changes) return changes.error();
  const std::string heading = "record " + FieldText(index.value()) + ' ' + Quoted(NameText(record));
  if (changes.value().empty()) {
    out << heading << ": nothing to change\n";
    return ExitSuccess;
  }
  if (arguments.Has("--backup")) {
    if (auto failure = MakeBackup(file, out)) return *failure;
  }

  const WeaponRecord before = record;
  const auto failures = SaveChanges(std::filesystem::path(file), items.value().RecordOffsets[at],
                                    record, changes.value());
  if (failures.size() < changes.value().size()) {
    out << heading << '\n';
    ReportWritten(before, record, changes.value(), failures, out);
  }
  if (!failures.empty()) return WriteFailure(file, failures);
  return ExitSuccess;
}

}  // namespace tarvoss::cli
