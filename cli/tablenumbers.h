#pragma once

// The decimal marks of a table's number cells, as apply reads them. A
// spreadsheet writes numbers in its language: "190,25" or "190.25", and
// with a thousands separator "2.600", "2,600" or "2 600". A number is taken
// only when its text has one reading: a cell that could be a decimal or a
// thousands separator is refused, never guessed.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "layout.h"
#include "result.h"

namespace tarvoss::cli {

class TableNumbers {
 public:
  // `separator` is the table's: ',' or ';' or a tab, '\0' for JSON. Where
  // it is ',' or JSON, '.' is the only decimal mark.
  explicit TableNumbers(char separator);

  // The decimal mark of `text`, a cell of the number field `field` ('.'
  // when it has none), or why the cell is refused. A float cell that may be
  // grouped ("1.150": one to three digits, the first not zero, the mark and
  // three digits) is taken for now, where the table's separator does not
  // make '.' its decimal mark, and judged by Verdict once the whole table
  // has shown its marks; `place` names it for that message ("line 3
  // (record 4), Range").
  Result<char, std::string> MarkOf(Field field, std::string_view text, std::string_view place);

  // After the last row: why the first such cell is refused, if one is.
  // It is taken only where its own column uses its mark as a decimal mark
  // elsewhere and no cell of the table uses the other mark so.
  std::optional<std::string> Verdict() const;

  // The decimal marks the table used, for the dry run: "'.'", "','" or
  // "'.' and ','"; "'.'" when none.
  std::string Shown() const;

 private:
  static constexpr std::size_t Fields = 10;
  char separator_;
  bool commaIsDecimal_;
  // Per field, per mark ('.' then ','): used as a decimal mark.
  std::array<std::array<bool, 2>, Fields> decimal_{};
  // Per field, per mark: its first cell that may hold a thousands separator.
  struct Held {
    std::size_t order;
    std::string cell;  // place and text, for the message
  };
  std::array<std::array<std::optional<Held>, 2>, Fields> held_{};
  std::size_t heldCount_ = 0;

  bool UsedInTable(std::size_t mark) const;
};

}  // namespace tarvoss::cli
