#pragma once

// The version of the editor and of the command line tool, which ship together.

#include <string_view>

namespace tarvoss {

inline constexpr std::string_view ReleaseVersion = "0.0.0.9b";

}  // namespace tarvoss
