#include "tablecolumns.h"

#include "valueinput.h"

namespace tarvoss::cli {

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

std::optional<Column> ColumnNamed(std::string_view name) {
  for (const Column& column : TableColumns()) {
    if (EqualIgnoringCase(column.name, name)) return column;
  }
  return std::nullopt;
}

}  // namespace tarvoss::cli
