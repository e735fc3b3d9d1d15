/*
 * Finds a coded field's table and the row of a code in it.
 */
#include "itemfile/layout.h"

namespace tarvoss {

std::span<const TypeEntry> CodeTableOf(Field field) {
  switch (field) {
    case Field::SoundType:
      return SoundTypes;
    case Field::HoldingType:
      return HoldingTypes;
    default:
      return {};
  }
}

std::optional<int> RowOfCode(std::span<const TypeEntry> table, std::int32_t code) {
  // Codes have gaps, so the row is searched for: sound code 63 is in row 1.
  for (std::size_t row = 0; row < table.size(); ++row) {
    if (table[row].Value == code) return static_cast<int>(row);
  }
  return std::nullopt;
}

}  // namespace tarvoss
