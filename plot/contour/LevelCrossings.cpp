/*
 * Estimates how many grid cells each level crosses by visiting every stride-th cell in row-major
 * order, where the stride is cells / 65536 and at least 1. The range of a sampled cell's valid
 * corners adds +1 at the first sorted level it spans and -1 just past the last. A prefix sum then
 * gives the crossings per level, stored back in the order the levels were given. MostCrossedCells
 * scales these counts up by the stride.
 */
#include "plot/contour/LevelCrossings.h"

#include "plot/support/FloatUtils.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

namespace plot {

namespace {

constexpr long long kSampledCells = 1 << 16;

}  // namespace

TLevelCrossings::TLevelCrossings(const TMatrix& z, int rows, int cols, const std::vector<double>& levels)
    : crossed_(levels.size(), 0)
{
  // With no cell to form, a matrix smaller than asked for, or no levels, every count stays zero,
  // so ShareOfFirst returns 1.
  if (rows < 2 || cols < 2 || z.Rows < rows || z.Cols < cols || levels.empty())
    return;
  std::vector<std::size_t> byValue(levels.size());
  std::iota(byValue.begin(), byValue.end(), std::size_t{0});
  // Sorts level indices by value so spans can be found by binary search and written back by index.
  std::sort(byValue.begin(), byValue.end(), [&](std::size_t a, std::size_t b) { return levels[a] < levels[b]; });
  std::vector<double> sorted;
  for (const std::size_t i : byValue)
    sorted.push_back(levels[i]);
  // Crossings by place in the sorted levels, as differences from one place to the next.
  std::vector<long long> steps(levels.size() + 1, 0);
  const long long cells = static_cast<long long>(rows - 1) * (cols - 1);
  // For a 1000 x 1000 grid, 998001 cells give a stride of 15.
  const long long stride = std::max(1LL, cells / kSampledCells);
  cellsPerSample_ = stride;
  const double* values = z.Data().data();
  const std::size_t width = static_cast<std::size_t>(z.Cols);
  for (long long cell = 0; cell < cells; cell += stride) {
    // Columns of z step by z.Cols, which may exceed cols.
    const std::size_t r = static_cast<std::size_t>(cell / (cols - 1)), c = static_cast<std::size_t>(cell % (cols - 1));
    const double* lower = values + r * width + c;
    const double corners[4] = {lower[0], lower[1], lower[width], lower[width + 1]};
    double least = INFINITY, most = -INFINITY;
    for (const double v : corners)
      if (std::fabs(v) != MissingValue && !std::isnan(v)) {
        least = std::min(least, v);
        most = std::max(most, v);
      }
    // When all four corners are missing or NaN, least stays +inf above most, and the cell is
    // skipped.
    if (!(least <= most))
      continue;
    // The cell spans the levels in [least, most]. Corners from 1 to 3 with levels 0, 2, 4 give
    // from = 1 and to = 2, so only level 2 is marked.
    const auto from = std::lower_bound(sorted.begin(), sorted.end(), least) - sorted.begin();
    const auto to = std::upper_bound(sorted.begin(), sorted.end(), most) - sorted.begin();
    ++steps[static_cast<std::size_t>(from)];
    --steps[static_cast<std::size_t>(to)];
  }
  long long running = 0;
  for (std::size_t k = 0; k < sorted.size(); ++k) {
    running += steps[k];
    crossed_[byValue[k]] = running;
    total_ += running;
  }
}

double TLevelCrossings::ShareOfFirst(std::size_t count) const
{
  if (total_ == 0)
    return 1;
  // A count beyond the number of levels is clamped; the first count are taken in the caller's
  // order.
  const auto first = crossed_.begin() + static_cast<std::ptrdiff_t>(std::min(count, crossed_.size()));
  return static_cast<double>(std::accumulate(crossed_.begin(), first, 0LL)) / static_cast<double>(total_);
}

long long TLevelCrossings::MostCrossedCells() const
{
  return crossed_.empty() ? 0 : *std::max_element(crossed_.begin(), crossed_.end()) * cellsPerSample_;
}

}  // namespace plot
