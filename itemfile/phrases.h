#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

// Marks an English text the window shows in the person's language: lupdate
// reads the mark (`make translations`, as QT_TRANSLATE_NOOP), the window
// translates the text with QCoreApplication::translate(context, text), and
// the tool prints it as it is. No Qt here: the mark is the text itself.
#define TARVOSS_SHOWN(context, text) text

namespace tarvoss {

// The context the window translates the item-file core's texts in.
inline constexpr const char* PhraseContext = "ItemFile";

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
