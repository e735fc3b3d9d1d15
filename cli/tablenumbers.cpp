/*
 * Reads the number cells of a table as spreadsheets write them, and refuses those whose meaning a
 * spreadsheet's format has blurred. ReadNumberCell and Hundredth work on the text alone, so that
 * no digit is lost to a double; FormattedCellCause and DayNumberCause word the messages for cells
 * that are dates, amounts or day numbers. TableNumbers gathers evidence over the whole table:
 * MarkOf picks each cell's decimal mark and notes what it proves, and Changed compares a cell with
 * the stored value for signs of rounding. Verdict then judges that shared record, so it belongs
 * after the last row, when a later cell can no longer settle an earlier doubtful one.
 */
#include "cli/tablenumbers.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <utility>

#include "itemfile/fieldtexts.h"
#include "itemfile/textsafety.h"
#include "itemfile/valuetext.h"

namespace tarvoss::cli {

namespace {

constexpr std::string_view NoGrouping =
    "format the column without thousands separators (\"0\" rather than \"#,##0\") and save "
    "the table again";

// ASCII digits only, whatever the locale, and defined for a negative char too, as the bytes of
// UTF-8 text can be.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where the digits of `text` (after a sign) stop being one to three digits
// and then groups of `separator` and three digits ("2.600", "1 234 567");
// npos when they are not grouped so, not even once. No grouping starts
// with a zero: "0.125" is a decimal.
std::size_t GroupedEnd(std::string_view text, std::string_view separator) {
  std::size_t pos = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  const std::size_t lead = pos;
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  // Four or more leading digits, as in "1234.567", cannot open a grouped number, so the mark after
  // them must be a decimal one.
  if (pos == lead || pos - lead > 3 || text[lead] == '0') return std::string_view::npos;
  std::size_t groups = 0;
  // At the text's end substr gives an empty view, which equals no separator, so the loop needs no
  // bounds check of its own.
  while (text.substr(pos, separator.size()) == separator) {
    const std::size_t group = pos + separator.size();
    std::size_t end = group;
    while (end < text.size() && IsDigit(text[end])) ++end;
    // A run that is not three digits leaves pos before its separator: "1.234.5" gives 5, not 7. A
    // caller that wants the whole text grouped therefore compares the result with the text's size.
    if (end - group != 3) break;
    pos = end;
    ++groups;
  }
  return groups > 0 ? pos : std::string_view::npos;
}

// Digits grouped by a space, as French and other languages write them
// (the space, the no-break space or the narrow one), with or without
// decimals after the groups.
bool SpaceGrouped(std::string_view text) {
  // Each kind of space is tried by itself, so a number that mixes two kinds is matched only as far
  // as one of them groups it. "1 234,5" ends its groups at 5 and leaves ",5", which passes as
  // decimals.
  for (const std::string_view space : {" ", "\xC2\xA0", "\xE2\x80\xAF"}) {
    const std::size_t end = GroupedEnd(text, space);
    if (end == std::string_view::npos) continue;
    const std::string_view rest = text.substr(end);
    if (rest.empty()) return true;
    const bool decimals =
        (rest[0] == '.' || rest[0] == ',') && std::all_of(rest.begin() + 1, rest.end(), IsDigit);
    if (decimals) return true;
  }
  return false;
}

// `cell` comes already quoted by Echo; `why` goes into the parentheses, and `fix` replaces the
// usual advice where dropping the separators is not the only way out.
std::string Grouping(std::string_view cell, std::string_view why,
                     std::string_view fix = NoGrouping) {
  return std::string(cell) + " looks like a thousands separator (" + std::string(why) +
         "): " + std::string(fix);
}

std::string MarkText(char mark) { return "'" + std::string(1, mark) + "'"; }

// The slot is the index that held_, firstDecimal_, decimals_ and Used share: 0 for '.', 1 for ','.
// MarkOfSlot is its inverse, and 1 - slot is the other mark, so the two must change together.
std::size_t MarkSlot(char mark) { return mark == '.' ? 0 : 1; }

char MarkOfSlot(std::size_t slot) { return slot == 0 ? '.' : ','; }

// The value of a plain decimal ("-1.88", "0.00": a sign, digits, '.' and
// digits, no exponent) and its number of decimals.
std::optional<std::pair<double, int>> PlainDecimal(std::string_view text) {
  text = TrimBlanks(text);
  std::size_t pos = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  const std::size_t digits = pos;
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  int places = 0;
  if (pos < text.size() && text[pos] == '.') {
    const std::size_t point = ++pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    places = static_cast<int>(pos - point);
  }
  // Text after the number, or no digit and no mark at all, is no decimal. An empty text ends here
  // too, which is what makes the text[0] below valid. A lone "." gets past this line and is
  // refused by from_chars.
  if (pos != text.size() || pos == digits) return std::nullopt;
  double value = 0;
  // from_chars accepts a leading '-' but no '+', so a plus is cut off first.
  const std::string_view number = text.substr(text[0] == '+' ? 1 : 0);
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc{} || end != number.data() + number.size()) return std::nullopt;
  return std::pair{value, places};
}

// A decimal as written ('.' its mark): its digits from the first that is
// not zero (trailing zeros too, as written), the power of ten of its last
// digit, and whether it has an exponent. "0.00" has no digits and its last
// digit's power is -2.
struct Decimal {
  bool negative = false;
  std::string digits;
  // The value is the digits times ten to this power: "1.88" is "188" with -2, and "1.5e3" is "15"
  // with 2.
  int last = 0;
  bool exponent = false;
  int decimals = 0;  // the digits after the mark
};

// Takes the text apart without going through a double, so that digits can be compared exactly.
// "-0.0125e-3" collects "00125" with 4 decimals and power -3, and becomes negative, "125", last
// -7. Gives nullopt when there are no digits, or when something other than an exponent follows
// them.
std::optional<Decimal> ReadDecimal(std::string_view text) {
  Decimal number;
  std::size_t pos = 0;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    number.negative = text[0] == '-';
    ++pos;
  }
  std::string digits;
  const std::size_t start = pos;
  while (pos < text.size() && IsDigit(text[pos])) digits += text[pos++];
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    while (pos < text.size() && IsDigit(text[pos])) {
      digits += text[pos++];
      ++number.decimals;
    }
  }
  if (digits.empty() || pos - start == 0) return std::nullopt;
  int power = 0;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    number.exponent = true;
    std::string_view exponent = text.substr(pos + 1);
    if (exponent.starts_with('+')) exponent.remove_prefix(1);
    const auto [end, error] =
        std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
    if (error != std::errc{} || end != exponent.data() + exponent.size()) return std::nullopt;
  } else if (pos != text.size()) {
    return std::nullopt;
  }
  // Without leading zeros the length of `digits` is the count of significant digits, which
  // IsRoundingOf compares. For all zeros find_first_not_of gives npos, and the min turns that into
  // an empty string.
  number.digits = digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
  number.last = power - number.decimals;
  return number;
}

