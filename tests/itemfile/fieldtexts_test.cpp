#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "itemfile/fieldtexts.h"

namespace tarvoss {
namespace {

// What the window, the table and the tool show: the shortest text that reads
// back to the stored float, without an exponent for anything a person types.
TEST(FloatText, IsTheShortestExactTextInPlainDigits) {
  struct Case {
    float value;
    std::string_view text;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {150.75f, "150.75"},
      {1.5f, "1.5"},
      {-3.7f, "-3.7"},
      {0.4f, "0.4"},
      {25.0f, "25"},
      {0.0f, "0"},
      {-0.0f, "-0"},
      {12.25f, "12.25"},
      {16777218.0f, "16777218"},
      {3e9f, "3000000000"},
      {1e20f, "100000000000000000000"},
      {0.000001f, "0.000001"},
      // Beyond what anyone types, digits would run on; an exponent is shorter.
      {1e21f, "1e+21"},
      {1e-7f, "1e-07"},
      {std::numeric_limits<float>::max(), "3.4028235e+38"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
      {inf, "Infinity"},
      {-inf, "-Infinity"},
  };
  for (const auto& c : cases) {
    const std::string text = FloatText(std::bit_cast<std::uint32_t>(c.value));
    EXPECT_EQ(text, c.text) << "value " << c.value;
    float back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    if (std::isfinite(c.value)) {
      EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(c.value)) << text;
    }
  }
  EXPECT_EQ(FloatText(0x7FC00001u), "NaN(0x7FC00001)");
}

// The longest texts a control must take, and the exponent form that fits
// where plain digits do not; it reads back exactly too.
TEST(FloatText, LongestTextsAndTheExponentForm) {
  EXPECT_EQ(FieldText(std::numeric_limits<std::int32_t>::min()).size(),
            std::size_t{LongestInt32Text});
  // Nine digits at the largest plain exponent, negative: the longest plain text.
  const float longest = -1.23456789e20f;
  EXPECT_EQ(FloatText(std::bit_cast<std::uint32_t>(longest)).size(),
            std::size_t{LongestFloat32Text});
  const float edges[] = {-1.23456789e20f,
                         -9.87654321e20f,
                         -1.23456789e-6f,
                         -std::numeric_limits<float>::max(),
                         -std::numeric_limits<float>::min(),
                         -std::numeric_limits<float>::denorm_min(),
                         -0.33333334f};
  for (const float value : edges) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    EXPECT_LE(FloatText(bits).size(), std::size_t{LongestFloat32Text}) << value;
    const std::string exponent = FloatTextWithExponent(bits);
    EXPECT_LE(exponent.size(), 15u) << exponent;
    float back = 0;
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), back);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back), bits) << exponent;
  }
  EXPECT_EQ(FloatTextWithExponent(std::bit_cast<std::uint32_t>(1.2345679e20f)), "1.2345679e+20");
  EXPECT_EQ(FloatTextWithExponent(std::bit_cast<std::uint32_t>(150.75f)), "1.5075e+02");
  EXPECT_EQ(FloatTextWithExponent(0x7FC00000u), "NaN(0x7FC00000)");
}

TEST(FieldText, IsPlainDecimal) {
  EXPECT_EQ(FieldText(0), "0");
  EXPECT_EQ(FieldText(30), "30");
  EXPECT_EQ(FieldText(-7), "-7");
  EXPECT_EQ(FieldText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
  EXPECT_EQ(FieldText(2000000), "2000000");
}

TEST(ExactText, ShowsEachFieldAsTheWindowCompares) {
  WeaponRecord record;
  record.SetObject("\x80uro\xE9.4ds");
  record.SetFloat(Field::Range, 150.75f);
  record.SetFloat(Field::Damage, -3.7f);
  record.SetInt(Field::SoundType, 64);
  record.SetInt(Field::TotalRounds, -5);
  record.SetInt(Field::HoldingType, 3);

  EXPECT_EQ(ExactText(record, Field::Object), "\u20ACuro\u00E9.4ds");
  EXPECT_EQ(ExactText(record, Field::Range), "150.75");
  EXPECT_EQ(ExactText(record, Field::Damage), "-3.7");
  EXPECT_EQ(ExactText(record, Field::SoundType), "64");
  EXPECT_EQ(ExactText(record, Field::TotalRounds), "-5");
  EXPECT_EQ(ExactText(record, Field::HoldingType), "3");
  EXPECT_EQ(ExactText(record, Field::RoundsPerClip), "0");
}

}  // namespace
}  // namespace tarvoss
