/*
 * Checks how a weapon record turns its raw bytes into numbers and texts and back. The write tests
 * start from a record filled with pattern bytes, copy those bytes, call a setter and compare, so a
 * write that strays outside its field shows up as a changed position.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "itemfile/weaponrecord.h"
#include "itemfixture.h"

namespace tarvoss {
namespace {

using namespace testing::offsets;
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

// Bypasses the record's setters and adds no zero byte: the caller puts one in the text where it is
// wanted and keeps offset plus length inside the record.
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

  // The list is complete only if the pattern differs from the new value at all eight positions.
  // 1.0f is stored as 00 00 80 3F, so a pattern byte of zero at DamageAt would drop out.
  EXPECT_EQ(DifferingBytes(before, BytesOf(record)),
            (std::vector<std::size_t>{TotalRoundsAt, TotalRoundsAt + 1, TotalRoundsAt + 2,
                                      TotalRoundsAt + 3, DamageAt, DamageAt + 1, DamageAt + 2,
                                      DamageAt + 3}));
  EXPECT_EQ(record.bytes[TotalRoundsAt], 0x04);
  EXPECT_EQ(record.bytes[TotalRoundsAt + 3], 0x01);
  EXPECT_EQ(record.bytes[DamageAt + 2], 0x80);
  EXPECT_EQ(record.bytes[DamageAt + 3], 0x3F);
  EXPECT_EQ(record.Int(Field::TotalRounds), 0x01020304);
  EXPECT_EQ(record.Float(Field::Damage), 1.0f);

  record.SetInt(Field::SoundType, -2);
  EXPECT_EQ(record.bytes[SoundTypeAt], 0xFE);
  EXPECT_EQ(record.bytes[SoundTypeAt + 3], 0xFF);
  EXPECT_EQ(record.IntAt(SoundTypeAt), -2);
}

TEST(WeaponRecord, TextEndsAtItsZeroByteOrItsWidth) {
  WeaponRecord record = PatternRecord();
  // The explicit length keeps the zero inside the string, where a plain literal would end: 12 + 1
  // + 9 = 22.
  PutText(record, 0, std::string("Trench Knife\0Old Rifle", 22));
  PutText(record, ObjectAt, std::string("knife.4ds\0old01", 15));
  EXPECT_EQ(record.Name(), "Trench Knife");
  EXPECT_EQ(record.Object(), "knife.4ds");

  // No zero byte: the whole field and not one byte of the next.
  record.bytes.fill('x');
  EXPECT_EQ(record.Name(), std::string(NameWidth, 'x'));
  EXPECT_EQ(record.Object(), std::string(ObjectWidth, 'x'));
}

TEST(WeaponRecord, SetObjectWritesTextAndOneZeroKeepingStaleBytes) {
  WeaponRecord record = PatternRecord();
  PutText(record, ObjectAt, std::string("twelve_chars\0", 13));
  const auto before = BytesOf(record);

  record.SetObject("abc");
  EXPECT_EQ(DifferingBytes(before, BytesOf(record)),
            (std::vector<std::size_t>{ObjectAt, ObjectAt + 1, ObjectAt + 2, ObjectAt + 3}));
  EXPECT_EQ(record.Object(), "abc");
  // Four bytes are overwritten, "abc" and its zero, so the old text survives from its fifth
  // character up to its own zero.
  EXPECT_EQ(record.TextAt(ObjectAt + 4, 12), "ve_chars");
}

TEST(WeaponRecord, FullWidthObjectHasNoTerminatorAndStopsAtTheField) {
  WeaponRecord record = PatternRecord();
  const auto before = BytesOf(record);
  record.SetObject("sixteen_chars.4d");
  const auto changed = DifferingBytes(before, BytesOf(record));
  // front() and back() need an element. Only the range is checked, since a pattern byte may happen
  // to equal the letter written over it.
  ASSERT_FALSE(changed.empty());
  EXPECT_GE(changed.front(), ObjectAt);
  EXPECT_LE(changed.back(), WordsAt - 1);
  EXPECT_EQ(record.Object(), "sixteen_chars.4d");

  record.SetObject("seventeen_chars.4ds");  // cut to the width, never past it
  EXPECT_EQ(record.Object(), "seventeen_chars.");
  EXPECT_EQ(record.bytes[WordsAt], before[WordsAt]);
}

TEST(WeaponRecord, RefusesOffsetsOutsideTheRecord) {
  WeaponRecord record;
  EXPECT_THROW((void)record.IntAt(LastWordAt + 1), std::out_of_range);
  EXPECT_THROW((void)record.IntAt(-1), std::out_of_range);
  // The field would cover bytes 180 to 195, however short the text.
  EXPECT_THROW(record.SetTextAt(180, 16, "x"), std::out_of_range);
  EXPECT_NO_THROW((void)record.IntAt(LastWordAt));
}

}  // namespace
}  // namespace tarvoss
