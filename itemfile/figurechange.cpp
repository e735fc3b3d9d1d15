/*
 * Writes the change between two numbers as a signed percent text, or gives nothing where there is
 * no change worth showing.
 */
#include "itemfile/figurechange.h"

#include <array>
#include <charconv>
#include <cmath>

namespace tarvoss {

std::optional<std::string> PercentChange(double value, double baseline) {
  if (baseline == 0 || !std::isfinite(value) || !std::isfinite(baseline)) return std::nullopt;
  // Dividing by the baseline's size keeps the sign with the direction: from -50 to -25 gives +50.
  const double percent = (value - baseline) / std::fabs(baseline) * 100;
  // Finite inputs can still overflow here, as 1e308 against 1e-10 does.
  if (!std::isfinite(percent)) return std::nullopt;
  const double size = std::fabs(percent);
  std::array<char, 64> digits{};
  // A figure may be 1e99 times its baseline: three digits and the power.
  const bool huge = size >= 100000;
  const auto end = huge ? std::to_chars(digits.data(), digits.data() + digits.size(), size,
                                        std::chars_format::scientific, 2)
                              .ptr
                        : std::to_chars(digits.data(), digits.data() + digits.size(), size,
                                        std::chars_format::fixed, 1)
                              .ptr;
  std::string text(digits.data(), end);
  if (!huge && text.ends_with(".0")) text.resize(text.size() - 2);
  // A change of 0.04 prints as 0.0 and was trimmed to 0 above.
  if (text == "0") return std::nullopt;
  return (percent < 0 ? "-" : "+") + text + "%";
}

}  // namespace tarvoss
