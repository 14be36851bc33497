/*
 * Polygons are stored back to back in one point array; Add records each end offset and colour
 * together, and Clear empties all three.
 */
#include "platform/CanvasPolygonBatch.h"

namespace platform {

void TPolygonBatch::Add(std::span<const TPoint> points, TColor color)
{
  points_.insert(points_.end(), points.begin(), points.end());
  ends_.push_back(std::uint32_t(points_.size()));
  colors_.push_back(color);
}

void TPolygonBatch::Clear()
{
  points_.clear();
  ends_.clear();
  colors_.clear();
}

}  // namespace platform
