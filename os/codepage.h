#pragma once

// The single-byte Windows code pages the item file's texts may be in, and
// their conversion to and from UTF-8 by the system's own converter (iconv on
// POSIX, MultiByteToWideChar on Windows), the same on every system.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "os/result.h"
#include "os/shown.h"

namespace tarvoss::os {

struct CodePageName {
  unsigned number;          // 1250
  std::string_view script;  // "Central European"
};

// The single-byte code pages Windows uses as a system's ANSI code page, in
// the order of their numbers (Thai's 874 aside, as Windows lists it); the
// window shows the scripts' names translated, in the context "CodePage".
inline constexpr std::array<CodePageName, 10> SingleByteCodePages = {{
    {1250, TARVOSS_SHOWN("CodePage", "Central European")},
    {1251, TARVOSS_SHOWN("CodePage", "Cyrillic")},
    {1252, TARVOSS_SHOWN("CodePage", "Western")},
    {1253, TARVOSS_SHOWN("CodePage", "Greek")},
    {1254, TARVOSS_SHOWN("CodePage", "Turkish")},
    {1255, TARVOSS_SHOWN("CodePage", "Hebrew")},
    {1256, TARVOSS_SHOWN("CodePage", "Arabic")},
    {1257, TARVOSS_SHOWN("CodePage", "Baltic")},
    {1258, TARVOSS_SHOWN("CodePage", "Vietnamese")},
    {874, TARVOSS_SHOWN("CodePage", "Thai")},
}};

inline constexpr unsigned WesternCodePage = 1252;

struct EncodeFailure {
  char32_t character;  // the first character the code page lacks (U+FFFD for bad UTF-8)
};

// One single-byte code page, lossless both ways: each of the 256 byte values
// reads as a character of its own, the bytes the code page leaves undefined
// as Windows shows them (the C1 control of the same value, or a character of
// the private use area), and every such character is written back as its
// byte. Any other character is refused, never replaced by a look-alike.
class CodePage {
 public:
  // Nothing when `number` is not one of SingleByteCodePages or the system
  // cannot convert it.
  static std::optional<CodePage> Open(unsigned number);

  unsigned Number() const { return number_; }
  std::string Name() const;         // "Windows-1250"
  std::string_view Script() const;  // "Central European"
  std::string Title() const;        // "Central European (Windows-1250)", as a menu lists it

  std::string Decode(std::string_view bytes) const;  // -> UTF-8
  Result<std::string, EncodeFailure> Encode(std::string_view utf8) const;

 private:
  CodePage() = default;
  unsigned number_ = 0;
  std::array<char32_t, 256> characters_{};
  // The characters of bytes 0x80 to 0xFF with their byte, sorted by character.
  std::array<std::pair<char32_t, unsigned char>, 128> bytesOfCharacters_{};
};

// The system's ANSI code page when it is one of SingleByteCodePages, else
// Windows-1252. On Windows GetACP(); elsewhere the code page Windows gives
// the language of the locale of character types (LC_ALL, LC_CTYPE, LANG).
unsigned SystemCodePage();

// The code page Windows gives a POSIX locale's language ("cs_CZ.UTF-8" ->
// 1250, "sr_RS@latin" -> 1250, "sr_RS" -> 1251); 1252 for C, POSIX, an empty
// name and every language of a double-byte code page.
unsigned CodePageOfLocale(std::string_view locale);

// The code page a person names: its number ("1250"), or "Windows-1250" or
// "cp1250" in any case; nothing when it names none of SingleByteCodePages.
std::optional<unsigned> CodePageNamed(std::string_view text);

// The numbers of SingleByteCodePages as a person reads them: "1252, 1250, ...".
std::string CodePageNumbers();

// One character as UTF-8, e.g. to name it in a message.
std::string Utf8Of(char32_t character);

// The length of the well-formed UTF-8 sequence that starts at `pos`, or 0
// when none does there (a stray continuation byte, an overlong form, a
// surrogate, a code point past U+10FFFF, a cut-off sequence). The one rule
// of what is UTF-8, for the code pages here and every text check above.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t pos);

}  // namespace tarvoss::os
