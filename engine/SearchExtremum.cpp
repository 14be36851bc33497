// min(Low, Up, f(x)) and max(Low, Up, f(x)): the absolute extremum of f over an interval, from
// turning points of 40 samples per subinterval and the best of its places at every scale, each refined
// by Brent's search.
#include "engine/Constructs.h"
#include "engine/EngineState.h"
#include "engine/ErrorCodes.h"
#include "engine/Evaluator.h"
#include "engine/ExtremumAbscissa.h"
#include "engine/ExtremumRefinement.h"
#include "engine/ExtremumScales.h"
#include "engine/FunctionText.h"
#include "engine/KeptErrorState.h"
#include "engine/UserBreak.h"
#include "engine/Variables.h"

#include <algorithm>
#include <cmath>
#include <functional>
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

// f(x) where it has a value; an error there leaves the engine's error state as it was.
bool ProbeAt(FunctionText& f, Extended x, Extended& value)
{
  const TKeptErrorState kept;
  value = f.At(x);
  return !ErrorFlag;
}

// A place c between the end e and its neighbouring sample n, no better than e, where f is better than
// at e: then the extremum lies inside. Unimodal between them, f is better than at e exactly at the
// distances from e short of some reach, and beyond those its rounding shows. Distances halving from the
// gap find a reach not far below the gap; a shorter one is sought on a ladder of distances even in
// their exponent from there down to a few units of e's last place. False where f is better nowhere
// tried, or on a stop.
bool BetterInside(FunctionText& f, Extended e, Extended fe, Extended n, Extended& c, bool& stopped)
{
  constexpr int Halvings = 64;
  constexpr int Rungs = 64;
  const Extended direction = n > e ? 1 : -1;
  const Extended gap = std::fabs(n - e);
  const Extended nearest = 4 * std::fabs(std::nextafter(e, n) - e);
  auto betterAt = [&](Extended distance) {
    stopped = PumpAndCheckBreak();
    const Extended x = e + direction * distance;
    Extended value = 0;
    if (stopped || !ProbeAt(f, x, value) || !Better(value, fe))
      return false;
    c = x;
    return true;
  };
  int halvings = 1;
  for (; halvings <= Halvings && std::ldexp(gap, -halvings) > nearest; ++halvings) {
    if (betterAt(std::ldexp(gap, -halvings)) || stopped)
      return !stopped;
  }
  const Extended top = std::log2(gap) - halvings;
  const Extended bottom = std::log2(nearest);
  if (!(bottom < top))
    return false;
  for (int rung = 0; rung <= Rungs; ++rung) {
    if (betterAt(std::exp2(top - (top - bottom) * rung / Rungs)) || stopped)
      return !stopped;
  }
  return false;
}

// The search from c inside [a, b], beside the samples' own candidates: it takes the best's place where
// it finds something better. What it cannot pin, or an error the samples did not meet, leaves the best
// as the samples found it. False on a stop.
bool RefineBesideSamples(FunctionText& f, Extended a, Extended c, Extended b, Extended scale, TExtremumPoint& best)
{
  TExtremumPoint refined{};
  bool found = false;
  bool stopped = false;
  {
    const TKeptErrorState kept;
    found = RefineExtremum(f, ExtremumIsMax ? -1 : 1, a, c, b, scale, refined);
    stopped = !found && ErrorCode == ecUserBreak;
  }
  if (stopped) {
    SetEvalError(ecUserBreak);
    return false;
  }
  if (found && Better(refined.value, best.value))
    best = refined;
  return true;
}

// An end no better than the sample beside it may still hide the extremum between the two (x^2 over
// [-150, 1] falls from the last sample but one to 0 and rises again to the end). False on a stop.
bool RefineBesideEnd(FunctionText& f, Extended e, Extended fe, Extended n, Extended scale, TExtremumPoint& best)
{
  Extended c = 0;
  bool stopped = false;
  if (!BetterInside(f, e, fe, n, c, stopped))
    return !stopped;
  return RefineBesideSamples(f, std::min(e, n), c, std::max(e, n), scale, best);
}

// Over a bracket that spans many orders the samples see nothing at the scale of 1, near 0 or beside an
// end; and 0, where a function's feature most often lies, need not be a sample. The places at every
// scale are looked at, and the best of them, where it is better than what the samples gave, is refined
// between its neighbours and no further than the samples' spacing. False on a stop.
bool RefineAtEveryScale(FunctionText& f, Extended lo, Extended hi, bool everyScale, Extended step,
                        Extended scale, TExtremumPoint& best)
{
  const std::vector<Extended> places = PlacesAtEveryScale(lo, hi, everyScale);
  bool found = false;
  for (const Extended x : places) {
    if (PumpAndCheckBreak())
      return false;
    Extended value = 0;
    if (ProbeAt(f, x, value) && Better(value, best.value)) {
      found = true;
      best = {x, value, value};
    }
  }
  if (!found)
    return true;
  // The refinement's bracket: the best place's neighbours among the places, the ends and the samples.
  const Extended c = best.x;
  Extended a = std::max(lo, c - step);
  Extended b = std::min(hi, c + step);
  for (const Extended x : places) {
    if (x < c)
      a = std::max(a, x);
    else if (x > c)
      b = std::min(b, x);
  }
  return RefineBesideSamples(f, a, c, b, scale, best);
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
  if (!Better(values[1], values[0]) && !RefineBesideEnd(f, lo, values[0], PointAt(lo, step, 1), scale, best))
    return false;
  if (!Better(values[Samples - 1], values[Samples]) &&
      !RefineBesideEnd(f, hi, values[Samples], PointAt(lo, step, Samples - 1), scale, best))
    return false;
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
  // Samples all alike say nothing of a dip narrower than their spacing: such a bracket is looked at on
  // every scale too (a dip at 0 or beside an end is found there).
  const bool alike = std::adjacent_find(values.begin(), values.end(), std::not_equal_to<>()) == values.end();
  return RefineAtEveryScale(f, lo, hi, alike, step, scale, best);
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
  const bool repeated = sameSearch && !sameEvaluation;
  const Extended before = ExtremumX;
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
  // A repeat refines: it shows nothing worse than f at the place the pass before found.
  Extended there = 0;
  if (repeated && before >= std::min(low, up) && before <= std::max(low, up) && ProbeAt(f, before, there) &&
      Better(there, best.value))
    best = {before, there, there};
  if (!SharpenExtremumAbscissa(f, ExtremumIsMax, low, up, best.x))
    return 0;
  ExtremumX = best.x;
  return best.shown;
}

}  // namespace engine
