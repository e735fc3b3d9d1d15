#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "fieldtexts.h"
#include "itemload.h"
#include "outputsyntax.h"
#include "saving.h"
#include "subcommands.h"
#include "tablecolumns.h"
#include "tableinput.h"
#include "textsafety.h"
#include "valueinput.h"

namespace tarvoss::cli {

namespace {

// Far more than list writes for 35 records; a larger file is no such table,
// and is not read into memory whole.
constexpr std::size_t LargestTable = std::size_t{16} << 20;

std::optional<Column> ColumnNamed(std::string_view name) {
  for (const Column& column : TableColumns()) {
    if (EqualIgnoringCase(column.name, name)) return column;
  }
  return std::nullopt;
}

// One row's cells by meaning; nullopt where the row has no such column, or
// (in JSON) null.
struct RowCells {
  bool hasIndex = false;
  std::optional<std::string> index;
  bool hasName = false;
  std::optional<std::string> name;
  std::array<std::optional<std::string>, EditedFields.size()> values;
  std::array<std::optional<std::string>, EditedFields.size()> captions;
};

std::size_t Slot(Field field) { return static_cast<std::size_t>(field); }

Result<RowCells, std::string> CellsOf(const TableRow& row) {
  RowCells cells;
  std::vector<std::string> seen;
  for (std::size_t c = 0; c < row.columns.size(); ++c) {
    const std::string& name = row.columns[c];
    const auto column = ColumnNamed(name);
    if (!column) {
      const std::string known = Join(TableColumns(), [](const Column& each) { return each.name; });
      return row.columnsPlace + ": unknown column " + Echo(name) + " (known: " + known + ")";
    }
    const bool repeated = std::any_of(seen.begin(), seen.end(), [&](const std::string& other) {
      return EqualIgnoringCase(other, name);
    });
    if (repeated) return row.columnsPlace + ": column " + Echo(name) + " given twice";
    seen.push_back(name);

    const std::optional<std::string>& value = row.values[c];
    switch (column->kind) {
      case ColumnKind::Index:
        cells.hasIndex = true;
        cells.index = value;
        break;
      case ColumnKind::Name:
        cells.hasName = true;
        cells.name = value;
        break;
      case ColumnKind::Value:
        if (!value) return row.place + ", " + name + ": null is no value";
        cells.values[Slot(column->field)] = value;
        break;
      case ColumnKind::Caption:
        cells.captions[Slot(column->field)] = value;  // null or empty: no caption
        break;
    }
  }
  return cells;
}

// A coded field has two columns: the code and its caption. An empty caption,
// or an empty code beside a caption, leaves the other to give the value;
// both given must name the same code, since taking whichever differs from
// the file would flip between them on every apply of the same table.
Result<std::optional<FieldValue>, std::string> CodedValue(Field field, const RowCells& cells,
                                                          const WeaponRecord& record) {
  const auto& codeText = cells.values[Slot(field)];
  const auto& captionText = cells.captions[Slot(field)];
  const bool hasCaption = captionText && !captionText->empty();
  std::optional<FieldValue> code;
  if (codeText && (!codeText->empty() || !hasCaption)) {
    auto converted = ConvertValue(field, *codeText, record);
    if (!converted) return std::string(InfoOf(field).name) + ": " + converted.error();
    code = std::move(converted).value();
  }
  if (!hasCaption) return code;
  auto caption = ConvertValue(field, *captionText, record);
  if (!caption) return CaptionColumnName(field) + ": " + caption.error();
  if (code && caption.value() != *code) {
    return std::string(InfoOf(field).name) + " " + Echo(*codeText) + " and " +
           CaptionColumnName(field) + " " + Echo(*captionText) +
           " name different codes; edit one column or empty the other";
  }
  return std::optional<FieldValue>(caption.value());
}

// Converts every value of a row; the changes come in the editor's save order.
Result<std::vector<FieldChange>, std::string> ChangesOf(const RowCells& cells,
                                                        const WeaponRecord& record) {
  std::vector<FieldChange> changes;
  for (const Field field : SaveOrder) {
    std::optional<FieldValue> value;
    if (!CodeTableOf(field).empty()) {
      auto coded = CodedValue(field, cells, record);
      if (!coded) return coded.error();
      value = std::move(coded).value();
    } else if (const auto& text = cells.values[Slot(field)]) {
      auto converted = ConvertValue(field, *text, record);
      if (!converted) return std::string(InfoOf(field).name) + ": " + converted.error();
      value = std::move(converted).value();
    }
    if (value && !SameAsStored(record, field, *value)) changes.push_back({field, *value});
  }
  return changes;
}

// Checks every row against the file's records and converts every value;
// the edits of the records that change, by ascending index.
Result<std::vector<RecordEdit>, std::string> EditsOf(const std::vector<TableRow>& rows,
                                                     const ItemFile& items) {
  std::array<std::string, RecordCount> placeOf;  // where each record's row is
  std::vector<RecordEdit> edits;
  for (const TableRow& row : rows) {
    const auto cells = CellsOf(row);
    if (!cells) return cells.error();
    if (!cells.value().hasIndex) return row.columnsPlace + ": no column Index";
    const auto& indexText = cells.value().index;
    if (!indexText || indexText->empty()) return row.place + ": no Index";
    const auto index = IndexValue(*indexText);
    if (!index || *index >= RecordCount) {
      return row.place + ", Index: " + Echo(*indexText) + " is not a record index 0-34";
    }
    const auto at = static_cast<std::size_t>(*index);
    if (!placeOf[at].empty()) {
      return row.place + ", Index: record " + std::to_string(*index) + " is also on " + placeOf[at];
    }
    placeOf[at] = row.place;

    const std::string place = row.place + " (record " + std::to_string(*index) + "), ";
    const WeaponRecord& record = items.Records[at];
    if (cells.value().hasName) {
      const auto& name = cells.value().name;
      if (!name || *name != NameText(record)) {
        return place + "Name: " + (name ? Echo(*name) : std::string("null")) +
               " is not the name of record " + std::to_string(*index) + ", " +
               Quoted(NameText(record)) + " (a table of another file?)";
      }
    }
    auto changes = ChangesOf(cells.value(), record);
    if (!changes) return place + changes.error();
    if (!changes.value().empty()) edits.push_back({*index, std::move(changes).value()});
  }
  std::sort(edits.begin(), edits.end(),
            [](const RecordEdit& a, const RecordEdit& b) { return a.index < b.index; });
  return edits;
}

std::string TableName(const std::string& name) { return name == "-" ? "standard input" : name; }

Result<std::string, Failure> ReadTableText(const std::string& name, std::istream& standardInput) {
  std::ifstream file;
  std::istream* in = &standardInput;
  if (name != "-") {
    file.open(std::filesystem::path(name), std::ios::in | std::ios::binary);
    if (!file.is_open()) return Failure{std::string(LoadErrorPhrase(LoadError::CannotOpen)) + name};
    in = &file;
  }
  std::string text;
  std::array<char, 1 << 16> buffer{};
  while (*in) {
    in->read(buffer.data(), buffer.size());
    text.append(buffer.data(), static_cast<std::size_t>(in->gcount()));
    if (text.size() > LargestTable) {
      return Failure{"table larger than 16 MiB, no table of 35 records: " + TableName(name)};
    }
  }
  if (in->bad()) return Failure{"unable to read table " + TableName(name)};
  return text;
}

}  // namespace

Outcome ApplyCommand(const ApplyArguments& args, Console& console) {
  const std::string& file = args.file;
  const std::string& tableName = args.table;

  const auto items = LoadItems(file);
  if (!items) return items.error();
  const auto text = ReadTableText(tableName, console.in);
  if (!text) return text.error();
  const std::string shownName = TableName(tableName);
  const auto rows = ReadTable(FormatOfTable(tableName, text.value()), text.value());
  if (!rows) return Failure{shownName + ": " + rows.error()};
  const auto edits = EditsOf(rows.value(), items.value());
  if (!edits) return Failure{shownName + ": " + edits.error()};

  if (edits.value().empty()) {
    console.out << "nothing to change\n";
    return ExitSuccess;
  }
  if (args.dryRun) {
    for (const RecordEdit& edit : edits.value()) {
      ReportEdit(items.value().Records[static_cast<std::size_t>(edit.index)], edit, console.out);
    }
    console.out << "dry run: nothing written\n";
    return ExitSuccess;
  }
  return SaveEdits(file, items.value(), edits.value(), {args.backup}, console);
}

}  // namespace tarvoss::cli
