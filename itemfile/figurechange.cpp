#include "itemfile/figurechange.h"

#include <array>
#include <charconv>
#include <cmath>

namespace tarvoss {

std::string FigureChangeText(double was, double now) {
  const double percent = (now - was) / was * 100.0;
  std::array<char, 64> buffer{};
  const bool huge = std::fabs(percent) >= 1e6;
  const auto [end, error] = huge ? std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                 percent, std::chars_format::scientific, 2)
                                 : std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                 percent, std::chars_format::fixed, 1);
  std::string text(buffer.data(), error == std::errc() ? end : buffer.data());
  // A fall that rounds to nothing is no fall: "+0.0%", not "-0.0%".
  if (text == "-0.0") text = "0.0";
  return (text.front() == '-' ? "" : "+") + text + "%";
}

}  // namespace tarvoss
