#pragma once

// What a weapon's values make of it together, computed from the values as the
// item file's fields define them (Damage: the damage a round inflicts;
// BurstRateMS: the milliseconds between rounds; ReloadRateMS: the
// milliseconds a reload takes; RoundsPerClip and TotalRounds: rounds). They
// are arithmetic on the stored numbers, not measured in the game. The one
// definition the tool's list and the window share.
//
// A figure needs each value it is computed from to be a number above zero: a
// zero, a value below zero, an infinity or a NaN gives no figure, and says
// which value it was (the first of them in the window's order). The one
// exception: a weapon with RoundsPerClip 0 has no clip, and its SustainedDPS
// is its FiringDPS.
//
// The arithmetic is in int64 and double, so no product of int32 values
// overflows: the largest ClipTimeMS, 2147483647 x 2147483647, is exact in
// int64. A figure may exceed the largest float (3.4028235e38; SupplyDamage
// reaches 2147483647 x 3.4028235e38, about 7.3e47): it is still given, as
// the double it is, far inside a double's range, as is the smallest a figure
// can be (about 3.3e-52). Every figure of values above zero is thus a number
// above zero: never an infinity, a NaN or a zero.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "itemfile/layout.h"
#include "itemfile/phrase.h"
#include "itemfile/weaponrecord.h"
#include "os/result.h"

namespace tarvoss {

enum class Figure {
  RoundsPerMinute,  // 60000 / BurstRateMS
  FiringDPS,        // Damage x 1000 / BurstRateMS: damage per second while firing
  ClipTimeMS,       // RoundsPerClip x BurstRateMS: milliseconds to empty a clip
  SustainedDPS,     // Damage x RoundsPerClip x 1000 / (RoundsPerClip x BurstRateMS + ReloadRateMS)
  SupplyDamage,     // TotalRounds x Damage: the damage of the whole supply
};

struct FigureInfo {
  Figure figure;
  std::string_view name;  // its column in the tool's tables
  // The values it is computed from, in the order its formula names them.
  std::span<const Field> inputs;
};

namespace FigureInputs {
inline constexpr std::array<Field, 1> Rate = {Field::BurstRateMS};
inline constexpr std::array<Field, 2> Firing = {Field::Damage, Field::BurstRateMS};
inline constexpr std::array<Field, 2> Clip = {Field::RoundsPerClip, Field::BurstRateMS};
inline constexpr std::array<Field, 4> Sustained = {Field::Damage, Field::RoundsPerClip,
                                                   Field::BurstRateMS, Field::ReloadRateMS};
inline constexpr std::array<Field, 2> Supply = {Field::TotalRounds, Field::Damage};
}  // namespace FigureInputs

// In the order the tool's tables list them.
inline constexpr std::array<FigureInfo, 5> Figures = {{
    {Figure::RoundsPerMinute, "RoundsPerMinute", FigureInputs::Rate},
    {Figure::FiringDPS, "FiringDPS", FigureInputs::Firing},
    {Figure::ClipTimeMS, "ClipTimeMS", FigureInputs::Clip},
    {Figure::SustainedDPS, "SustainedDPS", FigureInputs::Sustained},
    {Figure::SupplyDamage, "SupplyDamage", FigureInputs::Supply},
}};

constexpr const FigureInfo& InfoOf(Figure figure) {
  return Figures[static_cast<std::size_t>(figure)];
}

// A figure: its value, and its text as the tool writes it and the window
// shows it: ClipTimeMS as whole milliseconds, exactly; the others rounded to
// six significant digits, the shortest such text, with an exponent below
// 0.0001 and from 1000000 on ("133.333", "60000", "2.79397e-05",
// "7.30751e+47"), as C's %g writes it but always with '.', whatever the locale.
struct FigureValue {
  double value = 0;
  std::string text;
};

// Why a record has no figure: one of its values, as list shows it ("0",
// "-250", "NaN(0x7FC00000)"), and what is wrong with it.
struct NoFigure {
  enum class Cause { Zero, BelowZero, NoNumber };
  Field field = Field::Damage;
  std::string value;
  Cause cause = Cause::Zero;
};

// "BurstRateMS is 0", "ReloadRateMS is -250, below zero", "Damage is
// Infinity, no number".
Phrase NoFigureText(const NoFigure& reason);

Result<FigureValue, NoFigure> FigureOf(Figure figure, const WeaponRecord& record);

// A figure's value as its text writes it (six significant digits, %g's form).
std::string FigureText(double value);

}  // namespace tarvoss
