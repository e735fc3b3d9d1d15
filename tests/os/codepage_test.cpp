/*
 * Checks the conversion between single-byte Windows code pages and UTF-8, and how a code page is
 * chosen. The conversion tests decode each of a page's 256 bytes, compare them with an independent
 * reference table and encode them back, then try characters the page lacks, where the error must
 * carry the refused character. The later tests go from a locale name, a user's text or the process
 * environment to a code page number. Reference supplies the expected characters and WindowsOnly
 * fills part of its gaps.
 */
#include "os/codepage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "codepagereference.h"

namespace tarvoss::os {
namespace {

// Each code page's 256 characters by Python's codecs; nothing where a codec
// leaves the byte undefined.
std::map<unsigned, std::vector<std::optional<char32_t>>> Reference() {
  // Each line holds a decimal page number and then one word per byte in byte order, so a word's
  // position is its byte value. A missing or surplus word shifts nothing silently: the caller
  // checks for exactly 256 entries.
  std::map<unsigned, std::vector<std::optional<char32_t>>> pages;
  std::istringstream lines{std::string(testing::CodePageReference)};
  std::string line;
  while (std::getline(lines, line)) {
    // The empty check must come first, because front() on an empty string is undefined.
    if (line.empty() || line.front() == '#') continue;
    std::istringstream words(line);
    unsigned number = 0;
    words >> number;
    auto& characters = pages[number];
    std::string word;
    while (words >> word) {
      // A dash keeps its place as an empty entry, so the bytes after it stay at their own index.
      // Any other word is read as hexadecimal, and stoul throws if it does not start as a number.
      characters.push_back(word == "-" ? std::nullopt
                                       : std::optional<char32_t>(
                                             static_cast<char32_t>(std::stoul(word, nullptr, 16))));
    }
  }
  return pages;
}

// What Windows' MultiByteToWideChar reads the bytes as that the codecs
// leave undefined and that are no C1 control (those read as the control of
// their value): private use characters, and a Hebrew point the consortium's
// table lacks (as measured under wine, whose tables are Windows').
const std::map<std::pair<unsigned, unsigned>, char32_t> WindowsOnly = {
    {{874, 0xDB}, 0xF8C1},  {{874, 0xDC}, 0xF8C2},  {{874, 0xDD}, 0xF8C3},  {{874, 0xDE}, 0xF8C4},
    {{874, 0xFC}, 0xF8C5},  {{874, 0xFD}, 0xF8C6},  {{874, 0xFE}, 0xF8C7},  {{874, 0xFF}, 0xF8C8},
    {{1253, 0xAA}, 0xF8F9}, {{1253, 0xD2}, 0xF8FA}, {{1253, 0xFF}, 0xF8FB}, {{1255, 0xCA}, 0x05BA},
    {{1255, 0xD9}, 0xF88D}, {{1255, 0xDA}, 0xF88E}, {{1255, 0xDB}, 0xF88F}, {{1255, 0xDC}, 0xF890},
    {{1255, 0xDD}, 0xF891}, {{1255, 0xDE}, 0xF892}, {{1255, 0xDF}, 0xF893}, {{1255, 0xFB}, 0xF894},
    {{1255, 0xFC}, 0xF895}, {{1255, 0xFF}, 0xF896}, {{1257, 0xA1}, 0xF8FC}, {{1257, 0xA5}, 0xF8FD},
};

// Gives a string of length one even for byte 0, which a conversion from a C string would turn into
// an empty one.
std::string Byte(unsigned b) { return std::string(1, static_cast<char>(b)); }

TEST(CodePage, EveryByteReadsAsThePythonCodecsAndBack) {
  const auto reference = Reference();
  // Equal sizes here, with the lookup of each page below, catch a page that only one of the two
  // lists has.
  ASSERT_EQ(reference.size(), SingleByteCodePages.size());
  for (const CodePageName& name : SingleByteCodePages) {
    SCOPED_TRACE(name.number);
    const auto page = CodePage::Open(name.number);
    ASSERT_TRUE(page);
    const auto found = reference.find(name.number);
    ASSERT_NE(found, reference.end());
    const auto& characters = found->second;
    ASSERT_EQ(characters.size(), 256u);
    std::string all;
    std::string allDecoded;
    for (unsigned b = 0; b < 256; ++b) {
      char32_t expected = 0;
      // The codec's answer comes first, then the C1 range, then the table. Byte 0xCA of page 1255
      // has no codec character and lies above 0x9F, so the table gives U+05BA.
      if (characters[b]) {
        expected = *characters[b];
      } else if (b >= 0x80 && b <= 0x9F) {
        expected = b;
      } else {
        const auto windows = WindowsOnly.find({name.number, b});
        // Stops on a byte that no source explains, before the end iterator would be dereferenced.
        ASSERT_NE(windows, WindowsOnly.end()) << "byte " << b << " undefined";
        expected = windows->second;
      }
      const std::string decoded = page->Decode(Byte(b));
      EXPECT_EQ(decoded, Utf8Of(expected)) << "byte " << b;
      const auto encoded = page->Encode(decoded);
      ASSERT_TRUE(encoded) << "byte " << b;
      EXPECT_EQ(encoded.value(), Byte(b));
      all += Byte(b);
      allDecoded += decoded;
    }
    // Read whole, no byte joins another: a letter and the accent after it
    // (Windows-1258) stay two characters.
    EXPECT_EQ(page->Decode(all), allDecoded);
    const auto back = page->Encode(allDecoded);
    ASSERT_TRUE(back);
    EXPECT_EQ(back.value(), all);
  }
}

TEST(CodePage, RefusesEveryOtherCharacterByName) {
  for (const CodePageName& name : SingleByteCodePages) {
    SCOPED_TRACE(name.number);
    const auto page = CodePage::Open(name.number);
    ASSERT_TRUE(page);
    std::set<std::string> own;
    for (unsigned b = 0; b < 256; ++b) own.insert(page->Decode(Byte(b)));
    ASSERT_EQ(own.size(), 256u);  // no two bytes share a character
    // Starts above ASCII, which these pages share. Surrogates are skipped because they have no
    // valid UTF-8 form, so the error could not name them.
    for (char32_t c = 0x80; c < 0x10000; ++c) {
      if ((c >= 0xD800 && c <= 0xDFFF) || own.count(Utf8Of(c)) != 0) continue;
      // The leading x can be encoded, so the error has to name the character that failed and not
      // simply the first one.
      const auto encoded = page->Encode("x" + Utf8Of(c));
      ASSERT_FALSE(encoded) << std::hex << static_cast<unsigned>(c);
      EXPECT_EQ(encoded.error().character, c);
    }
    // The loop ends at U+FFFF; this one needs four bytes in UTF-8.
    EXPECT_FALSE(page->Encode(Utf8Of(U'\U0001F600')));
  }
}

TEST(CodePage, ShowsTheTextsOfPlayersSystems) {
  struct Case {
    unsigned codePage;
    std::string bytes;
    std::string utf8;
  };
  // A hex escape takes in every hex digit after it, so the literal is split after \xF8 to keep the
  // following e a letter of its own. The expected strings need a compiler that stores narrow
  // literals as UTF-8.
  const Case cases[] = {
      {1250, "N\xF9\x9E", "N\u016F\u017E"},  // Nůž
      {1250,
       "\xF8"
       "ez\xE1k.4ds",
       "\u0159ez\u00E1k.4ds"},
      {1250, "\xB3uk", "\u0142uk"},
      {1251, "\xCD\xEE\xE6", "\u041D\u043E\u0436"},  // Нож
      {1251, "\xA8\xB8", "\u0401\u0451"},
      {1252,
       "\x80"
       "uro\xE9",
       "\u20ACuro\u00E9"},
      {1253, "\xCC\xE1\xF7", "\u039C\u03B1\u03C7"},
      {1258, "a\xEC", "a\u0301"},
  };
  for (const Case& c : cases) {
    const auto page = CodePage::Open(c.codePage);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Decode(c.bytes), c.utf8) << c.codePage;
    const auto encoded = page->Encode(c.utf8);
    ASSERT_TRUE(encoded) << c.codePage;
    EXPECT_EQ(encoded.value(), c.bytes) << c.codePage;
  }
  // A precomposed letter Windows-1258 has no byte for is refused, not split.
  EXPECT_FALSE(CodePage::Open(1258)->Encode("\u1EA5"));
  // Each page refuses the letters of the others.
  EXPECT_EQ(CodePage::Open(1252)->Encode("\u0159").error().character, U'\u0159');
  EXPECT_EQ(CodePage::Open(1250)->Encode("\u041D").error().character, U'\u041D');
}

TEST(CodePage, NamesItselfAsMenusAndMessagesDo) {
  const auto page = CodePage::Open(1250);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->Number(), 1250u);
  EXPECT_EQ(page->Name(), "Windows-1250");
  EXPECT_EQ(page->Title(), "Central European (Windows-1250)");
  EXPECT_EQ(CodePage::Open(874)->Title(), "Thai (Windows-874)");
  EXPECT_EQ(CodePageNumbers(), "1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258, 874");
  // 1249 and 1259 lie just outside the run 1250 to 1258. The others, apart from 0, are real code
  // pages that are not offered here, among them 65001, which is UTF-8.
  for (const unsigned unknown : {0u, 437u, 850u, 932u, 1249u, 1259u, 65001u}) {
    EXPECT_FALSE(CodePage::Open(unknown)) << unknown;
  }
}

