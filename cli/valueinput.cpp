#include "valueinput.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

#include "fieldtexts.h"
#include "outputsyntax.h"
#include "textsafety.h"

namespace tarvoss::cli {

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// Blanks around a number are taken, as the editor takes them.
std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string NotANumber(std::string_view text) {
  return Echo(text) + " is not a valid floating point value";
}

std::string OutOfRange(std::string_view text) {
  return Echo(text) + " is outside the 32-bit integer range (-2147483648 to 2147483647)";
}

enum class IntProblem { NotANumber, OutOfRange };

// The editor keeps the low 32 bits of a truncated integer; this tool refuses
// one outside the int32 range instead. TextToInt32 gives those low bits of
// the truncated value T, and TextToFloat32 (the same grammar) the value
// rounded to a float, which rounds monotonically. Away from the range's
// edges the float decides; near them (it is 2^31 - 128 or 2^31) |T| < 2^32,
// so the low bits are T itself and their sign against the text's tells.
Result<std::int32_t, IntProblem> ConvertInt(std::string_view text) {
  const auto low = TextToInt32(text);
  const auto rounded = TextToFloat32(text);
  if (!rounded) return IntProblem::NotANumber;
  if (!low) return IntProblem::OutOfRange;  // 2^63 or more
  const float magnitude = std::fabs(*rounded);
  if (magnitude < 2147483520.0f) return *low;
  if (magnitude > 2147483648.0f) return IntProblem::OutOfRange;
  const bool inRange = std::signbit(*rounded) ? *low <= 0 : *low >= 0;
  if (!inRange) return IntProblem::OutOfRange;
  return *low;
}

// "Infinity", "-Infinity" and "NaN(0x7FC00001)", as list prints the floats
// that are no number; nullopt for any other text.
std::optional<Result<std::uint32_t, std::string>> SpecialFloat(std::string_view text) {
  using Bits = Result<std::uint32_t, std::string>;
  const std::string_view trimmed = TrimBlanks(text);
  std::string_view unsignedPart = trimmed;
  bool negative = false;
  if (!trimmed.empty() && (trimmed.front() == '-' || trimmed.front() == '+')) {
    negative = trimmed.front() == '-';
    unsignedPart.remove_prefix(1);
  }
  if (EqualIgnoringCase(unsignedPart, "Infinity")) {
    return Bits(ExponentBits | (negative ? SignBit : 0u));
  }
  // No sign before a NaN: its sign is one of the bits given.
  constexpr std::string_view NaNStart = "NaN(0x";
  if (!StartsIgnoringCase(trimmed, NaNStart)) return std::nullopt;
  const std::string_view digits = trimmed.substr(NaNStart.size());
  const char* const last = digits.data() + digits.size();
  std::uint32_t bits = 0;
  const auto [end, error] = std::from_chars(digits.data(), last, bits, 16);
  const bool wellFormed = error == std::errc{} && end != digits.data() &&
                          end - digits.data() <= 8 && end + 1 == last && *end == ')';
  if (!wellFormed) return Bits(NotANumber(text));
  if (!IsNaNBits(bits)) {
    return Bits(Echo(text) + " gives bits that are no NaN's");
  }
  return Bits(bits);
}

Result<FieldValue, std::string> ConvertFloat(std::string_view text) {
  if (auto special = SpecialFloat(text)) {
    if (!*special) return special->error();
    // The bits go into the float unchanged; a copy never alters a NaN.
    return FieldValue{std::bit_cast<float>(special->value())};
  }
  const auto value = TextToFloat32(text);
  if (!value) return NotANumber(text);
  return FieldValue{*value};
}

Result<FieldValue, std::string> ConvertInteger(std::string_view text) {
  const auto value = ConvertInt(text);
  if (!value) {
    return value.error() == IntProblem::OutOfRange ? OutOfRange(text) : NotANumber(text);
  }
  return FieldValue{value.value()};
}

std::string CodesOf(Field field) {
  return Join(CodeTableOf(field), [](const TypeEntry& entry) { return FieldText(entry.Value); });
}

Result<FieldValue, std::string> ConvertCode(Field field, std::string_view text,
                                            const WeaponRecord& stored) {
  const auto table = CodeTableOf(field);
  for (const TypeEntry& entry : table) {
    if (EqualIgnoringCase(entry.Caption, text)) return FieldValue{entry.Value};
  }
  const auto code = ConvertInt(text);
  if (!code) {
    if (code.error() == IntProblem::OutOfRange) return OutOfRange(text);
    return Echo(text) + " is neither a code nor a caption of its table (codes " + CodesOf(field) +
           ")";
  }
  // A code the table lacks stays as the file has it, but none is put there.
  if (!RowOfCode(table, code.value()) && code.value() != stored.Int(field)) {
    return FieldText(code.value()) + " is not a code of its table (codes " + CodesOf(field) + ")";
  }
  return FieldValue{code.value()};
}

}  // namespace

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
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
  const bool digits = !text.empty() && std::all_of(text.begin(), text.end(),
                                                   [](char c) { return c >= '0' && c <= '9'; });
  if (!digits) return std::nullopt;
  const auto first = std::min(text.find_first_not_of('0'), text.size());
  const std::string_view significant = text.substr(first);
  if (significant.size() > 9) return std::numeric_limits<int>::max();
  int value = 0;
  for (const char c : significant) value = value * 10 + (c - '0');
  return value;
}

Result<FieldValue, std::string> ConvertValue(Field field, std::string_view text,
                                             const WeaponRecord& stored) {
  if (!CodeTableOf(field).empty()) return ConvertCode(field, text, stored);
  switch (InfoOf(field).kind) {
    case FieldKind::Text:
      return ConvertObjectText(text, Echo(text));
    case FieldKind::Float32:
      return ConvertFloat(text);
    case FieldKind::Int32:
      break;
  }
  return ConvertInteger(text);
}

bool SameAsStored(const WeaponRecord& record, Field field, const FieldValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return record.Object() == *text;
  if (const auto* number = std::get_if<float>(&value)) {
    return BitsOf(record, field) == std::bit_cast<std::uint32_t>(*number);
  }
  return record.Int(field) == std::get<std::int32_t>(value);
}

}  // namespace tarvoss::cli
