#pragma once

// How much a figure or a value changed from the baseline's, as the window
// shows it beside the two (All Weapons' figures, the Balance Chart painted
// and as SVG): in percent of the baseline's.

#include <optional>
#include <string>

namespace tarvoss {

// The change to one decimal, with its sign: "+11.1%", "-50%" (a decimal of
// 0 left out), "+1900%"; from 100000% on with three digits and the power of
// ten, "+2.21e+101%" (figures span 1e99 and more). Measured against the
// baseline's size, so that from a baseline below zero up is still up. None
// when the change rounds to nothing at that decimal, the baseline is 0 (no
// percent of nothing), or either is no finite number. Always with '.',
// whatever the locale.
std::optional<std::string> PercentChange(double value, double baseline);

}  // namespace tarvoss
