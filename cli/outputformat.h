#pragma once

// The forms list and diff print in, by the names --format takes.

#include <array>
#include <string_view>
#include <utility>

namespace tarvoss::cli {

enum class Format { Table, Csv, Json };

inline constexpr std::array<std::pair<std::string_view, Format>, 3> FormatNames = {{
    {"table", Format::Table},
    {"csv", Format::Csv},
    {"json", Format::Json},
}};

inline std::string_view NameOf(Format format) {
  for (const auto& [name, value] : FormatNames) {
    if (value == format) return name;
  }
  return "table";
}

}  // namespace tarvoss::cli
