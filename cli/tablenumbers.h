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

#include "layout.h"
#include "result.h"

namespace tarvoss::cli {

// A number cell with the minus signs spreadsheets write as shown ("−1" with
// U+2212, Windows-1252's en dash U+2013) as '-'.
std::string WithAsciiMinus(std::string_view text);

class TableNumbers {
 public:
  // `separator` is the table's: ',' or ';' or a tab, '\0' for JSON. In JSON
  // '.' is the only decimal mark.
  explicit TableNumbers(char separator);

  // The decimal mark of `text`, a cell of the number field `field` ('.'
  // when it has none), or why the cell is refused. A mark before other than
  // three digits is a decimal mark. A float cell that may be grouped
  // ("1.150": one to three digits, the first not zero, the mark and three
  // digits) is taken for now and judged by Verdict once the whole table has
  // shown its marks; `place` names it for that message ("line 3 (record 4),
  // Range").
  Result<char, std::string> MarkOf(Field field, std::string_view text, std::string_view place);

  // A float cell `text` (read with `mark`) that changes the stored value
  // `storedBits`, for the check that a column was not rounded by the
  // spreadsheet; `place` names the cell's row ("line 3 (record 4)").
  void Changed(Field field, std::string_view text, char mark, std::uint32_t storedBits,
               std::string_view place);

  // After the last row: why the table is refused, if it is: numbers with
  // both '.' and ',' as decimal marks; the first cell that may be grouped,
  // unless the table shows its mark is the decimal mark and no number uses
  // the other one (or, where ',' separates the cells, '.' with no decimal
  // comma anywhere); a column whose every changed value is its stored value
  // rounded.
  std::optional<std::string> Verdict() const;

  // The decimal marks the table used, for the dry run: "'.'" or "','";
  // "'.'" when none.
  std::string Shown() const;

 private:
  static constexpr std::size_t Fields = 10;
  char separator_;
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