// The digits of a whole number plus one ("" is zero).
std::string PlusOne(std::string digits) {
  // Carries from the right: "129" becomes "130", "99" becomes "00" and then "100". The empty
  // string skips the loop and gives "1".
  for (std::size_t at = digits.size(); at-- > 0;) {
    if (digits[at] != '9') {
      ++digits[at];
      return digits;
    }
    digits[at] = '0';
  }
  return "1" + digits;
}

// Whether `cell` is `stored` rounded to the cell's last digit (half up or
// half to even: either way at a tie, as a double of the stored text may
// fall on either side of it), with fewer significant digits than `stored`.
bool IsRoundingOf(const Decimal& cell, Decimal stored) {
  // Trailing zeros of the stored value say nothing about precision: "2.600" is compared as "26"
  // with last -1. Those of the cell stay, since "1.30" must match 1.2999 rounded up to "130".
  while (!stored.digits.empty() && stored.digits.back() == '0') {
    stored.digits.pop_back();
    ++stored.last;
  }
  // Besides the digit count, this makes sure that the stored value reaches below the cell's last
  // digit, so `dropped` is at least 1 and the `dropped - 1` further down cannot wrap around.
  if (cell.digits.size() >= stored.digits.size() || stored.last >= cell.last) return false;
  // A cell of zeros has no sign to compare: "0.00" may stand for a small negative value.
  if (!cell.digits.empty() && cell.negative != stored.negative) return false;
  // How many stored digits lie below the cell's last one. For the cell "1.88" and the stored
  // 1.8765 it is 2: `kept` is "187", `rest` is "65", which is above the half "50", so the cell
  // must be "187" plus one, "188".
  const auto dropped = static_cast<std::size_t>(cell.last - stored.last);
  const std::string& all = stored.digits;
  const std::string kept = all.size() > dropped ? all.substr(0, all.size() - dropped) : "";
  std::string rest = all.substr(all.size() - std::min(dropped, all.size()));
  // Pads `rest` to the length of `half`, as comparing texts orders numbers only when they are
  // equally long. The stored 0.004 against the cell "0.0" drops 2 digits but has one, so "4"
  // becomes "04", below "50".
  rest.insert(0, dropped - rest.size(), '0');
  const std::string half = "5" + std::string(dropped - 1, '0');
  const int side = rest.compare(half);
  // At an exact tie both sides are open: for the stored 0.125, "0.12" and "0.13" both count as its
  // rounding.
  return (side <= 0 && cell.digits == kept) || (side >= 0 && cell.digits == PlusOne(kept));
}

