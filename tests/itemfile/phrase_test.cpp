#include "itemfile/phrase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "itemfile/valuetext.h"

namespace {

using tarvoss::English;
using tarvoss::FillPlaces;
using tarvoss::Phrase;

TEST(FillPlaces, PutsEachValueInItsPlaceOnce) {
  struct Case {
    const char* pattern;
    std::vector<std::string> values;
    std::string expected;
  };
  const Case cases[] = {
      {"%1 takes whole numbers: %2", {"Damage", "7.9"}, "Damage takes whole numbers: 7.9"},
      // A language may put the values in another order, or one twice.
      {"%2 (%1), %2", {"a", "b"}, "b (a), b"},
      // A value is never read again as a pattern: typed "%2" stays "%2".
      {"%1 is longer than 16 characters: %2",
       {"'%2%1'", "x"},
       "'%2%1' is longer than 16 characters: x"},
      // A place without a value and a lone or final % stay as written.
      {"%1 of %3 at 50% %", {"one"}, "one of %3 at 50% %"},
      {"100%", {"x"}, "100%"},
      {"%0 %1", {"x"}, "%0 x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FillPlaces(c.pattern, c.values), c.expected) << c.pattern;
  }
}

TEST(English, FillsNestedPhrasesFromTheInsideOut) {
  const Phrase shown{"%1: '%2'", {std::string("Object"), std::string("%1%1")}};
  const Phrase script{"Western", {}, "CodePage"};
  const Phrase refusal{"%1 cannot be stored: '%2' is not a character of %3 (%4)",
                       {shown, std::string("\xC5\x82"), std::string("Windows-1252"), script}};
  EXPECT_EQ(English(refusal),
            "Object: '%1%1' cannot be stored: '\xC5\x82' is not a character of Windows-1252 "
            "(Western)");
  EXPECT_EQ(English(Phrase(std::string("7.9%1"))), "7.9%1");
}

// The refusals keep their English word for word, values and all: the tool
// prints them so, and the guide quotes them.
TEST(English, RefusalsOfAValueReadAsBefore) {
  using tarvoss::Field;
  struct Case {
    Field field;
    const char* typed;
    const char* expected;
  };
  const Case cases[] = {
      {Field::TotalRounds, "7.9", "TotalRounds takes whole numbers: 7.9"},
      {Field::TotalRounds, "9999999999",
       "TotalRounds takes whole numbers from -2147483648 to 2147483647: 9999999999"},
      {Field::Damage, "1,5,", "Damage: '1,5,' is not a valid floating point value"},
      {Field::Object, "revolver_long_name.4ds",
       "Object: 'revolver_long_name.4ds' is longer than 16 characters"},
  };
  for (const Case& c : cases) {
    const auto converted = tarvoss::ConvertFieldText(c.field, c.typed);
    ASSERT_FALSE(converted.ok()) << c.typed;
    EXPECT_EQ(English(converted.error()), c.expected);
  }
}

}  // namespace
