#include "itemfile/valuetext.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

#include "itemfile/textcodepage.h"

namespace tarvoss {

namespace {

// A number as written: its digits, with the decimal point's place after the
// exponent has moved it. The value is digits * 10^(point - digits.size()).
struct DecimalText {
  bool negative = false;
  std::string digits;
  std::int64_t point = 0;
};

// Far beyond any exponent that matters, and small enough that adding a
// text's length to it cannot overflow.
constexpr std::int64_t ExponentLimit = 1'000'000'000'000'000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The accepted form is fixed and locale-independent: blanks, a sign, digits
// with a "." fraction, an exponent, blanks.
std::optional<DecimalText> ParseDecimal(std::string_view text) {
  std::size_t pos = 0;
  const auto skipBlanks = [&] {
    while (pos < text.size() && text[pos] == ' ') ++pos;
  };
  const auto digitRun = [&] {
    const std::size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    return text.substr(start, pos - start);
  };
  const auto takeSign = [&] {
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) return text[pos++] == '-';
    return false;
  };

  DecimalText number;
  skipBlanks();
  number.negative = takeSign();
  const std::string_view whole = digitRun();
  std::string_view fraction;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    fraction = digitRun();
  }
  // A mark with no digit on either side ("." or "-.") holds no number.
  if (whole.empty() && fraction.empty()) return std::nullopt;

  std::int64_t exponent = 0;
  if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
    ++pos;
    const bool negativeExponent = takeSign();
    // A letter (and sign) without digits leaves the exponent at zero; one
    // past the limit is the limit.
    const std::string_view digits = digitRun();
    const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    if (read.ec == std::errc::result_out_of_range) exponent = ExponentLimit;
    exponent = std::min(exponent, ExponentLimit);
    if (negativeExponent) exponent = -exponent;
  }
  skipBlanks();
  if (pos != text.size()) return std::nullopt;

  number.digits.assign(whole);
  number.digits.append(fraction);
  number.point = static_cast<std::int64_t>(whole.size()) + exponent;
  return number;
}

// Drops leading zeros; returns the number of integer digits of the value's
// magnitude (how many digits precede the point), or nullopt when it is zero.
std::optional<std::int64_t> Normalize(DecimalText& number) {
  const auto first = number.digits.find_first_not_of('0');
  if (first == std::string::npos) return std::nullopt;
  number.digits.erase(0, first);
  number.point -= static_cast<std::int64_t>(first);
  return number.point;
}

// The nearest T to a text of the accepted form. The exact decimal is handed
// to std::from_chars, which neither rounds twice nor follows the C library's
// locale.
template <typename T>
std::optional<T> DecimalToBinary(std::string_view text) {
  auto number = ParseDecimal(text);
  if (!number) return std::nullopt;
  const auto integerDigits = Normalize(*number);
  T magnitude = 0;
  if (integerDigits) {
    // Beyond these bounds the answer is known without parsing: the largest
    // finite value has max_exponent10 + 1 integer digits (39 for a float),
    // and half the smallest subnormal (1.4e-45, 4.9e-324) is well above
    // 10^Below (10^-50, 10^-328).
    constexpr std::int64_t Above = std::numeric_limits<T>::max_exponent10 + 2;
    constexpr std::int64_t Below =
        -(std::numeric_limits<T>::max_exponent10 + std::numeric_limits<T>::max_digits10 + 3);
    if (*integerDigits > Above) return std::nullopt;
    if (*integerDigits >= Below) {
      const std::string exact =
          number->digits + 'e' +
          std::to_string(number->point - static_cast<std::int64_t>(number->digits.size()));
      const auto [end, error] =
          std::from_chars(exact.data(), exact.data() + exact.size(), magnitude);
      if (error == std::errc::result_out_of_range) {
        // Out of range above 1 is overflow; below it, underflow to zero.
        if (*integerDigits > 0) return std::nullopt;
        magnitude = 0;
      } else if (error != std::errc{} || end != exact.data() + exact.size()) {
        return std::nullopt;
      }
    }
  }
  return number->negative ? -magnitude : magnitude;
}

}  // namespace

std::optional<float> TextToFloat32(std::string_view text) { return DecimalToBinary<float>(text); }

std::optional<double> TextToDouble(std::string_view text) { return DecimalToBinary<double>(text); }

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

