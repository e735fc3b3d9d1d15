#pragma once

// The figures of the demo file's 35 weapons (examples/make_demo.cpp), with
// the values they come from, worked out apart from the program: each with
// Python's fractions module, from the exact values (Damage as the float it
// is stored as), then rounded to the nearest double and written with '%.6g'
// for the text and '%.12g' for the value. Record 7, the Heavy Revolver
// (6 rounds a clip, 36 in all, Damage 55.75, 700 ms between rounds, 3100 ms
// to reload), by hand: 60000 / 700 = 85.714285..., 55.75 x 1000 / 700 =
// 79.642857..., 6 x 700 = 4200 ms, 55.75 x 6 x 1000 / (4200 + 3100) = 334500
// / 7300 = 45.821917..., 36 x 55.75 = 2007. Melee weapons have no clip (their
// SustainedDPS is their FiringDPS) and no supply; thrown weapons and the
// flare pistols have no time between rounds.

#include <array>
#include <cstdint>
#include <string_view>

namespace tarvoss::testing {

// A figure as worked out: its text and value, or why there is none.
struct WantedFigure {
  std::string_view text;  // the figure's text, or why there is none
  double value = 0;
  bool none = false;
};
constexpr WantedFigure Is(std::string_view text, double value) { return {text, value, false}; }
constexpr WantedFigure None(std::string_view why) { return {why, 0, true}; }

struct DemoFigures {
  int index;
  std::int32_t roundsPerClip;
  std::int32_t totalRounds;
  float damage;
  std::int32_t burstRateMS;
  std::int32_t reloadRateMS;
  // RoundsPerMinute, FiringDPS, ClipTimeMS, SustainedDPS, SupplyDamage
  std::array<WantedFigure, 5> figures;
};

// clang-format off
inline constexpr std::array<DemoFigures, 35> DemoWeaponFigures = {{
    {0, 0, 0, 12.25f, 600, 0, {Is("100", 100), Is("20.4167", 20.4166666667), None("RoundsPerClip is 0"), Is("20.4167", 20.4166666667), None("TotalRounds is 0")}},  // Brass Knuckles
    {1, 0, 0, 9.5f, 550, 0, {Is("109.091", 109.090909091), Is("17.2727", 17.2727272727), None("RoundsPerClip is 0"), Is("17.2727", 17.2727272727), None("TotalRounds is 0")}},  // Broken Bottle
    {2, 0, 0, 18.5f, 500, 0, {Is("120", 120), Is("37", 37), None("RoundsPerClip is 0"), Is("37", 37), None("TotalRounds is 0")}},  // Trench Knife
    {3, 0, 0, 21.75f, 800, 0, {Is("75", 75), Is("27.1875", 27.1875), None("RoundsPerClip is 0"), Is("27.1875", 27.1875), None("TotalRounds is 0")}},  // Steel Crowbar
    {4, 0, 0, 24.5f, 900, 0, {Is("66.6667", 66.6666666667), Is("27.2222", 27.2222222222), None("RoundsPerClip is 0"), Is("27.2222", 27.2222222222), None("TotalRounds is 0")}},  // Hickory Bat
    {5, 5, 30, 31.5f, 450, 2600, {Is("133.333", 133.333333333), Is("70", 70), Is("2250", 2250), Is("32.4742", 32.4742268041), Is("945", 945)}},  // Pocket Revolver
    {6, 6, 36, 33.25f, 430, 2700, {Is("139.535", 139.534883721), Is("77.3256", 77.3255813953), Is("2580", 2580), Is("37.7841", 37.7840909091), Is("1197", 1197)}},  // Snub Revolver
    {7, 6, 36, 55.75f, 700, 3100, {Is("85.7143", 85.7142857143), Is("79.6429", 79.6428571429), Is("4200", 4200), Is("45.8219", 45.8219178082), Is("2007", 2007)}},  // Heavy Revolver
    {8, 6, 42, 40.5f, 520, 2800, {Is("115.385", 115.384615385), Is("77.8846", 77.8846153846), Is("3120", 3120), Is("41.0473", 41.0472972973), Is("1701", 1701)}},  // Service Revolver
    {9, 7, 49, 44.25f, 300, 1900, {Is("200", 200), Is("147.5", 147.5), Is("2100", 2100), Is("77.4375", 77.4375), Is("2168.25", 2168.25)}},  // Army Automatic
    {10, 7, 56, 42.75f, 310, 1850, {Is("193.548", 193.548387097), Is("137.903", 137.903225806), Is("2170", 2170), Is("74.4403", 74.4402985075), Is("2394", 2394)}},  // Police Automatic
    {11, 50, 200, 36.5f, 90, 4200, {Is("666.667", 666.666666667), Is("405.556", 405.555555556), Is("4500", 4500), Is("209.77", 209.770114943), Is("7300", 7300)}},  // Drum Submachine Gun
    {12, 20, 160, 36.25f, 95, 3300, {Is("631.579", 631.578947368), Is("381.579", 381.578947368), Is("1900", 1900), Is("139.423", 139.423076923), Is("5800", 5800)}},  // Box Submachine Gun
    {13, 6, 30, 88.5f, 950, 4800, {Is("63.1579", 63.1578947368), Is("93.1579", 93.1578947368), Is("5700", 5700), Is("50.5714", 50.5714285714), Is("2655", 2655)}},  // Riot Shotgun
    {14, 5, 25, 84.25f, 1000, 5000, {Is("60", 60), Is("84.25", 84.25), Is("5000", 5000), Is("42.125", 42.125), Is("2106.25", 2106.25)}},  // Farm Shotgun
    {15, 2, 20, 96.75f, 400, 3600, {Is("150", 150), Is("241.875", 241.875), Is("800", 800), Is("43.9773", 43.9772727273), Is("1935", 1935)}},  // Sawn Double Barrel
    {16, 5, 40, 75.25f, 1300, 4100, {Is("46.1538", 46.1538461538), Is("57.8846", 57.8846153846), Is("6500", 6500), Is("35.4953", 35.4952830189), Is("3010", 3010)}},  // Bolt Action Rifle
    {17, 5, 35, 80.5f, 1400, 4300, {Is("42.8571", 42.8571428571), Is("57.5", 57.5), Is("7000", 7000), Is("35.6195", 35.6194690265), Is("2817.5", 2817.5)}},  // Scoped Hunting Rifle
    {18, 5, 45, 78.75f, 1350, 4400, {Is("44.4444", 44.4444444444), Is("58.3333", 58.3333333333), Is("6750", 6750), Is("35.3139", 35.3139013453), Is("3543.75", 3543.75)}},  // Long Infantry Rifle
    {19, 1, 3, 150.25f, 0, 0, {None("BurstRateMS is 0"), None("BurstRateMS is 0"), None("BurstRateMS is 0"), None("BurstRateMS is 0"), Is("450.75", 450.75)}},  // Frag Grenade
    {20, 1, 4, 95.5f, 0, 0, {None("BurstRateMS is 0"), None("BurstRateMS is 0"), None("BurstRateMS is 0"), None("BurstRateMS is 0"), Is("382", 382)}},  // Fire Bottle
    {21, 1, 6, 22.5f, 0, 0, {None("BurstRateMS is 0"), None("BurstRateMS is 0"), None("BurstRateMS is 0"), None("BurstRateMS is 0"), Is("135", 135)}},  // Throwing Knife
    {22, 0, 0, 34.25f, 1200, 0, {Is("50", 50), Is("28.5417", 28.5416666667), None("RoundsPerClip is 0"), Is("28.5417", 28.5416666667), None("TotalRounds is 0")}},  // Sledge Hammer
    {23, 0, 0, 19.75f, 850, 0, {Is("70.5882", 70.5882352941), Is("23.2353", 23.2352941176), None("RoundsPerClip is 0"), Is("23.2353", 23.2352941176), None("TotalRounds is 0")}},  // Lead Pipe
    {24, 1, 8, 27.25f, 0, 2200, {None("BurstRateMS is 0"), None("BurstRateMS is 0"), None("BurstRateMS is 0"), None("BurstRateMS is 0"), Is("218", 218)}},  // Flare Pistol
    {25, 2, 20, 28.5f, 350, 2100, {Is("171.429", 171.428571429), Is("81.4286", 81.4285714286), Is("700", 700), Is("20.3571", 20.3571428571), Is("570", 570)}},  // Derringer
    {26, 10, 100, 24.75f, 250, 2000, {Is("240", 240), Is("99", 99), Is("2500", 2500), Is("55", 55), Is("2475", 2475)}},  // Target Pistol
    {27, 15, 90, 52.5f, 180, 3000, {Is("333.333", 333.333333333), Is("291.667", 291.666666667), Is("2700", 2700), Is("138.158", 138.157894737), Is("4725", 4725)}},  // Carbine
    {28, 30, 150, 58.25f, 110, 6200, {Is("545.455", 545.454545455), Is("529.545", 529.545454545), Is("3300", 3300), Is("183.947", 183.947368421), Is("8737.5", 8737.5)}},  // Light Machine Gun
    {29, 0, 0, 26.5f, 1000, 0, {Is("60", 60), Is("26.5", 26.5), None("RoundsPerClip is 0"), Is("26.5", 26.5), None("TotalRounds is 0")}},  // Pitchfork
    {30, 0, 0, 23.75f, 650, 0, {Is("92.3077", 92.3076923077), Is("36.5385", 36.5384615385), None("RoundsPerClip is 0"), Is("36.5385", 36.5384615385), None("TotalRounds is 0")}},  // Meat Cleaver
    {31, 0, 0, 8.5f, 700, 0, {Is("85.7143", 85.7142857143), Is("12.1429", 12.1428571429), None("RoundsPerClip is 0"), Is("12.1429", 12.1428571429), None("TotalRounds is 0")}},  // Walking Cane
    {32, 0, 0, 6.5f, 450, 0, {Is("133.333", 133.333333333), Is("14.4444", 14.4444444444), None("RoundsPerClip is 0"), Is("14.4444", 14.4444444444), None("TotalRounds is 0")}},  // Bare Fists
    {33, 1, 6, 20.25f, 0, 2300, {None("BurstRateMS is 0"), None("BurstRateMS is 0"), None("BurstRateMS is 0"), None("BurstRateMS is 0"), Is("121.5", 121.5)}},  // Signal Pistol
    {34, 5, 25, 30.75f, 460, 2650, {Is("130.435", 130.434782609), Is("66.8478", 66.847826087), Is("2300", 2300), Is("31.0606", 31.0606060606), Is("768.75", 768.75)}},  // Pocket Revolver
}};
// clang-format on

}  // namespace tarvoss::testing
