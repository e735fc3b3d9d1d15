/*
 * Builds the texts reports show for a record and for what differs in it. Apart from ChangeLine,
 * which returns a finished line, the public functions return a Phrase: a marked pattern with its
 * arguments listed in the order of %1, %2 and so on, so reordering a list changes the message.
 * Weapon names go through Quoted, which writes control characters as \xNN before they reach a
 * message.
 */
#include "itemfile/report.h"

#include "itemfile/fieldtexts.h"
#include "itemfile/textsafety.h"

namespace tarvoss {

Phrase RecordHeading(int index, const WeaponRecord& record) {
  return {TARVOSS_SHOWN("ItemFile", "record %1 %2"),
          {std::to_string(index), Quoted(NameText(record))}};
}

std::string ChangeLine(Field field, const WeaponRecord& before, const WeaponRecord& after) {
  std::string line = "  ";
  line += InfoOf(field).name;
  line += ": ";
  line += Printable(ReadableText(before, field));
  line += " -> ";
  line += Printable(ReadableText(after, field));
  return line;
}

// The heading goes in as a Phrase of its own, so one argument fills %1 and the record's index and
// name stay out of this pattern's numbering.
Phrase MovedText(int index, const WeaponRecord& held, std::string_view other, std::string_view mod,
                 int movedFrom) {
  return {TARVOSS_SHOWN("ItemFile", "%1 is %2 in %3, moved from record %4"),
          {RecordHeading(index, held), Quoted(other), std::string(mod), std::to_string(movedFrom)}};
}

namespace {

// "3, 5-9, 12"
std::string Ranges(const std::vector<int>& positions) {
  std::string text;
  // The header has no step because each pass takes a whole run and then jumps past it. Positions
  // must ascend without duplicates for runs to join: 3, 5, 6, 7, 8, 9, 12 gives "3", then "5-9",
  // then "12". An empty list gives an empty text.
  for (std::size_t i = 0; i < positions.size();) {
    std::size_t last = i;
    while (last + 1 < positions.size() && positions[last + 1] == positions[last] + 1) ++last;
    if (!text.empty()) text += ", ";
    text += FieldText(positions[i]);
    if (last > i) {
      text += '-';
      text += FieldText(positions[last]);
    }
    i = last + 1;
  }
  return text;
}

}  // namespace

Phrase NameChangeText(std::string_view a, std::string_view b) {
  return {TARVOSS_SHOWN("ItemFile", "Name: %1 -> %2"), {Quoted(a), Quoted(b)}};
}

Phrase StaleText(std::string_view field, const std::vector<int>& positions) {
  return {TARVOSS_SHOWN("ItemFile", "%1: bytes after the text differ at %2"),
          {std::string(field), Ranges(positions)}};
}

Phrase WordText(int word, std::uint32_t a, std::uint32_t b) {
  return {TARVOSS_SHOWN("ItemFile", "word %1: %2 -> %3"),
          {std::to_string(word), Hex32(a), Hex32(b)}};
}

Phrase RestText(std::uintmax_t firstDifference, std::uintmax_t sizeA, std::uintmax_t sizeB) {
  return {TARVOSS_SHOWN("ItemFile",
                        "after the weapon records: first difference at byte %1 (sizes %2 and %3)"),
          {std::to_string(firstDifference), std::to_string(sizeA), std::to_string(sizeB)}};
}

}  // namespace tarvoss
