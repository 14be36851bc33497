#pragma once
// How much of a grid each contour level crosses, counted over a sample of its cells spread evenly
// through it: the share of the lines a tracing has made after some of its levels, so that one that
// will end beyond its limits says so early.

#include "plot/support/ValueGrids.h"

#include <vector>

namespace plot {

class TLevelCrossings {
public:
  // Counts the sampled cells whose corners' values span each level (missing values left out).
  TLevelCrossings(const TMatrix& z, int rows, int cols, const std::vector<double>& levels);

  // The share of all the crossings that belongs to the first count levels; 1 when none cross.
  double ShareOfFirst(std::size_t count) const;
  // The cells of the whole grid that the most crossed level is foreseen to cross.
  long long MostCrossedCells() const;

private:
  std::vector<long long> crossed_;  // by level
  long long total_ = 0;
  long long cellsPerSample_ = 1;
};

}  // namespace plot
