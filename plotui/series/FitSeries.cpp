#include "plotui/series/FitSeries.h"

#include "plot/graph/Graph.h"
#include "plot/graph/GraphFile.h"
#include "plot/support/ColorShades.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace plotui {

namespace {

using Real = double;

// Rows are reduced into the triangle this many at a time.
constexpr int kBlockRows = 256;
// A diagonal of R this far below the largest counts as zero: the columns are dependent.
constexpr Real kRankTolerance = 1e-13;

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

// The upper triangle R of the least-squares problem with its right-hand column Q'y, built by
// reducing blocks of rows below it with Householder reflections. Rows of R are m + 1 wide.
class TTriangle {
public:
  explicit TTriangle(int m) : m_(m), rows_(static_cast<std::size_t>((m + kBlockRows) * (m + 1)), 0) {}

  // Appends one data row: the basis values and y.
  void AddRow(const Real* basis, Real y)
  {
    Real* row = Row(m_ + pending_);
    std::copy(basis, basis + m_, row);
    row[m_] = y;
    if (++pending_ == kBlockRows)
      Reduce();
  }

  void Reduce()
  {
    const int last = m_ + pending_;
    for (int j = 0; j < m_; ++j) {
      Real sigma = 0;
      for (int i = m_; i < last; ++i)
        sigma += Row(i)[j] * Row(i)[j];
      if (sigma == 0)
        continue;
      const Real alpha = Row(j)[j];
      const Real norm = std::sqrt(alpha * alpha + sigma);
      const Real beta = alpha >= 0 ? -norm : norm;
      const Real tau = (beta - alpha) / beta;
      const Real scale = 1 / (alpha - beta);
      for (int i = m_; i < last; ++i)
        Row(i)[j] *= scale;
      for (int k = j + 1; k <= m_; ++k) {
        Real s = Row(j)[k];
        for (int i = m_; i < last; ++i)
          s += Row(i)[j] * Row(i)[k];
        s *= tau;
        Row(j)[k] -= s;
        for (int i = m_; i < last; ++i)
          Row(i)[k] -= s * Row(i)[j];
      }
      Row(j)[j] = beta;
    }
    pending_ = 0;
  }

  // Back substitution; false when R is (numerically) singular.
  bool Solve(Real* c)
  {
    Reduce();
    Real largest = 0;
    for (int j = 0; j < m_; ++j)
      largest = std::max(largest, std::abs(Row(j)[j]));
    for (int j = 0; j < m_; ++j)
      if (!(std::abs(Row(j)[j]) > kRankTolerance * largest))
        return false;
    for (int j = m_ - 1; j >= 0; --j) {
      Real s = Row(j)[m_];
      for (int k = j + 1; k < m_; ++k)
        s -= Row(j)[k] * c[k];
      c[j] = s / Row(j)[j];
    }
    return std::all_of(c, c + m_, [](Real v) { return std::isfinite(v); });
  }

private:
  Real* Row(int i) { return rows_.data() + static_cast<std::size_t>(i) * static_cast<std::size_t>(m_ + 1); }

  int m_;
  int pending_ = 0;
  std::vector<Real> rows_;  // R's m rows, then the pending data rows
};

// T_0(t) .. T_n(t).
void ChebyshevRow(Real t, int n, Real* out)
{
  out[0] = 1;
  if (n >= 1)
    out[1] = t;
  for (int k = 2; k <= n; ++k)
    out[k] = 2 * t * out[k - 1] - out[k - 2];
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

bool FitPolynomial(TSeries& series, int degree, TFitPolynomial& fit)
{
  if (degree < 0 || degree > kMaxFitDegree)
    return true;
  const int m = degree + 1;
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
  if (!HasDistinctX(xs, m))
    return true;
  const auto [lo, hi] = std::minmax_element(xs.begin(), xs.end());
  const Real center = static_cast<Real>(*lo) / 2 + static_cast<Real>(*hi) / 2;
  // One point (degree 0) has no width to scale by.
  const Real half = *hi > *lo ? static_cast<Real>(*hi) / 2 - static_cast<Real>(*lo) / 2 : 1;

  TTriangle triangle(m);
  Real basis[kMaxFitDegree + 1];
  for (std::size_t i = 0; i < xs.size(); ++i) {
    ChebyshevRow((xs[i] - center) / half, degree, basis);
    triangle.AddRow(basis, ys[i]);
  }
  TFitPolynomial result;
  result.Degree = degree;
  result.XMin = *lo;
  result.XMax = *hi;
  result.Center = static_cast<double>(center);
  result.HalfWidth = static_cast<double>(half);
  Real c[kMaxFitDegree + 1] = {};
  if (!triangle.Solve(c))
    return true;
  std::copy(c, c + m, result.Coefficients.begin());
  fit = result;
  return false;
}

TFitSeries::TFitSeries(TSeries& source, int degree, int pointCount)
    : TSeries(*source.Graph, source.Name + QStringLiteral("Fit") + QString::number(degree), plot::kStyleLine,
              plot::DarkenColor(source.GetColor(), 64))
{
  if (FitPolynomial(source, degree, Coefficients))
    return;
  fitted_ = true;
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
