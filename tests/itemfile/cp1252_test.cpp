/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 in both directions. Round trips over
 * all 256 byte values show that nothing is lost, a table of known pairs ties the bytes to their
 * real characters, and text that does not fit must fail with the character at fault.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cp1252.h"

namespace tarvoss {
namespace {

TEST(Windows1252, EveryByteSurvivesARoundTrip) {
  std::string all;
  std::set<std::string> decodedBytes;
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    all += byte;
    const std::string decoded = DecodeWindows1252(byte);
    decodedBytes.insert(decoded);
    const auto encoded = EncodeWindows1252(decoded);
    ASSERT_TRUE(encoded.ok()) << "byte " << b;
    EXPECT_EQ(encoded.value(), byte) << "byte " << b;
  }
  EXPECT_EQ(decodedBytes.size(), 256u);  // no two bytes share a character

  // The joined string starts with a zero byte and goes on through 0xFF, so a conversion that
  // stopped at a NUL would fail here.
  const auto encoded = EncodeWindows1252(DecodeWindows1252(all));
  ASSERT_TRUE(encoded.ok());
  EXPECT_EQ(encoded.value(), all);
}

// A round trip alone would also pass with characters swapped between bytes; these fixed pairs rule
// that out. Bytes such as 0x81 and 0x9D decode to the control character of the same number.
TEST(Windows1252, DecodesToTheCodePagesCharacters) {
  struct Case {
    unsigned char byte;
    std::string utf8;
  };
  const Case cases[] = {
      {0x00, std::string(1, '\0')},
      {0x1A, "\x1A"},
      {0x41, "A"},
      {0x7F, "\x7F"},
      {0x80, "\u20AC"},
      {0x81, "\u0081"},
      {0x82, "\u201A"},
      {0x8A, "\u0160"},
      {0x8D, "\u008D"},
      {0x8E, "\u017D"},
      {0x8F, "\u008F"},
      {0x90, "\u0090"},
      {0x91, "\u2018"},
      {0x99, "\u2122"},
      {0x9D, "\u009D"},
      {0x9F, "\u0178"},
      {0xA0, "\u00A0"},
      {0xE9, "\u00E9"},
      {0xFF, "\u00FF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecodeWindows1252(std::string(1, static_cast<char>(c.byte))), c.utf8)
        << "byte " << int{c.byte};
  }
}

// The error carries the character, not just the failure: in the first case two characters do not
// fit, and U+6F22 is reported because it comes first.
TEST(Windows1252, EncodingNamesTheFirstCharacterItCannotHold) {
  struct Case {
    std::string utf8;
    char32_t character;
  };
  const Case cases[] = {
      {"gun\u6F22\u4E00", U'\u6F22'},
      {"a\u0080", U'\u0080'},  // byte 0x80 is the euro sign, not this control
      {"\U0001F600", U'\U0001F600'},
      {"\uFFFD", U'\uFFFD'},
      // Malformed UTF-8 reports the replacement character.
      {"ok\xFF", U'\uFFFD'},
      {"\x80", U'\uFFFD'},              // stray continuation byte
      {"\xE2\x82", U'\uFFFD'},          // truncated
      {"\xC0\xAF", U'\uFFFD'},          // overlong '/'
      {"\xED\xA0\x80", U'\uFFFD'},      // surrogate
      {"\xF4\x90\x80\x80", U'\uFFFD'},  // past U+10FFFF
  };
  for (const auto& c : cases) {
    const auto encoded = EncodeWindows1252(c.utf8);
    // The assertion stops the test here, since error() is read next and needs a failed result.
    ASSERT_FALSE(encoded.ok()) << c.utf8;
    EXPECT_EQ(encoded.error().character, c.character) << c.utf8;
  }
}

// The four characters take one, two, three and four bytes in UTF-8, so each encoded length is
// covered.
TEST(Windows1252, Utf8OfSpellsOneCharacter) {
  EXPECT_EQ(Utf8Of(U'A'), "A");
  EXPECT_EQ(Utf8Of(U'\u00E9'), "\u00E9");
  EXPECT_EQ(Utf8Of(U'\u6F22'), "\u6F22");
  EXPECT_EQ(Utf8Of(U'\U0001F600'), "\U0001F600");
}

}  // namespace
}  // namespace tarvoss
