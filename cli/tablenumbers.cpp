/*
 * Decides which decimal mark each number cell of a table uses and refuses tables whose numbers
 * could be read in two ways. MarkOf judges cells one at a time, counting the clear decimal marks
 * and setting aside the first ambiguous cell of a float field for each mark. Changed compares
 * edited floats with the stored ones to notice a column that was rounded. Verdict weighs what both
 * have gathered, so it means something only after the last row has passed through them.
 */
#include "tablenumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "fieldtexts.h"
#include "textsafety.h"
#include "valuetext.h"

namespace tarvoss::cli {

namespace {

constexpr std::string_view NoGrouping =
    "format the column without thousands separators (\"0\" rather than \"#,##0\") and save "
    "the table again";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where the digits of `text` (after a sign) stop being one to three digits
// and then groups of `separator` and three digits ("2.600", "1 234 567");
// npos when they are not grouped so, not even once. No grouping starts
// with a zero: "0.125" is a decimal.
std::size_t GroupedEnd(std::string_view text, std::string_view separator) {
  // The sign is skipped so that "-2.600" groups as "2.600" does.
  std::size_t pos = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  const std::size_t lead = pos;
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  // Four or more leading digits rule grouping out: "1234.567" gives npos, so its mark counts as a
  // decimal mark.
  if (pos == lead || pos - lead > 3 || text[lead] == '0') return std::string_view::npos;
  std::size_t groups = 0;
  while (text.substr(pos, separator.size()) == separator) {
    const std::size_t group = pos + separator.size();
    std::size_t end = group;
    while (end < text.size() && IsDigit(text[end])) ++end;
    // A group of any other length ends the scan before its separator: "1.2345" has no group and
    // gives npos, while "1 234 56" stops after "234" and leaves " 56" to the caller.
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
  for (const std::string_view space : {" ", "\xC2\xA0", "\xE2\x80\xAF"}) {
    const std::size_t end = GroupedEnd(text, space);
    if (end == std::string_view::npos) continue;
    // For "2 600,50" the groups end after "600" and the rest is ",50", which passes as decimals;
    // any other rest, such as a unit, does not.
    const std::string_view rest = text.substr(end);
    if (rest.empty()) return true;
    const bool decimals =
        (rest[0] == '.' || rest[0] == ',') && std::all_of(rest.begin() + 1, rest.end(), IsDigit);
    if (decimals) return true;
  }
  return false;
}

std::string Grouping(std::string_view cell, std::string_view why,
                     std::string_view fix = NoGrouping) {
  return std::string(cell) + " looks like a thousands separator (" + std::string(why) +
         "): " + std::string(fix);
}

std::string MarkText(char mark) { return "'" + std::string(1, mark) + "'"; }

// Slot 0 is '.' and slot 1 is ',', the order of firstDecimal_, decimals_ and the inner arrays of
// held_; MarkOfSlot is the inverse and must change along with it.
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
  // Anything left over, such as an exponent, or a text without a digit before the point, is no
  // plain decimal. Past this check the text is not empty, so text[0] below is valid.
  if (pos != text.size() || pos == digits) return std::nullopt;
  double value = 0;
  // std::from_chars takes a leading '-' but no '+'.
  const std::string_view number = text.substr(text[0] == '+' ? 1 : 0);
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc{} || end != number.data() + number.size()) return std::nullopt;
  return std::pair{value, places};
}

}  // namespace

std::string WithAsciiMinus(std::string_view text) {
  std::string ascii;
  ascii.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("\xE2\x88\x92") || rest.starts_with("\xE2\x80\x93")) {
      ascii += '-';
      // Both characters are three bytes long in UTF-8; the loop's own step passes the third.
      at += 2;
    } else {
      ascii += text[at];
    }
  }
  return ascii;
}

TableNumbers::TableNumbers(char separator) : separator_(separator) {}

// Refuses what no other cell could settle (empty cells, digits grouped by spaces, several marks)
// and only then looks at the single mark left. Refused cells leave the counts untouched.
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
  // This comes before the marks are counted: "1 234,5" has just one ',' and would otherwise pass
  // as evidence of a decimal comma.
  if (SpaceGrouped(trimmed)) return Grouping(Echo(text), "a space between its digits");

  const auto points = std::count(trimmed.begin(), trimmed.end(), '.');
  const auto commas = std::count(trimmed.begin(), trimmed.end(), ',');
  if (points + commas > 1) {
    return Grouping(Echo(text), points > 0 && commas > 0 ? "both '.' and ','"
                                : points > 0             ? "more than one '.'"
                                                         : "more than one ','");
  }
  // Without a mark there is nothing to convert, so '.' is returned but not counted as a mark the
  // table has shown.
  if (points + commas == 0) return '.';

  const char mark = points > 0 ? '.' : ',';
  // At most one mark is left here, so this holds only for one to three digits, the mark and
  // exactly three digits: "1.150" may group, "0.125" and "1.15" may not.
  const bool mayGroup = GroupedEnd(trimmed, std::string_view(&mark, 1)) == trimmed.size();
  if (mark == ',' && separator_ == '\0') {
    if (mayGroup) {
      return Grouping(Echo(text), "',' before three digits, and JSON's decimal mark is '.'");
    }
    return Echo(text) + " has a decimal comma: JSON numbers take '.' as the decimal mark";
  }
  // The field's value is the index into held_ and rounding_, so it must stay below Fields.
  const std::size_t slot = static_cast<std::size_t>(field);
  const std::string cell = std::string(place) + ": " + Echo(text);
  if (mayGroup) {
    // A whole number has no decimals to write, so the mark can only group.
    if (whole) {
      return Grouping(Echo(text), MarkText(mark) + " before three digits, in an integer field");
    }
    // JSON has one decimal mark, so "1.150" is no doubt there and needs no verdict.
    if (separator_ == '\0') return mark;
    auto& held = held_[slot][MarkSlot(mark)];
    // Only the first such cell per field and mark is kept. heldCount_ numbers them in reading
    // order, which lets Verdict find the earliest across fields. The cell is not added to
    // decimals_, as it proves nothing about the mark.
    if (!held) held = Cell{heldCount_++, cell};
    return mark;
  }
  const std::size_t markSlot = MarkSlot(mark);
  if (!firstDecimal_[markSlot]) firstDecimal_[markSlot] = Cell{decimals_[markSlot], cell};
  ++decimals_[markSlot];
  return mark;
}

