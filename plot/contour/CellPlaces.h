#pragma once
// The places where the crossings of a cell's edges wait for the crossing that meets them, while
// the cells are traced along a column of the grid, column after column: a side between two nodes
// is met again by the next cell of the column or by the cell beside it in the next column, so one
// place for each row serves the sides across the columns and one the sides along them; the edges
// from the corners to the centre are met within the cell, at four places of their own.

#include <cstddef>
#include <cstdint>

namespace plot {

class TCellPlaces {
public:
  // Of the cell whose first corner is in the given row (from 0) of a grid of so many rows.
  TCellPlaces(std::uint32_t rows, std::uint32_t row)
      : rows_(static_cast<std::int32_t>(rows)), row_(static_cast<std::int32_t>(row))
  {
  }

  // The places a grid of so many rows uses.
  static std::size_t Count(std::uint32_t rows) { return 2 * std::size_t{rows} + 4; }

  // The side from corner i to corner i + 1 (in the order of TContourCell): the sides across the
  // columns (0 and 2) meet the cells before and after in the row; those along them (1 and 3) the
  // cells before and after in the column.
  std::int32_t OfSide(int i) const
  {
    switch (i) {
    case 1:
      return rows_ + row_ + 1;
    case 3:
      return rows_ + row_;
    default:
      return row_;
    }
  }
  // The edge from corner k to the cell's centre.
  std::int32_t ToCentre(int k) const { return 2 * rows_ + k; }

private:
  std::int32_t rows_, row_;
};

}  // namespace plot
