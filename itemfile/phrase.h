#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// TARVOSS_SHOWN marks the patterns, so that lupdate finds them.
#include "os/shown.h"

namespace tarvoss {

// A sentence of the item-file core the window shows, kept apart from its
// values until the last moment: a pattern marked TARVOSS_SHOWN("ItemFile",
// ...) with %1 to %9 for the values, and the values, each a phrase too. The
// tool prints it in English (English()), the window in the language spoken
// (ui/language.h), and a number inside is in the program's own form in both.
struct Phrase {
  // A value, shown as it is (a number, a field's name, what was typed).
  Phrase(std::string text) : value(std::move(text)) {}  // NOLINT: implicit by design
  // `context` is the mark's (a code page's script name is "CodePage"'s).
  Phrase(const char* marked, std::vector<Phrase> values, const char* markContext = "ItemFile")
      : pattern(marked), context(markContext), args(std::move(values)) {}

  const char* pattern = nullptr;  // nullptr: `value` is all there is
  const char* context = nullptr;
  std::vector<Phrase> args;
  std::string value;
};

// `pattern` with each %1 to %9 replaced by the value of its number, in one
// pass, so that a value holding "%1" stays as it is; a place without a value
// is left as written.
std::string FillPlaces(std::string_view pattern, const std::vector<std::string>& values);

// The phrase in English, its source.
std::string English(const Phrase& phrase);

}  // namespace tarvoss
