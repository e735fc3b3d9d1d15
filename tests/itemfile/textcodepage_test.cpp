/*
 * Checks that stored bytes turn into different text, and typed text into different bytes,
 * according to the Windows code page in force. One test goes from a record's bytes to displayed
 * text, the other from typed UTF-8 to stored bytes or an English refusal. The functions under test
 * take no code page argument, so each loop pass sets up a CodePageInForce before calling them.
 */
#include "itemfile/textcodepage.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "codepageinforce.h"
#include "itemfile/fieldtexts.h"
#include "itemfile/valuetext.h"
#include "itemfile/weaponrecord.h"

namespace tarvoss {
namespace {

using testing::CodePageInForce;

// The record's texts as a Czech, a Russian and a Western system show them,
// and what each takes for Object.
TEST(TextCodePage, RecordTextsAreShownAndStoredInTheCodePageInForce) {
  WeaponRecord record;
  // Byte F9 reads as U+016F in 1250, U+0449 in 1251 and U+00F9 in 1252, so a wrong page shows up
  // in the name.
  record.SetTextAt(Layout::NameOffset, Layout::NameWidth, "N\xF9\x9E");
  record.SetObject("\xCD\xEE\xE6.4ds");
  struct Case {
    unsigned codePage;
    std::string name;
    std::string object;
  };
  const Case cases[] = {
      {1250, "N\u016F\u017E", "\u00CD\u00EE\u0107.4ds"},
      {1251, "N\u0449\u045B", "\u041D\u043E\u0436.4ds"},
      {1252, "N\u00F9\u017E", "\u00CD\u00EE\u00E6.4ds"},
  };
  for (const Case& c : cases) {
    // Needs a name: an unnamed temporary would be destroyed before the expectations run.
    const CodePageInForce inForce(c.codePage);
    EXPECT_EQ(NameText(record), c.name) << c.codePage;
    EXPECT_EQ(ExactText(record, Field::Object), c.object) << c.codePage;
    EXPECT_EQ(ReadableText(record, Field::Object), '"' + c.object + '"') << c.codePage;
  }
}

TEST(TextCodePage, ObjectIsRefusedNamingTheCodePageThatLacksACharacter) {
  struct Case {
    unsigned codePage;
    std::string typed;
    bool stored;
    std::string result;  // the bytes stored, or the message
  };
  // The first result is split after \xF8 because the following "e" is a hex digit and would join
  // the escape. With several characters missing, the message names the first.
  const Case cases[] = {
      {1250, "\u0159ez\u00E1k.4ds", true,
       "\xF8"
       "ez\xE1k.4ds"},
      {1251, "\u043D\u043E\u0436.4ds", true, "\xED\xEE\xE6.4ds"},
      {1252, "\u0159ez\u00E1k.4ds", false,
       std::string("Object: '\u0159ez\u00E1k.4ds' cannot be stored: '\u0159' is not a "
                   "character of Windows-1252 (Western)")},
      {1250, "\u043D\u043E\u0436", false,
       std::string("Object: '\u043D\u043E\u0436' cannot be stored: '\u043D' is not a "
                   "character of Windows-1250 (Central European)")},
      // Sixteen characters of the page are sixteen bytes, whatever their UTF-8.
      {1251,
       "\u0416\u0416\u0416\u0416\u0416\u0416\u0416\u0416\u0416\u0416\u0416\u0416\u0416"
       "\u0416\u0416\u0416\u0416",
       false,
       std::string("Object: '\u0416\u0416\u0416\u0416\u0416\u0416\u0416\u0416\u0416\u0416\u0416"
                   "\u0416\u0416\u0416\u0416\u0416\u0416' is longer than 16 characters")},
  };
  for (const Case& c : cases) {
    const CodePageInForce inForce(c.codePage);
    const auto converted = ConvertFieldText(Field::Object, c.typed);
    if (c.stored) {
      // ASSERT leaves the test on failure, so value() is not reached without a converted text.
      ASSERT_TRUE(converted) << English(converted.error());
      EXPECT_EQ(std::get<std::string>(converted.value()), c.result);
    } else {
      ASSERT_FALSE(converted) << c.typed;
      EXPECT_EQ(English(converted.error()), c.result);
    }
  }
}

}  // namespace
}  // namespace tarvoss
