/*
 * Turns text a user gave into a field's value, or into a Phrase saying why it cannot be one.
 * ConvertValue picks the path: a field with a code table goes to ConvertCode, the others go by
 * their kind. The stored record matters in two cases, since a NaN's bits and a code its table
 * lacks may be kept although the text alone could not justify them. The remaining functions look
 * up field names, read indexes and check characters against file name rules.
 */
#include "itemfile/valueinput.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <limits>

#include "itemfile/fieldtexts.h"
#include "itemfile/textsafety.h"

namespace tarvoss {

namespace {

// The NaN C and pandas mean by "nan".
constexpr std::uint32_t QuietNaNBits = 0x7FC00000u;

// Only ASCII letters change, whatever the locale, so the bytes of longer UTF-8 characters are
// compared exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualIgnoringCase(text.substr(0, prefix.size()), prefix);
}

Phrase NotANumber(std::string_view text) {
  return {TARVOSS_SHOWN("ItemFile", "%1 is not a valid floating point value"), {Echo(text)}};
}

Phrase OutOfRange(std::string_view text) {
  return {TARVOSS_SHOWN("ItemFile",
                        "%1 is outside the 32-bit integer range (-2147483648 to 2147483647)"),
          {Echo(text)}};
}

// "Infinity", "-Infinity" and "NaN(0x7FC00001)", as list prints the floats
// that are no number, and "inf", "-inf" and "nan" (any case), as pandas and
// C write them; nullopt for any other text. A bare "nan" keeps a stored NaN's
// bits (`storedBits`), since it names no bits of its own.
std::optional<Result<std::uint32_t, Phrase>> SpecialFloat(std::string_view text,
                                                          std::uint32_t storedBits) {
  using Bits = Result<std::uint32_t, Phrase>;
  // The result has three outcomes: nullopt sends the caller on to read an ordinary number, while a
  // Result holds either the bits or the reason a NaN form was refused.
  const std::string_view trimmed = TrimBlanks(text);
  std::string_view unsignedPart = trimmed;
  bool negative = false;
  if (!trimmed.empty() && (trimmed.front() == '-' || trimmed.front() == '+')) {
    negative = trimmed.front() == '-';
    unsignedPart.remove_prefix(1);
  }
  if (EqualIgnoringCase(unsignedPart, "Infinity") || EqualIgnoringCase(unsignedPart, "inf")) {
    // An infinity has every exponent bit set and no fraction bit, so "-inf" gives 0xFF800000.
    return Bits(ExponentBits | (negative ? SignBit : 0u));
  }
  if (EqualIgnoringCase(unsignedPart, "nan")) {
    // This comes before the default NaN, so that giving "nan" for a field that already holds one
    // leaves its payload as it was.
    if (IsNaNBits(storedBits)) return Bits(storedBits);
    return Bits(QuietNaNBits | (negative ? SignBit : 0u));
  }
  // No sign before a NaN: its sign is one of the bits given.
  constexpr std::string_view NaNStart = "NaN(0x";
  // The test uses the text with its sign still on, so "-NaN(0x7FC00001)" does not match and is
  // left to the ordinary number reading.
  if (!StartsIgnoringCase(trimmed, NaNStart)) return std::nullopt;
  const std::string_view digits = trimmed.substr(NaNStart.size());
  const char* const last = digits.data() + digits.size();
  std::uint32_t bits = 0;
  const auto [end, error] = std::from_chars(digits.data(), last, bits, 16);
  // The digits must be one to eight and the closing bracket the very last character. Comparing end
  // + 1 with last before reading *end keeps that read inside the text when the bracket is absent.
  const bool wellFormed = error == std::errc{} && end != digits.data() &&
                          end - digits.data() <= 8 && end + 1 == last && *end == ')';
  if (!wellFormed) return Bits(NotANumber(text));
  // Well-formed digits may still name another float: 0x7F800000 is infinity and is refused here.
  if (!IsNaNBits(bits)) {
    return Bits(Phrase{TARVOSS_SHOWN("ItemFile", "%1 gives bits that are no NaN's"), {Echo(text)}});
  }
  return Bits(bits);
}

Result<FieldValue, Phrase> ConvertFloat(std::string_view text, char mark,
                                        std::uint32_t storedBits) {
  // The optional tells whether the text was a special form at all, the Result inside it whether
  // that form was valid.
  if (auto special = SpecialFloat(text, storedBits)) {
    if (!*special) return special->error();
    // The bits go into the float unchanged; a copy never alters a NaN.
    return FieldValue{std::bit_cast<float>(special->value())};
  }
  std::string pointed(text);
  // With ',' as the mark, "1,5" is read as "1.5". The messages below still echo the text as it was
  // given.
  std::replace(pointed.begin(), pointed.end(), mark, '.');
  const auto value = TextToFloat32(pointed);
  if (value) return FieldValue{*value};
  // Of the same grammar, a whole-number reading fails as no number only for no number.
  if (TextToWholeInt32(pointed).error() != WholeNumberProblem::NotANumber) {
    // A text that is a number but gave no float ends here, such as 1e99, so the message speaks of
    // range instead of syntax.
    return Phrase{TARVOSS_SHOWN("ItemFile",
                                "%1 is outside the range of a 32-bit float "
                                "(-3.4028235e+38 to 3.4028235e+38)"),
                  {Echo(text)}};
  }
  return NotANumber(text);
}

// An exponent gets its own message, because the cure lies in how the column is formatted and not
// in the value.
Phrase NotWhole(std::string_view text) {
  if (text.find_first_of("eE") != std::string_view::npos) {
    return {TARVOSS_SHOWN("ItemFile",
                          "%1 is in scientific notation: an integer field takes its digits "
                          "(format the column as a number without exponent)"),
            {Echo(text)}};
  }
  return {TARVOSS_SHOWN("ItemFile", "%1 is not a whole number: an integer field takes no fraction"),
          {Echo(text)}};
}

Result<FieldValue, Phrase> ConvertInteger(std::string_view text, char mark) {
  const auto value = TextToWholeInt32(text, mark);
  if (value) return FieldValue{value.value()};
  switch (value.error()) {
    case WholeNumberProblem::OutOfRange:
      return OutOfRange(text);
    case WholeNumberProblem::NotWhole:
      return NotWhole(text);
    case WholeNumberProblem::Grouping:
      return Phrase{TARVOSS_SHOWN("ItemFile",
                                  "%1 looks like a number with a thousands separator: an "
                                  "integer field takes its digits alone"),
                    {Echo(text)}};
    // Leaves the switch for the general message after it.
    case WholeNumberProblem::NotANumber:
      break;
  }
  return Phrase{TARVOSS_SHOWN("ItemFile", "%1 is not a whole number"), {Echo(text)}};
}

std::string CodesOf(Field field) {
  return Join(CodeTableOf(field), [](const TypeEntry& entry) { return FieldText(entry.Value); });
}

Result<FieldValue, Phrase> ConvertCode(Field field, std::string_view text,
                                       const WeaponRecord& stored) {
  const auto table = CodeTableOf(field);
  for (const TypeEntry& entry : table) {
    // Captions are tried before numbers, so a caption that looked like a number would win over the
    // code of that value.
    if (EqualIgnoringCase(entry.Caption, text)) return FieldValue{entry.Value};
  }
  const auto code = TextToWholeInt32(text);
  if (!code) {
    if (code.error() == WholeNumberProblem::OutOfRange) return OutOfRange(text);
    return Phrase{
        TARVOSS_SHOWN("ItemFile", "%1 is neither a code nor a caption of its table (codes %2)"),
        {Echo(text), CodesOf(field)}};
  }
  // A code the table lacks stays as the file has it, but none is put there.
  if (!RowOfCode(table, code.value()) && code.value() != stored.Int(field)) {
    // Reached only when the code is neither in the table nor the one stored: if the file holds 99
    // and the table does not, 99 is accepted and 98 is refused.
    return Phrase{TARVOSS_SHOWN("ItemFile", "%1 is not a code of its table (codes %2)"),
                  {FieldText(code.value()), CodesOf(field)}};
  }
  return FieldValue{code.value()};
}

}  // namespace

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  // Both ends are passed, so texts of different lengths compare unequal without reading past the
  // shorter one.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return Lower(x) == Lower(y); });
}

