/*
 * Computes a weapon's figures and their texts, or tells which value prevents one. FigureOf sends
 * the figure's inputs through FirstUnusable before any arithmetic, so the formulas divide only by
 * numbers above zero. A refusal travels back as a NoFigure, which NoFigureText turns into a
 * phrase.
 */
#include "itemfile/figures.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "itemfile/fieldtexts.h"

namespace tarvoss {

namespace {

// Why `field` of `record` cannot go into a figure, if it cannot.
std::optional<NoFigure> Unusable(const WeaponRecord& record, Field field) {
  using Cause = NoFigure::Cause;
  if (InfoOf(field).kind == FieldKind::Float32) {
    const std::uint32_t bits = BitsOf(record, field);
    const std::string value = FloatText(bits);
    // A NaN fails both comparisons below, so without this test it would pass as usable.
    if (!IsFiniteBits(bits)) return NoFigure{field, value, Cause::NoNumber};
    const float number = record.Float(field);
    if (number == 0.0f) return NoFigure{field, value, Cause::Zero};  // -0 too
    if (number < 0.0f) return NoFigure{field, value, Cause::BelowZero};
    return std::nullopt;
  }
  const std::int32_t number = record.Int(field);
  if (number == 0) return NoFigure{field, FieldText(number), Cause::Zero};
  if (number < 0) return NoFigure{field, FieldText(number), Cause::BelowZero};
  return std::nullopt;
}

// The first of `inputs` in the window's order that cannot go into a figure.
std::optional<NoFigure> FirstUnusable(const WeaponRecord& record, std::span<const Field> inputs) {
  // Walking EditedFields instead of the inputs gives the window's order: with RoundsPerClip -1 and
  // Damage 0, SustainedDPS names RoundsPerClip, though its inputs list Damage first.
  for (const FieldInfo& info : EditedFields) {
    if (std::find(inputs.begin(), inputs.end(), info.field) == inputs.end()) continue;
    if (auto reason = Unusable(record, info.field)) return reason;
  }
  return std::nullopt;
}

std::string Int64Text(std::int64_t value) {
  // The longest int64 text has 20 characters, so the buffer always suffices.
  std::array<char, 24> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
  return std::string(buffer.data(), end);
}

FigureValue Double(double value) { return {value, FigureText(value)}; }

}  // namespace

Phrase NoFigureText(const NoFigure& reason) {
  const char* pattern = TARVOSS_SHOWN("ItemFile", "%1 is %2");
  switch (reason.cause) {
    case NoFigure::Cause::Zero:
      break;
    case NoFigure::Cause::BelowZero:
      pattern = TARVOSS_SHOWN("ItemFile", "%1 is %2, below zero");
      break;
    case NoFigure::Cause::NoNumber:
      pattern = TARVOSS_SHOWN("ItemFile", "%1 is %2, no number");
      break;
  }
  return {pattern, {std::string(InfoOf(reason.field).name), reason.value}};
}

std::string FigureText(double value) {
  std::array<char, 32> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                 std::chars_format::general, 6)
                       .ptr;
  return std::string(buffer.data(), end);
}

Result<FigureValue, NoFigure> FigureOf(Figure figure, const WeaponRecord& record) {
  // This has to come before the input check, which would refuse the 0. ReloadRateMS then goes
  // unchecked, since FiringDPS does not use it.
  const bool withoutClip = figure == Figure::SustainedDPS && record.Int(Field::RoundsPerClip) == 0;
  if (withoutClip) return FigureOf(Figure::FiringDPS, record);
  if (auto reason = FirstUnusable(record, InfoOf(figure).inputs)) return *reason;

  // Every input is now above zero: the ints from 1 to 2147483647, Damage a
  // finite float.
  const double damage = record.Float(Field::Damage);
  // Clip and burst are read for every figure but checked only as its inputs: for SupplyDamage
  // either may be 0, and neither is used.
  const std::int64_t clip = record.Int(Field::RoundsPerClip);
  const std::int64_t burst = record.Int(Field::BurstRateMS);
  switch (figure) {
    case Figure::RoundsPerMinute:
      return Double(60000.0 / static_cast<double>(burst));
    case Figure::FiringDPS:
      return Double(damage * 1000.0 / static_cast<double>(burst));
    case Figure::ClipTimeMS: {
      const std::int64_t time = clip * burst;  // at most (2^31 - 1)^2 < 2^63
      // The text comes from the integer, since a double rounds some values above 2^53.
      return FigureValue{static_cast<double>(time), Int64Text(time)};
    }
    case Figure::SustainedDPS: {
      // With Damage 50, 10 rounds, 100 ms between them and a 1000 ms reload, the cycle is 2000 ms
      // and the result 250, half the FiringDPS of 500.
      const std::int64_t cycle = clip * burst + record.Int(Field::ReloadRateMS);
      return Double(damage * static_cast<double>(clip) * 1000.0 / static_cast<double>(cycle));
    }
    case Figure::SupplyDamage:
      break;
  }
  return Double(static_cast<double>(record.Int(Field::TotalRounds)) * damage);
}

}  // namespace tarvoss
