/*
 * Finds a table column by its name in any letter case, computed figures included.
 */
#include "cli/tablecolumns.h"

#include "itemfile/valueinput.h"

namespace tarvoss::cli {

std::optional<Column> ColumnNamed(std::string_view name) {
  for (const Column& column : TableColumnsWithFigures()) {
    if (EqualIgnoringCase(column.name, name)) return column;
  }
  return std::nullopt;
}

}  // namespace tarvoss::cli