// A rounding to the cell's own precision: one or more decimals, or an
// exponent. Roundings to whole numbers are what people type, so those are
// judged by their column (Verdict).
bool IsSpreadsheetRounding(const Decimal& cell) { return cell.exponent || cell.decimals >= 1; }

// `text` without the spaces and no-break spaces (U+00A0, U+202F) around it.
std::string_view WithoutBlanks(std::string_view text) {
  constexpr std::string_view Blanks[] = {" ", "\xC2\xA0", "\xE2\x80\xAF"};
  // Goes round until a pass removes nothing, since different blanks can follow one another in any
  // order.
  for (bool trimmed = false; !trimmed;) {
    trimmed = true;
    for (const std::string_view blank : Blanks) {
      if (text.starts_with(blank)) {
        text.remove_prefix(blank.size());
        trimmed = false;
      }
      if (text.ends_with(blank)) {
        text.remove_suffix(blank.size());
        trimmed = false;
      }
    }
  }
  return text;
}

// The digits at `at` of `text`, at least `least` and at most `most` of them;
// their end, or npos.
std::size_t DigitsEnd(std::string_view text, std::size_t at, std::size_t least, std::size_t most) {
  std::size_t end = at;
  while (end < text.size() && IsDigit(text[end]) && end - at < most) ++end;
  // The run must end within `most` digits: a further digit gives npos rather than a cut, so
  // "20275" is not read as the year 2027 and a rest.
  if (end - at < least || (end < text.size() && IsDigit(text[end]))) return std::string_view::npos;
  return end;
}

