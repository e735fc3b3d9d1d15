/*
 * Counts forward from the last place found, and starts over from the first byte when an earlier
 * position is asked for.
 */
#include "itemfile/textplace.h"

#include <algorithm>

#include "os/codepage.h"

namespace tarvoss {

TextPlace TextPlaces::At(std::size_t pos) {
  pos = std::min(pos, text_.size());
  if (pos < read_) {
    read_ = 0;
    place_ = {};
  }
  while (read_ < pos) {
    if (text_[read_] == '\n' || text_[read_] == '\r') {
      read_ += text_.substr(read_, 2) == "\r\n" ? 2u : 1u;
      ++place_.line;
      place_.column = 1;
      continue;
    }
    // At least one byte is taken, or a malformed byte of length 0 would stall the loop.
    read_ += std::max<std::size_t>(os::Utf8SequenceLength(text_, read_), 1);
    ++place_.column;
  }
  return place_;
}

TextPlace PlaceIn(std::string_view text, std::size_t pos) { return TextPlaces(text).At(pos); }

}  // namespace tarvoss
