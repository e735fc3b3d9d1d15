#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

// TARVOSS_SHOWN marks the texts of the item-file core the window shows.
#include "os/shown.h"

namespace tarvoss {

// One text for each value of an enumeration: a table rather than a switch,
// so that each text is written once and a value without one is `otherwise`.
template <typename Key, std::size_t N>
constexpr std::string_view PhraseOf(const std::array<std::pair<Key, std::string_view>, N>& table,
                                    Key key, std::string_view otherwise) {
  const auto found = std::find_if(table.begin(), table.end(),
                                  [key](const auto& entry) { return entry.first == key; });
  return found == table.end() ? otherwise : found->second;
}

}  // namespace tarvoss