// A date as spreadsheets write one: "1.5.", "01.05.2027", "1/5/27",
// "2027-05-01", "2027/05/01", or the "3/4" a date was typed as.
bool IsDate(std::string_view text) {
  // Checks the bound first, so it may be asked about a position at the text's end. Only the shape
  // of a date is judged here, not whether the day and month exist.
  const auto separated = [&](std::size_t at, char separator) {
    return at < text.size() && text[at] == separator;
  };
  // Year first: four digits, then month and day.
  std::size_t end = DigitsEnd(text, 0, 4, 4);
  if (end != std::string_view::npos && (separated(end, '-') || separated(end, '/'))) {
    const char separator = text[end];
    end = DigitsEnd(text, end + 1, 1, 2);
    if (end == std::string_view::npos || !separated(end, separator)) return false;
    // The date must fill the whole text: for "2027-05-01" the ends are 4, 7 and 10, its size. npos
    // never equals a size, so a failed read is false as well.
    return DigitsEnd(text, end + 1, 1, 2) == text.size();
  }
  end = DigitsEnd(text, 0, 1, 2);
  if (end == std::string_view::npos || end == text.size()) return false;
  const char separator = text[end];
  if (separator != '.' && separator != '/' && separator != '-') return false;
  end = DigitsEnd(text, end + 1, 1, 2);
  if (end == std::string_view::npos) return false;
  if (end == text.size()) return separator == '/';  // "3/4"; "1.5" is a number
  if (!separated(end, separator)) return false;
  if (end + 1 == text.size()) return separator == '.';  // "1.5."
  const std::size_t year = DigitsEnd(text, end + 1, 2, 4);
  // Years have two digits or four. For "01.05.2027" `end` is 5 and `year` 10, which makes 4
  // digits.
  return year == text.size() && year - end - 1 != 3;
}

// The currency signs and codes of the spreadsheets' currency formats in the
// players' languages and English.
constexpr std::array<std::string_view, 17> Currencies = {"\xE2\x82\xAC",
                                                         "$",
                                                         "\xC2\xA3",
                                                         "K\xC4\x8D",
                                                         "z\xC5\x82",
                                                         "\xE2\x82\xBD",
                                                         "\xD1\x80\xD1\x83\xD0\xB1.",
                                                         "\xD1\x80.",
                                                         "CHF",
                                                         "EUR",
                                                         "USD",
                                                         "CZK",
                                                         "PLN",
                                                         "RUB",
                                                         "\xC2\xA5",
                                                         "Ft",
                                                         "kr"};

// A number with a currency's sign or code before or after it ("1.88 Kč",
// "$5", "-12,25 €").
bool IsAmount(std::string_view text) {
  for (const std::string_view currency : Currencies) {
    std::string_view number = text;
    std::string sign;
    // A minus may stand before the currency sign ("-$5"), where it would hide the sign from
    // starts_with. One after it ("$-5") is let through by the character set below.
    if (number.starts_with('-')) {
      sign = "-";
      number.remove_prefix(1);
    }
    if (number.starts_with(currency)) {
      number.remove_prefix(currency.size());
    } else if (number.ends_with(currency)) {
      number.remove_suffix(currency.size());
    } else {
      continue;
    }
    number = WithoutBlanks(number);
    const bool digits = number.find_first_of("0123456789") != std::string_view::npos;
    // The set is one of bytes, so it lists the bytes of both no-break spaces, which may group the
    // digits. Letters are not in it: a text that merely begins or ends like a currency code is no
    // amount. Neither is a bare sign, as a digit is required.
    if (digits &&
        number.find_first_not_of("0123456789.,-+ \xC2\xA0\xE2\x80\xAF") == std::string_view::npos) {
      return true;
    }
  }
  return false;
}

// The date of a spreadsheet's day number (days since 1899-12-30) as
// "2027-05-01".
std::string DateOfDay(long day) {
  // Days since 0000-03-01 of the proleptic Gregorian calendar, in eras of
  // 400 years.
  const long days = day - 25569 + 719468;  // 25569: 1970-01-01
  // An era is 146097 days, after which the calendar repeats. Day 46508 gives `days` 740407, so era
  // 5 and `ofEra` 9922. The one caller passes days from 1990 to 2099, so nothing here is negative
  // and plain division rounds down.
  const long era = days / 146097;
  const long ofEra = days - era * 146097;
  // Takes out the leap days passed so far, so that dividing by 365 gives whole years: (9922 - 6 +
  // 0 - 0) / 365 is 27, and day 61 of that year remains.
  const long yearOfEra = (ofEra - ofEra / 1460 + ofEra / 36524 - ofEra / 146096) / 365;
  const long dayOfYear = ofEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Years start in March here, which puts the leap day last, and every five months from March hold
  // 153 days. Day 61 gives `shifted` 2, which is May, and day of month 61 - 61 + 1 = 1.
  const long shifted = (5 * dayOfYear + 2) / 153;
  const long dayOfMonth = dayOfYear - (153 * shifted + 2) / 5 + 1;
  const long month = shifted < 10 ? shifted + 3 : shifted - 9;
  // January and February close a year that began in March, so they belong to the next calendar
  // year. In the example: 27 + 2000, so "2027-05-01".
  const long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  const auto two = [](long n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  return std::to_string(year) + "-" + two(month) + "-" + two(dayOfMonth);
}

}  // namespace

