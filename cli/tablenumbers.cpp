#include "tablenumbers.h"

#include <algorithm>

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
  std::size_t pos = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  const std::size_t lead = pos;
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  if (pos == lead || pos - lead > 3 || text[lead] == '0') return std::string_view::npos;
  std::size_t groups = 0;
  while (text.substr(pos, separator.size()) == separator) {
    const std::size_t group = pos + separator.size();
    std::size_t end = group;
    while (end < text.size() && IsDigit(text[end])) ++end;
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

std::size_t MarkSlot(char mark) { return mark == '.' ? 0 : 1; }

char MarkOfSlot(std::size_t slot) { return slot == 0 ? '.' : ','; }

}  // namespace

TableNumbers::TableNumbers(char separator)
    : separator_(separator), commaIsDecimal_(separator == ';' || separator == '\t') {}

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
  if (points + commas == 0) return '.';

  const char mark = points > 0 ? '.' : ',';
  const bool mayGroup = GroupedEnd(trimmed, std::string_view(&mark, 1)) == trimmed.size();
  if (mark == ',' && !commaIsDecimal_) {
    if (mayGroup) {
      return Grouping(Echo(text), "',' before three digits, and this table's decimal mark is '.'");
    }
    if (separator_ == '\0') {
      return Echo(text) + " has a decimal comma: JSON numbers take '.' as the decimal mark";
    }
    return Echo(text) +
           " has a decimal comma, but ',' separates this table's cells: save it with '.' as "
           "the decimal mark (the language of the numbers: English) or with ';' between cells";
  }
  const std::size_t slot = static_cast<std::size_t>(field);
  if (mayGroup) {
    // A whole number has no decimals to write, so the mark can only group.
    if (whole) {
      return Grouping(Echo(text), MarkText(mark) + " before three digits, in an integer field");
    }
    if (mark == '.' && !commaIsDecimal_) return mark;
    auto& held = held_[slot][MarkSlot(mark)];
    if (!held) held = Held{heldCount_++, std::string(place) + ": " + Echo(text)};
    return mark;
  }
  decimal_[slot][MarkSlot(mark)] = true;
  return mark;
}

bool TableNumbers::UsedInTable(std::size_t mark) const {
  return std::any_of(decimal_.begin(), decimal_.end(),
                     [&](const std::array<bool, 2>& marks) { return marks[mark]; });
}

std::optional<std::string> TableNumbers::Verdict() const {
  std::optional<std::string> refusal;
  std::size_t first = heldCount_;
  for (std::size_t field = 0; field < Fields; ++field) {
    for (std::size_t mark = 0; mark < 2; ++mark) {
      const auto& held = held_[field][mark];
      const std::size_t other = 1 - mark;
      if (!held || held->order >= first) continue;
      if (decimal_[field][mark] && !UsedInTable(other)) continue;
      const std::string before = MarkText(MarkOfSlot(mark)) + " before three digits";
      first = held->order;
      if (UsedInTable(other) && UsedInTable(mark)) {
        refusal = Grouping(held->cell, before +
                                           ", in a table that uses both '.' and ',' as "
                                           "decimal marks");
      } else if (UsedInTable(other)) {
        refusal = Grouping(held->cell, before + ", in a table whose decimal mark is " +
                                           MarkText(MarkOfSlot(other)));
      } else {
        refusal = Grouping(held->cell,
                           before + ", and no other number of its column shows " +
                               MarkText(MarkOfSlot(mark)) + " as its decimal mark",
                           "format the column without thousands separators, or with more or "
                           "fewer than three decimals, and save the table again");
      }
    }
  }
  return refusal;
}

std::string TableNumbers::Shown() const {
  const bool point = UsedInTable(0);
  const bool comma = UsedInTable(1);
  return comma && point ? "'.' and ','" : comma ? "','" : "'.'";
}

}  // namespace tarvoss::cli
