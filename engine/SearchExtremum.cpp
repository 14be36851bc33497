// min(Low, Up, f(x)) and max(Low, Up, f(x)): the absolute extremum of f over an interval, from
// turning points of 40 samples per subinterval refined by Brent's search.
#include "engine/Constructs.h"
#include "engine/EngineState.h"
#include "engine/ErrorCodes.h"
#include "engine/Evaluator.h"
#include "engine/FunctionText.h"
#include "engine/KnownDigits.h"
#include "engine/UserBreak.h"
#include "engine/Variables.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr int Samples = 40;
constexpr int MaxSearchSteps = 500;
// The search ends when the bracket is about this part of |x| wide (the square root of the unit
// roundoff: f is flat to the last place there), or this part of the starting bracket near x = 0.
constexpr Extended RelativeTolerance = 2.3283064365386962891E-10L;  // 2^-32
constexpr Extended AbsoluteTolerance = 1E-18L;
constexpr Extended Golden = 0.38196601125010515180L;  // (3 - sqrt 5) / 2
// An extremum whose value varies more than this part of f's scale over the final bracket is lost
// in the oscillation of f: not found.
constexpr Extended PinnedLevel = 1E-6L;

struct Point {
  Extended x;
  Extended value;
};

// (up - low) / parts, also where the difference itself would overflow.
Extended Spacing(Extended low, Extended up, int parts)
{
  const Extended spacing = (up - low) / parts;
  return std::isfinite(spacing) ? spacing : up / parts - low / parts;
}

// low + k spacing, also where k spacing alone would overflow.
Extended PointAt(Extended low, Extended spacing, int k)
{
  const Extended x = low + k * spacing;
  return std::isfinite(x) ? x : 2 * (low / 2 + k * (spacing / 2));
}

bool Better(Extended a, Extended b)
{
  return ExtremumIsMax ? a > b : a < b;
}

void SetNotFound(const FunctionText& f)
{
  SetEvalErrorAt(ecExtremumNotFound, f.Start(), f.End() - f.Start());
}

// The least of g = sign f on [a, b] from c by Brent's search: parabolic steps where they behave,
// golden sections otherwise, until the bracket is a few units of x's last sure place wide. The
// value is cut to the digits that the bracket's ends leave; an extremum that the search cannot
// pin down against the scale of f is not found.
bool BrentSearch(FunctionText& f, Extended a, Extended c, Extended b, Extended scale, Point& found)
{
  const Extended sign = ExtremumIsMax ? -1 : 1;
  Extended fa = sign * f.At(a);
  Extended fb = sign * f.At(b);
  Extended x = c;
  Extended fx = sign * f.At(x);
  if (ErrorFlag)
    return false;
  const Extended absoluteTolerance = AbsoluteTolerance * (b - a);
  Extended w = x, fw = fx, v = x, fv = fx;
  Extended step = 0, previousStep = 0;
  for (int i = 0; i < MaxSearchSteps; ++i) {
    if (PumpAndCheckBreak())
      return false;
    const Extended middle = a / 2 + b / 2;
    const Extended tolerance = RelativeTolerance * std::fabs(x) + absoluteTolerance;
    if (std::fabs(x - middle) <= 2 * tolerance - (b / 2 - a / 2)) {
      const Extended error = std::fabs(std::max(fa, fb) - fx);
      if (!(error <= PinnedLevel * scale))
        break;
      found = {x, RoundToKnownDigits(sign * fx, error)};
      return true;
    }
    Extended p = 0, q = 0;
    if (std::fabs(previousStep) > tolerance) {
      const Extended r = (x - w) * (fx - fv);
      q = (x - v) * (fx - fw);
      p = (x - v) * q - (x - w) * r;
      q = 2 * (q - r);
      p = q > 0 ? -p : p;
      q = std::fabs(q);
    }
    const Extended older = previousStep;
    if (std::fabs(p) < std::fabs(q * older / 2) && p > q * (a - x) && p < q * (b - x)) {
      previousStep = step;
      step = p / q;
      if (x + step - a < 2 * tolerance || b - (x + step) < 2 * tolerance)
        step = x < middle ? tolerance : -tolerance;
    } else {
      previousStep = (x < middle ? b : a) - x;
      step = Golden * previousStep;
    }
    const Extended u = x + (std::fabs(step) >= tolerance ? step : (step > 0 ? tolerance : -tolerance));
    const Extended fu = sign * f.At(u);
    if (ErrorFlag)
      return false;
    if (fu <= fx) {
      (u < x ? b : a) = x;
      (u < x ? fb : fa) = fx;
      v = w, fv = fw, w = x, fw = fx, x = u, fx = fu;
    } else {
      (u < x ? a : b) = u;
      (u < x ? fa : fb) = fu;
      if (fu <= fw || w == x)
        v = w, fv = fw, w = u, fw = fu;
      else if (fu <= fv || v == x || v == w)
        v = u, fv = fu;
    }
  }
  SetNotFound(f);
  return false;
}

