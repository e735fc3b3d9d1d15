/*
 * Carries field values between the text a user types, the typed FieldValue and the words of a
 * record. ConvertValueText turns text into a value, StoreField writes it, and StoredValue and
 * SameAsStored read the record back in the same terms, which lets TextStandsForStored tell a real
 * change from another spelling. For bulk changes AdjustmentAmount parses the operand and
 * AdjustedText computes the new text without touching the record. Failures come back as a Phrase
 * with its arguments, not as exceptions.
 */
#include "itemfile/fieldedit.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "itemfile/fieldtexts.h"

namespace tarvoss {

// The type held in the value picks the setter, not the field's own kind, so the value must have
// been converted for this same field. A string goes to Object whatever field is passed.
void StoreField(WeaponRecord& record, Field field, const FieldValue& value) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::int32_t>) {
          record.SetInt(field, v);
        } else if constexpr (std::is_same_v<T, float>) {
          record.SetFloat(field, v);
        } else {
          record.SetObject(v);
        }
      },
      value);
}

Result<FieldValue, Phrase> ConvertCodeText(Field field, std::string_view text) {
  const auto table = CodeTableOf(field);
  for (const TypeEntry& row : table) {
    // Captions are compared whole and with case, and before codes, so a caption made of digits
    // would win over the code of that number.
    if (row.Caption == text) return FieldValue{row.Value};
  }
  // A code alone only when its table has it: any other number is no choice
  // the list offers.
  if (const auto code = TextToWholeInt32(text); code && RowOfCode(table, code.value())) {
    return FieldValue{code.value()};
  }
  return Phrase{TARVOSS_SHOWN("ItemFile", "%1: '%2' is not in the list"),
                {std::string(InfoOf(field).name), std::string(text)}};
}

Result<FieldValue, Phrase> ConvertValueText(Field field, std::string_view text) {
  if (!CodeTableOf(field).empty()) return ConvertCodeText(field, text);
  return ConvertFieldText(field, text);
}

FieldValue StoredValue(const WeaponRecord& record, Field field) {
  switch (InfoOf(field).kind) {
    case FieldKind::Text:
      return record.Object();
    case FieldKind::Float32:
      return std::bit_cast<float>(BitsOf(record, field));
    case FieldKind::Int32:
      break;
  }
  return record.Int(field);
}

bool SameAsStored(const WeaponRecord& record, Field field, const FieldValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return record.Object() == *text;
  if (const auto* number = std::get_if<float>(&value)) {
    // Comparing as floats would never find a NaN equal to itself, so an untouched one would count
    // as changed.
    return BitsOf(record, field) == std::bit_cast<std::uint32_t>(*number);
  }
  return record.Int(field) == std::get<std::int32_t>(value);
}

bool TextStandsForStored(const WeaponRecord& record, Field field, std::string_view text) {
  // Its own text first: it stands for every value, a NaN's or an
  // infinity's too, which no typed text converts to.
  if (text == ExactText(record, field)) return true;
  const auto converted = ConvertValueText(field, text);
  return converted && SameAsStored(record, field, converted.value());
}

Result<double, Phrase> AdjustmentAmount(std::string_view text) {
  std::string asRead(TrimBlanks(text));
  // A single comma with no point is a decimal mark, so "1,5" is 1.5 and "1,234" is 1.234, not a
  // thousand. Other mixes stay as typed for the parsers below.
  if (asRead.find('.') == std::string::npos && std::count(asRead.begin(), asRead.end(), ',') == 1) {
    std::replace(asRead.begin(), asRead.end(), ',', '.');
  }
  // Any number a float32 holds, read to the nearest double, which is exact
  // enough for a factor or an amount; the result is what is rounded. Both
  // by the fixed form alone, whatever the C library's locale says.
  const auto value = TextToFloat32(asRead);
  const auto exact = TextToDouble(asRead);
  // Refuses words without a digit, such as a spelled-out infinity, even if a parser takes them.
  // The isfinite test covers a NaN text that has digits in its bits.
  const bool digits = asRead.find_first_of("0123456789") != std::string::npos;
  if (!value || !exact || !digits || !std::isfinite(*value)) {
    return Phrase{TARVOSS_SHOWN("ItemFile", "The amount takes a number: %1"), {std::string(text)}};
  }
  return *exact;
}

namespace {

// A double's shortest text that reads back to it ("1e+39").
std::string DoubleText(double value) {
  std::array<char, 32> buffer{};
  const char* const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
  return std::string(static_cast<const char*>(buffer.data()), end);
}

}  // namespace

Result<AdjustedValue, Phrase> AdjustedText(const WeaponRecord& record, Field field, AdjustKind kind,
                                           double amount) {
  const FieldInfo& info = InfoOf(field);
  const std::string name(info.name);
  // A type field holds an integer too, but arithmetic on a code would only land on some unrelated
  // entry or on none.
  if (info.kind == FieldKind::Text || !CodeTableOf(field).empty()) {
    return Phrase{TARVOSS_SHOWN("ItemFile", "%1 is not a number to adjust"), {name}};
  }
  // A double holds every int32 and float32 exactly, so the stored value enters the sum or product
  // unrounded.
  const double value = info.kind == FieldKind::Float32 ? static_cast<double>(record.Float(field))
                                                       : static_cast<double>(record.Int(field));
  const double result = kind == AdjustKind::Multiply ? value * amount : value + amount;
  // With an amount from AdjustmentAmount, at most float32 size, the result cannot overflow a
  // double. It is then the stored value that is an infinity or a NaN, so the message shows that.
  if (!std::isfinite(result)) {
    return Phrase{TARVOSS_SHOWN("ItemFile", "%1 has no number to adjust: %2"),
                  {name, ExactText(record, field)}};
  }
  if (info.kind == FieldKind::Float32) {
    const auto single = static_cast<float>(result);
    // A result can be finite as a double and still exceed float32: 3e38 times 2 is 6e38. The
    // message prints the double, since the float no longer has the number.
    if (!std::isfinite(single)) {
      return Phrase{TARVOSS_SHOWN("ItemFile", "%1 would be too large: %2"),
                    {name, DoubleText(result)}};
    }
    return AdjustedValue{FloatText(std::bit_cast<std::uint32_t>(single))};
  }
  // Rounding comes before the range check, so 2147483647.4 still fits. The check comes before the
  // cast, because converting an out-of-range double to int32 is undefined. Example: 5 times 1.5 is
  // 7.5, stored as 8.
  const double whole = std::round(result);
  if (whole < std::numeric_limits<std::int32_t>::min() ||
      whole > std::numeric_limits<std::int32_t>::max()) {
    return Phrase{
        TARVOSS_SHOWN("ItemFile", "%1 takes whole numbers from -2147483648 to 2147483647"), {name}};
  }
  return AdjustedValue{FieldText(static_cast<std::int32_t>(whole))};
}

}  // namespace tarvoss
