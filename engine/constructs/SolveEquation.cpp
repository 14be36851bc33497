// solve(Low, Up, f(x)): a root of f by bisection down to neighbouring numbers, after an extremum
// search when f has no sign change.
#include "engine/builtins/Constructs.h"
#include "engine/constructs/BracketMiddle.h"
#include "engine/state/EngineState.h"
#include "engine/state/ErrorCodes.h"
#include "engine/evaluator/Evaluator.h"
#include "engine/constructs/ExtremumScales.h"
#include "engine/constructs/FunctionAtPlace.h"
#include "engine/constructs/FunctionText.h"
#include "engine/number/KnownDigits.h"
#include "engine/evaluator/UserBreak.h"
#include "engine/evaluator/Variables.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// An extremum closer to 0 than this (times the larger |f| at the interval's ends where that is
// below 1) touches the axis: a root without a sign change.
constexpr Extended TouchLevel = 1E-18L;
// A point where |f| is below this (times the same scale) is a root.
constexpr Extended RootLevel = 1E-15L;

// Moves an end of the interval to the extremum when f(low) and f(up) have the same sign.
bool MoveToExtremum(FunctionText& f, Extended& low, Extended up, Extended& fa, Extended fb, Extended level)
{
  const bool positive = fa > 0 && fb > 0;
  if (!positive && !(fa < 0 && fb < 0))
    return true;
  ExprPos = f.Start();
  const Extended extremum = SearchExtremumAfresh(!positive, low, up);
  if (ErrorFlag)
    return false;
  if (std::fabs(extremum) >= level && (extremum > 0) == positive) {
    SetEvalErrorAt(ecIntervalError, f.Start(), f.End() - f.Start());
    return false;
  }
  low = ExtremumX;
  fa = extremum;
  return true;
}

// Where |f| reaches the level between `inside` (below it) and `outside`, down to neighbouring numbers.
bool TouchBoundary(FunctionText& f, Extended inside, Extended outside, Extended level, Extended& boundary)
{
  for (;;) {
    const Extended width = outside - inside;
    const Extended mid = std::isfinite(width) ? inside + width / 2 : inside / 2 + outside / 2;
    if (mid == inside || mid == outside) {
      boundary = inside;
      return true;
    }
    const Extended fm = f.At(mid);
    if (ErrorFlag || PumpAndCheckBreak())
      return false;
    (std::fabs(fm) < level ? inside : outside) = mid;
  }
}

// Where f touches the axis, the root is known only as far as |f| stays below the level around it:
// the middle of that stretch, to the digits its width leaves. Where that rounding leaves the
// stretch for a place that is no root (a stretch that runs out to an end of the interval), or for a
// place outside the interval (a stretch from an end near 0 rounded to 0), the extremum found is the root.
bool TouchingRoot(FunctionText& f, Extended low, Extended up, Extended at, Extended level, Extended& root)
{
  Extended left = at;
  Extended right = at;
  if (!TouchBoundary(f, at, low, level, left) || !TouchBoundary(f, at, up, level, right))
    return false;
  root = RoundToKnownDigits(left / 2 + right / 2, right / 2 - left / 2);
  if (!(root >= low && root <= up)) {
    root = at;
    return true;
  }
  const Extended there = f.At(root);
  if (ErrorFlag)
    return false;
  if (!(std::fabs(there) < level / TouchLevel * RootLevel))
    root = at;
  return true;
}

// Halves the sign change down to two neighbouring numbers, over a wide bracket first in the exponents.
// A bracket that ends between values larger than those at the interval's ends closes on a pole or a
// jump, not on a root.
Extended Bisect(FunctionText& f, Extended lo, Extended flo, Extended hi, Extended fhi, Extended scale, bool wide)
{
  for (;;) {
    const Extended mid = Middle(lo, hi, wide);
    if (mid == lo || mid == hi) {
      if (std::min(std::fabs(flo), std::fabs(fhi)) > scale) {
        SetEvalErrorAt(ecSingularity, f.Start(), f.End() - f.Start());
        return 0;
      }
      return std::fabs(flo) <= std::fabs(fhi) ? lo : hi;
    }
    const Extended fm = f.At(mid);
    if (ErrorFlag)
      return 0;
    if (fm == 0)
      return mid;
    if ((fm > 0) == (fhi > 0)) {
      hi = mid;
      fhi = fm;
    } else {
      lo = mid;
      flo = fm;
    }
    if (PumpAndCheckBreak())
      return 0;
  }
}

}  // namespace

Extended SolveEquation()
{
  const int boundsStart = ExprPos;
  Extended low = 0;
  Extended up = 0;
  if (!ReadBounds(low, up))
    return 0;
  LastLowBound = VarValues[LowBoundVar] = low;
  LastHighBound = VarValues[HighBoundVar] = up;
  FunctionText f;
  Extended fa = f.At(low);
  if (ErrorFlag)
    return 0;
  Extended fb = f.At(up);
  if (ErrorFlag)
    return 0;
  if (low > up) {
    SetEvalErrorAt(ecIntervalError, boundsStart, f.Start() - boundsStart);
    return 0;
  }
  const Extended scale = std::max(std::fabs(fa), std::fabs(fb));
  const bool moved = (fa > 0 && fb > 0) || (fa < 0 && fb < 0);
  const Extended start = low;
  const Extended level = TouchLevel * std::min(scale, Extended(1));
  if (!MoveToExtremum(f, low, up, fa, fb, level))
    return 0;
  // An extremum that touches 0 without crossing it is the root.
  if (moved && (fa == 0 || (fa > 0) == (fb > 0))) {
    Extended root = 0;
    return TouchingRoot(f, start, up, low, level, root) ? root : 0;
  }
  if (fa == 0)
    return low;
  if (fb == 0)
    return up;
  // Halving never meets 0 itself, where a sign change around it most often lies: 0 is tried first (an
  // error there, a pole, is left to the halving).
  Extended f0 = 0;
  bool defined = false;
  if (low < 0 && up > 0) {
    const Tried tried = TryPlace(f, 0, f0);
    if (tried == Tried::Stopped)
      return 0;
    defined = tried == Tried::Value;
  }
  if (defined && f0 == 0)
    return 0;
  if (defined) {
    const bool upper = (f0 > 0) == (fb > 0);
    (upper ? up : low) = 0;
    (upper ? fb : fa) = f0;
  }
  return Bisect(f, low, fa, up, fb, scale, SpansManyOrders(start, up));
}

}  // namespace engine
