// min(Low, Up, f(x)) and max(Low, Up, f(x)): the absolute extremum of f over an interval, from
// turning points of 40 samples per subinterval, each refined by Brent's search.
#include "engine/Constructs.h"
#include "engine/EngineState.h"
#include "engine/ErrorCodes.h"
#include "engine/Evaluator.h"
#include "engine/ExtremumRefinement.h"
#include "engine/FunctionText.h"
#include "engine/UserBreak.h"
#include "engine/Variables.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr int Samples = 40;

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

bool FindLocalExtremum(FunctionText& f, Extended lo, Extended hi, TExtremumPoint& best)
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
  // The samples where f turns and that are no worse than either neighbour. Without level stretches
  // these are every other turning point; where f runs level between samples (a needle on a plateau)
  // turning points need not alternate.
  std::vector<int> candidates;
  for (int k = 1; k < Samples; ++k) {
    const bool turns = (values[k] > values[k - 1]) != (values[k + 1] > values[k]);
    if (turns && !Better(values[k - 1], values[k]) && !Better(values[k + 1], values[k]))
      candidates.push_back(k);
  }

  best = Better(values[Samples], values[0]) ? TExtremumPoint{hi, values[Samples], values[Samples]}
                                            : TExtremumPoint{lo, values[0], values[0]};
  for (const int k : candidates) {
    const Extended p = PointAt(lo, step, k);
    TExtremumPoint refined{};
    const Extended a = std::max(lo, p - step);
    const Extended b = std::min(hi, p + step);
    if (!RefineExtremum(f, ExtremumIsMax ? -1 : 1, a, p, b, scale, refined))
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
  TExtremumPoint best{};
  for (int j = 0; j < n; ++j) {
    if (PumpAndCheckBreak())
      return 0;
    TExtremumPoint local{};
    if (!FindLocalExtremum(f, j == 0 ? low : PointAt(low, width, j), j == n - 1 ? up : PointAt(low, width, j + 1), local))
      return 0;
    if (j == 0 || Better(local.value, best.value))
      best = local;
  }
  ExtremumX = best.x;
  return best.shown;
}

}  // namespace engine
