#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "fieldtexts.h"

namespace tarvoss {
namespace {

TEST(TruncateForDisplay, TruncatesTowardZeroAndWraps) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float value;
    std::int32_t shown;
  };
  const Case cases[] = {
      {150.75f, 150},
      {-3.7f, -3},
      {0.4f, 0},
      {-0.9f, 0},
      {12.9f, 12},
      {2147483520.0f, 2147483520},
      {2147483648.0f, std::numeric_limits<std::int32_t>::min()},
      {3e9f, -1294967296},
      {-3e9f, 1294967296},
      {4294967296.0f, 0},
      {1e10f, 1410065408},                                // 10000000000 mod 2^32
      {std::nextafter(9223372036854775808.0f, 0.0f), 0},  // 2^63 - 2^39: low 32 bits are zero
      {9223372036854775808.0f, 0},                        // 2^63
      {-9223372036854775808.0f, 0},                       // -2^63
      {1e20f, 0},
      {std::nanf(""), 0},
      {inf, 0},
      {-inf, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TruncateForDisplay(c.value), c.shown) << "value " << c.value;
  }
}

TEST(FieldText, IsPlainDecimal) {
  EXPECT_EQ(FieldText(0), "0");
  EXPECT_EQ(FieldText(30), "30");
  EXPECT_EQ(FieldText(-7), "-7");
  EXPECT_EQ(FieldText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
  EXPECT_EQ(FieldText(2000000), "2000000");
}

TEST(ShownText, ShowsEachFieldAsTheWindowCompares) {
  WeaponRecord record;
  record.SetObject("\x80uro\xE9.4ds");
  record.SetFloat(Field::Range, 150.75f);
  record.SetFloat(Field::Damage, -3.7f);
  record.SetInt(Field::SoundType, 64);
  record.SetInt(Field::TotalRounds, -5);
  record.SetInt(Field::HoldingType, 3);

  EXPECT_EQ(ShownText(record, Field::Object), "\u20ACuro\u00E9.4ds");
  EXPECT_EQ(ShownText(record, Field::Range), "150");
  EXPECT_EQ(ShownText(record, Field::Damage), "-3");
  EXPECT_EQ(ShownText(record, Field::SoundType), "64");
  EXPECT_EQ(ShownText(record, Field::TotalRounds), "-5");
  EXPECT_EQ(ShownText(record, Field::HoldingType), "3");
  EXPECT_EQ(ShownText(record, Field::RoundsPerClip), "0");
}

}  // namespace
}  // namespace tarvoss
