/*
 * Adapts a string grid and a name edit to the matrix-grid interface. Matrix cell (row, col) lives
 * at grid column col and grid row row, and row 0 and column 0 hold the headings, so the matrix
 * size is the grid's counts minus one. Reads outside the matrix give an empty text and writes
 * there are ignored. SetSize empties the cells that leave, resizes, rewrites the headings and then
 * calls OnResized.
 */
#include "tools/matrix/MatrixGridView.h"

#include "tools/EngineText.h"

#include "platform/ClipboardText.h"
#include "platform/StringGrid.h"

#include <QLineEdit>
#include <algorithm>

namespace tools {

std::string TGridMatrix::Name() const { return platform::ToLatin1(nameEdit_.text()); }

int TGridMatrix::Rows() const { return grid_.RowCount() - 1; }

int TGridMatrix::Cols() const { return grid_.ColCount() - 1; }

std::string TGridMatrix::Cell(int row, int col) const
{
  if (row < 1 || row > Rows() || col < 1 || col > Cols())
    return {};
  // The grid takes the column first and then the row, the reverse of the matrix order.
  return EngineBytes(grid_.Cells(col, row));
}

void TGridMatrix::SetCell(int row, int col, const std::string& text)
{
  if (row < 1 || row > Rows() || col < 1 || col > Cols())
    return;
  grid_.SetCells(col, row, platform::FromLatin1(text));
}

void TGridMatrix::SetSize(int rows, int cols)
{
  // A matrix never goes below 1x1; for example, SetSize(0, 3) becomes 1 row by 3 columns.
  rows = std::max(rows, 1);
  cols = std::max(cols, 1);
  if (rows == Rows() && cols == Cols())
    return;
  // Cells that leave the grid are emptied, so that growing again shows no old texts.
  for (int i = rows + 1; i <= Rows(); ++i)
    for (int j = 1; j <= Cols(); ++j)
      grid_.SetCells(j, i, {});
  for (int i = 1; i <= Rows(); ++i)
    for (int j = cols + 1; j <= Cols(); ++j)
      grid_.SetCells(j, i, {});
  grid_.SetRowCount(rows + 1);
  grid_.SetColCount(cols + 1);
  WriteHeadings();
  if (OnResized)
    OnResized();
}

void TGridMatrix::WriteHeadings()
{
  const std::string name = Name();
  // The corner cell stays empty; each row heading and column heading is rebuilt from the current
  // name.
  grid_.SetCells(0, 0, {});
  for (int i = 1; i <= Rows(); ++i)
    grid_.SetCells(0, i, platform::FromLatin1(RowHeading(name, i)));
  for (int j = 1; j <= Cols(); ++j)
    grid_.SetCells(j, 0, platform::FromLatin1(ColHeading(name, j)));
}

}  // namespace tools
