#pragma once

// How much a figure changed from the baseline's, as the window shows it
// beside the figure: in percent of the baseline's figure.

#include <string>

namespace tarvoss {

// "+12.5%", "-33.3%", "+0.0%" for a change below a twentieth of a percent;
// from a million percent on with an exponent, "+1.23e+06%". Always with '.',
// whatever the locale. `was` is a figure, so above zero; `now` any number.
std::string FigureChangeText(double was, double now);

}  // namespace tarvoss