// Turns the minus sign (U+2212) and the en dash (U+2013) into '-', as number parsing knows only
// that one. Both are three bytes long in UTF-8: two are skipped in the branch and the third by the
// loop. Other bytes are copied unchanged.
std::string WithAsciiMinus(std::string_view text) {
  std::string ascii;
  ascii.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("\xE2\x88\x92") || rest.starts_with("\xE2\x80\x93")) {
      ascii += '-';
      at += 2;
    } else {
      ascii += text[at];
    }
  }
  return ascii;
}

// Splits a cell into its number text and whether a percent sign followed: "12,5 %" gives "12,5"
// and true. The decimal mark stays as written, and nothing is checked to be a number. The views
// point into the local `ascii`, so the result must be a copy.
NumberCell ReadNumberCell(std::string_view cell) {
  const std::string ascii = WithAsciiMinus(cell);
  std::string_view text = WithoutBlanks(ascii);
  const bool percent = text.ends_with('%');
  if (percent) {
    text.remove_suffix(1);
    // Trims a second time, for the blank that many languages write between the number and '%'.
    text = WithoutBlanks(text);
  }
  return {std::string(text), percent};
}

// Divides a percentage by 100 by moving the mark two places in the text, which keeps all digits
// exact. "12,5" with ',' becomes "0,125", and "250" with '.' becomes "2.50".
std::string Hundredth(std::string_view text, char mark) {
  std::string sign;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    sign = text.substr(0, 1);
    text.remove_prefix(1);
  }
  const std::size_t exponentAt = text.find_first_of("eE");
  if (exponentAt != std::string_view::npos) {
    std::string_view exponent = text.substr(exponentAt + 1);
    if (exponent.starts_with('+')) exponent.remove_prefix(1);
    int power = 0;
    const auto [end, error] =
        std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
    if (error != std::errc{} || end != exponent.data() + exponent.size()) {
      return sign + std::string(text);  // no number: refused as it is
    }
    // With an exponent the digits can stay and the power alone drops by two: "1.5e2" becomes
    // "1.5e0".
    return sign + std::string(text.substr(0, exponentAt + 1)) + std::to_string(power - 2);
  }
  const std::size_t markAt = std::min(text.find(mark), text.size());
  std::string whole(text.substr(0, markAt));
  // Without a mark markAt is the text's size; the min keeps substr from being asked for a start
  // past the end, which throws.
  const std::string_view fraction = text.substr(std::min(markAt + 1, text.size()));
  // At least three digits are needed, two to go behind the mark and one to stay before it: "5"
  // becomes "005" and then "0.05".
  whole.insert(0, whole.size() < 3 ? 3 - whole.size() : 0, '0');
  std::string before = whole.substr(0, whole.size() - 2);
  // Drops leading zeros but leaves one digit: if all are zeros, find_first_not_of gives npos and
  // size - 1 is the limit.
  before.erase(0, std::min(before.find_first_not_of('0'), before.size() - 1));
  return sign + before + mark + whole.substr(whole.size() - 2) + std::string(fraction);
}

