/*
 * Builds point lists out of series: the sign text of each operator, a finite-difference
 * derivative, and a combination of two series taken at the points of the first, with the second
 * read through an interpolator. Both series are read point by point through GetCount and GetPoint,
 * and the results come back as plain vectors that the caller turns into series.
 */
#include "plotui/series/SeriesOperations.h"

#include "plotui/series/SegmentMath.h"
#include "plotui/series/Series.h"
#include "plotui/series/SeriesInterpolation.h"

#include <cmath>

namespace plotui {

QString OperatorText(TSeriesOperator op)
{
  switch (op) {
    case TSeriesOperator::Add: return QStringLiteral("+");
    case TSeriesOperator::Subtract: return QStringLiteral("-");
    case TSeriesOperator::Multiply: return QStringLiteral("x");
    case TSeriesOperator::Divide: return QStringLiteral("/");
  }
  // Reached only for a value outside the four enumerators, which gets an empty string.
  return {};
}

std::vector<plot::TFloatPoint> DerivativePoints(TSeries& series)
{
  std::vector<plot::TFloatPoint> points;
  const int count = series.GetCount();
  // A single point has no neighbour, so zero or one point gives an empty list.
  if (count < 2)
    return points;
  points.reserve(std::size_t(count - 1));
  plot::TFloatPoint p = series.GetPoint(0);
  for (int i = 1; i < count; ++i) {
    const plot::TFloatPoint q = series.GetPoint(i);
    // A pair with equal X gives no point, but p still moves on to q, so the next pair starts at q;
    // e.g. (0,0),(2,4) gives (1,2).
    if (q.X != p.X) {
      const double x = Midpoint(p.X, q.X);
      const double slope = Slope(p.X, p.Y, q.X, q.Y);
      if (std::isfinite(x) && std::isfinite(slope))
        points.push_back({x, slope});
    }
    p = q;
  }
  return points;
}

TCombinedPoints CombineSeries(TSeries& a, TSeries& b, TSeriesOperator op)
{
  TCombinedPoints result;
  const TSeriesInterpolation values(b);
  const int count = a.GetCount();
  result.Points.reserve(std::size_t(count));
  for (int i = 0; i < count; ++i) {
    const plot::TFloatPoint p = a.GetPoint(i);
    // The interpolator is built once from b; p.Y goes in as the hint, and the missing-value mark
    // means b has no value at p.X.
    const double v = values.InterpolateY(p.X, p.Y);
    if (v == plot::MissingValue)
      continue;
    switch (op) {
      case TSeriesOperator::Add: result.Points.push_back({p.X, p.Y + v}); break;
      case TSeriesOperator::Subtract: result.Points.push_back({p.X, p.Y - v}); break;
      case TSeriesOperator::Multiply: result.Points.push_back({p.X, p.Y * v}); break;
      case TSeriesOperator::Divide:
        // A zero divisor drops the point and is only counted, so the caller can report how many
        // were lost.
        if (v == 0)
          ++result.DivisionsByZero;
        else
          result.Points.push_back({p.X, p.Y / v});
        break;
    }
  }
  return result;
}

}  // namespace plotui
