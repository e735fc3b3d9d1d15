/*
 * Prints rows as columns padded with spaces; Write goes through the stored rows twice, because a
 * column's width is known only after its widest cell.
 */
#include "texttable.h"

#include <algorithm>

#include "textsafety.h"

namespace tarvoss::cli {

Table::Table(std::vector<Align> columns) : columns_(std::move(columns)) {}

void Table::AddRow(std::vector<std::string> cells) {
  // Short rows gain empty cells and long ones lose their extra cells, so Write can index widths
  // and columns_ by cell.
  cells.resize(columns_.size());
  rows_.push_back(std::move(cells));
}

void Table::Write(std::ostream& out) const {
  std::vector<std::size_t> widths(columns_.size(), 0);
  for (const auto& row : rows_) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      widths[c] = std::max(widths[c], DisplayWidth(row[c]));
    }
  }
  for (const auto& row : rows_) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (c > 0) line += "  ";
      const std::string padding(widths[c] - DisplayWidth(row[c]), ' ');
      const bool last = c + 1 == row.size();
      if (columns_[c] == Align::Right) {
        line += padding + row[c];
      } else {
        line += row[c];
        if (!last) line += padding;  // no spaces at the end of a line
      }
    }
    out << line << '\n';
  }
}

}  // namespace tarvoss::cli