// Gives the reason a cell that is no number got its form from a date or currency format, or
// nullopt when neither fits. "1.5" is not taken for a date, so plain decimals get no message here.
std::optional<std::string> FormattedCellCause(std::string_view cell) {
  if (IsDate(cell)) {
    return Echo(cell) +
           " is a date (the spreadsheet took what was typed, such as 1.5. or 3/4, for one): "
           "format the column as a number, type the value again with the spreadsheet's decimal "
           "mark, and save the table again";
  }
  if (IsAmount(cell)) {
    return Echo(cell) +
           " is an amount of money (the cell has a currency format): format the column as a "
           "number (General) and save the table again";
  }
  return std::nullopt;
}

// Catches a date that was saved as its bare day number, such as 46508 (2027-05-01) where 1.5 is
// stored. It is only a guess from size, so it needs a whole number within the years 1990 to 2099
// and a stored value below 1000.
std::optional<std::string> DayNumberCause(std::string_view cell, float value,
                                          std::uint32_t storedBits) {
  constexpr float FirstDay = 32874;  // 1990-01-01
  constexpr float LastDay = 73050;   // 2099-12-31
  const float stored = std::bit_cast<float>(storedBits);
  // The comparisons are written negated so that a NaN, for which each comparison is false, ends in
  // nullopt and never reaches the cast to long.
  if (IsNaNBits(storedBits) || !(stored < 1000) || !(value >= FirstDay && value <= LastDay) ||
      value != std::floor(value)) {
    return std::nullopt;
  }
  return Echo(cell) + " is the date " + DateOfDay(static_cast<long>(value)) +
         " as spreadsheets count days (from 1899-12-30), where the stored value is " +
         FloatText(storedBits) +
         ": the spreadsheet took what was typed (such as 1.5. in Czech, German or Russian, or "
         "3/4 in English) for a date; format the column as a number before typing, type the "
         "value with the spreadsheet's decimal mark, and save the table again (a value this "
         "large on purpose is for set)";
}

// takeRounded only silences the two rounding checks of Verdict; mixed decimal marks and doubtful
// groupings are still refused.
TableNumbers::TableNumbers(char separator, bool takeRounded)
    : separator_(separator), takeRounded_(takeRounded) {}

// Finds the decimal mark of one cell, or says why it can have none. What a single cell cannot
// settle is not refused here but recorded for Verdict, so a returned mark is provisional until the
// whole table is read.
Result<char, std::string> TableNumbers::MarkOf(Field field, std::string_view text,
                                               std::string_view place) {
  const FieldInfo& info = InfoOf(field);
  const std::string name(info.name);
  const bool whole = info.kind == FieldKind::Int32;
  const std::string_view trimmed = TrimBlanks(text);
  if (trimmed.empty()) {
    if (whole)
      return "the cell is empty, but " + name + " is an integer field: give it a whole number";
    return "the cell is empty: give " + name + " a number";
  }
  if (SpaceGrouped(trimmed)) return Grouping(Echo(text), "a space between its digits");

  const auto points = std::count(trimmed.begin(), trimmed.end(), '.');
  const auto commas = std::count(trimmed.begin(), trimmed.end(), ',');
  if (points + commas > 1) {
    return Grouping(Echo(text), points > 0 && commas > 0 ? "both '.' and ','"
                                : points > 0             ? "more than one '.'"
                                                         : "more than one ','");
  }
  // A cell without a mark is no evidence for either one, so nothing is recorded; '.' is as good an
  // answer as ','.
  if (points + commas == 0) return '.';

  const char mark = points > 0 ? '.' : ',';
  // Only a cell grouped to its very end is in doubt: "2.600" may be 2.6 or 2600, while "12.5" and
  // "1234.567" can only be decimals.
  const bool mayGroup = GroupedEnd(trimmed, std::string_view(&mark, 1)) == trimmed.size();
  if (mark == ',' && separator_ == '\0') {
    if (mayGroup) {
      return Grouping(Echo(text), "',' before three digits, and JSON's decimal mark is '.'");
    }
    return Echo(text) + " has a decimal comma: JSON numbers take '.' as the decimal mark";
  }
  const std::size_t slot = static_cast<std::size_t>(field);
  const std::string cell = std::string(place) + ": " + Echo(text);
  if (mayGroup) {
    // A whole number has no decimals to write, so the mark can only group.
    if (whole) {
      return Grouping(Echo(text), MarkText(mark) + " before three digits, in an integer field");
    }
    // JSON has one decimal mark, so "2.600" is not in doubt there and needs no entry.
    if (separator_ == '\0') return mark;
    auto& held = held_[slot][MarkSlot(mark)];
    // Keeps the first doubtful cell of each field and mark. The running number tells Verdict which
    // of them was read first, whatever their fields.
    if (!held) held = Cell{heldCount_++, cell};
    return mark;
  }
  const std::size_t markSlot = MarkSlot(mark);
  // This cell proves its mark. The first one is kept to be quoted, and the count tells Verdict
  // which mark is the rarer.
  if (!firstDecimal_[markSlot]) firstDecimal_[markSlot] = Cell{decimals_[markSlot], cell};
  ++decimals_[markSlot];
  return mark;
}

