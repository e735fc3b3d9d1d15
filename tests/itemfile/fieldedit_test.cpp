#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "itemfile/fieldedit.h"
#include "itemfile/fieldtexts.h"
#include "itemfile/loader.h"
#include "itemfile/recordsave.h"
#include "itemfixture.h"

namespace tarvoss {
namespace {

using namespace testing::offsets;
using testing::Bytes;
using testing::DifferingBytes;
using testing::ItemFileBytes;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// For every edited field: the file after a save of that one value and the
// record held in memory agree byte for byte, and only that field's bytes of
// that record changed.
TEST(FieldEdit, ASavedValueLandsInTheFileAndTheRecordAlike) {
  struct Case {
    Field field;
    std::string text;
    std::size_t width;
  };
  const Case cases[] = {
      {Field::Object, "bat02.4ds", 10}, {Field::RoundsPerClip, "12", 4},
      {Field::TotalRounds, "-40", 4},   {Field::Range, "150.75", 4},
      {Field::Damage, "-0.5", 4},       {Field::BurstRateMS, "-2147483648", 4},
      {Field::ReloadRateMS, "2500", 4}, {Field::RecoilStyle, "5", 4},
      {Field::SoundType, "64", 4},      {Field::HoldingType, "7", 4},
  };
  constexpr std::int32_t recordIndex = 4;
  for (const auto& c : cases) {
    SCOPED_TRACE(InfoOf(c.field).name);
    TempDir dir;
    const auto path = dir / "item.def";
    const Bytes original = ItemFileBytes(36, 21);
    WriteFile(path, original);
    auto loaded = LoadItemFile(path);
    ASSERT_TRUE(loaded.ok());
    WeaponRecord record = loaded.value().Records[recordIndex];
    const std::int32_t recordOffset = loaded.value().RecordOffsets[recordIndex];

    const auto value = ConvertFieldText(c.field, c.text);
    ASSERT_TRUE(value.ok()) << English(value.error());
    auto save = RecordSave::Begin(path, recordOffset, record);
    ASSERT_TRUE(save.ok());
    const FieldChange change{c.field, value.value()};
    ASSERT_FALSE(save.value().Write(std::span(&change, 1), record).has_value());

    const Bytes written = ReadFile(path);
    const auto changed = DifferingBytes(original, written);
    const std::size_t start = At(recordIndex, FieldAt(c.field));
    for (const auto position : changed) {
      EXPECT_GE(position, start);
      EXPECT_LT(position, start + c.width);
    }
    auto reloaded = LoadItemFile(path);
    ASSERT_TRUE(reloaded.ok());
    EXPECT_EQ(reloaded.value().Records[recordIndex], record);
    EXPECT_EQ(ExactText(record, c.field),
              ExactText(reloaded.value().Records[recordIndex], c.field));
  }
}

TEST(FieldEdit, StoresTheConvertedValue) {
  WeaponRecord record;
  StoreField(record, Field::TotalRounds, FieldValue{12});
  StoreField(record, Field::Range, FieldValue{150.75f});
  StoreField(record, Field::Object, FieldValue{std::string("knife.4ds")});
  EXPECT_EQ(record.Int(Field::TotalRounds), 12);
  EXPECT_EQ(record.Float(Field::Range), 150.75f);
  EXPECT_EQ(record.Object(), "knife.4ds");
}

// A control's text is compared by value wherever it converts: the same
// value typed another way is no change, a text that does not convert is.
TEST(TextStandsForStored, ComparesByValueWhereTheTextConverts) {
  WeaponRecord r;
  r.SetFloat(Field::Damage, 33.25f);
  r.SetFloat(Field::Range, 0.0f);
  r.SetInt(Field::RoundsPerClip, 6);
  r.SetInt(Field::RecoilStyle, 0);
  r.SetObject("gun.4ds");
  struct Case {
    Field field;
    std::string text;
    bool stands;
  };
  const Case cases[] = {
      {Field::Damage, "33.25", true},
      {Field::Damage, "33,25", true},
      {Field::Damage, "033.250", true},
      {Field::Damage, "3.325e1", true},
      {Field::Damage, "33.26", false},
      {Field::Damage, "", false},
      {Field::Damage, ".", false},
      {Field::RoundsPerClip, "6", true},
      {Field::RoundsPerClip, "06", true},
      {Field::RoundsPerClip, "6.0", true},
      {Field::RoundsPerClip, " 6", true},
      {Field::RoundsPerClip, "6.5", false},
      {Field::RoundsPerClip, "7", false},
      {Field::RoundsPerClip, "-", false},
      // 0 and -0 are two floats: -0 is a change; for an int they are one.
      {Field::Range, "0", true},
      {Field::Range, "-0", false},
      {Field::RecoilStyle, "-0", true},
      {Field::Object, "gun.4ds", true},
      {Field::Object, "Gun.4ds", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextStandsForStored(r, c.field, c.text), c.stands)
        << InfoOf(c.field).name << " '" << c.text << "'";
  }
  // A NaN's own text stands for it, though no typed text converts to one.
  r.SetInt(Field::Damage, static_cast<std::int32_t>(0x7FC00001));
  EXPECT_TRUE(TextStandsForStored(r, Field::Damage, "NaN(0x7FC00001)"));
  EXPECT_FALSE(TextStandsForStored(r, Field::Damage, "NaN(0x7FC00002)"));
}

// The amount of Adjust Values: "." or "," for the mark, read to the nearest
// double by the fixed form alone (CTest runs this under decimal-comma
// locales too, where the C library would read "1.1" as 1); anything else,
// or a number no float32 holds, is refused by name.
TEST(AdjustmentAmount, ReadsEitherMarkToTheNearestDouble) {
  const std::pair<std::string, double> numbers[] = {
      {"1.1", 1.1},   {"1,1", 1.1}, {" 0,5 ", 0.5}, {"-0.25", -0.25}, {"2", 2.0},
      {"1,5e2", 150}, {".5", 0.5},  {"0.1", 0.1},   {"+3", 3.0},      {"1E", 1.0},
  };
  for (const auto& [text, value] : numbers) {
    const auto amount = AdjustmentAmount(text);
    ASSERT_TRUE(amount.ok()) << text;
    EXPECT_EQ(amount.value(), value) << text;  // 0.1 as a double, not as a float's 0.1
  }
  for (const std::string text :
       {"", ",", "1.1x", "1,1,1", "1.000,5", "1 1", "Infinity", "NaN", "3.5e38", "0x10"}) {
    const auto amount = AdjustmentAmount(text);
    ASSERT_FALSE(amount.ok()) << text;
    EXPECT_EQ(English(amount.error()), "The amount takes a number: " + text);
  }
}

// A result rounds to the field's kind; one beyond a float32 is named with
// its own shortest digits.
TEST(AdjustedText, RoundsToTheFieldAndNamesAResultTooLarge) {
  WeaponRecord r;
  r.SetFloat(Field::Damage, 31.5f);
  r.SetInt(Field::RoundsPerClip, 5);
  EXPECT_EQ(AdjustedText(r, Field::Damage, AdjustKind::Multiply, 1.1).value().text, "34.65");
  EXPECT_EQ(AdjustedText(r, Field::Damage, AdjustKind::Add, 0.5).value().text, "32");
  EXPECT_EQ(AdjustedText(r, Field::RoundsPerClip, AdjustKind::Add, 0.5).value().text, "6");
  EXPECT_EQ(AdjustedText(r, Field::RoundsPerClip, AdjustKind::Multiply, -0.5).value().text, "-3");
  r.SetFloat(Field::Damage, 0x1p127f);
  const auto tooLarge = AdjustedText(r, Field::Damage, AdjustKind::Multiply, 2);
  ASSERT_FALSE(tooLarge.ok());
  EXPECT_EQ(English(tooLarge.error()), "Damage would be too large: 3.402823669209385e+38");
}

}  // namespace
}  // namespace tarvoss
