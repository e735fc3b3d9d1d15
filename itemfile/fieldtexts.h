#pragma once

// The texts of a stored value, one home for all of them: as the window
// shows it and the tool's data gives it (ExactText), as
// the tool's report reads (ReadableText) and as JSON has it (JsonValueOf).
// Texts are UTF-8; making them safe for a terminal or writing them in a
// CSV or JSON document is for the one who prints them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "itemfile/layout.h"
#include "itemfile/weaponrecord.h"

namespace tarvoss {

// The exponent, fraction and sign bits of a float32 (IEEE 754 single precision).
inline constexpr std::uint32_t ExponentBits = 0x7F800000u;
inline constexpr std::uint32_t FractionBits = 0x007FFFFFu;
inline constexpr std::uint32_t SignBit = 0x80000000u;

// Whether a float32's bits are a number (neither an infinity nor a NaN), and
// whether they are a NaN.
constexpr bool IsFiniteBits(std::uint32_t bits) { return (bits & ExponentBits) != ExponentBits; }
constexpr bool IsNaNBits(std::uint32_t bits) {
  return !IsFiniteBits(bits) && (bits & FractionBits) != 0;
}

// Decimal text of an int32: digits, a minus sign when negative, nothing else.
std::string FieldText(std::int32_t value);

// Upper-case hexadecimal digits, zeros in front up to `width`.
std::string HexDigits(std::uint32_t value, std::size_t width);

// "0x" and eight upper-case hexadecimal digits.
std::string Hex32(std::uint32_t value);

// A float32 given by its bits, exactly: the shortest decimal that reads back
// to the same value ("150.75", "0.1", "-0", "3000000000"), with an exponent
// only below 1e-6 or from 1e21 on ("1e-07", "3.4028235e+38"). The values that are no
// number read "Infinity", "-Infinity" and "NaN(0x7FC00000)" with the NaN's
// bits, since two NaNs may differ.
std::string FloatText(std::uint32_t bits);

// The same value always with an exponent, the shortest digits that read back
// exactly ("1.2345679e+20", "1.5075e+02"): never longer than 15 characters,
// for a place too narrow for FloatText's plain digits. The values that are
// no number read as in FloatText.
std::string FloatTextWithExponent(std::uint32_t bits);

// The longest texts of a value: an int32's FieldText ("-2147483648") and a
// float32's FloatText ("-123456790000000000000"), the most a control must
// take to be given any value its field can store.
inline constexpr int LongestInt32Text = 11;
inline constexpr int LongestFloat32Text = 22;

// The 32 bits of a numeric field as the file holds them. Floats are compared
// and printed from their bits, never through a float load that could alter a
// NaN.
std::uint32_t BitsOf(const WeaponRecord& record, Field field);

// The caption of a code in its field's table, if the table has the code.
std::optional<std::string_view> CaptionOf(Field field, std::int32_t code);

// The weapon's name, decoded to UTF-8 from the code page in force.
std::string NameText(const WeaponRecord& record);

// A field's value as data, and as the window shows it: Object decoded to
// UTF-8 (from the code page in force), numbers exactly (floats by
// FloatText), codes as numbers. The window
// and its change test compare the controls against exactly this.
std::string ExactText(const WeaponRecord& record, Field field);

// A field's value for people: Object between double quotes, a code as its
// caption, or the code alone when its table lacks it; numbers as in
// ExactText. The Object's text is as the file holds it, not yet safe for a
// terminal.
std::string ReadableText(const WeaponRecord& record, Field field);

// A field's value as JSON has it: the literal of a number, or, when
// `isString`, the text of a JSON string: Object's text, and the floats that
// are no number (JSON has none) as FloatText writes them.
struct JsonValue {
  std::string text;
  bool isString = false;
};
JsonValue JsonValueOf(const WeaponRecord& record, Field field);

}  // namespace tarvoss
