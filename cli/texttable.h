#pragma once

// Columns aligned with spaces for reading. Texts are UTF-8.

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace tarvoss::cli {

// Cells should be Printable.
class Table {
 public:
  enum class Align { Left, Right };

  explicit Table(std::vector<Align> columns);
  void AddRow(std::vector<std::string> cells);
  void Write(std::ostream& out) const;
  // The widest line Write writes, in characters.
  std::size_t Width() const;

 private:
  std::vector<std::size_t> ColumnWidths() const;

  std::vector<Align> columns_;
  std::vector<std::vector<std::string>> rows_;
};

}  // namespace tarvoss::cli