Result<std::int32_t, WholeNumberProblem> TextToWholeInt32(std::string_view text, char mark) {
  const std::string_view trimmed = TrimBlanks(text);
  std::size_t pos = 0;
  const bool negative = !trimmed.empty() && trimmed.front() == '-';
  if (!trimmed.empty() && (trimmed.front() == '-' || trimmed.front() == '+')) ++pos;
  const auto digitRun = [&] {
    const std::size_t start = pos;
    while (pos < trimmed.size() && IsDigit(trimmed[pos])) ++pos;
    return trimmed.substr(start, pos - start);
  };
  const std::string_view whole = digitRun();

  // One to three digits, then groups of a mark and three digits: grouping,
  // whatever the mark means elsewhere, and never guessed at.
  const auto looksGrouped = [&] {
    if (whole.empty() || whole.size() > 3 || pos == trimmed.size()) return false;
    for (std::size_t at = pos; at < trimmed.size(); at += 4) {
      if (trimmed.size() - at < 4 || trimmed[at] != mark) return false;
      for (std::size_t k = at + 1; k < at + 4; ++k) {
        if (!IsDigit(trimmed[k])) return false;
      }
    }
    return true;
  };
  if (looksGrouped()) return WholeNumberProblem::Grouping;

  bool isWhole = !whole.empty();
  if (isWhole && pos < trimmed.size()) {
    // Only a mark followed by zeros, "25.0", keeps the number whole.
    isWhole = trimmed[pos] == mark;
    ++pos;
    const std::string_view zeros = digitRun();
    isWhole = isWhole && !zeros.empty() && pos == trimmed.size() &&
              zeros.find_first_not_of('0') == std::string_view::npos;
  }
  if (!isWhole) {
    // A number all the same ("7.9", "4E+01") is told apart from no number.
    if (mark != '.' && text.find('.') != std::string_view::npos) {
      return WholeNumberProblem::NotANumber;
    }
    std::string asRead(text);
    std::replace(asRead.begin(), asRead.end(), mark, '.');
    return ParseDecimal(asRead) ? WholeNumberProblem::NotWhole : WholeNumberProblem::NotANumber;
  }

  const std::string_view significant =
      whole.substr(std::min(whole.find_first_not_of('0'), whole.size()));
  if (significant.size() > 10) return WholeNumberProblem::OutOfRange;
  std::int64_t magnitude = 0;  // no more than ten digits: no overflow
  std::from_chars(significant.data(), significant.data() + significant.size(), magnitude);
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    return WholeNumberProblem::OutOfRange;
  }
  return static_cast<std::int32_t>(value);
}

Result<FieldValue, Phrase> ConvertObjectText(std::string_view text, const Phrase& shown) {
  // The file's text ends at its first zero byte: whatever followed one would
  // be written past the text, where no reader sees it.
  if (text.find('\0') != std::string_view::npos) {
    return Phrase{
        TARVOSS_SHOWN("ItemFile", "%1 holds a NUL character, which would end the text there"),
        {shown}};
  }
  const os::CodePage& codePage = TextCodePage();
  auto raw = codePage.Encode(text);
  if (!raw) {
    return Phrase{
        TARVOSS_SHOWN("ItemFile", "%1 cannot be stored: '%2' is not a character of %3 (%4)"),
        {shown, os::Utf8Of(raw.error().character), codePage.Name(),
         Phrase{codePage.Script().data(), {}, "CodePage"}}};
  }
  if (raw.value().size() > static_cast<std::size_t>(Layout::ObjectWidth)) {
    return Phrase{TARVOSS_SHOWN("ItemFile", "%1 is longer than 16 characters"), {shown}};
  }
  return FieldValue{std::move(raw).value()};
}

Result<FieldValue, Phrase> ConvertFieldText(Field field, std::string_view text) {
  FieldValue converted;
  const std::string name(InfoOf(field).name);
  const Phrase noNumber{TARVOSS_SHOWN("ItemFile", "%1: '%2' is not a valid floating point value"),
                        {name, std::string(text)}};
  switch (InfoOf(field).kind) {
    case FieldKind::Int32: {
      const auto value = TextToWholeInt32(text);
      if (value) {
        converted = value.value();
        break;
      }
      switch (value.error()) {
        case WholeNumberProblem::NotWhole:
        case WholeNumberProblem::Grouping:
          return Phrase{TARVOSS_SHOWN("ItemFile", "%1 takes whole numbers: %2"),
                        {name, std::string(text)}};
        case WholeNumberProblem::OutOfRange:
          return Phrase{TARVOSS_SHOWN("ItemFile",
                                      "%1 takes whole numbers from -2147483648 to 2147483647: %2"),
                        {name, std::string(text)}};
        case WholeNumberProblem::NotANumber:
          break;
      }
      return noNumber;
    }
    case FieldKind::Float32: {
      // A comma is the decimal mark of many keyboards: taken as the point
      // when it is the only mark.
      std::string asRead(text);
      if (asRead.find('.') == std::string::npos &&
          std::count(asRead.begin(), asRead.end(), ',') == 1) {
        std::replace(asRead.begin(), asRead.end(), ',', '.');
      }
      const auto value = TextToFloat32(asRead);
      if (!value) return noNumber;
      converted = *value;
      break;
    }
    case FieldKind::Text:
      return ConvertObjectText(
          text, Phrase{TARVOSS_SHOWN("ItemFile", "%1: '%2'"), {name, std::string(text)}});
  }
  return converted;
}

}  // namespace tarvoss
