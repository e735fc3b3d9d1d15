#pragma once

// Texts made safe for a terminal: no name in a file and no argument can
// send it codes, and a pasted page does not flood it. Texts are UTF-8.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "os/codepage.h"

namespace tarvoss {

// Whether a text file's bytes are UTF-16, as the tool's tables and patches
// are read: after a byte order mark (FF FE little-endian, FE FF big-endian)
// or, without one (as Gnumeric saves a table), told by the first character,
// ASCII in every table and patch: one of its two bytes is zero, which no
// UTF-8 or single-byte text starts with.
struct Utf16Form {
  bool bigEndian = false;
  bool byteOrderMark = false;
};
std::optional<Utf16Form> Utf16FormOf(std::string_view bytes);
// Bytes of that form (its byte order mark included) as UTF-8 into `text`,
// or why they are not UTF-16: "UTF-16 text with an odd number of bytes",
// "not valid UTF-16: a lone surrogate at byte N".
std::optional<std::string> DecodeUtf16(std::string_view bytes, Utf16Form form, std::string& text);
// The name of the form: "UTF-16LE" or "UTF-16BE".
std::string_view Utf16Name(Utf16Form form);

// Calls `control(code)` for each control character of `utf8` (C0, DEL, and
// the C1 range U+0080 to U+009F, which UTF-8 writes as C2 80 to C2 9F) and
// for each byte that is not part of well-formed UTF-8 (a terminal could take
// a lone 0x9B for a C1 control), and `plain(bytes)` for the runs between them.
template <class Plain, class Control>
void SplitControls(std::string_view utf8, Plain plain, Control control) {
  std::size_t start = 0;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const auto byte = static_cast<unsigned char>(utf8[pos]);
    std::size_t length = os::Utf8SequenceLength(utf8, pos);
    bool escaped = length == 0;
    unsigned code = byte;
    if (byte < 0x20 || byte == 0x7F) {
      escaped = true;
    } else if (length == 2 && byte == 0xC2 && static_cast<unsigned char>(utf8[pos + 1]) <= 0x9F) {
      escaped = true;
      code = static_cast<unsigned char>(utf8[pos + 1]);
    }
    if (!escaped) {
      pos += length;
      continue;
    }
    plain(utf8.substr(start, pos - start));
    control(code);
    pos += std::max<std::size_t>(length, 1);
    start = pos;
  }
  plain(utf8.substr(start));
}

// Characters a terminal shows, one column each: the UTF-8 lead bytes.
std::size_t DisplayWidth(std::string_view utf8);

// The text with its control characters (C0, DEL, C1) and the bytes that are
// not well-formed UTF-8 written as \xNN, so that no name in a file and no
// argument can send codes to a terminal.
std::string Printable(std::string_view utf8);

// Printable text between double quotes.
std::string Quoted(std::string_view utf8);

// A text the user gave, between single quotes, for a message: whole when
// short, else its first 40 characters, "..." and its length, so that a
// pasted page does not flood the terminal. Not yet Printable.
std::string Echo(std::string_view text);

// A count and the word for it, as messages say it: "1 weapon", "3 weapons".
std::string Counted(std::size_t count, std::string_view one, std::string_view many);

// The rendered items separated by ", ", as messages list them.
template <class Items, class Render>
std::string Join(const Items& items, Render render) {
  std::string text;
  for (const auto& item : items) {
    if (!text.empty()) text += ", ";
    text += render(item);
  }
  return text;
}

}  // namespace tarvoss