TEST(CodePage, MalformedUtf8IsRefusedAsTheReplacementCharacter) {
  const auto page = CodePage::Open(1252);
  ASSERT_TRUE(page);
  // After the replacement character itself, which is valid UTF-8 but has no byte in the page, come
  // a stray 0xFF, a lone continuation byte, a cut sequence, an overlong slash, the surrogate
  // U+D800 and U+110000, one past the last code point.
  for (const std::string text :
       {"\uFFFD", "ok\xFF", "\x80", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    const auto encoded = page->Encode(text);
    ASSERT_FALSE(encoded) << text;
    EXPECT_EQ(encoded.error().character, U'\uFFFD') << text;
  }
}

TEST(CodePageOfLocale, IsTheOneWindowsGivesTheLanguage) {
  struct Case {
    const char* locale;
    unsigned codePage;
  };
  // The language decides, whatever its case, and the encoding after the dot does not:
  // zh_CN.GB18030 gives 1252, as do the other languages without a page of their own here. A
  // modifier can matter, as sr_RS@latin shows.
  const Case cases[] = {
      {"cs_CZ.UTF-8", 1250},   {"pl_PL", 1250},       {"sk_SK.utf8", 1250},
      {"hu_HU", 1250},         {"sl_SI", 1250},       {"hr_HR", 1250},
      {"ro_RO", 1250},         {"ru_RU.UTF-8", 1251}, {"uk_UA", 1251},
      {"be_BY", 1251},         {"bg_BG", 1251},       {"mk_MK", 1251},
      {"sr_RS", 1251},         {"sr_RS@latin", 1250}, {"el_GR.UTF-8", 1253},
      {"tr_TR", 1254},         {"he_IL", 1255},       {"ar_EG", 1256},
      {"et_EE", 1257},         {"lv_LV", 1257},       {"lt_LT", 1257},
      {"vi_VN", 1258},         {"th_TH", 874},        {"en_US.UTF-8", 1252},
      {"de_DE", 1252},         {"fr_FR.UTF-8", 1252}, {"ja_JP.UTF-8", 1252},
      {"zh_CN.GB18030", 1252}, {"ko_KR", 1252},       {"C", 1252},
      {"C.UTF-8", 1252},       {"POSIX", 1252},       {"", 1252},
      {"CS_cz", 1250},         {"csb_PL", 1252},  // Kashubian is not Czech
  };
  for (const Case& c : cases) EXPECT_EQ(CodePageOfLocale(c.locale), c.codePage) << c.locale;
}

TEST(CodePageNamed, TakesTheNumberOrTheName) {
  struct Case {
    const char* text;
    std::optional<unsigned> number;
  };
  // The whole text must match a listed page: 01250 is refused though its value is 1250, and the
  // row of nines is too large for an unsigned number.
  const Case cases[] = {
      {"1250", 1250},
      {"874", 874},
      {"Windows-1251", 1251},
      {"windows-1252", 1252},
      {"CP1257", 1257},
      {"cp874", 874},
      {"", std::nullopt},
      {"1249", std::nullopt},
      {"01250", std::nullopt},
      {"65001", std::nullopt},
      {" 1250", std::nullopt},
      {"1250x", std::nullopt},
      {"Windows-", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(CodePageNamed(c.text), c.number) << c.text;
}

// Run by CTest only, under a Czech and a Russian locale, where
// EXPECTED_CODE_PAGE names the code page Windows has for it: on Windows (wine
// takes its ANSI code page from the locale) GetACP's, elsewhere the locale's
// language's.
TEST(SystemCodePage, IsTheOneOfTheLocaleTheProgramRunsIn) {
  const char* expected = std::getenv("EXPECTED_CODE_PAGE");
  // Ends the test before stoul could be handed a null pointer. Without the variable the test
  // fails; it is not skipped.
  ASSERT_NE(expected, nullptr) << "run it as CTest does, with EXPECTED_CODE_PAGE";
  EXPECT_EQ(SystemCodePage(), static_cast<unsigned>(std::stoul(expected)));
}

#ifndef _WIN32
// The variables in the order the C library reads them for character types.
TEST(SystemCodePage, FollowsTheLocaleOfCharacterTypes) {
  struct Case {
    const char* all;
    const char* ctype;
    const char* lang;
    unsigned codePage;
  };
  // In the third case all three variables name different pages, 1252, 1251 and 1250, and the
  // first, LC_ALL, wins.
  const Case cases[] = {
      {nullptr, nullptr, "cs_CZ.UTF-8", 1250},
      {nullptr, "ru_RU.UTF-8", "cs_CZ.UTF-8", 1251},
      {"de_DE.UTF-8", "ru_RU.UTF-8", "cs_CZ.UTF-8", 1252},
      {"", "", "pl_PL.UTF-8", 1250},  // an empty variable counts as unset
      {nullptr, nullptr, nullptr, 1252},
  };
  // Null has to remove the variable, or a value from the case before or from the surrounding
  // environment would still count.
  const auto put = [](const char* variable, const char* value) {
    if (value != nullptr) {
      setenv(variable, value, 1);
    } else {
      unsetenv(variable);
    }
  };
  // SystemCodePage has to look at the environment on each call; an answer kept from the first
  // case, 1250, would fail the second, which wants 1251.
  for (const Case& c : cases) {
    put("LC_ALL", c.all);
    put("LC_CTYPE", c.ctype);
    put("LANG", c.lang);
    EXPECT_EQ(SystemCodePage(), c.codePage) << (c.lang ? c.lang : "(no LANG)");
  }
}
#endif

}  // namespace
}  // namespace tarvoss::os
