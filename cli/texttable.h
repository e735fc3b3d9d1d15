#pragma once

// Columns aligned with spaces for reading. Texts are UTF-8.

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

 private:
  std::vector<Align> columns_;
  std::vector<std::vector<std::string>> rows_;
};

}  // namespace tarvoss::cli
