/*
 * Decides whether a table cell still shows a computed figure, and words the refusal for one that
 * does not. ReadFigureCell turns the cell into a number and the size of its last digit's place.
 * IsFigureCell takes its tolerance from that size, so a cell with fewer digits may lie further
 * from the figure.
 */
#include "cli/figurecells.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "cli/tablenumbers.h"
#include "itemfile/textsafety.h"

namespace tarvoss::cli {

namespace {

// A number cell's value and the place of its last digit (0.01 for "133.33",
// 100 for "1.2E4"); nullopt for a text that is no plain number.
struct ReadFigure {
  double value = 0;
  double unit = 1;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<ReadFigure> ReadFigureCell(std::string_view cell) {
  const NumberCell read = ReadNumberCell(cell);
  if (read.percent) return std::nullopt;
  std::string text = read.text;
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
  std::size_t digits = 0;
  int decimals = 0;
  bool mark = false;
  for (; at < text.size(); ++at) {
    if (IsDigit(text[at])) {
      ++digits;
      decimals += mark ? 1 : 0;
    } else if ((text[at] == '.' || text[at] == ',') && !mark) {
      // from_chars reads only '.' as the decimal mark, so a ',' is replaced in the copy: "133,33"
      // becomes "133.33". A second mark ends the loop, and the text is then refused below.
      mark = true;
      text[at] = '.';
    } else {
      break;
    }
  }
  if (digits == 0) return std::nullopt;
  int exponent = 0;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    std::size_t from = at + 1;
    if (from < text.size() && text[from] == '+') ++from;
    const auto [end, error] =
        std::from_chars(text.data() + from, text.data() + text.size(), exponent);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  } else if (at != text.size()) {
    return std::nullopt;
  }
  const std::size_t sign = text.starts_with('+') ? 1 : 0;  // from_chars takes no '+'
  double value = 0;
  const auto [end, error] = std::from_chars(text.data() + sign, text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  // "1.5E+3" has one decimal and the exponent 3, so its unit is 10^2 = 100 and its value 1500.
  return ReadFigure{value, std::pow(10.0, exponent - decimals)};
}

}  // namespace

bool IsFigureCell(std::string_view cell, const Result<FigureValue, NoFigure>& figure) {
  // With no figure to compare with, even a plain number in the cell counts as a change.
  if (!figure) return false;
  const auto read = ReadFigureCell(cell);
  if (!read) return false;
  const double wanted = figure.value().value;
  // For the figure 133.333, "133" has unit 1 and is 0.333 off, within 0.5; "134" is 0.667 off and
  // is a change.
  return std::abs(read->value - wanted) <= read->unit / 2 + std::abs(wanted) * 1e-9;
}

std::string FigureChangeCause(Figure figure, std::string_view cell,
                              const Result<FigureValue, NoFigure>& computed) {
  const std::string inputs =
      Join(InfoOf(figure).inputs, [](Field field) { return std::string(InfoOf(field).name); });
  const std::string what =
      computed ? " is not the figure of the row's values (" + computed.value().text + ")"
               : " where the row's values give no figure (" +
                     English(NoFigureText(computed.error())) + ")";
  return Echo(cell) + what + ": a figure is computed; change " + inputs + " instead";
}

}  // namespace tarvoss::cli
