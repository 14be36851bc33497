#pragma once
// Many small polygons for one canvas call, each with its own brush colour, drawn in the order added.

#include "platform/CanvasTypes.h"
#include "platform/Color.h"

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class TPolygonBatch {
public:
  void Add(std::span<const TPoint> points, TColor color);
  void Clear();

  std::size_t Size() const { return colors_.size(); }
  bool Empty() const { return colors_.empty(); }
  std::span<const TPoint> Points(std::size_t k) const
  {
    const std::uint32_t start = k == 0 ? 0 : ends_[k - 1];
    return {points_.data() + start, ends_[k] - start};
  }
  TColor Color(std::size_t k) const { return colors_[k]; }
  // The points of every polygon, one after another.
  std::span<const TPoint> AllPoints() const { return points_; }

private:
  std::vector<TPoint> points_;
  std::vector<std::uint32_t> ends_;  // one past each polygon's last point
  std::vector<TColor> colors_;
};

}  // namespace platform
