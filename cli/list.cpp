#include <string>
#include <vector>

#include "fieldtexts.h"
#include "itemload.h"
#include "outputsyntax.h"
#include "subcommands.h"
#include "tablecolumns.h"
#include "textsafety.h"
#include "texttable.h"
#include "weaponcsv.h"

namespace tarvoss::cli {

namespace {

// On a terminal the texts' control characters are escaped, so that a name
// cannot send it codes; a file or a pipe gets their exact bytes, for apply.
void WriteCsv(const ItemFile& items, OutputTarget target, std::ostream& out) {
  std::vector<int> all(items.Records.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
  out << WeaponCsv(items.Records, all, target == OutputTarget::Terminal ? &Printable : nullptr);
}

// The CSV's columns and cells, with numbers as JSON numbers and texts as
// JSON strings; a missing caption is null.
std::string JsonCell(const Column& column, int index, const WeaponRecord& record) {
  if (column.kind == ColumnKind::Value) return JsonLiteral(JsonValueOf(record, column.field));
  const CellText cell = CellOf(column, index, record);
  if (cell.isText) return JsonString(cell.text);
  return cell.text.empty() ? "null" : cell.text;
}

void WriteJson(const ItemFile& items, std::ostream& out) {
  out << "[\n";
  for (std::size_t i = 0; i < items.Records.size(); ++i) {
    const std::string object = Join(TableColumns(), [&](const Column& column) {
      return JsonString(column.name) + ": " +
             JsonCell(column, static_cast<int>(i), items.Records[i]);
    });
    out << "  {" << object << '}' << (i + 1 < items.Records.size() ? "," : "") << '\n';
  }
  out << "]\n";
}

void WriteTable(const ItemFile& items, std::ostream& out) {
  using Align = Table::Align;
  std::vector<Align> columns = {Align::Right, Align::Left};
  std::vector<std::string> header = {"Index", "Name"};
  for (const FieldInfo& info : EditedFields) {
    // Numbers line up on the right; texts and captions on the left.
    const bool number = info.kind != FieldKind::Text && CodeTableOf(info.field).empty();
    columns.push_back(number ? Align::Right : Align::Left);
    header.emplace_back(info.name);
  }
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
      WriteTable(items.value(), out);
      break;
    case Format::Csv:
      WriteCsv(items.value(), console.target, out);
      break;
    case Format::Json:
      WriteJson(items.value(), out);
      break;
  }
  return ExitSuccess;
}

}  // namespace tarvoss::cli
