#pragma once

// Where a byte of a text stands, as an editor counts it, for the messages
// that name the place of a fault: the patch reader's "line N" and the
// table reader's "line N, column C" are found the same way.

#include <cstddef>
#include <string_view>

namespace tarvoss {

struct TextPlace {
  int line = 1;
  std::size_t column = 1;
};

// Lines end with "\n", "\r\n" or "\r" alone, and a column is a character
// (or a byte that is not UTF-8). Places asked in the order of the text are
// found reading it once, as a parser that asks at each value it reads.
class TextPlaces {
 public:
  explicit TextPlaces(std::string_view text) : text_(text) {}

  // The place of the byte at `pos`; the text's end for a `pos` past it.
  TextPlace At(std::size_t pos);

 private:
  std::string_view text_;
  std::size_t read_ = 0;  // the byte `place_` is of
  TextPlace place_;
};

// The place of one byte, as TextPlaces finds it.
TextPlace PlaceIn(std::string_view text, std::size_t pos);

}  // namespace tarvoss
