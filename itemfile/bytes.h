/*
 * Converts 32-bit integers and floats to and from four bytes, lowest byte first; the float pair
 * hands its bit pattern to the integer pair.
 */
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <limits>

namespace tarvoss {

static_assert(std::numeric_limits<float>::is_iec559 && sizeof(float) == 4,
              "real fields are IEEE 754 single precision");

// Little-endian encoding of the file's 32-bit values, independent of the host.
constexpr std::array<std::uint8_t, 4> Int32Bytes(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  // Shifting picks bytes by value, not by memory order: 258 (0x0102) gives 02 01 00 00.
  return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
          static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

constexpr std::int32_t Int32FromBytes(const std::uint8_t* p) {
  // Widening to unsigned before the shift keeps a top byte of 0x80 or more out of a signed int's
  // sign bit.
  const std::uint32_t bits = std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 |
                             std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
  return static_cast<std::int32_t>(bits);
}

inline std::array<std::uint8_t, 4> Float32Bytes(float value) {
  return Int32Bytes(std::bit_cast<std::int32_t>(value));
}

inline float Float32FromBytes(const std::uint8_t* p) {
  return std::bit_cast<float>(Int32FromBytes(p));
}

}  // namespace tarvoss
