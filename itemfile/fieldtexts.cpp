/*
 * Turns the values stored in a record into UTF-8 text and never changes the record. ExactText
 * picks the form by the field's kind, and ReadableText and JsonValueOf build on it, so all three
 * agree on the digits. Floats travel as raw bits from BitsOf into FloatText, which makes a float
 * only once the bits are known to be finite. Names and Object texts go through the code page in
 * force, so the same bytes can read differently when it changes.
 */
#include "itemfile/fieldtexts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>

#include "itemfile/textcodepage.h"

namespace tarvoss {

std::string FieldText(std::int32_t value) { return std::to_string(value); }

std::string HexDigits(std::uint32_t value, std::size_t width) {
  std::array<char, 8> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, 16).ptr;
  std::string digits(buffer.data(), end);
  std::transform(digits.begin(), digits.end(), digits.begin(), [](char c) {
    // to_chars writes hexadecimal letters in lower case.
    return c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c;
  });
  // The min keeps the unsigned subtraction from wrapping when there are more digits than `width`:
  // 0xABC at width 2 gives "ABC", uncut and unpadded.
  return std::string(width - std::min(width, digits.size()), '0') + digits;
}

std::string Hex32(std::uint32_t value) { return "0x" + HexDigits(value, 8); }

std::string FloatText(std::uint32_t bits) {
  // NaNs are not finite either, so they must be caught before the next line, which would call them
  // infinities.
  if (IsNaNBits(bits)) return "NaN(" + Hex32(bits) + ")";
  if (!IsFiniteBits(bits)) return (bits & SignBit) ? "-Infinity" : "Infinity";
  // Only finite values become a float: loading a NaN could change its bits.
  const float value = std::bit_cast<float>(bits);
  // The shortest digits that read back exactly, as "d.ddde+XX".
  std::array<char, 32> buffer{};
  const char* const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                        std::chars_format::scientific)
                              .ptr;
  const std::string_view scientific(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
  const std::size_t e = scientific.find('e');
  int exponent = 0;
  // from_chars accepts a minus sign but not a plus, so a '+' after the 'e' is stepped over;
  // otherwise the exponent would stay 0.
  std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+'), end, exponent);
  // Plain digits for every magnitude a person types or reads as a number (as
  // JavaScript prints numbers); an exponent only far beyond them, where the
  // plain form would run to dozens of zeros.
  if (value != 0.0f && (exponent < -6 || exponent >= 21)) return std::string(scientific);

  // The sign is read from the text because a comparison with zero would miss -0, which must come
  // out as "-0".
  const bool negative = scientific.front() == '-';
  std::string digits;
  for (const char c : scientific.substr(0, e)) {
    if (c >= '0' && c <= '9') digits += c;
  }
  std::string text = negative ? "-" : "";
  // The digits are now bare and the point is placed by the exponent. For 0.05, "5e-02" gives
  // digits "5" and exponent -2, so one zero follows "0.".
  if (exponent < 0) {
    text += "0.";
    text.append(static_cast<std::size_t>(-exponent - 1), '0');
    text += digits;
  } else {
    const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    // Too few digits to reach the point: 3000000000 is "3e+09", so ten integer digits are needed
    // and nine zeros follow the 3.
    if (digits.size() <= integerDigits) {
      text += digits;
      text.append(integerDigits - digits.size(), '0');
    } else {
      // 150.75 is "1.5075e+02": digits "15075" with three before the point.
      text += digits.substr(0, integerDigits);
      text += '.';
      text += digits.substr(integerDigits);
    }
  }
  return text;
}

std::string FloatTextWithExponent(std::uint32_t bits) {
  if (!IsFiniteBits(bits)) return FloatText(bits);
  std::array<char, 32> buffer{};
  const char* const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                        std::bit_cast<float>(bits), std::chars_format::scientific)
                              .ptr;
  return std::string(static_cast<const char*>(buffer.data()), end);
}

std::uint32_t BitsOf(const WeaponRecord& record, Field field) {
  // The word is read as an integer even for a float field, and the cast to unsigned keeps all 32
  // bits.
  return static_cast<std::uint32_t>(record.IntAt(OffsetOf(field)));
}

std::optional<std::string_view> CaptionOf(Field field, std::int32_t code) {
  const auto table = CodeTableOf(field);
  const auto row = RowOfCode(table, code);
  if (!row) return std::nullopt;
  return table[static_cast<std::size_t>(*row)].Caption;
}

std::string NameText(const WeaponRecord& record) { return TextCodePage().Decode(record.Name()); }

std::string ExactText(const WeaponRecord& record, Field field) {
  switch (InfoOf(field).kind) {
    case FieldKind::Text:
      return TextCodePage().Decode(record.Object());
    case FieldKind::Float32:
      return FloatText(BitsOf(record, field));
    case FieldKind::Int32:
      break;
  }
  return FieldText(record.Int(field));
}

std::string ReadableText(const WeaponRecord& record, Field field) {
  if (field == Field::Object) {
    std::string quoted = "\"";
    quoted += ExactText(record, field);
    quoted += '"';
    return quoted;
  }
  // Fields without a caption for the value, plain numbers included, fall through to ExactText.
  if (const auto caption = CaptionOf(field, record.Int(field))) return std::string(*caption);
  return ExactText(record, field);
}

JsonValue JsonValueOf(const WeaponRecord& record, Field field) {
  // The kind is tested first, so only a float field's bits are examined. 150.75 becomes a bare
  // literal and an infinity becomes a string.
  const bool isString =
      InfoOf(field).kind == FieldKind::Text ||
      (InfoOf(field).kind == FieldKind::Float32 && !IsFiniteBits(BitsOf(record, field)));
  return {ExactText(record, field), isString};
}

}  // namespace tarvoss
