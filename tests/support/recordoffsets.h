#pragma once

// Where an item file keeps each value, as the tests know the format: the
// numbers are written out here rather than taken from itemfile/layout.h, so
// that a wrong position there fails a test instead of moving the test with
// it (layout_test compares the two). Standard library only, so any test can
// use it.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarvoss::testing {
// `using namespace tarvoss::testing::offsets;` brings in all of them.
inline namespace offsets {

// Headerless records of 188 bytes; the first 35 are the weapons.
inline constexpr std::size_t FixtureRecordSize = 188;
inline constexpr std::size_t FixtureWeaponCount = 35;
inline constexpr std::size_t WeaponsEnd = FixtureRecordSize * FixtureWeaponCount;  // 6580

// Byte positions within one record: the two texts, then a run of 34
// four-byte words from WordsAt to the end.
inline constexpr std::size_t NameAt = 0;
inline constexpr std::size_t NameWidth = 36;
inline constexpr std::size_t ObjectAt = 36;
inline constexpr std::size_t ObjectWidth = 16;
inline constexpr std::size_t WordsAt = 52;  // the first word, which the editor does not interpret
inline constexpr std::size_t LastWordAt = 184;
inline constexpr std::size_t RecoilStyleAt = 80;
inline constexpr std::size_t SoundTypeAt = 84;
inline constexpr std::size_t HoldingTypeAt = 92;
inline constexpr std::size_t RoundsPerClipAt = 96;
inline constexpr std::size_t TotalRoundsAt = 100;
inline constexpr std::size_t RangeAt = 116;
inline constexpr std::size_t DamageAt = 120;
inline constexpr std::size_t BurstRateMSAt = 144;
inline constexpr std::size_t ReloadRateMSAt = 152;

// The position in the file of byte `offset` of record `record`.
constexpr std::size_t At(std::size_t record, std::size_t offset) {
  return FixtureRecordSize * record + offset;
}

// The position within a record of an edited value, by the editor's name of
// it (tarvoss::Field). A template, so that this header needs nothing of the
// code under test.
template <typename FieldName>
constexpr std::size_t FieldAt(FieldName field) {
  switch (field) {
    case FieldName::Object:
      return ObjectAt;
    case FieldName::RoundsPerClip:
      return RoundsPerClipAt;
    case FieldName::TotalRounds:
      return TotalRoundsAt;
    case FieldName::Range:
      return RangeAt;
    case FieldName::Damage:
      return DamageAt;
    case FieldName::BurstRateMS:
      return BurstRateMSAt;
    case FieldName::ReloadRateMS:
      return ReloadRateMSAt;
    case FieldName::RecoilStyle:
      return RecoilStyleAt;
    case FieldName::SoundType:
      return SoundTypeAt;
    case FieldName::HoldingType:
      return HoldingTypeAt;
  }
  return FixtureRecordSize;  // no field: past the record, where any use fails
}

// How many bytes an edited value takes: the Object's text, or one word.
template <typename FieldName>
constexpr std::size_t FieldWidth(FieldName field) {
  return field == FieldName::Object ? ObjectWidth : 4;
}

// Four bytes, little-endian, as the file holds a number.
inline void PutBits(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t bits) {
  for (int shift = 0; shift < 32; shift += 8)
    bytes.at(at++) = static_cast<std::uint8_t>(bits >> shift);
}

}  // namespace offsets
}  // namespace tarvoss::testing
