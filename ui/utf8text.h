#pragma once

#include <QString>
#include <string_view>

// The item-file core's texts are UTF-8; the windows show them as QStrings.
inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
