/*
 * Builds the English text of a phrase by rendering its arguments first, depth first, and then
 * filling them into its pattern.
 */
#include "itemfile/phrase.h"

namespace tarvoss {

std::string FillPlaces(std::string_view pattern, const std::vector<std::string>& values) {
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t k = 0; k < pattern.size(); ++k) {
    const bool place = pattern[k] == '%' && k + 1 < pattern.size() && pattern[k + 1] >= '1' &&
                       pattern[k + 1] <= '9';
    // An ordinary character gets values.size(), which the next test treats like a missing value:
    // with one value, "%2" gives 1 and is copied unchanged.
    const auto number = place ? static_cast<std::size_t>(pattern[k + 1] - '1') : values.size();
    if (number >= values.size()) {
      text += pattern[k];
      continue;
    }
    text += values[number];
    ++k;
  }
  return text;
}

std::string English(const Phrase& phrase) {
  if (phrase.pattern == nullptr) return phrase.value;
  std::vector<std::string> values;
  values.reserve(phrase.args.size());
  for (const Phrase& arg : phrase.args) values.push_back(English(arg));
  return FillPlaces(phrase.pattern, values);
}

}  // namespace tarvoss
