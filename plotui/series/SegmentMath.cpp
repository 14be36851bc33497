#include "plotui/series/SegmentMath.h"

#include <cmath>

namespace plotui {

namespace {

// b - a as a value and a power of two: b - a = Value * 2^Scale, Value finite for finite a and b.
struct TScaledDifference {
  double Value;
  int Scale;
};

TScaledDifference Difference(double a, double b)
{
  const double d = b - a;
  if (std::isfinite(d) || !std::isfinite(a) || !std::isfinite(b))
    return {d, 0};
  return {b / 2 - a / 2, 1};
}

}  // namespace

double InterpolateLinear(double x1, double y1, double x2, double y2, double x)
{
  const bool fromFirst = std::fabs(x - x1) <= std::fabs(x - x2);
  const double xa = fromFirst ? x1 : x2, ya = fromFirst ? y1 : y2;
  const double xb = fromFirst ? x2 : x1, yb = fromFirst ? y2 : y1;
  const TScaledDifference dx = Difference(xa, xb);
  const TScaledDifference part = Difference(xa, x);
  const double fraction = std::ldexp(part.Value / dx.Value, part.Scale - dx.Scale);
  const TScaledDifference dy = Difference(ya, yb);
  return ya + std::ldexp(dy.Value * fraction, dy.Scale);
}

double Midpoint(double a, double b)
{
  // Halving is exact: one rounding, in the sum or in the sum of halves where the sum overflows.
  const double sum = a + b;
  if (std::isfinite(sum) || !std::isfinite(a) || !std::isfinite(b))
    return sum / 2;
  return a / 2 + b / 2;
}

double Slope(double x1, double y1, double x2, double y2)
{
  const TScaledDifference dy = Difference(y1, y2);
  const TScaledDifference dx = Difference(x1, x2);
  return std::ldexp(dy.Value / dx.Value, dy.Scale - dx.Scale);
}

}  // namespace plotui