bool FindLocalExtremum(FunctionText& f, Extended lo, Extended hi, Point& best)
{
  if (hi < lo)
    std::swap(lo, hi);
  const Extended step = Spacing(lo, hi, Samples);
  std::vector<Extended> values(Samples + 1);
  for (int k = 0; k <= Samples; ++k) {
    values[k] = f.At(k == Samples ? hi : PointAt(lo, step, k));
    if (ErrorFlag)
      return false;
  }
  Extended scale = 0;
  for (const Extended value : values)
    scale = std::max(scale, std::fabs(value));
  std::vector<int> turning;
  for (int k = 1; k < Samples; ++k)
    if ((values[k] > values[k - 1]) != (values[k + 1] > values[k]))
      turning.push_back(k);

  best = Better(values[Samples], values[0]) ? Point{hi, values[Samples]} : Point{lo, values[0]};
  if (turning.empty())
    return true;
  const int first = turning[0];
  const bool firstIsCandidate =
      ExtremumIsMax ? values[first - 1] <= values[first] : values[first] <= values[first - 1];
  for (std::size_t i = firstIsCandidate ? 0 : 1; i < turning.size(); i += 2) {
    const Extended p = PointAt(lo, step, turning[i]);
    Point refined{};
    if (!BrentSearch(f, p - step, p, p + step, scale, refined))
      return false;
    if (Better(refined.value, best.value))
      best = refined;
  }
  return true;
}

}  // namespace

Extended SearchExtremum(bool readBounds)
{
  if (ErrorFlag)
    return 0;
  if (readBounds) {
    Extended low = 0;
    Extended up = 0;
    if (!ReadBounds(low, up))
      return 0;
    VarValues[LowBoundVar] = low;
    VarValues[HighBoundVar] = up;
  }
  FunctionText f;
  const Extended low = VarValues[LowBoundVar];
  const Extended up = VarValues[HighBoundVar];
  // The same search in a later evaluation refines; within one evaluation (an enclosing loop,
  // integral or plot point) it stays as it is.
  const bool sameEvaluation = ExtremumEvaluation == TopLevelEvaluation();
  ExtremumEvaluation = TopLevelEvaluation();
  const bool sameSearch = *ExprString == *LastSearchExpr && up == LastHighBound && low == LastLowBound;
  if (!sameSearch) {
    ExtremumSubdivisions = 1;
    LastLowBound = low;
    LastHighBound = up;
  } else if (!sameEvaluation) {
    if (ExtremumSubdivisions >= MaxSubdivisions) {
      SetEvalErrorAt(ecIntervalError, f.Start());
      return 0;
    }
    ExtremumSubdivisions *= 2;
  }
  LastSearchExpr = ExprString;

  const int n = ExtremumSubdivisions;
  // Infinite only for n = 1, where it is not used.
  const Extended width = Spacing(low, up, n);
  Point best{};
  for (int j = 0; j < n; ++j) {
    if (PumpAndCheckBreak())
      return 0;
    Point local{};
    if (!FindLocalExtremum(f, j == 0 ? low : PointAt(low, width, j), j == n - 1 ? up : PointAt(low, width, j + 1), local))
      return 0;
    if (j == 0 || Better(local.value, best.value))
      best = local;
  }
  ExtremumX = best.x;
  return best.value;
}

}  // namespace engine
