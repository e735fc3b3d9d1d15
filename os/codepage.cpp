#include "os/codepage.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace tarvoss::os {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// Reads each byte on its own, so that no converter joins a letter and the
// accent after it (Windows-1258) and every byte stays a character of its own.
#ifdef _WIN32
bool ReadCharacters(unsigned codePage, std::array<char32_t, 256>& characters) {
  for (unsigned b = 0; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    wchar_t wide[2] = {};
    // No flags: the undefined bytes too read as Windows shows them.
    if (MultiByteToWideChar(codePage, 0, &byte, 1, wide, 2) != 1) return false;
    characters[b] = static_cast<char32_t>(wide[0]);
  }
  return true;
}
#else
// iconv refuses the bytes a code page leaves undefined. Windows reads those
// of 0x80 to 0x9F as the C1 control of the same value and the others as these
// characters of the private use area, and one byte as a Hebrew point that
// the Unicode consortium's table lacks; POSIX reads them the same way, so a
// file shows alike on both systems.
struct WindowsOnlyCharacter {
  unsigned codePage;
  unsigned char byte;
  char32_t character;
};
constexpr WindowsOnlyCharacter WindowsOnlyCharacters[] = {
    {874, 0xDB, 0xF8C1},  {874, 0xDC, 0xF8C2},  {874, 0xDD, 0xF8C3},  {874, 0xDE, 0xF8C4},
    {874, 0xFC, 0xF8C5},  {874, 0xFD, 0xF8C6},  {874, 0xFE, 0xF8C7},  {874, 0xFF, 0xF8C8},
    {1253, 0xAA, 0xF8F9}, {1253, 0xD2, 0xF8FA}, {1253, 0xFF, 0xF8FB}, {1255, 0xCA, 0x05BA},
    {1255, 0xD9, 0xF88D}, {1255, 0xDA, 0xF88E}, {1255, 0xDB, 0xF88F}, {1255, 0xDC, 0xF890},
    {1255, 0xDD, 0xF891}, {1255, 0xDE, 0xF892}, {1255, 0xDF, 0xF893}, {1255, 0xFB, 0xF894},
    {1255, 0xFC, 0xF895}, {1255, 0xFF, 0xF896}, {1257, 0xA1, 0xF8FC}, {1257, 0xA5, 0xF8FD},
};

std::optional<char32_t> UndefinedByteCharacter(unsigned codePage, unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return byte;
  for (const auto& entry : WindowsOnlyCharacters) {
    if (entry.codePage == codePage && entry.byte == byte) return entry.character;
  }
  return std::nullopt;
}

bool ReadCharacters(unsigned codePage, std::array<char32_t, 256>& characters) {
  const std::string name = "CP" + std::to_string(codePage);
  // UCS-4LE rather than UTF-32LE: the same four bytes for every character a
  // code page holds, and built into glibc, so that no converter module of
  // its own is loaded at start.
  const iconv_t converter = iconv_open("UCS-4LE", name.c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) return false;
  bool ok = true;
  for (unsigned b = 0; b < 256 && ok; ++b) {
    char byte = static_cast<char>(b);
    std::array<unsigned char, 16> utf32{};
    char* in = &byte;
    std::size_t inLeft = 1;
    char* out = reinterpret_cast<char*>(utf32.data());
    std::size_t outLeft = utf32.size();
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    const bool converted =
        iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1) &&
        iconv(converter, nullptr, nullptr, &out, &outLeft) != static_cast<std::size_t>(-1);
    if (converted && utf32.size() - outLeft == 4) {
      characters[b] =
          static_cast<char32_t>(utf32[0] | utf32[1] << 8 | utf32[2] << 16 | utf32[3] << 24);
    } else if (const auto undefined =
                   UndefinedByteCharacter(codePage, static_cast<unsigned char>(b))) {
      characters[b] = *undefined;
    } else {
      ok = false;
    }
  }
  iconv_close(converter);
  return ok;
}
#endif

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

// Reads one character at `pos` and advances past it; bytes that are not
// well-formed UTF-8 give U+FFFD, one byte at a time.
char32_t NextCharacter(std::string_view utf8, std::size_t& pos) {
  const std::size_t length = Utf8SequenceLength(utf8, pos);
  if (length == 0) {
    ++pos;
    return Replacement;
  }
  constexpr std::uint8_t LeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};  // by length
  std::uint32_t code = static_cast<std::uint8_t>(utf8[pos]) & LeadBits[length];
  for (std::size_t i = 1; i < length; ++i) {
    code = code << 6 | (static_cast<std::uint8_t>(utf8[pos + i]) & 0x3Fu);
  }
  pos += length;
  return static_cast<char32_t>(code);
}

const CodePageName* NameOf(unsigned number) {
  for (const auto& page : SingleByteCodePages) {
    if (page.number == number) return &page;
  }
  return nullptr;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return lower;
}

}  // namespace