std::optional<Field> FieldNamed(std::string_view name) {
  for (const FieldInfo& info : EditedFields) {
    if (EqualIgnoringCase(info.name, name)) return info.field;
  }
  return std::nullopt;
}

std::string FieldNames() {
  return Join(EditedFields, [](const FieldInfo& info) { return std::string(info.name); });
}

std::optional<int> IndexValue(std::string_view text) {
  // A sign, a blank or a decimal point makes the text no index, as does an empty text.
  const bool digits = !text.empty() && std::all_of(text.begin(), text.end(),
                                                   [](char c) { return c >= '0' && c <= '9'; });
  if (!digits) return std::nullopt;
  // For "000" nothing but zeros is found, and the minimum turns npos into the text's length,
  // leaving no significant digits and a value of 0.
  const auto first = std::min(text.find_first_not_of('0'), text.size());
  const std::string_view significant = text.substr(first);
  // Nine digits reach at most 999999999, which fits a 32-bit int. Longer numbers become the
  // largest int instead of overflowing, so they still count as an index, only a huge one. Leading
  // zeros are not counted: "0000000012" is 12.
  if (significant.size() > 9) return std::numeric_limits<int>::max();
  int value = 0;
  for (const char c : significant) value = value * 10 + (c - '0');
  return value;
}

std::optional<std::string> NewCharacterNoFileNameHolds(std::string_view text,
                                                       std::string_view stored) {
  // Each is one byte, which no longer UTF-8 sequence holds.
  const auto forbidden = [](char c) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would pass
    // for control characters.
    return static_cast<unsigned char>(c) < 0x20 ||
           std::string_view("?*\"<>|").find(c) != std::string_view::npos;
  };
  for (const char c : text) {
    // A forbidden character the stored text already has is let through, wherever and however often
    // it now appears; the first one that is new is returned.
    if (forbidden(c) && stored.find(c) == std::string_view::npos) return std::string(1, c);
  }
  return std::nullopt;
}

Result<FieldValue, Phrase> ConvertValue(Field field, std::string_view text,
                                        const WeaponRecord& stored, char mark) {
  // The table must be looked at before the kind, or a coded field would be converted as a plain
  // value and its codes never checked.
  if (!CodeTableOf(field).empty()) return ConvertCode(field, text, stored);
  switch (InfoOf(field).kind) {
    case FieldKind::Text:
      return ConvertObjectText(text, Echo(text));
    case FieldKind::Float32:
      // The stored bits are passed raw, so a NaN's payload is at hand for a bare "nan".
      return ConvertFloat(text, mark, BitsOf(stored, field));
    case FieldKind::Int32:
      break;
  }
  return ConvertInteger(text, mark);
}

}  // namespace tarvoss
