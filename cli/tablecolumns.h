#pragma once

// How apply finds the columns of a table list wrote.

#include <optional>
#include <string_view>

#include "itemfile/weaponcsv.h"

namespace tarvoss::cli {

using tarvoss::Column;
using tarvoss::ColumnKind;

// The column of that name, in any case.
std::optional<Column> ColumnNamed(std::string_view name);

}  // namespace tarvoss::cli
