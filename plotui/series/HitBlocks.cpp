/*
 * Rebuilds the per-block bounding boxes only when the point list's revision or size differs from
 * those last seen, so the Misses test always compares against the current records.
 */
#include "plotui/series/HitBlocks.h"

#include <algorithm>
#include <cmath>

namespace plotui {

void THitBlocks::Update(const TPointList& points)
{
  if (points.Revision() == revision_ && points.size() == count_)
    return;
  revision_ = points.Revision();
  count_ = points.size();
  // Rounds up, so 600 records give 3 boxes, the last covering records 512 to 599.
  boxes_.assign((count_ + kBlock - 1) / kBlock, TBox{});
  for (std::size_t b = 0; b < boxes_.size(); ++b) {
    // Starts empty and finite; one NaN record marks the whole box so Misses never skips it.
    TBox box{HUGE_VAL, -HUGE_VAL, HUGE_VAL, -HUGE_VAL, true};
    const std::size_t end = std::min(count_, (b + 1) * kBlock);
    for (std::size_t i = b * kBlock; i < end; ++i) {
      const TGraphData& d = points[i];
      if (std::isnan(d.X1) || std::isnan(d.X2) || std::isnan(d.Y1) || std::isnan(d.Y2))
        box.Finite = false;
      box.X0 = std::min({box.X0, d.X1, d.X2});
      box.X1 = std::max({box.X1, d.X1, d.X2});
      box.Y0 = std::min({box.Y0, d.Y1, d.Y2});
      box.Y1 = std::max({box.Y1, d.Y1, d.Y2});
    }
    boxes_[b] = box;
  }
}

}  // namespace plotui
