#include "itemfile/weaponrecord.h"

#include <algorithm>
#include <stdexcept>

#include "itemfile/bytes.h"

namespace tarvoss {

namespace {

// A span of the record named by an offset and a width. Offsets come from the
// layout tables, so one outside the record is a programming error.
std::size_t CheckedStart(int offset, int width) {
  if (offset < 0 || width < 0 || offset > RecordSize - width) {
    throw std::out_of_range("field lies outside the weapon record");
  }
  return static_cast<std::size_t>(offset);
}

}  // namespace

std::int32_t WeaponRecord::IntAt(int offset) const {
  return Int32FromBytes(bytes.data() + CheckedStart(offset, 4));
}

void WeaponRecord::SetIntAt(int offset, std::int32_t value) {
  const auto encoded = Int32Bytes(value);
  std::copy(encoded.begin(), encoded.end(), bytes.begin() + CheckedStart(offset, 4));
}

float WeaponRecord::FloatAt(int offset) const {
  return Float32FromBytes(bytes.data() + CheckedStart(offset, 4));
}

void WeaponRecord::SetFloatAt(int offset, float value) {
  const auto encoded = Float32Bytes(value);
  std::copy(encoded.begin(), encoded.end(), bytes.begin() + CheckedStart(offset, 4));
}

std::string WeaponRecord::TextAt(int offset, int width) const {
  const auto first = bytes.begin() + CheckedStart(offset, width);
  const auto last = first + width;
  // Stop at the zero byte, or at the field's end when it has none: the
  // bytes after the field belong to the next one.
  return std::string(first, std::find(first, last, std::uint8_t{0}));
}

void WeaponRecord::SetTextAt(int offset, int width, std::string_view raw) {
  const auto first = bytes.begin() + CheckedStart(offset, width);
  const std::size_t room = static_cast<std::size_t>(width);
  const std::size_t length = std::min(raw.size(), room);
  const auto end = std::transform(raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(length),
                                  first, [](char c) { return static_cast<std::uint8_t>(c); });
  // Only the terminator is added; the stale bytes after it stay, as they do
  // in the file.
  if (length < room) *end = 0;
}

}  // namespace tarvoss
