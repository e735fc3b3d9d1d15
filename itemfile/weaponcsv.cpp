/*
 * Turns weapon records into CSV text. A column list drives everything: the header takes its names,
 * and each row asks for one cell per column, so both keep the same order. Each cell carries a flag
 * saying whether it is a text, which settles its quoting after any filter has run. The two column
 * lists are built on first use and then shared by reference.
 */
#include "itemfile/weaponcsv.h"

#include <optional>

#include "itemfile/fieldtexts.h"

namespace tarvoss {

std::string CaptionColumnName(Field field) { return std::string(InfoOf(field).name) + "Caption"; }

const std::vector<Column>& TableColumns() {
  static const std::vector<Column> columns = [] {
    std::vector<Column> made = {{"Index", ColumnKind::Index}, {"Name", ColumnKind::Name}};
    for (const FieldInfo& info : EditedFields) {
      made.push_back({std::string(info.name), ColumnKind::Value, info.field});
      if (!CodeTableOf(info.field).empty()) {
        made.push_back({CaptionColumnName(info.field), ColumnKind::Caption, info.field});
      }
    }
    return made;
  }();
  return columns;
}

const std::vector<Column>& TableColumnsWithFigures() {
  static const std::vector<Column> columns = [] {
    std::vector<Column> made = TableColumns();
    for (const FigureInfo& info : Figures) {
      // Field::Object only fills the slot: for this kind CellOf looks at the figure, not the
      // field.
      made.push_back({std::string(info.name), ColumnKind::Figure, Field::Object, info.figure});
    }
    return made;
  }();
  return columns;
}

CellText CellOf(const Column& column, int index, const WeaponRecord& record) {
  switch (column.kind) {
    case ColumnKind::Index:
      return {FieldText(index)};
    case ColumnKind::Name:
      return {NameText(record), true};
    case ColumnKind::Value:
      return {ExactText(record, column.field), column.field == Field::Object};
    case ColumnKind::Caption: {
      const auto caption = CaptionOf(column.field, record.Int(column.field));
      if (!caption) return {};
      return {std::string(*caption), true};
    }
    case ColumnKind::Figure: {
      const auto figure = FigureOf(column.figure, record);
      if (!figure) return {};
      return {figure.value().text};
    }
  }
  return {};
}

std::string CsvField(std::string_view utf8) {
  if (utf8.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(utf8);
  return CsvText(utf8);
}

std::string CsvText(std::string_view utf8) {
  std::string field = "\"";
  for (const char c : utf8) {
    // Each inner quote is written twice: a"b comes out as "a""b".
    if (c == '"') field += '"';
    field += c;
  }
  return field + '"';
}

std::string WeaponCsv(const std::vector<WeaponRecord>& records, std::span<const int> indexes,
                      TextFilter filter, std::span<const Column> columns) {
  std::string csv;
  const auto line = [&csv, columns](const auto& field) {
    bool first = true;
    for (const Column& column : columns) {
      if (!first) csv += ',';
      first = false;
      csv += field(column);
    }
    csv += '\n';
  };
  line([](const Column& column) { return CsvField(column.name); });
  for (const int index : indexes) {
    // at() throws std::out_of_range for an index outside the records; a negative one becomes a
    // huge position in the cast and is caught as well.
    const WeaponRecord& record = records.at(static_cast<std::size_t>(index));
    line([&](const Column& column) {
      CellText cell = CellOf(column, index, record);
      // Filtering comes before quoting, so a comma or quote the filter brings in is still escaped.
      // Column names in the header do not pass through it.
      if (filter) cell.text = filter(cell.text);
      return cell.isText ? CsvText(cell.text) : CsvField(cell.text);
    });
  }
  return csv;
}

}  // namespace tarvoss