// Records a cell whose value differs from the stored one. `shown` is the cell as messages quote
// it, `text` the number to compare, with `mark` as its decimal mark. Two tests run side by side:
// one that convicts a single cell, and one that needs a whole column.
void TableNumbers::Changed(Field field, std::string_view shown, std::string_view text, char mark,
                           std::uint32_t storedBits, std::string_view place) {
  std::string pointed(text);
  std::replace(pointed.begin(), pointed.end(), mark, '.');
  const std::string storedText = FloatText(storedBits);
  const auto cellDecimal = ReadDecimal(pointed);
  const auto storedDecimal = ReadDecimal(storedText);
  // "1.88" for the stored 1.8765 is evidence enough alone. "2" for it is not, as someone may have
  // typed that, so it counts only in the column test below.
  if (cellDecimal && storedDecimal && IsSpreadsheetRounding(*cellDecimal) &&
      IsRoundingOf(*cellDecimal, *storedDecimal)) {
    roundedCells_.push_back(std::string(place) + ", " + std::string(InfoOf(field).name) + ": " +
                            Echo(shown) + " for the stored " + storedText);
  }
  Rounding& column = rounding_[static_cast<std::size_t>(field)];
  if (column.changed++ == 0) {
    column.first = std::string(place) + ", " + Echo(shown) + " for " + storedText;
  }
  // One value that is no rounding clears the column for good. `changed` has already been counted
  // by then, so it stays the number of all changed cells.
  if (!column.allRounded) return;
  const auto cell = PlainDecimal(pointed);
  // A spreadsheet holds the stored value as the double of list's text (an
  // exponent maybe: "1e-07"), and rounds that to the decimals its format
  // shows, half up or half to even.
  double stored = 0;
  const char* const storedEnd = storedText.data() + storedText.size();
  const bool finite = IsFiniteBits(storedBits) &&
                      std::from_chars(storedText.data(), storedEnd, stored).ptr == storedEnd;
  // All cells of a column must show the same number of decimals; negative `places` means that none
  // has set it yet. "1.88" is 0.0035 from 1.8765, within half a unit of its last place, 0.005. The
  // factor just above 1 lets ties through that doubles put slightly past the half.
  const bool rounded =
      cell && finite && (column.places < 0 || column.places == cell->second) &&
      std::abs(cell->first - stored) <= 0.5 * std::pow(10.0, -cell->second) * (1 + 1e-9);
  column.allRounded = rounded;
  if (rounded) column.places = cell->second;
}

