/*
 * Pins down the positions, kinds and code tables of itemfile/layout.h with literal values and with
 * the tests' own offsets from recordoffsets.h. The static_assert compares those two statements of
 * the format first, so a mismatch stops the build before a test can run. The tests then check the
 * offset list, the edited fields' lookups, the tables' rows, and the search from a code to its
 * row.
 */
#include <gtest/gtest.h>

#include <optional>

#include "itemfile/layout.h"
#include "recordoffsets.h"

namespace tarvoss {
namespace {

// The tests' own statement of the format agrees with the program's, so that
// a test written against either checks the same positions.
static_assert([] {
  for (const FieldInfo& info : EditedFields) {
    if (testing::FieldAt(info.field) != static_cast<std::size_t>(OffsetOf(info.field)))
      return false;
  }
  // The loop covers the edited fields only; these constants tie down the record and text sizes,
  // the weapon count, and where the words start and end.
  return testing::FixtureRecordSize == RecordSize && testing::FixtureWeaponCount == RecordCount &&
         testing::NameWidth == Layout::NameWidth && testing::ObjectWidth == Layout::ObjectWidth &&
         testing::WordsAt == Layout::WordsOffset &&
         testing::LastWordAt == static_cast<std::size_t>(FieldOffsets.back());
}());

TEST(FieldOffsets, AddressObjectThenEveryWord) {
  struct Case {
    int entry;
    std::int32_t offset;
  };
  // Entry 0 is the Object text at 36, 16 bytes wide. From entry 1 on, entry n lies at 52 + 4 * (n
  // - 1), so entry 34 is at 52 + 132 = 184.
  const Case cases[] = {{0, 36},   {1, 52},   {2, 56},   {8, 80},   {9, 84},
                        {11, 92},  {12, 96},  {13, 100}, {17, 116}, {18, 120},
                        {24, 144}, {26, 152}, {33, 180}, {34, 184}};
  // Ends the test on a wrong size, because the loop indexes up to entry 34.
  ASSERT_EQ(FieldOffsets.size(), 35u);
  for (const auto& c : cases) {
    EXPECT_EQ(FieldOffsets[static_cast<std::size_t>(c.entry)], c.offset) << "entry " << c.entry;
  }
}

TEST(FieldOffsets, EditedFieldsLieWhereTheFileHasThem) {
  struct Case {
    Field field;
    std::int32_t offset;
    FieldKind kind;
  };
  using namespace testing::offsets;
  const Case cases[] = {
      {Field::Object, ObjectAt, FieldKind::Text},
      {Field::RecoilStyle, RecoilStyleAt, FieldKind::Int32},
      {Field::SoundType, SoundTypeAt, FieldKind::Int32},
      {Field::HoldingType, HoldingTypeAt, FieldKind::Int32},
      {Field::RoundsPerClip, RoundsPerClipAt, FieldKind::Int32},
      {Field::TotalRounds, TotalRoundsAt, FieldKind::Int32},
      {Field::Range, RangeAt, FieldKind::Float32},
      {Field::Damage, DamageAt, FieldKind::Float32},
      {Field::BurstRateMS, BurstRateMSAt, FieldKind::Int32},
      {Field::ReloadRateMS, ReloadRateMSAt, FieldKind::Int32},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(InfoOf(c.field).name);
    EXPECT_EQ(OffsetOf(c.field), c.offset);
    // Catches a lookup that hands back another field's row.
    EXPECT_EQ(InfoOf(c.field).field, c.field);
    EXPECT_EQ(InfoOf(c.field).kind, c.kind);
  }
}

TEST(CodeTables, HoldTheirRowsInListOrder) {
  ASSERT_EQ(SoundTypes.size(), 13u);
  EXPECT_EQ(SoundTypes.front().Value, 0);
  EXPECT_EQ(SoundTypes.front().Caption, "0 None");
  EXPECT_EQ(SoundTypes[1].Caption, "63 Knuckleduster/Bottle");
  EXPECT_EQ(SoundTypes.back().Value, 189);
  EXPECT_EQ(SoundTypes.back().Caption, "189 Mosin-Nagant Rifle");

  ASSERT_EQ(HoldingTypes.size(), 8u);
  EXPECT_EQ(HoldingTypes.front().Caption, "0 Item");
  EXPECT_EQ(HoldingTypes.back().Value, 7);
  EXPECT_EQ(HoldingTypes.back().Caption, "7 Swing");

  // Every caption starts with its own code.
  for (const auto& table :
       {std::span<const TypeEntry>(SoundTypes), std::span<const TypeEntry>(HoldingTypes)}) {
    for (const auto& row : table) {
      // The text before the first space must be the code in decimal: "63 Knuckleduster/Bottle"
      // gives "63".
      EXPECT_EQ(row.Caption.substr(0, row.Caption.find(' ')), std::to_string(row.Value));
    }
  }
}

TEST(CodeTables, BelongOnlyToTheCodedFields) {
  // Comparing data pointers as well as sizes shows that the span views the table itself, not an
  // equal copy.
  EXPECT_EQ(CodeTableOf(Field::SoundType).data(), SoundTypes.data());
  EXPECT_EQ(CodeTableOf(Field::SoundType).size(), SoundTypes.size());
  EXPECT_EQ(CodeTableOf(Field::HoldingType).data(), HoldingTypes.data());
  EXPECT_EQ(CodeTableOf(Field::HoldingType).size(), HoldingTypes.size());
  // A field without a table yields an empty span, in which RowOfCode finds no row.
  EXPECT_TRUE(CodeTableOf(Field::Damage).empty());
  EXPECT_TRUE(CodeTableOf(Field::RecoilStyle).empty());
}

TEST(RowOfCode, FindsTheRowOrNone) {
  struct Case {
    std::span<const TypeEntry> table;
    std::int32_t code;
    std::optional<int> row;
  };
  // The result is a position in the table, not the code: 65 is in row 2 because 64 has no row.
  // Code 63 is found in one table and not in the other, so the table passed in decides.
  const Case cases[] = {
      {SoundTypes, 0, 0},
      {SoundTypes, 63, 1},
      {SoundTypes, 64, std::nullopt},
      {SoundTypes, 65, 2},
      {SoundTypes, 74, 11},
      {SoundTypes, 75, std::nullopt},
      {SoundTypes, 189, 12},
      {SoundTypes, -1, std::nullopt},
      {HoldingTypes, 0, 0},
      {HoldingTypes, 7, 7},
      {HoldingTypes, 8, std::nullopt},
      {HoldingTypes, 63, std::nullopt},
      {{}, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RowOfCode(c.table, c.code), c.row) << "code " << c.code;
  }
}

}  // namespace
}  // namespace tarvoss
