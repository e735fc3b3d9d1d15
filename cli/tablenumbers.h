#pragma once

// The decimal marks of a table's number cells, as apply reads them. A
// spreadsheet writes numbers in its language: "190,25" or "190.25", and
// with a thousands separator "2.600", "2,600" or "2 600". A number is taken
// only when its text has one reading: a cell that could be a decimal or a
// thousands separator is refused, never guessed, and so is a table whose
// numbers were written in two languages.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "itemfile/layout.h"
#include "os/result.h"

namespace tarvoss::cli {

// A number cell with the minus signs spreadsheets write as shown ("−1" with
// U+2212, Windows-1252's en dash U+2013) as '-'.
std::string WithAsciiMinus(std::string_view text);

// A number cell as apply reads it: minus signs as '-', without the blanks
// around it (spaces, and the no-break spaces U+00A0 and U+202F that
// spreadsheets write), and without the '%' of Calc's percent format
// ("1225%", "1225,00 %"), whose number is the cell's divided by 100.
struct NumberCell {
  std::string text;
  bool percent = false;
};
NumberCell ReadNumberCell(std::string_view cell);

// `text` (a number whose decimal mark is `mark`) divided by 100, exactly in
// decimal: "1225" -> "12.25", "33,3" -> "0,333", "1,5E-036" -> "1,5E-38".
std::string Hundredth(std::string_view text, char mark);

// Why a number cell is a spreadsheet's date or amount of money rather than a
// number ("01.05.2027", "2027/05/01", "3/4", "1.88 Kč", "$5"), if it is one.
std::optional<std::string> FormattedCellCause(std::string_view cell);

// Why a Range or Damage value is refused as a date's day number: a whole
// number of the days of the years 1990 to 2099 as spreadsheets count them
// (32874 to 73050, from 1899-12-30), where the stored value is under 1000.
std::optional<std::string> DayNumberCause(std::string_view cell, float value,
                                          std::uint32_t storedBits);

class TableNumbers {
 public:
  // `separator` is the table's: ',' or ';' or a tab, '\0' for JSON. In JSON
  // '.' is the only decimal mark.
  // `takeRounded` takes the cells a spreadsheet seems to have rounded.
  explicit TableNumbers(char separator, bool takeRounded = false);

  // The decimal mark of `text`, a cell of the number field `field` ('.'
  // when it has none), or why the cell is refused. A mark before other than
  // three digits is a decimal mark. A float cell that may be grouped
  // ("1.150": one to three digits, the first not zero, the mark and three
  // digits) is taken for now and judged by Verdict once the whole table has
  // shown its marks; `place` names it for that message ("line 3 (record 4),
  // Range").
  Result<char, std::string> MarkOf(Field field, std::string_view text, std::string_view place);

  // A float cell `text` (read with `mark`) that changes the stored value
  // `storedBits`, for the checks that the spreadsheet did not round it;
  // `shown` is the cell as written, `place` names its row ("line 3 (record
  // 4)").
  void Changed(Field field, std::string_view shown, std::string_view text, char mark,
               std::uint32_t storedBits, std::string_view place);

  // After the last row: why the table is refused, if it is: numbers with
  // both '.' and ',' as decimal marks; the first cell that may be grouped,
  // unless the table shows its mark is the decimal mark and no number uses
  // the other one (or, where ',' separates the cells, '.' with no decimal
  // comma anywhere); cells that are their stored value rounded to fewer
  // significant digits, with decimals or an exponent; a column whose every
  // changed value, three or more, is its stored value rounded.
  std::optional<std::string> Verdict() const;

  // The decimal marks the table used, for the dry run: "'.'" or "','";
  // "'.'" when none.
  std::string Shown() const;

 private:
  static constexpr std::size_t Fields = 10;
  char separator_;
  bool takeRounded_;
  // The cells rounded to fewer digits, each with its stored value.
  std::vector<std::string> roundedCells_;
  // A cell, by its place and text, for a message.
  struct Cell {
    std::size_t order;
    std::string cell;
  };
  // Per mark ('.' then ','): the first cell that uses it as a decimal mark,
  // and how many do.
  std::array<std::optional<Cell>, 2> firstDecimal_{};
  std::array<std::size_t, 2> decimals_{};
  // Per field, per mark: its first cell that may hold a thousands separator.
  std::array<std::array<std::optional<Cell>, 2>, Fields> held_{};
  std::size_t heldCount_ = 0;
  // Per float field: its changed cells, and whether each so far was the
  // stored value rounded to `places` decimals.
  struct Rounding {
    std::size_t changed = 0;
    bool allRounded = true;
    int places = -1;
    std::string first;  // the first changed cell, for the message
  };
  std::array<Rounding, Fields> rounding_{};

  bool Used(std::size_t mark) const { return decimals_[mark] > 0; }
};

}  // namespace tarvoss::cli
