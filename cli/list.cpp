#include <string>
#include <vector>

#include "fieldtexts.h"
#include "itemload.h"
#include "outputsyntax.h"
#include "subcommands.h"
#include "tablecolumns.h"
#include "textsafety.h"
#include "texttable.h"

namespace tarvoss::cli {

namespace {

// One value of a row as CSV and JSON give it.
struct Cell {
  std::string key;
  std::string text;  // UTF-8, for CSV
  std::string json;
  bool isText = false;  // a name, an object or a caption: CSV quotes it
};

// The cells of a record's row, one for each table column.
std::vector<Cell> DataCells(int index, const WeaponRecord& record) {
  std::vector<Cell> cells;
  for (const Column& column : TableColumns()) {
    switch (column.kind) {
      case ColumnKind::Index:
        cells.push_back({column.name, FieldText(index), FieldText(index)});
        break;
      case ColumnKind::Name: {
        const std::string name = NameText(record);
        cells.push_back({column.name, name, JsonString(name), true});
        break;
      }
      case ColumnKind::Value:
        cells.push_back({column.name, ExactText(record, column.field),
                         JsonLiteral(JsonValueOf(record, column.field)),
                         column.field == Field::Object});
        break;
      case ColumnKind::Caption: {
        // A code its table lacks has no caption: an empty cell, no text.
        const auto caption = CaptionOf(column.field, record.Int(column.field));
        cells.push_back({column.name, std::string(caption.value_or("")),
                         caption ? JsonString(*caption) : "null", caption.has_value()});
        break;
      }
    }
  }
  return cells;
}

// On a terminal the texts' control characters are escaped, so that a name
// cannot send it codes; a file or a pipe gets their exact bytes, for apply.
void WriteCsv(const ItemFile& items, OutputTarget target, std::ostream& out) {
  const auto joined = [](const std::vector<Cell>& cells, auto field) {
    std::string line;
    for (const Cell& cell : cells) line += (line.empty() ? "" : ",") + field(cell);
    return line;
  };
  const auto header = [](const Cell& cell) { return CsvField(cell.key); };
  const auto value = [target](const Cell& cell) {
    const std::string text = target == OutputTarget::Terminal ? Printable(cell.text) : cell.text;
    return cell.isText ? CsvText(text) : CsvField(text);
  };
  out << joined(DataCells(0, items.Records.front()), header) << '\n';
  for (std::size_t i = 0; i < items.Records.size(); ++i) {
    out << joined(DataCells(static_cast<int>(i), items.Records[i]), value) << '\n';
  }
}

void WriteJson(const ItemFile& items, std::ostream& out) {
  out << "[\n";
  for (std::size_t i = 0; i < items.Records.size(); ++i) {
    const std::string object =
        Join(DataCells(static_cast<int>(i), items.Records[i]),
             [](const Cell& cell) { return JsonString(cell.key) + ": " + cell.json; });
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
