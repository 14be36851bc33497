#pragma once
// The least-squares polynomial of a chosen degree fitted to a series, sampled at evenly spaced X
// over the source's range as a line series of its own.

#include "plotui/series/Series.h"

#include <array>

namespace plotui {

inline constexpr int kMaxFitDegree = 40;

// A polynomial as Chebyshev series in t = (x - Center) / HalfWidth, t in [-1, 1] over the data.
struct TFitPolynomial {
  int Degree = 0;
  double XMin = 0, XMax = 0;  // of the points fitted
  double Center = 0;
  double HalfWidth = 1;
  std::array<long double, kMaxFitDegree + 1> Coefficients{};

  double Value(double x) const;
};

// Why there is no fit.
enum class TFitRefusal {
  None,
  Degree,            // outside 0..40
  TooFewDifferentX,  // fewer different X values than degree + 1
  IllConditioned,    // the columns determine the polynomial to fewer digits than kFitDigits
};

// The fit keeps at least this many significant digits of the curve's scale: a condition number of
// the columns above 10^19.3 / 10^kFitDigits (extended precision) is refused.
inline constexpr int kFitDigits = 6;

struct TFitOutcome {
  TFitRefusal Refusal = TFitRefusal::None;
  long double Condition = 0;  // of the Chebyshev columns over the points, when computed
};

// Least squares over the series' finite points by a Householder QR of the Chebyshev columns, the
// triangle solved with column pivoting: in double precision where the columns are well conditioned,
// else in extended precision. fit is set only when there is no refusal.
TFitOutcome FitPolynomial(TSeries& series, int degree, TFitPolynomial& fit);

class TFitSeries : public TSeries {
public:
  // Named after the source with "Fit" and the degree, the source's colour darkened, style Line;
  // pointCount (at least 2) samples over the X range of the points fitted, none when there is no
  // fit. Not added to the graph.
  TFitSeries(TSeries& source, int degree, int pointCount);
  // Filled from a graph file.
  explicit TFitSeries(plot::TGraph& graph) : TSeries(graph) {}

  QString ClassName() const override { return QStringLiteral("TFitSeries"); }
  bool Fitted() const { return outcome_.Refusal == TFitRefusal::None; }
  const TFitOutcome& Outcome() const { return outcome_; }

  TFitPolynomial Coefficients;

private:
  TFitOutcome outcome_{TFitRefusal::Degree};
};

// Registers the fitted series with the graph text file.
void RegisterFitSeriesClass();

}  // namespace plotui
