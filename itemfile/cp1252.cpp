#include "cp1252.h"

#include <array>
#include <cstdint>

namespace tarvoss {

namespace {

// Characters of bytes 0x80 to 0x9F; every other byte is the code point of
// its own value. The five holes of the code page keep their C1 control so
// that any byte survives a round trip through the window.
constexpr std::array<char32_t, 32> HighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

constexpr char32_t Replacement = 0xFFFD;

char32_t CharacterOf(std::uint8_t byte) {
  if (byte >= 0x80 && byte <= 0x9F) return HighTable[byte - 0x80u];
  return byte;
}

void AppendUtf8(std::string& out, char32_t c) {
  const auto put = [&out](std::uint32_t bits) { out.push_back(static_cast<char>(bits)); };
  const auto code = static_cast<std::uint32_t>(c);
  if (code < 0x80) {
    put(code);
  } else if (code < 0x800) {
    put(0xC0 | (code >> 6));
    put(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    put(0xE0 | (code >> 12));
    put(0x80 | ((code >> 6) & 0x3F));
    put(0x80 | (code & 0x3F));
  } else {
    put(0xF0 | (code >> 18));
    put(0x80 | ((code >> 12) & 0x3F));
    put(0x80 | ((code >> 6) & 0x3F));
    put(0x80 | (code & 0x3F));
  }
}

// Reads one character at `pos` and advances past it. Malformed sequences
// (stray continuation bytes, truncation, overlong forms, surrogates, values
// past U+10FFFF) give U+FFFD.
char32_t NextCharacter(std::string_view utf8, std::size_t& pos) {
  const auto lead = static_cast<std::uint8_t>(utf8[pos++]);
  if (lead < 0x80) return lead;

  int extra = 0;
  std::uint32_t code = 0;
  std::uint32_t minimum = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1, code = lead & 0x1Fu, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2, code = lead & 0x0Fu, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3, code = lead & 0x07u, minimum = 0x10000;
  } else {
    return Replacement;
  }
  for (int i = 0; i < extra; ++i) {
    if (pos >= utf8.size()) return Replacement;
    const auto next = static_cast<std::uint8_t>(utf8[pos]);
    if ((next & 0xC0) != 0x80) return Replacement;
    code = (code << 6) | (next & 0x3Fu);
    ++pos;
  }
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return Replacement;
  return static_cast<char32_t>(code);
}

bool ByteOf(char32_t c, std::uint8_t& byte) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
    byte = static_cast<std::uint8_t>(c);
    return true;
  }
  for (std::size_t i = 0; i < HighTable.size(); ++i) {
    if (HighTable[i] == c) {
      byte = static_cast<std::uint8_t>(0x80 + i);
      return true;
    }
  }
  return false;
}

}  // namespace

std::string Utf8Of(char32_t character) {
  std::string utf8;
  AppendUtf8(utf8, character);
  return utf8;
}

std::string DecodeWindows1252(std::string_view bytes) {
  std::string utf8;
  utf8.reserve(bytes.size());
  for (const char b : bytes) AppendUtf8(utf8, CharacterOf(static_cast<std::uint8_t>(b)));
  return utf8;
}

Result<std::string, EncodeFailure> EncodeWindows1252(std::string_view utf8) {
  std::string bytes;
  bytes.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const char32_t c = NextCharacter(utf8, pos);
    std::uint8_t byte = 0;
    // A U+FFFD in the input is as unstorable as a malformed sequence.
    if (!ByteOf(c, byte)) return EncodeFailure{c};
    bytes.push_back(static_cast<char>(byte));
  }
  return bytes;
}

}  // namespace tarvoss
