#pragma once

// The columns of the tables list writes and apply reads back: one list, so
// that every column list writes apply takes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "layout.h"

namespace tarvoss::cli {

enum class ColumnKind { Index, Name, Value, Caption };

struct Column {
  std::string name;
  ColumnKind kind;
  Field field = Field::Object;  // for Value and Caption
};

// The caption column of a coded field: "SoundTypeCaption".
std::string CaptionColumnName(Field field);

// Index, Name, then the ten fields in the window's order; a coded field is
// followed by its caption column.
const std::vector<Column>& TableColumns();

// The column of that name, in any case.
std::optional<Column> ColumnNamed(std::string_view name);

}  // namespace tarvoss::cli
