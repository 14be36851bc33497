#pragma once
// A table of small grids with the levels traced over them: saddles, closed rings, missing and NaN
// holes, levels along the grid's edges and through its nodes, uneven nodes.

#include "plot/support/FloatUtils.h"
#include "plot/support/ValueGrids.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace plot::test {

struct TTracedGrid {
  std::string Name;
  std::vector<double> X, Y;
  std::vector<std::vector<double>> Z;  // Z[r][c] at (X[r], Y[c])
  std::vector<double> Levels;

  TVector XNodes() const { return Filled(X); }
  TVector YNodes() const { return Filled(Y); }
  TMatrix Values() const
  {
    TMatrix m(static_cast<int>(X.size()), static_cast<int>(Y.size()));
    for (std::size_t r = 0; r < X.size(); ++r)
      for (std::size_t c = 0; c < Y.size(); ++c)
        m.SetValue(static_cast<int>(r) + 1, static_cast<int>(c) + 1, Z[r][c]);
    return m;
  }

private:
  static TVector Filled(const std::vector<double>& nodes)
  {
    TVector v(static_cast<int>(nodes.size()));
    for (std::size_t i = 0; i < nodes.size(); ++i)
      v.SetValue(static_cast<int>(i) + 1, nodes[i]);
    return v;
  }
};

inline std::vector<double> Steps(int n, double first, double last)
{
  std::vector<double> v;
  for (int i = 0; i < n; ++i)
    v.push_back(first + (last - first) * i / (n - 1));
  return v;
}

inline TTracedGrid TabulatedGrid(std::string name, std::vector<double> x, std::vector<double> y,
                                 const std::function<double(double, double)>& f, std::vector<double> levels)
{
  TTracedGrid grid{std::move(name), std::move(x), std::move(y), {}, std::move(levels)};
  for (const double xv : grid.X) {
    grid.Z.emplace_back();
    for (const double yv : grid.Y)
      grid.Z.back().push_back(f(xv, yv));
  }
  return grid;
}

inline std::vector<TTracedGrid> TracedGrids()
{
  const auto bump = [](double x, double y) { return std::exp(-(x * x + y * y)); };
  const auto sine = [](double x, double y) { return std::sin(x) * std::cos(y); };
  std::vector<TTracedGrid> grids;
  // x*y: level 0 along two grid lines through the middle node, 0.25 through nodes.
  grids.push_back(TabulatedGrid("saddle", Steps(5, -1, 1), Steps(5, -1, 1), [](double x, double y) { return x * y; },
                                {0, 0.25, -0.3, 0.6}));
  // One cell whose diagonals rise and fall: the middle level through its centre.
  grids.push_back({"saddle cell", {0, 1}, {0, 1}, {{1, 0}, {0, 1}}, {0.5, 0.25, 0.75}});
  grids.push_back(TabulatedGrid("rings", Steps(7, -1.5, 1.5), Steps(7, -1.5, 1.5), bump, {0.3, 0.6, 0.9}));
  TTracedGrid holed = TabulatedGrid("missing holes", Steps(7, -1.5, 1.5), Steps(7, -1.5, 1.5), bump, {0.3, 0.6});
  holed.Z[3][3] = MissingValue;
  holed.Z[1][4] = -MissingValue;
  holed.Z[5][1] = holed.Z[5][2] = holed.Z[6][1] = MissingValue;
  grids.push_back(holed);
  TTracedGrid nan = TabulatedGrid("nan hole", Steps(7, -1.5, 1.5), Steps(7, -1.5, 1.5), bump, {0.5});
  nan.Z[2][3] = std::numeric_limits<double>::quiet_NaN();
  grids.push_back(nan);
  // A plane: the lowest and highest level at one corner each, the middle one through nodes.
  grids.push_back(TabulatedGrid("edges", Steps(4, 0, 1), Steps(4, 0, 1), [](double x, double y) { return x + y; },
                                {0, 2, 1, 0.5}));
  // A rim of ones round a plateau of twos: the lowest level along the grid's edges.
  TTracedGrid rim = TabulatedGrid("rim", Steps(5, 0, 4), Steps(5, 0, 4), [](double, double) { return 1.0; }, {1, 1.5});
  for (std::size_t r = 1; r < 4; ++r)
    for (std::size_t c = 1; c < 4; ++c)
      rim.Z[r][c] = 2;
  grids.push_back(rim);
  grids.push_back(TabulatedGrid("uneven nodes", {0, 0.1, 0.5, 0.6, 1.5, 2, 3}, {-2, -1.9, -1, 0, 0.2, 1.4, 3}, sine,
                                {-0.5, 0, 0.5}));
  grids.push_back(TabulatedGrid("sine", Steps(15, -3, 3), Steps(15, -3, 3), sine, {-0.8, -0.4, 0, 0.2, 0.6}));
  return grids;
}

}  // namespace plot::test
