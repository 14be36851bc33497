/*
 * Fills one polygon with one colour straight into 32-bit pixel rows, scanline by scanline. Each
 * non-horizontal edge becomes a 16.16 fixed-point start and slope. Each row then gathers the
 * crossings of the edges that cover it, sorts them and fills between pairs, which is even-odd
 * filling. It returns false and draws nothing when there are too few or too many points or a
 * corner lies outside area.
 */
#include "platform/CanvasPolygonFill.h"

#include <array>
#include <cstdint>

namespace platform {

namespace {
struct TEdge {
  std::int64_t X;  // 16.16 at the centre of row Top
  std::int32_t Slope;  // 16.16 per row
  int Top;
  int Bottom;  // last row, inclusive
};
}  // namespace

bool FillPolygonSpans(uchar* bits, qsizetype stride, std::span<const TPoint> points, QRgb color, const TRect& area)
{
  const std::size_t n = points.size();
  if (n < 3 || n > kMaxSpanFillPoints)
    return false;
  int top = points[0].Y, bottom = points[0].Y;
  for (const TPoint& p : points) {
    // Corners may lie on area.Right or area.Bottom, since spans end before their right crossing
    // and rows stop before the bottom corner.
    if (p.X < area.Left || p.X > area.Right || p.Y < area.Top || p.Y > area.Bottom)
      return false;
    top = std::min(top, p.Y);
    bottom = std::max(bottom, p.Y);
  }
  if (top == bottom)
    return true;  // no row between the corners: nothing inside (small cells of a surface often)
  std::array<TEdge, kMaxSpanFillPoints> edges;
  std::size_t count = 0;
  for (std::size_t k = 0; k < n; ++k) {
    TPoint a = points[k];
    TPoint b = points[k + 1 < n ? k + 1 : 0];
    if (a.Y > b.Y)
      std::swap(a, b);
    if (a.Y == b.Y)
      continue;  // rows a.Y .. b.Y - 1 are empty
    // In 26.6 the rows from (ay + 32) >> 6 to (by - 32) >> 6 are a.Y .. b.Y - 1.
    const std::int64_t ax = std::int64_t(a.X) * 64, ay = std::int64_t(a.Y) * 64;
    const std::int64_t bx = std::int64_t(b.X) * 64, by = std::int64_t(b.Y) * 64;
    // a.X in 16.16 plus one half, so that shifting right by 16 later rounds rather than truncates.
    const std::int64_t aFP = 32768 + (ax << 10);
    if (ax == bx) {
      edges[count++] = {aFP, 0, a.Y, b.Y - 1};
      continue;
    }
    const double slope = double(bx - ax) / double(by - ay);
    const auto slopeFP = static_cast<std::int32_t>(slope * 65536.);
    // The start is moved to the centre of row a.Y, half a row down. Example: an edge from (0,0) to
    // (10,10) has slope 65536, so X becomes 32768 + 32768 = 65536, which rounds to pixel 1.
    const std::int64_t x = aFP + ((std::int64_t(slopeFP) * ((std::int64_t(a.Y) << 16) + 32768 - (ay << 10))) >> 16);
    edges[count++] = {x, slopeFP, a.Y, b.Y - 1};
  }
  std::array<std::int64_t, kMaxSpanFillPoints> xs;
  // Rows run from the top corner to the row before the bottom one, matching each edge's inclusive
  // Top..Bottom.
  for (int y = top; y < bottom; ++y) {
    std::size_t m = 0;
    for (std::size_t e = 0; e < count; ++e) {
      const TEdge& edge = edges[e];
      if (y < edge.Top || y > edge.Bottom)
        continue;
      const std::int64_t x = edge.X + std::int64_t(y - edge.Top) * edge.Slope;
      std::size_t at = m++;
      // Insertion sort keeps the crossings in ascending order; there are never more than the
      // number of edges.
      for (; at > 0 && xs[at - 1] > x; --at)
        xs[at] = xs[at - 1];
      xs[at] = x;
    }
    auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
    for (std::size_t k = 0; k + 1 < m; k += 2) {
      // Each span runs from its rounded left crossing up to, but not including, its rounded right
      // crossing, clamped to area.
      const int from = std::max(int(xs[k] >> 16), area.Left);
      const int to = std::min(int(xs[k + 1] >> 16), area.Right);
      if (from < to)
        std::fill(line + from, line + to, color);
    }
  }
  return true;
}

}  // namespace platform