std::optional<CodePage> CodePage::Open(unsigned number) {
  if (NameOf(number) == nullptr) return std::nullopt;
  CodePage page;
  page.number_ = number;
  if (!ReadCharacters(number, page.characters_)) return std::nullopt;
  // Every page this program knows is ASCII below 0x80; one that is not, or
  // that reads two bytes as one character, could not give back every byte.
  for (unsigned b = 0; b < 0x80; ++b) {
    if (page.characters_[b] != b) return std::nullopt;
  }
  for (unsigned b = 0x80; b < 256; ++b) {
    page.bytesOfCharacters_[b - 0x80] = {page.characters_[b], static_cast<unsigned char>(b)};
  }
  auto& pairs = page.bytesOfCharacters_;
  std::sort(pairs.begin(), pairs.end());
  const auto shared = std::adjacent_find(
      pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first == b.first; });
  if (shared != pairs.end() || pairs.front().first < 0x80) return std::nullopt;
  return page;
}

std::string CodePage::Name() const { return "Windows-" + std::to_string(number_); }

std::string_view CodePage::Script() const { return NameOf(number_)->script; }

std::string CodePage::Title() const { return std::string(Script()) + " (" + Name() + ")"; }

std::string CodePage::Decode(std::string_view bytes) const {
  std::string utf8;
  utf8.reserve(bytes.size());
  for (const char b : bytes) AppendUtf8(utf8, characters_[static_cast<unsigned char>(b)]);
  return utf8;
}

Result<std::string, EncodeFailure> CodePage::Encode(std::string_view utf8) const {
  std::string bytes;
  bytes.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const char32_t c = NextCharacter(utf8, pos);
    if (c < 0x80) {
      bytes.push_back(static_cast<char>(c));
      continue;
    }
    // A U+FFFD in the input is as unstorable as a malformed sequence: no
    // page here has it.
    const auto found = std::lower_bound(bytesOfCharacters_.begin(), bytesOfCharacters_.end(),
                                        std::pair<char32_t, unsigned char>{c, 0});
    if (found == bytesOfCharacters_.end() || found->first != c) return EncodeFailure{c};
    bytes.push_back(static_cast<char>(found->second));
  }
  return bytes;
}

unsigned CodePageOfLocale(std::string_view locale) {
  const std::size_t end = locale.find_first_of("_.@");
  const std::string language = Lower(locale.substr(0, end));
  const bool latin = Lower(locale).find("@latin") != std::string::npos;
  struct Language {
    std::string_view code;
    unsigned codePage;
  };
  static constexpr Language Languages[] = {
      {"cs", 1250}, {"pl", 1250}, {"sk", 1250}, {"hu", 1250}, {"sl", 1250},
      {"hr", 1250}, {"ro", 1250}, {"sq", 1250}, {"ru", 1251}, {"uk", 1251},
      {"be", 1251}, {"bg", 1251}, {"mk", 1251}, {"sr", 1251}, {"el", 1253},
      {"tr", 1254}, {"he", 1255}, {"ar", 1256}, {"fa", 1256}, {"ur", 1256},
      {"et", 1257}, {"lv", 1257}, {"lt", 1257}, {"vi", 1258}, {"th", 874},
  };
  // Serbian in Latin letters is Central European, as Windows has it.
  if (language == "sr" && latin) return 1250;
  for (const auto& entry : Languages) {
    if (entry.code == language) return entry.codePage;
  }
  return WesternCodePage;
}

unsigned SystemCodePage() {
#ifdef _WIN32
  const unsigned number = GetACP();
  return NameOf(number) != nullptr ? number : WesternCodePage;
#else
  // The order in which the C library picks the locale of character types.
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return CodePageOfLocale(value);
  }
  return WesternCodePage;
#endif
}

std::optional<unsigned> CodePageNamed(std::string_view text) {
  std::string digits = Lower(text);
  for (const std::string_view prefix : {"windows-", "cp"}) {
    if (digits.rfind(prefix, 0) == 0) {
      digits.erase(0, prefix.size());
      break;
    }
  }
  if (digits.empty() || digits.size() > 4 || digits.front() == '0' ||
      digits.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  unsigned number = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (NameOf(number) == nullptr) return std::nullopt;
  return number;
}

std::string CodePageNumbers() {
  std::string numbers;
  for (const auto& page : SingleByteCodePages) {
    if (!numbers.empty()) numbers += ", ";
    numbers += std::to_string(page.number);
  }
  return numbers;
}

std::size_t Utf8SequenceLength(std::string_view text, std::size_t pos) {
  const auto byteAt = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byteAt(pos);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned low = 0x80;  // the range of the second byte
  unsigned high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (pos + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned next = byteAt(pos + i);
    if (next < (i == 1 ? low : 0x80u) || next > (i == 1 ? high : 0xBFu)) return 0;
  }
  return length;
}

std::string Utf8Of(char32_t character) {
  std::string utf8;
  AppendUtf8(utf8, character);
  return utf8;
}

}  // namespace tarvoss::os
