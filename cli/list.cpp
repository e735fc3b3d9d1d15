#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/itemload.h"
#include "cli/outputsyntax.h"
#include "cli/subcommands.h"
#include "cli/tablecolumns.h"
#include "cli/texttable.h"
#include "itemfile/fieldtexts.h"
#include "itemfile/figures.h"
#include "itemfile/textsafety.h"
#include "itemfile/weaponcsv.h"

namespace tarvoss::cli {

namespace {

// The columns of the CSV and JSON, with --figures the figures' too.
const std::vector<Column>& ColumnsOf(const ListArguments& args) {
  return args.figures ? TableColumnsWithFigures() : TableColumns();
}

// On a terminal the texts' control characters are escaped, so that a name
// cannot send it codes; a file or a pipe gets their exact bytes, for apply.
void WriteCsv(const ItemFile& items, const ListArguments& args, OutputTarget target,
              std::ostream& out) {
  std::vector<int> all(items.Records.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
  out << WeaponCsv(items.Records, all, target == OutputTarget::Terminal ? &Printable : nullptr,
                   ColumnsOf(args));
}

// The CSV's columns and cells, with numbers as JSON numbers and texts as
// JSON strings; a missing caption, and no figure, is null.
std::string JsonCell(const Column& column, int index, const WeaponRecord& record) {
  if (column.kind == ColumnKind::Value) return JsonLiteral(JsonValueOf(record, column.field));
  const CellText cell = CellOf(column, index, record);
  if (cell.isText) return JsonString(cell.text);
  return cell.text.empty() ? "null" : cell.text;
}

void WriteJson(const ItemFile& items, const ListArguments& args, std::ostream& out) {
  out << "[\n";
  for (std::size_t i = 0; i < items.Records.size(); ++i) {
    const std::string object = Join(ColumnsOf(args), [&](const Column& column) {
      return JsonString(column.name) + ": " +
             JsonCell(column, static_cast<int>(i), items.Records[i]);
    });
    out << "  {" << object << '}' << (i + 1 < items.Records.size() ? "," : "") << '\n';
  }
  out << "]\n";
}

// With --figures, the figures after the values, on the right as numbers
// are; no figure shows as "-".
void AddFigureHeader(bool figures, std::vector<Table::Align>& columns,
                     std::vector<std::string>& header) {
  if (!figures) return;
  for (const FigureInfo& info : Figures) {
    columns.push_back(Table::Align::Right);
    header.emplace_back(info.name);
  }
}

void AddFigureCells(bool figures, const WeaponRecord& record, std::vector<std::string>& row) {
  if (!figures) return;
  for (const FigureInfo& info : Figures) {
    const auto figure = FigureOf(info.figure, record);
    row.push_back(figure ? figure.value().text : "-");
  }
}

// The table of the first `fields` of the edited fields, codes with their
// captions or alone, and the figures after them when asked.
Table MakeTable(const ItemFile& items, std::size_t fields, bool captions, bool figures) {
  using Align = Table::Align;
  const auto shown = std::span(EditedFields).first(fields);
  std::vector<Align> columns = {Align::Right, Align::Left};
  std::vector<std::string> header = {"Index", "Name"};
  for (const FieldInfo& info : shown) {
    // Numbers line up on the right; texts and captions on the left.
    const bool text =
        info.kind == FieldKind::Text || (captions && !CodeTableOf(info.field).empty());
    columns.push_back(text ? Align::Left : Align::Right);
    header.emplace_back(info.name);
  }
  AddFigureHeader(figures, columns, header);
  Table table(std::move(columns));
  table.AddRow(std::move(header));
  for (std::size_t i = 0; i < items.Records.size(); ++i) {
    const WeaponRecord& record = items.Records[i];
    std::vector<std::string> row = {FieldText(static_cast<int>(i)), Printable(NameText(record))};
    for (const FieldInfo& info : shown) {
      // The Object column holds only texts: no quotes needed to tell them.
      const bool exact = info.field == Field::Object || !captions;
      row.push_back(
          Printable(exact ? ExactText(record, info.field) : ReadableText(record, info.field)));
    }
    AddFigureCells(figures, record, row);
    table.AddRow(std::move(row));
  }
  return table;
}

// A line as wide as a console makes Windows' console go on to the next line
// by itself; the line end would then leave an empty line after each row.
bool Fits(const Table& table, std::size_t columns) { return table.Width() < columns; }

// A terminal too narrow for the whole table gets it without the figures
// (the last columns), then the codes without their captions, then the
// fields from the last on, as many as it takes; Index and Name stay. One
// line below says what is missing and where it is.
void WriteTable(const ItemFile& items, bool figures, std::optional<std::size_t> columns,
                std::ostream& out) {
  Table table = MakeTable(items, EditedFields.size(), true, figures);
  if (!columns || Fits(table, *columns)) {
    table.Write(out);
    return;
  }
  std::vector<std::string> missing;
  if (figures) missing.emplace_back("the figures");
  std::size_t fields = EditedFields.size();
  bool captions = true;
  if (figures) table = MakeTable(items, fields, captions, false);
  if (!Fits(table, *columns)) {
    captions = false;
    table = MakeTable(items, fields, captions, false);
    while (fields > 0 && !Fits(table, *columns)) table = MakeTable(items, --fields, false, false);
  }
  table.Write(out);
  // The captions go with their columns.
  const auto shown = std::span(EditedFields).first(fields);
  const bool coded = std::any_of(shown.begin(), shown.end(), [](const FieldInfo& info) {
    return !CodeTableOf(info.field).empty();
  });
  if (!captions && coded) missing.emplace_back("the captions");
  if (fields < EditedFields.size()) {
    std::string range(EditedFields[fields].name);
    if (fields + 1 < EditedFields.size()) range += " to " + std::string(EditedFields.back().name);
    missing.push_back(std::move(range));
  }
  out << "Left out to fit the terminal: "
      << Join(missing, [](const std::string& part) { return part; }) << "; --format csv has all"
      << (figures ? " (with --figures)" : "") << ".\n";
}

}  // namespace

Outcome ListCommand(const ListArguments& args, Console& console) {
  std::ostream& out = console.out;
  const auto items = LoadItems(args.file);
  if (!items) return items.error();

  switch (args.format) {
    case Format::Table:
      WriteTable(items.value(), args.figures, console.columns, out);
      break;
    case Format::Csv:
      WriteCsv(items.value(), args, console.target, out);
      break;
    case Format::Json:
      WriteJson(items.value(), args, out);
      break;
  }
  return ExitSuccess;
}

}  // namespace tarvoss::cli
