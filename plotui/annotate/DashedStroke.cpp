#include "plotui/annotate/DashedStroke.h"

#include <algorithm>
#include <cmath>

namespace plotui {

using platform::TPenStyle;
using plot::TFloatPoint;

namespace {

// Dash and gap lengths in pen widths, starting with a dash.
std::span<const double> Pattern(TPenStyle style)
{
  static constexpr double kDash[] = {6, 3};
  static constexpr double kDot[] = {1, 2};
  static constexpr double kDashDot[] = {4, 2, 1, 2};
  static constexpr double kDashDotDot[] = {4, 2, 1, 2, 1, 2};
  switch (style) {
  case TPenStyle::psDash: return kDash;
  case TPenStyle::psDot: return kDot;
  case TPenStyle::psDashDot: return kDashDot;
  case TPenStyle::psDashDotDot: return kDashDotDot;
  default: return {};
  }
}

// Where the path is after running the distance along it; cumulative[i] is the length up to point i.
TFloatPoint PointAt(std::span<const TFloatPoint> path, const std::vector<double>& cumulative, std::size_t segment,
                    double distance)
{
  const double length = cumulative[segment + 1] - cumulative[segment];
  const double t = length > 0 ? (distance - cumulative[segment]) / length : 0;
  const TFloatPoint& a = path[segment];
  const TFloatPoint& b = path[segment + 1];
  return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t};
}

// The pieces of the path between two distances along it, one per segment they cross.
void AppendStretch(std::span<const TFloatPoint> path, const std::vector<double>& cumulative, double from, double to,
                   std::vector<TDashPiece>& pieces)
{
  std::size_t segment = 0;
  while (segment + 2 < cumulative.size() && cumulative[segment + 1] <= from)
    ++segment;
  TFloatPoint start = PointAt(path, cumulative, segment, from);
  for (; segment + 1 < cumulative.size(); ++segment) {
    if (cumulative[segment + 1] >= to) {
      pieces.push_back({start, PointAt(path, cumulative, segment, to)});
      return;
    }
    pieces.push_back({start, path[segment + 1]});
    start = path[segment + 1];
  }
}

}  // namespace

bool DrawsAsDashes(TPenStyle style, int width) { return width > 1 && !Pattern(style).empty(); }

std::vector<TDashPiece> DashPieces(std::span<const TFloatPoint> polyline, TPenStyle style, int width)
{
  std::vector<TDashPiece> pieces;
  const std::span<const double> pattern = Pattern(style);
  if (polyline.empty() || pattern.empty())
    return pieces;
  std::vector<double> cumulative{0};
  for (std::size_t i = 1; i < polyline.size(); ++i)
    cumulative.push_back(cumulative.back() + std::hypot(polyline[i].X - polyline[i - 1].X,
                                                        polyline[i].Y - polyline[i - 1].Y));
  const double total = cumulative.back();
  if (total <= 0 || polyline.size() < 2) {
    pieces.push_back({polyline.front(), polyline.front()});
    return pieces;
  }
  // A round end reaches half the width beyond a piece; the shortest piece keeps two pixels.
  const double end = width / 2.0;
  const double shortest = 2;
  double at = 0;
  for (std::size_t k = 0; at < total; k = (k + 1) % pattern.size()) {
    const double length = pattern[k] * width;
    if (k % 2 == 0) {
      const double dashEnd = std::min(at + length, total);
      double from = at + end, to = dashEnd - end;
      if (to - from < shortest) {
        const double middle = (at + dashEnd) / 2;
        from = std::max(0.0, middle - shortest / 2);
        to = std::min(total, middle + shortest / 2);
      }
      AppendStretch(polyline, cumulative, from, to, pieces);
    }
    at += length;
  }
  return pieces;
}

}  // namespace plotui
