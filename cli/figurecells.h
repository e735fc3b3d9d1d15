#pragma once

// The figure columns of a table that list --figures wrote, as apply reads
// them: a figure is computed from the values, so apply writes none, and a
// table whose only changes are figures is refused with the values to change.

#include <string>
#include <string_view>

#include "itemfile/figures.h"
#include "os/result.h"

namespace tarvoss::cli {

// Whether a figure column's cell, not empty, is the figure `figure` as list
// writes it or the same rounded to fewer digits, as a spreadsheet may save
// it ("133.33" or "133" for 133.333): the cell read as a number (blanks
// around it, '.' or ',' as its decimal mark, an exponent), within half a unit
// of its last digit of the figure, or of a billionth of it more for a
// spreadsheet's own arithmetic. Any other text, a percent cell among them,
// is a change.
bool IsFigureCell(std::string_view cell, const Result<FigureValue, NoFigure>& figure);

// Why a cell that is no figure of its row is refused: "'90' is not the
// figure of the row's values (79.6429): a figure is computed; change
// Damage, BurstRateMS instead".
std::string FigureChangeCause(Figure figure, std::string_view cell,
                              const Result<FigureValue, NoFigure>& computed);

}  // namespace tarvoss::cli
