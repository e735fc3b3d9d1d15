#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <variant>

#include "itemfile/valuetext.h"

namespace tarvoss {
namespace {

std::string Describe(const std::optional<float>& value) {
  if (!value) return "fails";
  return std::to_string(*value) + " (bits " + std::to_string(std::bit_cast<std::uint32_t>(*value)) +
         ")";
}

// The grammar, and the rounding to float32.
struct ConversionCase {
  std::string_view text;
  std::optional<float> asFloat;
};

constexpr std::optional<float> NoFloat = std::nullopt;

const ConversionCase ConversionCases[] = {
    // Plain numbers, signs and blanks (spaces only).
    {"0", 0.0f},
    {"42", 42.0f},
    {"+42", 42.0f},
    {"-42", -42.0f},
    {"007", 7.0f},
    {"  12  ", 12.0f},
    {"\t1", NoFloat},
    {"1\t", NoFloat},
    {"1 2", NoFloat},
    {"- 1", NoFloat},
    {"+-1", NoFloat},
    // Fractions: "." only, and a digit on either side of it is needed: a
    // mark alone holds no number, it is never read as 0.
    {".", NoFloat},
    {"-.", NoFloat},
    {"+.", NoFloat},
    {" . ", NoFloat},
    {"-", NoFloat},
    {"1.", 1.0f},
    {".5", 0.5f},
    {"-.5", -0.5f},
    {"12.9", 12.9f},
    {"-12.9", -12.9f},
    {"-0.5", -0.5f},
    {"150.75", 150.75f},
    {"1.2.3", NoFloat},
    {"1,5", NoFloat},
    {"1,000", NoFloat},
    // Exponents; a letter (and sign) without digits is ignored.
    {"1e3", 1000.0f},
    {"1E+2", 100.0f},
    {"25e-1", 2.5f},
    {"1E", 1.0f},
    {"1e+", 1.0f},
    {"1E- ", 1.0f},
    {".e5", NoFloat},
    {"0.e5", 0.0f},
    {"E5", NoFloat},
    {"1e3x", NoFloat},
    {"1e3.5", NoFloat},
    {"1e1e1", NoFloat},
    // Nothing that is not a number.
    {"", NoFloat},
    {" ", NoFloat},
    {"+", NoFloat},
    {"-", NoFloat},
    {"0x10", NoFloat},
    {"inf", NoFloat},
    {"nan", NoFloat},
    {"12abc", NoFloat},
    // Long digit runs, exact from the digits before rounding.
    {"2147483647", 2147483648.0f},
    {"2147483648", 2147483648.0f},
    {"4294967297", 4294967296.0f},
    {"-4294967297", -4294967296.0f},
    {"4294967296.99", 4294967296.0f},
    {"9223372036854775807", 9223372036854775808.0f},
    {"9223372036854775807.999", 9223372036854775808.0f},
    {"-9223372036854775807", -9223372036854775808.0f},
    {"9223372036854775808", 9223372036854775808.0f},
    {"-9223372036854775808", -9223372036854775808.0f},
    {"1e19", 1e19f},
    {"0.000000000000000000000000000000000000000000000000000001e54", 1.0f},
    {"123456789012e-3", 123456789.0f},
    // Float32: correctly rounded from the text, overflow fails, underflow
    // gives the nearest value with its sign.
    {"0.1", 0.1f},
    {"16777217", 16777216.0f},
    {"16777219", 16777220.0f},
    {"3.4028235e38", std::numeric_limits<float>::max()},
    {"3.4028235677973e38", std::numeric_limits<float>::max()},
    {"3.4028236e38", NoFloat},
    {"3.5e38", NoFloat},
    {"-3.5e38", NoFloat},
    {"1e999999999999999999999", NoFloat},
    {"1e-40", 1e-40f},
    {"1.4e-45", std::numeric_limits<float>::denorm_min()},
    {"1e-50", 0.0f},
    {"-1e-50", -0.0f},
    {"1e-999999999999999999999", 0.0f},
    {"0e999999", 0.0f},
};

TEST(TextConversion, FollowsTheAcceptedFormExactly) {
  for (const auto& c : ConversionCases) {
    SCOPED_TRACE("text '" + std::string(c.text) + "'");
    const auto asFloat = TextToFloat32(c.text);
    // Bits, so that 0 and -0 and neighbouring floats differ.
    const auto bits = [](const std::optional<float>& f) {
      return f ? std::optional(std::bit_cast<std::uint32_t>(*f)) : std::nullopt;
    };
    EXPECT_EQ(bits(asFloat), bits(c.asFloat))
        << "got " << Describe(asFloat) << ", want " << Describe(c.asFloat);
  }
}

// An integer field takes a whole number and nothing it would have to round,
// cut or guess: a fraction, an exponent, a thousands separator.
TEST(TextToWholeInt32, TakesOnlyAWholeNumberExactly) {
  using P = WholeNumberProblem;
  struct Case {
    std::string_view text;
    char mark;
    std::variant<std::int32_t, P> result;
  };
  const Case cases[] = {
      {"7", '.', 7},
      {"-7", '.', -7},
      {"+7", '.', 7},
      {"007", '.', 7},
      {" 12 ", '.', 12},
      {"-0", '.', 0},
      {"25.0", '.', 25},
      {"25,0", ',', 25},
      {"25.00", '.', 25},
      {"2147483647", '.', 2147483647},
      {"-2147483648", '.', std::numeric_limits<std::int32_t>::min()},
      {"000000000002147483647", '.', 2147483647},
      {"2147483648", '.', P::OutOfRange},
      {"-2147483649", '.', P::OutOfRange},
      {"99999999999999999999", '.', P::OutOfRange},
      {"7.9", '.', P::NotWhole},
      {"-0.5", '.', P::NotWhole},
      {".5", '.', P::NotWhole},
      {".", '.', P::NotANumber},  // a mark alone is no number at all
      {"7.", '.', P::NotWhole},
      {"4E+01", '.', P::NotWhole},
      {"1e3", '.', P::NotWhole},
      {"7,9", ',', P::NotWhole},
      // A mark and three digits is how a spreadsheet groups thousands.
      {"2.600", '.', P::Grouping},
      {"2,600", ',', P::Grouping},
      {"1.000", '.', P::Grouping},
      {"-1.234.567", '.', P::Grouping},
      {"1.2345", '.', P::NotWhole},
      // A mark that is not this text's, and what is no number at all.
      {"2,600", '.', P::NotANumber},
      {"7.5", ',', P::NotANumber},
      {"", '.', P::NotANumber},
      {" ", '.', P::NotANumber},
      {"-", '.', P::NotANumber},
      {"abc", '.', P::NotANumber},
      {"1.2.3", '.', P::NotANumber},
      {"1 000", '.', P::NotANumber},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text '" + std::string(c.text) + "' mark " + c.mark);
    const auto got = TextToWholeInt32(c.text, c.mark);
    if (const auto* value = std::get_if<std::int32_t>(&c.result)) {
      ASSERT_TRUE(got.ok()) << static_cast<int>(got.error());
      EXPECT_EQ(got.value(), *value);
    } else {
      ASSERT_FALSE(got.ok()) << got.value();
      EXPECT_EQ(got.error(), std::get<P>(c.result));
    }
  }
}

TEST(ConvertFieldText, GivesTheValueOfTheFieldsKind) {
  auto count = ConvertFieldText(Field::TotalRounds, "12");
  ASSERT_TRUE(count.ok());
  EXPECT_EQ(std::get<std::int32_t>(count.value()), 12);

  auto sound = ConvertFieldText(Field::SoundType, "64");
  ASSERT_TRUE(sound.ok());
  EXPECT_EQ(std::get<std::int32_t>(sound.value()), 64);

  auto range = ConvertFieldText(Field::Range, "150.75");
  ASSERT_TRUE(range.ok());
  EXPECT_EQ(std::get<float>(range.value()), 150.75f);
  auto damage = ConvertFieldText(Field::Damage, "-12,5");
  ASSERT_TRUE(damage.ok());
  EXPECT_EQ(std::get<float>(damage.value()), -12.5f);

  // Sixteen characters are sixteen bytes in the file, whatever their UTF-8 length.
  auto object = ConvertFieldText(Field::Object, "\u20AC\u00E9xxxxxxxxxxxxx\u0178");
  ASSERT_TRUE(object.ok()) << English(object.error());
  EXPECT_EQ(std::get<std::string>(object.value()), "\x80\xE9xxxxxxxxxxxxx\x9F");
}

TEST(ConvertFieldText, RefusesWithTheMessageShown) {
  using namespace std::literals;
  struct Case {
    Field field;
    std::string_view text;
    std::string message;
  };
  const Case cases[] = {
      {Field::RoundsPerClip, "abc", "RoundsPerClip: 'abc' is not a valid floating point value"},
      {Field::Damage, "", "Damage: '' is not a valid floating point value"},
      {Field::Range, "1,5,0", "Range: '1,5,0' is not a valid floating point value"},
      {Field::Damage, "1.5,0", "Damage: '1.5,0' is not a valid floating point value"},
      {Field::Range, "3.5e38", "Range: '3.5e38' is not a valid floating point value"},
      // Nothing typed into an integer field is cut or wrapped.
      {Field::RoundsPerClip, "7.9", "RoundsPerClip takes whole numbers: 7.9"},
      {Field::TotalRounds, "12.9", "TotalRounds takes whole numbers: 12.9"},
      {Field::ReloadRateMS, "2.600", "ReloadRateMS takes whole numbers: 2.600"},
      {Field::HoldingType, "9223372036854775808",
       "HoldingType takes whole numbers from -2147483648 to 2147483647: 9223372036854775808"},
      {Field::Object, "gun\u6F22.4ds",
       "Object: 'gun\u6F22.4ds' cannot be stored: '\u6F22' is not a character of "
       "Windows-1252 (Western)"},
      {Field::Object, "seventeen_chars.4",
       "Object: 'seventeen_chars.4' is longer than 16 characters"},
      // The file's text would end at the zero byte, with "x" written after it.
      {Field::Object, "magnum.4ds\0x"sv,
       "Object: 'magnum.4ds\0x' holds a NUL character, which would end the text there"s},
      {Field::Object,
       "\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC"
       "\u20AC\u20AC\u20AC\u20AC\u20AC",
       "Object: "
       "'\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC"
       "\u20AC\u20AC\u20AC' is longer than 16 characters"},
  };
  for (const auto& c : cases) {
    const auto converted = ConvertFieldText(c.field, c.text);
    ASSERT_FALSE(converted.ok()) << c.text;
    EXPECT_EQ(English(converted.error()), c.message);
  }
}

}  // namespace
}  // namespace tarvoss
