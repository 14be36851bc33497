#pragma once
// A grid holding stored data in which every cell's value is "col,row", so a value tells where it came from.

#include "grid/window/Grid.h"

#include <string>

namespace grid {

inline void FillNumberedCells(TtsBaseGrid& grid, int cols, int rows)
{
  grid.SetStoreData(true);
  grid.SetCols(cols);
  grid.SetRows(rows);
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= cols; ++c)
      grid.SetCell(c, r, TtsCellValue(std::to_string(c) + "," + std::to_string(r)));
}

}  // namespace grid
