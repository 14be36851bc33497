#include "plotui/series/FitSeries.h"

#include "plot/graph/Graph.h"
#include "plot/graph/GraphFile.h"
#include "plot/support/ColorShades.h"
#include "plotui/series/LeastSquares.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace plotui {

namespace {

using Real = long double;

// A fit in double precision is kept while the columns' condition number stays below this (twelve
// digits or more); beyond it the fit is done again in extended precision.
constexpr double kDoubleCondition = 1e4;

// True when the points hold at least count different X values.
bool HasDistinctX(const std::vector<double>& xs, int count)
{
  std::vector<double> seen;
  for (double x : xs) {
    if (std::find(seen.begin(), seen.end(), x) != seen.end())
      continue;
    seen.push_back(x);
    if (static_cast<int>(seen.size()) >= count)
      return true;
  }
  return false;
}

// The largest condition number that keeps kFitDigits: its product with the unit roundoff stays
// below 10^-kFitDigits.
Real MaxCondition()
{
  return 1 / (std::numeric_limits<Real>::epsilon() / 2 * std::pow(Real(10), Real(kFitDigits)));
}

// T_0(t) .. T_n(t).
template <typename R>
void ChebyshevRow(R t, int n, R* out)
{
  out[0] = 1;
  if (n >= 1)
    out[1] = t;
  for (int k = 2; k <= n; ++k)
    out[k] = 2 * t * out[k - 1] - out[k - 2];
}

// The Chebyshev coefficients of the points' least-squares polynomial in t = (x - center) / half, in
// the precision R; false when they are not finite.
template <typename R>
bool SolveInPrecision(const std::vector<double>& xs, const std::vector<double>& ys, int degree, double center,
                      double half, std::vector<Real>& coefficients, Real& condition)
{
  TLeastSquares<R> squares(degree + 1);
  R basis[kMaxFitDegree + 1];
  for (std::size_t i = 0; i < xs.size(); ++i) {
    ChebyshevRow((static_cast<R>(xs[i]) - center) / half, degree, basis);
    squares.AddRow(basis, ys[i]);
  }
  std::vector<R> c;
  R conditionHere = 0;
  const bool solved = squares.Solve(c, conditionHere);
  condition = conditionHere;
  coefficients.assign(c.begin(), c.end());
  return solved;
}

}  // namespace

double TFitPolynomial::Value(double x) const
{
  const Real t = (static_cast<Real>(x) - Center) / HalfWidth;
  // Clenshaw's recurrence.
  Real b1 = 0, b2 = 0;
  for (int k = Degree; k >= 1; --k) {
    const Real b = Coefficients[static_cast<std::size_t>(k)] + 2 * t * b1 - b2;
    b2 = b1;
    b1 = b;
  }
  return static_cast<double>(Coefficients[0] + t * b1 - b2);
}

TFitOutcome FitPolynomial(TSeries& series, int degree, TFitPolynomial& fit)
{
  if (degree < 0 || degree > kMaxFitDegree)
    return {TFitRefusal::Degree};
  std::vector<double> xs, ys;
  xs.reserve(static_cast<std::size_t>(series.GetCount()));
  ys.reserve(static_cast<std::size_t>(series.GetCount()));
  for (int i = 0; i < series.GetCount(); ++i) {
    const plot::TFloatPoint p = series.GetPoint(i);
    if (std::isfinite(p.X) && std::isfinite(p.Y)) {
      xs.push_back(p.X);
      ys.push_back(p.Y);
    }
  }
  if (!HasDistinctX(xs, degree + 1))
    return {TFitRefusal::TooFewDifferentX};
  const auto [lo, hi] = std::minmax_element(xs.begin(), xs.end());
  // Kept as doubles, so the curve is evaluated on the very t the columns were built from.
  const double center = *lo / 2 + *hi / 2;
  // One point (degree 0) has no width to scale by.
  const double half = *hi > *lo ? *hi / 2 - *lo / 2 : 1;

  std::vector<Real> c;
  TFitOutcome outcome;
  bool solved = SolveInPrecision<double>(xs, ys, degree, center, half, c, outcome.Condition);
  if (!solved || !(outcome.Condition <= kDoubleCondition))
    solved = SolveInPrecision<Real>(xs, ys, degree, center, half, c, outcome.Condition);
  if (!solved || !(outcome.Condition <= MaxCondition())) {
    outcome.Refusal = TFitRefusal::IllConditioned;
    return outcome;
  }
  TFitPolynomial result;
  result.Degree = degree;
  result.XMin = *lo;
  result.XMax = *hi;
  result.Center = center;
  result.HalfWidth = half;
  std::copy(c.begin(), c.end(), result.Coefficients.begin());
  fit = result;
  return outcome;
}

TFitSeries::TFitSeries(TSeries& source, int degree, int pointCount)
    : TSeries(*source.Graph, source.Name + QStringLiteral("Fit") + QString::number(degree), plot::kStyleLine,
              plot::DarkenColor(source.GetColor(), 64))
{
  outcome_ = FitPolynomial(source, degree, Coefficients);
  if (outcome_.Refusal != TFitRefusal::None)
    return;
  pointCount = std::max(pointCount, 2);
  // The range of the points fitted: non-finite points took no part.
  const double xMin = Coefficients.XMin;
  const double xMax = Coefficients.XMax;
  const double step = (xMax - xMin) / (pointCount - 1);
  for (int i = 0; i < pointCount; ++i) {
    const double x = i == pointCount - 1 ? xMax : xMin + i * step;
    AddPoint(x, Coefficients.Value(x), 0, QString());
  }
}

void RegisterFitSeriesClass()
{
  plot::RegisterLayerClass(QStringLiteral("TFitSeries"),
                           [](plot::TGraph& graph) { return std::make_unique<TFitSeries>(graph); });
}

}  // namespace plotui
