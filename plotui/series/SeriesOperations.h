#pragma once
// Series derived point by point from others: the derivative of a series, and the sum, difference,
// product and quotient of two series taken at the points of the first.

#include "plot/support/FloatGeometry.h"

#include <QString>
#include <vector>

namespace plotui {

class TSeries;

enum class TSeriesOperator { Add, Subtract, Multiply, Divide };

// "+", "-", "x" or "/".
QString OperatorText(TSeriesOperator op);

// The slope of each pair of neighbours at their middle X; pairs of equal X and non-finite slopes
// give no point.
std::vector<plot::TFloatPoint> DerivativePoints(TSeries& series);

struct TCombinedPoints {
  std::vector<plot::TFloatPoint> Points;
  int DivisionsByZero = 0;  // points left out for a zero divisor
};

// At each point (x, y) of a, y op b's value at x (InterpolateY with y as the hint). Where b has no
// value (the missing-value mark) or divides by zero, the point is left out.
TCombinedPoints CombineSeries(TSeries& a, TSeries& b, TSeriesOperator op);

}  // namespace plotui