void TableNumbers::Changed(Field field, std::string_view text, char mark, std::uint32_t storedBits,
                           std::string_view place) {
  Rounding& column = rounding_[static_cast<std::size_t>(field)];
  // The first changed cell is kept even if the column later proves not to be rounded, because
  // Verdict quotes it.
  if (column.changed++ == 0) {
    column.first = std::string(place) + ", " + Echo(text) + " for " + FloatText(storedBits);
  }
  // One value that is not a rounding clears the column for good.
  if (!column.allRounded) return;
  std::string pointed(text);
  std::replace(pointed.begin(), pointed.end(), mark, '.');
  const auto cell = PlainDecimal(pointed);
  // A spreadsheet holds the stored value as the double of list's text (an
  // exponent maybe: "1e-07"), and rounds that to the decimals its format
  // shows, half up or half to even.
  const std::string storedText = FloatText(storedBits);
  double stored = 0;
  const char* const storedEnd = storedText.data() + storedText.size();
  const bool finite = IsFiniteBits(storedBits) &&
                      std::from_chars(storedText.data(), storedEnd, stored).ptr == storedEnd;
  // Every changed cell must have as many decimals as the first one (places is -1 until then) and
  // lie within half a unit of its last decimal: 1.2345 saved as "1.23" differs by 0.0045, under
  // 0.005. The tiny factor keeps exact ties, such as 190.25 saved as 190.3, from failing by an
  // error of double arithmetic.
  const bool rounded =
      cell && finite && (column.places < 0 || column.places == cell->second) &&
      std::abs(cell->first - stored) <= 0.5 * std::pow(10.0, -cell->second) * (1 + 1e-9);
  column.allRounded = rounded;
  if (rounded) column.places = cell->second;
}

// Mixed marks are checked first, so the loop over held cells can rely on at most one mark being in
// use.
std::optional<std::string> TableNumbers::Verdict() const {
  if (Used(0) && Used(1)) {
    // The mark fewer numbers use is the odd one.
    const std::size_t odd = decimals_[1] <= decimals_[0] ? 1 : 0;
    return firstDecimal_[odd]->cell + " has " + MarkText(MarkOfSlot(odd)) +
           " as its decimal mark, but " + firstDecimal_[1 - odd]->cell + " has " +
           MarkText(MarkOfSlot(1 - odd)) +
           ": a spreadsheet read some numbers of the table in another language than the others "
           "(open list's table with the language English (USA), so that it reads every number, "
           "and save it again)";
  }
  const Cell* refused = nullptr;
  std::string why;
  for (std::size_t field = 0; field < Fields; ++field) {
    for (std::size_t mark = 0; mark < 2; ++mark) {
      const auto& held = held_[field][mark];
      // The loop runs by field, not by row, so a cell read later than the one already refused is
      // passed over; the message then names the earliest.
      if (!held || (refused && held->order >= refused->order)) continue;
      const std::string before = MarkText(MarkOfSlot(mark)) + " before three digits";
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
      // No cell has shown a decimal mark: in a table separated by ';', a lone "1.150" could be
      // 1.15 or 1150.
      refused = &*held;
      why = Grouping(held->cell,
                     before + ", and no other number of the table shows " +
                         MarkText(MarkOfSlot(mark)) + " as its decimal mark",
                     "format the column without thousands separators, or with more or "
                     "fewer than three decimals, and save the table again");
    }
  }
  if (refused) return why;
  for (std::size_t field = 0; field < Fields; ++field) {
    const Rounding& column = rounding_[field];
    // One or two changed values that happen to be roundings are let through; three or more,
    // without exception, refuse the table.
    if (column.changed < 3 || !column.allRounded) continue;
    return std::string(InfoOf(static_cast<Field>(field)).name) + ": each of its " +
           std::to_string(column.changed) + " changed values (the first: " + column.first +
           ") is the stored value rounded to " + std::to_string(column.places) +
           (column.places == 1 ? " decimal" : " decimals") +
           ": the spreadsheet saved the column rounded (its cells formatted with fixed decimals "
           "and saved as shown, or pandas' float_format): save it with all its digits (the "
           "General format, or no float_format); values rounded on purpose are for set";
  }
  return std::nullopt;
}

std::string TableNumbers::Shown() const { return Used(1) && !Used(0) ? "','" : "'.'"; }

}  // namespace tarvoss::cli
