#pragma once
// World-unit boxes around runs of a series' segment records, so the hit test passes over a run that
// lies wholly outside the mouse's reach without reading its records. Built again when the points'
// revision changes.

#include "plotui/series/PointList.h"

#include <cstdint>
#include <vector>

namespace plotui {

class THitBlocks {
public:
  static constexpr int kBlock = 256;  // records per box

  // Brings the boxes up to the points' revision.
  void Update(const TPointList& points);
  // True when block b (records b * kBlock on) lies wholly outside [x0, x1] x [y0, y1].
  bool Misses(int b, double x0, double x1, double y0, double y1) const
  {
    const TBox& box = boxes_[std::size_t(b)];
    return box.Finite && (box.X1 < x0 || box.X0 > x1 || box.Y1 < y0 || box.Y0 > y1);
  }

private:
  struct TBox {
    double X0, X1, Y0, Y1;
    bool Finite;  // a box with a NaN among its records is never passed over
  };
  std::vector<TBox> boxes_;
  std::uint64_t revision_ = ~std::uint64_t(0);
  std::size_t count_ = 0;
};

}  // namespace plotui