// Judges the table as a whole and returns the first objection, or nullopt. Marks come before
// roundings, since a misread mark would make the comparisons with stored values meaningless.
std::optional<std::string> TableNumbers::Verdict() const {
  // Both marks are proven as decimal marks by different cells. On equal counts ',' is named as the
  // odd one.
  if (Used(0) && Used(1)) {
    // The mark fewer numbers use is the odd one.
    const std::size_t odd = decimals_[1] <= decimals_[0] ? 1 : 0;
    return firstDecimal_[odd]->cell + " has " + MarkText(MarkOfSlot(odd)) +
           " as its decimal mark, but " + firstDecimal_[1 - odd]->cell + " has " +
           MarkText(MarkOfSlot(1 - odd)) +
           ": a spreadsheet read some numbers of the table in another language than the others, "
           "or wrote cells formatted in another language with that language's mark (open list's "
           "table with the language English (USA), so that it reads every number, give the "
           "number columns the format General in the language Default, and save it again)";
  }
  const Cell* refused = nullptr;
  std::string why;
  for (std::size_t field = 0; field < Fields; ++field) {
    for (std::size_t mark = 0; mark < 2; ++mark) {
      const auto& held = held_[field][mark];
      // The loops go by field, so the running number is what makes the message name the doubtful
      // cell that was read first.
      if (!held || (refused && held->order >= refused->order)) continue;
      const std::string before = MarkText(MarkOfSlot(mark)) + " before three digits";
      // Another cell proves this mark to be the decimal one, so the held cell is a plain decimal
      // too: with "12,5" in the table, "2,600" is 2.6.
      if (Used(mark)) continue;
      if (Used(1 - mark)) {
        refused = &*held;
        why = Grouping(held->cell, before + ", in a table whose decimal mark is " +
                                       MarkText(MarkOfSlot(1 - mark)));
        continue;
      }
      // Where ',' separates the cells, '.' is the decimal mark unless a
      // decimal comma shows otherwise.
      if (MarkOfSlot(mark) == '.' && separator_ == ',') continue;
      // No cell proves either mark. A lone "2,600" between ';' separators could be 2.6 or 2600,
      // and guessing wrong would change the value a thousandfold.
      refused = &*held;
      why = Grouping(held->cell,
                     before + ", and no other number of the table shows " +
                         MarkText(MarkOfSlot(mark)) + " as its decimal mark",
                     "format the column without thousands separators, or with more or "
                     "fewer than three decimals, and save the table again");
    }
  }
  if (refused) return why;
  if (takeRounded_) return std::nullopt;
  if (!roundedCells_.empty()) {
    std::string cells;
    for (const std::string& cell : roundedCells_) cells += (cells.empty() ? "" : "; ") + cell;
    return cells + (roundedCells_.size() == 1 ? ": the stored value" : ": each the stored value") +
           " rounded to the digits its cell shows, as the program that saved the table rounds "
           "what it writes (Calc with \"Save cell content as shown\" on: turn it off; ssconvert "
           "with format=preserve: leave it out; pandas with float_format: leave it out): save "
           "the table again with all its digits, or give --take-rounded to write the values "
           "rounded";
  }
  for (std::size_t field = 0; field < Fields; ++field) {
    const Rounding& column = rounding_[field];
    // One or two round numbers may well be typed on purpose; three or more, all matching the
    // stored values at the same number of decimals, are taken for a format. Each of them has set
    // `places`, so it is not negative when cast below.
    if (column.changed < 3 || !column.allRounded) continue;
    return std::string(InfoOf(static_cast<Field>(field)).name) + ": each of its " +
           std::to_string(column.changed) + " changed values (the first: " + column.first +
           ") is the stored value rounded to " +
           Counted(static_cast<std::size_t>(column.places), "decimal", "decimals") +
           ": the spreadsheet saved the column rounded (its cells formatted with fixed decimals "
           "and saved as shown, or pandas' float_format): save it with all its digits (the "
           "General format, or no float_format), or give --take-rounded to write the values "
           "rounded";
  }
  return std::nullopt;
}

// The decimal mark the table has shown, quoted for messages. It is ',' only when that is the sole
// mark in use, so a table that shows none or both gives '.'.
std::string TableNumbers::Shown() const { return Used(1) && !Used(0) ? "','" : "'.'"; }

}  // namespace tarvoss::cli
