#pragma once
// The grids the contour benchmarks trace: a square of nodes with its values.

#include "plot/support/ValueGrids.h"

#include <random>

namespace bench_support {

struct TGrid {
  plot::TVector x, y;
  plot::TMatrix z;
  explicit TGrid(int nodes) : x(nodes), y(nodes), z(nodes, nodes) {}
};

// A square of nodes at whole coordinates holding uniform noise in [0, 1), the same for the same start.
inline TGrid NoiseGrid(int nodes, unsigned start)
{
  TGrid grid(nodes);
  std::mt19937 generator(start);
  std::uniform_real_distribution<double> value(0, 1);
  for (int i = 1; i <= nodes; ++i) {
    grid.x.SetValue(i, i);
    grid.y.SetValue(i, i);
  }
  for (int r = 1; r <= nodes; ++r)
    for (int c = 1; c <= nodes; ++c)
      grid.z.SetValue(r, c, value(generator));
  return grid;
}

}  // namespace bench_support
