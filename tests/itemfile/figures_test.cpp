// The figures computed from a weapon's values: the demo's weapons and the
// edge values, against numbers worked out apart from the program.

#include "itemfile/figures.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <tuple>

#include "demofigures.h"
#include "itemfile/figurechange.h"

namespace tarvoss {
namespace {

using testing::DemoWeaponFigures;
using testing::Is;
using testing::None;
using testing::WantedFigure;

constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

// The values a figure is computed from; Damage by its bits, so that NaNs
// with payloads and signed zeros are what the file holds.
struct Values {
  std::int32_t roundsPerClip = 6;
  std::int32_t totalRounds = 36;
  std::uint32_t damageBits = std::bit_cast<std::uint32_t>(55.75f);
  std::int32_t burstRateMS = 700;
  std::int32_t reloadRateMS = 3100;
};

WeaponRecord RecordOf(const Values& values) {
  WeaponRecord record;
  record.SetInt(Field::RoundsPerClip, values.roundsPerClip);
  record.SetInt(Field::TotalRounds, values.totalRounds);
  record.SetIntAt(OffsetOf(Field::Damage), static_cast<std::int32_t>(values.damageBits));
  record.SetInt(Field::BurstRateMS, values.burstRateMS);
  record.SetInt(Field::ReloadRateMS, values.reloadRateMS);
  return record;
}

// The figure, or why there is none, against what was worked out: the text
// exactly, the value to ten digits (a figure computed in float, or from an
// int32 product that wrapped, is off by far more).
void ExpectFigure(Figure figure, const WeaponRecord& record, const WantedFigure& wanted) {
  SCOPED_TRACE(std::string(InfoOf(figure).name));
  const auto got = FigureOf(figure, record);
  if (wanted.none) {
    ASSERT_FALSE(got) << "figure " << got.value().text;
    EXPECT_EQ(English(NoFigureText(got.error())), wanted.text);
    return;
  }
  ASSERT_TRUE(got) << English(NoFigureText(got.error()));
  EXPECT_EQ(got.value().text, wanted.text);
  EXPECT_TRUE(std::isfinite(got.value().value));
  EXPECT_NEAR(got.value().value, wanted.value, std::abs(wanted.value) * 1e-10);
}

TEST(FiguresTest, DemoWeapons) {
  for (const auto& weapon : DemoWeaponFigures) {
    SCOPED_TRACE("demo record " + std::to_string(weapon.index));
    const WeaponRecord record = RecordOf({weapon.roundsPerClip, weapon.totalRounds,
                                          std::bit_cast<std::uint32_t>(weapon.damage),
                                          weapon.burstRateMS, weapon.reloadRateMS});
    for (const FigureInfo& info : Figures) {
      ExpectFigure(info.figure, record, weapon.figures[static_cast<std::size_t>(info.figure)]);
    }
  }
}

constexpr std::uint32_t FloatMaxBits = 0x7F7FFFFF;  // 3.4028234663852886e38
constexpr std::uint32_t SmallestBits = 0x00000001;  // 1.401298464324817e-45, a subnormal

struct EdgeCase {
  const char* what;
  Values values;
  // RoundsPerMinute, FiringDPS, ClipTimeMS, SustainedDPS, SupplyDamage
  std::array<WantedFigure, 5> figures;
};

// The demo's Heavy Revolver (60000 / 700, 55.75 x 1000 / 700, 6 x 700,
// 334500 / 7300, 36 x 55.75) with one value or a few changed. The numbers
// at the limits are worked out as the demo's are (exact fractions, rounded
// once); the reasoning beside each.
const EdgeCase EdgeCases[] = {
    {"Damage 0: nothing that deals damage has a figure",
     {.damageBits = 0x00000000},
     {Is("85.7143", 85.7142857143), None("Damage is 0"), Is("4200", 4200), None("Damage is 0"),
      None("Damage is 0")}},
    {"Damage -0 is a zero too",
     {.damageBits = 0x80000000},
     {Is("85.7143", 85.7142857143), None("Damage is -0"), Is("4200", 4200), None("Damage is -0"),
      None("Damage is -0")}},
    {"Damage below zero",
     {.damageBits = std::bit_cast<std::uint32_t>(-2.5f)},
     {Is("85.7143", 85.7142857143), None("Damage is -2.5, below zero"), Is("4200", 4200),
      None("Damage is -2.5, below zero"), None("Damage is -2.5, below zero")}},
    {"Damage NaN, named by its bits",
     {.damageBits = 0x7FC00000},
     {Is("85.7143", 85.7142857143), None("Damage is NaN(0x7FC00000), no number"), Is("4200", 4200),
      None("Damage is NaN(0x7FC00000), no number"), None("Damage is NaN(0x7FC00000), no number")}},
    {"Damage a negative signalling NaN",
     {.damageBits = 0xFF800001},
     {Is("85.7143", 85.7142857143), None("Damage is NaN(0xFF800001), no number"), Is("4200", 4200),
      None("Damage is NaN(0xFF800001), no number"), None("Damage is NaN(0xFF800001), no number")}},
    {"Damage Infinity",
     {.damageBits = 0x7F800000},
     {Is("85.7143", 85.7142857143), None("Damage is Infinity, no number"), Is("4200", 4200),
      None("Damage is Infinity, no number"), None("Damage is Infinity, no number")}},
    {"Damage -Infinity",
     {.damageBits = 0xFF800000},
     {Is("85.7143", 85.7142857143), None("Damage is -Infinity, no number"), Is("4200", 4200),
      None("Damage is -Infinity, no number"), None("Damage is -Infinity, no number")}},
    {"BurstRateMS 0: no rate, no clip time, no sustained damage",
     {.burstRateMS = 0},
     {None("BurstRateMS is 0"), None("BurstRateMS is 0"), None("BurstRateMS is 0"),
      None("BurstRateMS is 0"), Is("2007", 2007)}},
    {"BurstRateMS at the int32 minimum",
     {.burstRateMS = Min},
     {None("BurstRateMS is -2147483648, below zero"),
      None("BurstRateMS is -2147483648, below zero"),
      None("BurstRateMS is -2147483648, below zero"),
      None("BurstRateMS is -2147483648, below zero"), Is("2007", 2007)}},
    // 60000 / 2147483647 = 2.79396772515e-05, just above 60000 / 2^31 =
    // 2.7939677238e-05; 55.75 x 1000 / 2147483647 alike. The clip: 6 x
    // 2147483647 = 12884901882, beyond int32. Sustained: 334500 /
    // (12884901882 + 3100).
    {"BurstRateMS at the int32 maximum",
     {.burstRateMS = Max},
     {Is("2.79397e-05", 2.79396772515e-05), Is("2.59606e-05", 2.59606167795e-05),
      Is("12884901882", 12884901882.0), Is("2.59606e-05", 2.59606105336e-05), Is("2007", 2007)}},
    {"BurstRateMS 1: the most rounds a minute",
     {.burstRateMS = 1},
     {Is("60000", 60000), Is("55750", 55750), Is("6", 6), Is("107.695", 107.694784288),
      Is("2007", 2007)}},
    {"RoundsPerClip 0: no clip, so SustainedDPS is FiringDPS, whatever the reload",
     {.roundsPerClip = 0, .reloadRateMS = 0},
     {Is("85.7143", 85.7142857143), Is("79.6429", 79.6428571429), None("RoundsPerClip is 0"),
      Is("79.6429", 79.6428571429), Is("2007", 2007)}},
    {"RoundsPerClip 0 and BurstRateMS 0: the firing figure's reason",
     {.roundsPerClip = 0, .burstRateMS = 0},
     {None("BurstRateMS is 0"), None("BurstRateMS is 0"), None("RoundsPerClip is 0"),
      None("BurstRateMS is 0"), Is("2007", 2007)}},
    {"RoundsPerClip below zero is no clip of none",
     {.roundsPerClip = -1},
     {Is("85.7143", 85.7142857143), Is("79.6429", 79.6428571429),
      None("RoundsPerClip is -1, below zero"), None("RoundsPerClip is -1, below zero"),
      Is("2007", 2007)}},
    {"ReloadRateMS 0 with a clip",
     {.reloadRateMS = 0},
     {Is("85.7143", 85.7142857143), Is("79.6429", 79.6428571429), Is("4200", 4200),
      None("ReloadRateMS is 0"), Is("2007", 2007)}},
    {"ReloadRateMS at the int32 minimum",
     {.reloadRateMS = Min},
     {Is("85.7143", 85.7142857143), Is("79.6429", 79.6428571429), Is("4200", 4200),
      None("ReloadRateMS is -2147483648, below zero"), Is("2007", 2007)}},
    {"TotalRounds 0: no supply",
     {.totalRounds = 0},
     {Is("85.7143", 85.7142857143), Is("79.6429", 79.6428571429), Is("4200", 4200),
      Is("45.8219", 45.8219178082), None("TotalRounds is 0")}},
    {"TotalRounds at the int32 minimum",
     {.totalRounds = Min},
     {Is("85.7143", 85.7142857143), Is("79.6429", 79.6428571429), Is("4200", 4200),
      Is("45.8219", 45.8219178082), None("TotalRounds is -2147483648, below zero")}},
    {"several values wrong: the first of each figure's in the window's order",
     {.roundsPerClip = -5,
      .totalRounds = 0,
      .damageBits = 0x7FC00000,
      .burstRateMS = 0,
      .reloadRateMS = -1},
     {None("BurstRateMS is 0"), None("Damage is NaN(0x7FC00000), no number"),
      None("RoundsPerClip is -5, below zero"), None("RoundsPerClip is -5, below zero"),
      None("TotalRounds is 0")}},
    // Every value at its largest. The clip: (2^31 - 1)^2 = 2^62 - 2^32 + 1,
    // exact in int64. Sustained: the reload equals the clip's rounds, so the
    // cycle is 2147483647 x 2^31 and the damage per second FloatMax x 1000 /
    // 2^31. FiringDPS: FloatMax x 1000 / 2147483647; SupplyDamage:
    // 2147483647 x FloatMax; both beyond the largest float, given as the
    // doubles they are.
    {"the largest values",
     {.roundsPerClip = Max,
      .totalRounds = Max,
      .damageBits = FloatMaxBits,
      .burstRateMS = Max,
      .reloadRateMS = Max},
     {Is("2.79397e-05", 2.79396772515e-05), Is("1.58456e+32", 1.58456315658e+32),
      Is("4611686014132420609", 4611686014132420609.0), Is("1.58456e+32", 1.58456315584e+32),
      Is("7.30751e+47", 7.30750774769e+47)}},
    // FloatMax x 1000 / 1; 6 x 1 ms; FloatMax x 6 x 1000 / (6 + 3100); 36 x
    // FloatMax.
    {"the largest Damage, fired every millisecond",
     {.damageBits = FloatMaxBits, .burstRateMS = 1},
     {Is("60000", 60000), Is("3.40282e+41", 3.40282346639e+41), Is("6", 6),
      Is("6.57339e+38", 6.57338724994e+38), Is("1.22502e+40", 1.2250164479e+40)}},
    // The smallest figures there are: the smallest Damage, one round a clip,
    // the longest burst and reload: 1.401298464324817e-45 x 1000 /
    // 2147483647, and the same over 2 x 2147483647 for the sustained figure.
    {"the smallest Damage, at the slowest rate",
     {.roundsPerClip = 1,
      .totalRounds = 1,
      .damageBits = SmallestBits,
      .burstRateMS = Max,
      .reloadRateMS = Max},
     {Is("2.79397e-05", 2.79396772515e-05), Is("6.5253e-52", 6.52530447104e-52),
      Is("2147483647", 2147483647.0), Is("3.26265e-52", 3.26265223552e-52),
      Is("1.4013e-45", 1.40129846432e-45)}},
};

TEST(FiguresTest, EdgeValues) {
  for (const EdgeCase& edge : EdgeCases) {
    SCOPED_TRACE(edge.what);
    const WeaponRecord record = RecordOf(edge.values);
    for (const FigureInfo& info : Figures) {
      ExpectFigure(info.figure, record, edge.figures[static_cast<std::size_t>(info.figure)]);
    }
  }
}

// The text of a figure is %g's with six digits and '.', whatever the C
// library's locale (these tests also run under cs_CZ and de_DE, whose mark
// is ','): no digits beyond six, no trailing zeros, an exponent below 1e-4
// and from 1e6 on.
TEST(FiguresTest, TextHasSixSignificantDigits) {
  const std::pair<double, const char*> cases[] = {
      {133.33333333333334, "133.333"},
      {60000, "60000"},
      {999999.4, "999999"},
      {999999.6, "1e+06"},
      {1234567, "1.23457e+06"},
      {0.0001, "0.0001"},
      {0.00009999995, "0.0001"},
      {0.0000999994, "9.99994e-05"},
      {2.5, "2.5"},
      {1e300, "1e+300"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FigureText(value), text) << value;
}

// A change from the baseline's, as All Weapons shows it beside a figure and
// the Balance Chart beside a bar: a sign always, one decimal (a 0 left out),
// nothing for a change that rounds to none, for a baseline of 0 and for what
// is no number, an exponent from 100000% on, '.' whatever the locale.
TEST(FiguresTest, ChangeInPercent) {
  constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double Infinity = std::numeric_limits<double>::infinity();
  const struct {
    double value, baseline;
    std::optional<std::string> change;
  } cases[] = {
      {400.0 / 3, 120, "+11.1%"},
      {105, 116.66666666666667, "-10%"},
      {200, 300, "-33.3%"},
      {33.333333333333336, 40, "-16.7%"},
      {60, 120, "-50%"},
      {2000, 100, "+1900%"},
      {-50, 100, "-150%"},
      {50, -100, "+150%"},  // from a baseline below zero, up is still up
      {120, 120, std::nullopt},
      {100.04, 100, std::nullopt},     // rounds to 0.0
      {999.9999, 1000, std::nullopt},  // a fall to nothing, not "-0%"
      {100.06, 100, "+0.1%"},
      {100, 0, std::nullopt},  // no percent of nothing
      {0, 100, "-100%"},
      {NaN, 100, std::nullopt},
      {100, NaN, std::nullopt},
      {Infinity, 100, std::nullopt},
      {100, -Infinity, std::nullopt},
      // The largest figure against the smallest: no digits by the hundred.
      {7.30751e47, 3.3e-52, "+2.21e+101%"},
      {3.3e-52, 7.3e47, "-100%"},
      {1e308, -1e308, std::nullopt},  // twice the largest double is none
      {99999.9 + 100, 100, "+99999.9%"},
      {100000 + 100, 100, "+1.00e+05%"},
      {-100000 + 100, 100, "-1.00e+05%"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PercentChange(c.value, c.baseline), c.change) << c.value << " from " << c.baseline;
  }
}

}  // namespace
}  // namespace tarvoss
