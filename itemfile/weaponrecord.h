#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "itemfile/layout.h"

namespace tarvoss {

// One 188-byte record exactly as the file holds it. Values are read and
// written at their little-endian offsets, so the words we do not interpret
// travel with the record untouched.
class WeaponRecord {
 public:
  std::array<std::uint8_t, RecordSize> bytes{};

  std::int32_t IntAt(int offset) const;
  void SetIntAt(int offset, std::int32_t value);
  float FloatAt(int offset) const;
  void SetFloatAt(int offset, float value);

  // The raw single-byte text of a field: up to its first zero byte, or the
  // whole width when it has none.
  std::string TextAt(int offset, int width) const;
  // Stores `raw` followed by a zero byte when there is room for one; the
  // bytes after that zero keep their contents. `raw` longer than `width` is
  // a programming error and is cut to the width.
  void SetTextAt(int offset, int width, std::string_view raw);

  std::string Name() const { return TextAt(Layout::NameOffset, Layout::NameWidth); }
  std::string Object() const { return TextAt(Layout::ObjectOffset, Layout::ObjectWidth); }
  void SetObject(std::string_view raw) {
    SetTextAt(Layout::ObjectOffset, Layout::ObjectWidth, raw);
  }

  // Numeric fields by name; Int for the int32 and code fields, Float for Range and Damage.
  std::int32_t Int(Field field) const { return IntAt(OffsetOf(field)); }
  void SetInt(Field field, std::int32_t value) { SetIntAt(OffsetOf(field), value); }
  float Float(Field field) const { return FloatAt(OffsetOf(field)); }
  void SetFloat(Field field, float value) { SetFloatAt(OffsetOf(field), value); }

  friend bool operator==(const WeaponRecord&, const WeaponRecord&) = default;
};

}  // namespace tarvoss
