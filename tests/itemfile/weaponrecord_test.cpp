/*
 * Checks that a weapon record's numbers and texts sit at fixed byte offsets and that a setter
 * changes nothing else in the record. The tests fill a record with patterned bytes, copy them out,
 * call a setter and list the positions that differ, so a stray write shows up as an extra
 * position. They then read the value back through the matching getter.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "itemfixture.h"
#include "weaponrecord.h"

namespace tarvoss {
namespace {

using testing::DifferingBytes;
using testing::PatternBytes;

WeaponRecord PatternRecord(std::uint32_t seed = 7) {
  WeaponRecord record;
  const auto bytes = PatternBytes(RecordSize, seed);
  std::copy(bytes.begin(), bytes.end(), record.bytes.begin());
  return record;
}

testing::Bytes BytesOf(const WeaponRecord& record) {
  return testing::Bytes(record.bytes.begin(), record.bytes.end());
}

void PutText(WeaponRecord& record, int offset, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    record.bytes[static_cast<std::size_t>(offset) + i] = static_cast<std::uint8_t>(text[i]);
  }
}

TEST(WeaponRecord, NumbersAreLittleEndianAtTheirOffset) {
  WeaponRecord record = PatternRecord();
  const auto before = BytesOf(record);
  record.SetInt(Field::TotalRounds, 0x01020304);
  record.SetFloat(Field::Damage, 1.0f);  // 0x3F800000

  // The list holds only changed positions, so the pattern must not already have any of these eight
  // values in place; another seed could drop a position.
  EXPECT_EQ(DifferingBytes(before, BytesOf(record)),
            (std::vector<std::size_t>{100, 101, 102, 103, 120, 121, 122, 123}));
  EXPECT_EQ(record.bytes[100], 0x04);
  EXPECT_EQ(record.bytes[103], 0x01);
  EXPECT_EQ(record.bytes[122], 0x80);
  EXPECT_EQ(record.bytes[123], 0x3F);
  EXPECT_EQ(record.Int(Field::TotalRounds), 0x01020304);
  EXPECT_EQ(record.Float(Field::Damage), 1.0f);

  // -2 is 0xFFFFFFFE, so the low byte 0xFE comes first.
  record.SetInt(Field::SoundType, -2);
  EXPECT_EQ(record.bytes[84], 0xFE);
  EXPECT_EQ(record.bytes[87], 0xFF);
  EXPECT_EQ(record.IntAt(84), -2);
}

TEST(WeaponRecord, TextEndsAtItsZeroByteOrItsWidth) {
  WeaponRecord record = PatternRecord();
  // The explicit length 22 (12 + 1 + 9) keeps the text behind the embedded zero, which a plain C
  // string would drop.
  PutText(record, 0, std::string("Trench Knife\0Old Rifle", 22));
  PutText(record, 36, std::string("knife.4ds\0old01", 15));
  EXPECT_EQ(record.Name(), "Trench Knife");
  EXPECT_EQ(record.Object(), "knife.4ds");

  // No zero byte: the whole field and not one byte of the next.
  record.bytes.fill('x');
  EXPECT_EQ(record.Name(), std::string(36, 'x'));
  EXPECT_EQ(record.Object(), std::string(16, 'x'));
}

TEST(WeaponRecord, SetObjectWritesTextAndOneZeroKeepingStaleBytes) {
  WeaponRecord record = PatternRecord();
  PutText(record, 36, std::string("twelve_chars\0", 13));
  const auto before = BytesOf(record);

  record.SetObject("abc");
  EXPECT_EQ(DifferingBytes(before, BytesOf(record)), (std::vector<std::size_t>{36, 37, 38, 39}));
  EXPECT_EQ(record.Object(), "abc");
  EXPECT_EQ(record.TextAt(40, 12), "ve_chars");
}

TEST(WeaponRecord, FullWidthObjectHasNoTerminatorAndStopsAtTheField) {
  WeaponRecord record = PatternRecord();
  const auto before = BytesOf(record);
  record.SetObject("sixteen_chars.4d");
  const auto changed = DifferingBytes(before, BytesOf(record));
  ASSERT_FALSE(changed.empty());
  // Only the range is checked, since a pattern byte may happen to equal the letter written over
  // it.
  EXPECT_GE(changed.front(), 36u);
  EXPECT_LE(changed.back(), 51u);
  EXPECT_EQ(record.Object(), "sixteen_chars.4d");

  record.SetObject("seventeen_chars.4ds");  // cut to the width, never past it
  EXPECT_EQ(record.Object(), "seventeen_chars.");
  EXPECT_EQ(record.bytes[52], before[52]);
}

TEST(WeaponRecord, RefusesOffsetsOutsideTheRecord) {
  WeaponRecord record;
  // An int takes four bytes of the 188: 185 + 4 = 189 is one too many, while 184 + 4 = 188 just
  // fits.
  EXPECT_THROW((void)record.IntAt(185), std::out_of_range);
  EXPECT_THROW((void)record.IntAt(-1), std::out_of_range);
  EXPECT_THROW(record.SetTextAt(180, 16, "x"), std::out_of_range);
  EXPECT_NO_THROW((void)record.IntAt(184));
}

}  // namespace
}  // namespace tarvoss
