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

// The step of Brent's search from the best point: the vertex of the parabola through the three
// best points where it falls inside the bracket and shrinks faster than the step before last,
// else a golden section of the larger side.
struct BrentStep {
  Extended step = 0;
  Extended previous = 0;

  void Next(const Point& low, const Point& best, const Point& second, const Point& third, const Point& high,
            Extended tolerance)
  {
    const Extended x = best.x;
    const Extended middle = low.x / 2 + high.x / 2;
    Extended p = 0;
    Extended q = 0;
    if (std::fabs(previous) > tolerance) {
      const Extended r = (x - second.x) * (best.value - third.value);
      q = (x - third.x) * (best.value - second.value);
      p = (x - third.x) * q - (x - second.x) * r;
      q = 2 * (q - r);
      p = q > 0 ? -p : p;
      q = std::fabs(q);
    }
    if (std::fabs(p) < std::fabs(q * previous / 2) && p > q * (low.x - x) && p < q * (high.x - x)) {
      previous = step;
      step = p / q;
      if (x + step - low.x < 2 * tolerance || high.x - (x + step) < 2 * tolerance)
        step = x < middle ? tolerance : -tolerance;
    } else {
      previous = (x < middle ? high.x : low.x) - x;
      step = Golden * previous;
    }
  }
};

// The least of g = sign f on [a, b] from c by Brent's search, until the bracket is a few units of
// x's last sure place wide. The value is cut to the digits that the bracket's ends leave, and where
// they leave none it is the least value seen, never a rounding that f was not seen to take; an
// extremum that the search cannot pin down against the scale of f is not found.
bool BrentSearch(FunctionText& f, Extended a, Extended c, Extended b, Extended scale, Point& found)
{
  const Extended sign = ExtremumIsMax ? -1 : 1;
  const auto g = [&f, sign](Extended x) { return Point{x, sign * f.At(x)}; };
  Point low = g(a);
  Point high = g(b);
  Point best = g(c);
  if (ErrorFlag)
    return false;
  Point second = best;
  Point third = best;
  const Extended absoluteTolerance = AbsoluteTolerance * (b - a);
  BrentStep step;
  for (int i = 0; i < MaxSearchSteps; ++i) {
    if (PumpAndCheckBreak())
      return false;
    const Extended tolerance = RelativeTolerance * std::fabs(best.x) + absoluteTolerance;
    if (std::fabs(best.x - (low.x / 2 + high.x / 2)) <= 2 * tolerance - (high.x / 2 - low.x / 2)) {
      const Extended error = std::fabs(std::max(low.value, high.value) - best.value);
      if (!(error <= PinnedLevel * scale))
        break;
      found = {best.x, RoundToLeadingKnownDigits(sign * best.value, error)};
      return true;
    }
    step.Next(low, best, second, third, high, tolerance);
    const Extended s = step.step;
    const Point u = g(best.x + (std::fabs(s) >= tolerance ? s : (s > 0 ? tolerance : -tolerance)));
    if (ErrorFlag)
      return false;
    if (u.value <= best.value) {
      (u.x < best.x ? high : low) = best;
      third = second;
      second = best;
      best = u;
    } else {
      (u.x < best.x ? low : high) = u;
      if (u.value <= second.value || second.x == best.x) {
        third = second;
        second = u;
      } else if (u.value <= third.value || third.x == best.x || third.x == second.x) {
        third = u;
      }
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
