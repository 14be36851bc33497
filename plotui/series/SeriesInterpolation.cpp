#include "plotui/series/SeriesInterpolation.h"

#include "plotui/series/Series.h"

#include <algorithm>
#include <cmath>

namespace plotui {

TSeriesInterpolation::TSeriesInterpolation(TSeries& series) : series_(series), yLog_(series.YAxisLog())
{
  spans_.reserve(series.Points.size());
  int index = 0;
  for (const TGraphData& d : series.Points) {
    if (std::isfinite(d.X1) && std::isfinite(d.X2))
      spans_.push_back({std::min(d.X1, d.X2), std::max(d.X1, d.X2), index});
    ++index;
  }
  std::stable_sort(spans_.begin(), spans_.end(), [](const TSpan& a, const TSpan& b) { return a.Lo < b.Lo; });
  reach_.reserve(spans_.size());
  double reach = -INFINITY;
  for (const TSpan& span : spans_) {
    reach = std::max(reach, span.Hi);
    reach_.push_back(reach);
  }
}

double TSeriesInterpolation::InterpolateY(double x, double y) const
{
  // The spans starting at or before x; walking back, none before k reaches x once reach_[k] < x.
  const auto end = std::upper_bound(spans_.begin(), spans_.end(), x, [](double v, const TSpan& s) { return v < s.Lo; });
  int bestIndex = -1;
  double best = 0, bestDistance = 0;
  for (auto k = static_cast<std::ptrdiff_t>(end - spans_.begin()) - 1; k >= 0 && reach_[std::size_t(k)] >= x; --k) {
    const TSpan& span = spans_[std::size_t(k)];
    if (span.Hi < x)
      continue;
    const double candidate = series_.SpanValue(series_.Points[std::size_t(span.Index)], x, yLog_);
    const double distance = (y - candidate) * (y - candidate);
    // As the scan from the last record: the least distance, on a tie the later record.
    if (bestIndex < 0 || distance < bestDistance || (distance == bestDistance && span.Index > bestIndex)) {
      bestIndex = span.Index;
      best = candidate;
      bestDistance = distance;
    }
  }
  return bestIndex >= 0 ? best : series_.ValueBeyondSpans(x);
}

}  // namespace plotui
