#include "tablecolumns.h"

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

}  // namespace tarvoss::cli
