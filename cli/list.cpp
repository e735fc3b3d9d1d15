#include <string>
#include <vector>

#include "fieldtexts.h"
#include "figures.h"
#include "itemload.h"
#include "outputsyntax.h"
#include "subcommands.h"
#include "tablecolumns.h"
#include "textsafety.h"
#include "texttable.h"
#include "weaponcsv.h"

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
void AddFigureHeader(const ListArguments& args, std::vector<Table::Align>& columns,
                     std::vector<std::string>& header) {
  if (!args.figures) return;
  for (const FigureInfo& info : Figures) {
    columns.push_back(Table::Align::Right);
    header.emplace_back(info.name);
  }
}

void AddFigureCells(const ListArguments& args, const WeaponRecord& record,
                    std::vector<std::string>& row) {
  if (!args.figures) return;
  for (const FigureInfo& info : Figures) {
    const auto figure = FigureOf(info.figure, record);
    row.push_back(figure ? figure.value().text : "-");
  }
}

void WriteTable(const ItemFile& items, const ListArguments& args, std::ostream& out) {
  using Align = Table::Align;
  std::vector<Align> columns = {Align::Right, Align::Left};
  std::vector<std::string> header = {"Index", "Name"};
  for (const FieldInfo& info : EditedFields) {
    // Numbers line up on the right; texts and captions on the left.
    const bool number = info.kind != FieldKind::Text && CodeTableOf(info.field).empty();
    columns.push_back(number ? Align::Right : Align::Left);
    header.emplace_back(info.name);
  }
  AddFigureHeader(args, columns, header);
  Table table(std::move(columns));
  table.AddRow(std::move(header));
  for (std::size_t i = 0; i < items.Records.size(); ++i) {
    const WeaponRecord& record = items.Records[i];
    std::vector<std::string> row = {FieldText(static_cast<int>(i)), Printable(NameText(record))};
    for (const FieldInfo& info : EditedFields) {
      // The Object column holds only texts: no quotes needed to tell them.
      row.push_back(Printable(info.field == Field::Object ? ExactText(record, info.field)
                                                          : ReadableText(record, info.field)));
    }
    AddFigureCells(args, record, row);
    table.AddRow(std::move(row));
  }
  table.Write(out);
}

}  // namespace

Outcome ListCommand(const ListArguments& args, Console& console) {
  std::ostream& out = console.out;
  const auto items = LoadItems(args.file);
  if (!items) return items.error();

  switch (args.format) {
    case Format::Table:
      WriteTable(items.value(), args, out);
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
