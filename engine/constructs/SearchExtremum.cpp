// min(Low, Up, f(x)) and max(Low, Up, f(x)): the absolute extremum of f over an interval, from
// turning points of 40 samples per subinterval and the local bests among its places at every scale,
// each refined by Brent's search. Each search of a text keeps its own memory (TSearchMemory), so a
// search inside another, of either kind, disturbs nothing of the outer one.
#include "engine/builtins/Constructs.h"
#include "engine/state/EngineState.h"
#include "engine/state/ErrorCodes.h"
#include "engine/evaluator/Evaluator.h"
#include "engine/compiler/PointEvaluation.h"
#include "engine/compiler/ProgramBounds.h"
#include "engine/constructs/ExtremumAbscissa.h"
#include "engine/constructs/ExtremumMemory.h"
#include "engine/constructs/ExtremumRefinement.h"
#include "engine/constructs/ExtremumScales.h"
#include "engine/constructs/ExtremumSingularity.h"
#include "engine/constructs/FunctionAtPlace.h"
#include "engine/constructs/FunctionText.h"
#include "engine/constructs/ShortestAbscissa.h"
#include "engine/evaluator/UserBreak.h"
#include "engine/evaluator/Variables.h"
#include "engine/number/ExtendedOrder.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr int Samples = 40;
// Samples this far apart or more pass over the scales between 0, or an end, and their neighbour:
// the bracket is looked at on those scales too, near 0 down to this part of the spacing (where f is
// f(0) to its last place unless it has a feature that small).
constexpr Extended FarApart = 64;
constexpr Extended FarApartFloor = 8.2718061255302767487E-25L;  // 2^-80
// Nearer samples see a feature from a few spacings of 0 or an end on: nearer, the bracket is looked at
// from this many spacings down to this part of one (under a millionth of the bracket's width). No rung
// falls on a sample: a place a rounding beside one would pass for the edge of a level stretch.
constexpr Extended NearReach = 3.5;
constexpr Extended NearFloor = NearReach / 262144;  // 8^-6: the sixth coarse rung below the reach
// The local bests among the places at every scale that are refined, the best of them first.
constexpr std::size_t RefinedPlaces = 4;
// Values closer than this part of their size differ by f's rounding (a few thousand units of the last
// place): where f is level but for its rounding, the places' values rise and fall at random.
constexpr Extended ValueRounding = 8.8817841970012523234E-16L;  // 2^-50

// (up - low) / parts, also where the difference itself would overflow. Among the subnormal numbers,
// where it keeps few digits, it is rounded towards 0: no multiple of it below `parts` passes up.
Extended Spacing(Extended low, Extended up, int parts)
{
  const Extended spacing = (up - low) / parts;
  if (!std::isfinite(spacing))
    return up / parts - low / parts;
  if (std::fabs(spacing) < std::numeric_limits<Extended>::min() && std::fabs(spacing * parts) > std::fabs(up - low))
    return std::nextafter(spacing, Extended(0));
  return spacing;
}

// Whether [lo, hi] holds no more numbers than the samples. Wider than that many spacings of its
// largest number, it holds more.
bool FewNumbers(Extended lo, Extended hi)
{
  const Extended large = std::max(std::fabs(lo), std::fabs(hi));
  if (hi - lo > (Samples + 1) * (std::nextafter(large, std::numeric_limits<Extended>::infinity()) - large))
    return false;
  int count = 1;
  for (Extended x = lo; x < hi; x = std::nextafter(x, hi)) {
    if (++count > Samples + 1)
      return false;
  }
  return true;
}

// low + k spacing, also where k spacing alone would overflow.
Extended PointAt(Extended low, Extended spacing, int k)
{
  const Extended x = low + k * spacing;
  return std::isfinite(x) ? x : 2 * (low / 2 + k * (spacing / 2));
}

// How far from 0 and from the ends a search over [lo, hi] with samples `step` apart looks at places:
// over the bracket's size down to its floor where it is looked at on every scale; down to a part of
// the spacing beside samples far apart; within a few spacings beside nearer ones.
TLadderSpan SpanOfPlaces(Extended lo, Extended hi, Extended step, bool everyScale)
{
  constexpr Extended Everywhere = std::numeric_limits<Extended>::infinity();
  if (everyScale)
    return {Everywhere, FloorOf(lo, hi), 0};
  if (step >= FarApart)
    return {Everywhere, step * FarApartFloor, 0};
  return {NearReach * step, NearFloor * step, NearFloor * step};
}

using TProbe = TSearchProbe;

// The context's buffers for the places, while a search holds them: those of its depth among the
// searches that hold some, so a search inside another that runs anew takes those of the one before it.
class HeldScratch {
public:
  HeldScratch() : depth_(CurrentState().HeldExtremumScratch)
  {
    std::vector<TSearchScratch>& kept = CurrentState().ExtremumScratch;
    if (kept.size() <= depth_)
      kept.resize(depth_ + 1);
    scratch_ = std::move(kept[depth_]);
    ++CurrentState().HeldExtremumScratch;
  }
  ~HeldScratch()
  {
    TContextState& state = CurrentState();
    state.ExtremumScratch[depth_] = std::move(scratch_);
    --state.HeldExtremumScratch;
  }
  HeldScratch(const HeldScratch&) = delete;
  HeldScratch& operator=(const HeldScratch&) = delete;
  TSearchScratch& operator*() { return scratch_; }

private:
  std::size_t depth_;
  TSearchScratch scratch_;
};

// One search of a kind over the function text.
class ExtremumSearch {
public:
  ExtremumSearch(FunctionText& f, bool isMax) : f_(f), isMax_(isMax), bounded_(SearchesBounded) {}
  ~ExtremumSearch() { f_.UseProgram(nullptr); }
  ExtremumSearch(const ExtremumSearch&) = delete;
  ExtremumSearch& operator=(const ExtremumSearch&) = delete;

  // The extremum over [low, up] in n equal subintervals. False on an error or a stop.
  bool Run(Extended low, Extended up, int n, TExtremumPoint& best);

  bool Better(Extended a, Extended b) const { return isMax_ ? a > b : a < b; }
  // Better by more than the values' rounding.
  bool ClearlyBetter(Extended a, Extended b) const
  {
    return Better(a, b) && std::fabs(a - b) > ValueRounding * std::max(std::fabs(a), std::fabs(b));
  }

private:
  bool AtEveryNumber(Extended lo, Extended hi, TExtremumPoint& best);
  bool BetterInside(Extended e, Extended fe, Extended n, Extended& c, bool& stopped);
  bool RefineBesideSamples(Extended a, Extended c, Extended b, Extended scale, TExtremumPoint& best);
  bool RefineBesideEnd(Extended e, Extended fe, Extended n, Extended scale, TExtremumPoint& best);
  bool RefineSample(Extended a, Extended c, Extended b, Extended scale, TExtremumPoint& refined, TExtremumPoint& best);
  // The best beside a singularity taken, or the search failed with error 12 (false, as on a stop).
  bool TakeClosing(Closing closing, const TExtremumPoint& peak, TExtremumPoint& best);
  bool SingularityUnseen(Extended lo, Extended hi, TExtremumPoint& best);
  bool RefineAtEveryScale(Extended lo, Extended hi, const std::vector<Extended>& values,
                          const std::vector<int>& turning, Extended step, Extended scale, TExtremumPoint& best);
  enum class Verdict { No, Yes, Open };
  Verdict NeighbourBetter(const TProbe& neighbour, Extended value, const std::vector<TSparedRange>& ranges) const;
  Verdict ClearlyBetterThan(Extended value, const TProbe& neighbour, const std::vector<TSparedRange>& ranges) const;
  Verdict LocalBest(const std::vector<TProbe>& probes, std::size_t i, const std::vector<TSparedRange>& ranges,
                    std::size_t& open) const;
  std::vector<std::size_t> LocalBests(std::vector<TProbe>& probes, const TExtremumPoint& best,
                                      const std::vector<TSparedRange>& ranges);
  bool LookAtSpared(std::vector<TProbe>& probes, std::size_t i);
  bool FindLocalExtremum(Extended lo, Extended hi, TExtremumPoint& best);
  void Compile();
  // f at x, as TryPlace gives it: through the program straight where it runs.
  // (x is copied as bytes: through the floating unit an 80-bit load and store cost more.)
  Tried ValueAt(const Extended& x, Extended& value)
  {
    std::memcpy(&VarValues[f_.Variable()], &x, sizeof x);
    if (runs_ && program_->EvaluateCompiled(value))
      return Tried::Value;
    return TryPlace(f_, x, value);
  }
  // The finer places between a and b (either way round): spared, with f's range there, where f
  // provably has no value there better than `than` (looked at all the same, with the bounds off for
  // tests).
  StretchLook Stretch(Extended a, Extended b, Extended than, TSparedRange& spared) const;

  FunctionText& f_;
  bool isMax_;
  bool bounded_;
  // f's text compiled once the text has run to its end: the samples, places and refinements run it
  // where it can (`runs_`), and the text where not (TPointEvaluation gives the text's exact meaning).
  // Its bounds over a stretch spare the places where nothing better than the best can lie.
  std::unique_ptr<TPointEvaluation> program_;
  bool runs_ = false;
};

void ExtremumSearch::Compile()
{
  if (program_ || !f_.Ended())
    return;
  program_ = std::make_unique<TPointEvaluation>(f_.Text(), f_.Start() - 1);
  runs_ = program_->Compiled() && SearchesCompiled;
  if (runs_)
    f_.UseProgram(program_.get());
}

StretchLook ExtremumSearch::Stretch(Extended a, Extended b, Extended than, TSparedRange& spared) const
{
  TValueRange range;
  if (!program_ || !program_->Bounds(f_.Variable(), std::min(a, b), std::max(a, b), range))
    return StretchLook::Places;
  if (!(isMax_ ? range.most <= than : range.least >= than))
    return StretchLook::Places;
  spared = {range.least, range.most};
  return bounded_ ? StretchLook::Spared : StretchLook::SparedLooked;
}

// The extremum over a bracket of a few numbers: f at each of them, the least of sign * f at the
// shortest decimal among equal values. False on an error.
bool ExtremumSearch::AtEveryNumber(Extended lo, Extended hi, TExtremumPoint& best)
{
  std::vector<Extended> numbers;
  std::vector<Extended> values;
  std::vector<Extended> signedValues;
  for (Extended x = lo;; x = std::nextafter(x, hi)) {
    numbers.push_back(x);
    values.push_back(f_.At(x));
    if (ErrorFlag)
      return false;
    signedValues.push_back(isMax_ ? -values.back() : values.back());
    if (!(x < hi))
      break;
  }
  const auto least = static_cast<std::size_t>(LeastPlace(numbers, signedValues));
  best = {numbers[least], values[least], values[least]};
  return true;
}

// A place c between the end e and its neighbouring sample n, no better than e, where f is better than
// at e: then the extremum lies inside. Unimodal between them, f is better than at e exactly at the
// distances from e short of some reach, and beyond those its rounding shows. Distances halving from the
// gap find a reach not far below the gap; a shorter one is sought on a ladder of distances even in
// their exponent from there down to a few units of e's last place, and the numbers nearer e one by
// one (an extremum a unit or two inside the end). False where f is better nowhere tried, or on a stop.
bool ExtremumSearch::BetterInside(Extended e, Extended fe, Extended n, Extended& c, bool& stopped)
{
  constexpr int Halvings = 64;
  constexpr int Rungs = 64;
  constexpr int NearestUnits = 4;
  const Extended direction = n > e ? 1 : -1;
  const Extended gap = std::fabs(n - e);
  const Extended nearest = NearestUnits * std::fabs(std::nextafter(e, n) - e);
  TPacedBreakCheck breakCheck;
  auto betterAt = [&](Extended distance) {
    stopped = breakCheck();
    const Extended x = e + direction * distance;
    Extended value = 0;
    if (stopped)
      return false;
    const Tried tried = ValueAt(x, value);
    if (tried != Tried::Value) {
      stopped = tried == Tried::Stopped;
      return false;
    }
    if (!Better(value, fe))
      return false;
    c = x;
    return true;
  };
  // Halving a normal number is exact: ldexp only where the halves would round.
  Extended distance = gap;
  int halvings = 1;
  for (; halvings <= Halvings; ++halvings) {
    distance = distance >= 2 * std::numeric_limits<Extended>::min() ? distance / 2 : std::ldexp(gap, -halvings);
    if (!(distance > nearest))
      break;
    if (betterAt(distance) || stopped)
      return !stopped;
  }
  const Extended top = std::log2(gap) - halvings;
  const Extended bottom = std::log2(nearest);
  for (int rung = 0; bottom < top && rung <= Rungs; ++rung) {
    if (betterAt(std::exp2(top - (top - bottom) * rung / Rungs)) || stopped)
      return !stopped;
  }
  Extended x = e;
  for (int unit = 1; unit < NearestUnits; ++unit) {
    x = std::nextafter(x, n);
    if (!(direction * (n - x) > 0))
      return false;
    if (betterAt(std::fabs(x - e)) || stopped)
      return !stopped;
  }
  return false;
}

// The search from c inside [a, b], beside the samples' own candidates: it takes the best's place where
// it finds something better. What it cannot pin, or an error the samples did not meet, leaves the best
// as the samples found it; but where it closed on a singularity, f beats that nearer the place: its best
// beside the place is taken where f has one there (the nearest number to tan's pole), else the search
// ends with error 12. False on that error or a stop.
bool ExtremumSearch::RefineBesideSamples(Extended a, Extended c, Extended b, Extended scale, TExtremumPoint& best)
{
  const Extended sign = isMax_ ? -1 : 1;
  TExtremumPoint refined{};
  bool found = false;
  Extended closing = 0;
  if (TryKept([&] { found = RefineExtremum(f_, sign, a, c, b, scale, refined, closing); }) == Tried::Stopped)
    return false;
  if (found && Better(refined.value, best.value))
    best = refined;
  if (found)
    return true;
  TExtremumPoint peak{};
  return TakeClosing(ClosingOn(f_, sign, a, b, closing, sign * best.value, peak), peak, best);
}

// The refinement of a sample's candidate: its error is the search's, but where it closed on a
// singularity, error 12 (or f's best beside a pole no number hits, `best` then, and `refined` left as
// no better). False on an error or a stop.
bool ExtremumSearch::RefineSample(Extended a, Extended c, Extended b, Extended scale, TExtremumPoint& refined,
                                  TExtremumPoint& best)
{
  const Extended sign = isMax_ ? -1 : 1;
  Closing closing = Closing::Bounded;
  TExtremumPoint peak{};
  bool found = false;
  {
    TKeptTrial kept;
    Extended place = 0;
    found = RefineExtremum(f_, sign, a, c, b, scale, refined, place);
    if (!found && kept.Outcome() == Tried::NoValue)
      closing = ClosingOn(f_, sign, a, b, place, sign * best.value, peak);
    if (!found && closing == Closing::Bounded)
      kept.PassError();
  }
  if (found)
    return true;
  refined = best;
  return closing != Closing::Bounded && TakeClosing(closing, peak, best);
}

bool ExtremumSearch::TakeClosing(Closing closing, const TExtremumPoint& peak, TExtremumPoint& best)
{
  switch (closing) {
  case Closing::Bounded:
    return true;
  case Closing::Peak:
    if (Better(peak.value, best.value))
      best = peak;
    return true;
  case Closing::Unbounded:
    SetEvalErrorAt(ecSingularity, f_.Start(), f_.End() - f_.Start());
    return false;
  case Closing::Stopped:
    return false;
  }
  return false;
}

// Where f's bounds over the bracket let it grow without bound in the search's direction, a
// singularity may lie where no probe came near (1/|x - c| + x, rising from sample to sample past the
// pole). False on error 12 or a stop.
bool ExtremumSearch::SingularityUnseen(Extended lo, Extended hi, TExtremumPoint& best)
{
  if (!program_)
    return true;
  const auto unbounded = [&](Extended a, Extended b) {
    TValueRange range;
    return program_->Bounds(f_.Variable(), a, b, range) &&
           (isMax_ ? range.most == std::numeric_limits<Extended>::infinity()
                   : range.least == -std::numeric_limits<Extended>::infinity());
  };
  if (!unbounded(lo, hi))
    return true;
  TExtremumPoint peak{};
  const Extended sign = isMax_ ? -1 : 1;
  return TakeClosing(SingularityWithin(f_, sign, lo, hi, sign * best.value, unbounded, peak), peak, best);
}

// An end no better than the sample beside it may still hide the extremum between the two (x^2 over
// [-150, 1] falls from the last sample but one to 0 and rises again to the end). False on a stop.
bool ExtremumSearch::RefineBesideEnd(Extended e, Extended fe, Extended n, Extended scale, TExtremumPoint& best)
{
  Extended c = 0;
  bool stopped = false;
  if (!BetterInside(e, fe, n, c, stopped))
    return !stopped;
  return RefineBesideSamples(std::min(e, n), c, std::max(e, n), scale, best);
}

// Whether the neighbour's value is better than `value`: from its value, or where it is unlooked, from
// its stretch's range where that decides (Open where not).
ExtremumSearch::Verdict ExtremumSearch::NeighbourBetter(const TProbe& neighbour, Extended value,
                                                        const std::vector<TSparedRange>& ranges) const
{
  if (!neighbour.unlooked)
    return Better(neighbour.value, value) ? Verdict::Yes : Verdict::No;
  const TSparedRange& range = ranges[neighbour.spared - 1];
  const Extended most = isMax_ ? range.most : range.least;
  const Extended least = isMax_ ? range.least : range.most;
  if (!Better(most, value))
    return Verdict::No;
  return Better(least, value) ? Verdict::Yes : Verdict::Open;
}

// Whether `value` is clearly better than the neighbour's, likewise. Clearly better than one end of the
// range, it is than everything beyond (the margin grows faster than the rounding it allows for); not so
// than the other, than nothing short of it. An infinite end decides nothing.
ExtremumSearch::Verdict ExtremumSearch::ClearlyBetterThan(Extended value, const TProbe& neighbour,
                                                          const std::vector<TSparedRange>& ranges) const
{
  if (!neighbour.unlooked)
    return ClearlyBetter(value, neighbour.value) ? Verdict::Yes : Verdict::No;
  const TSparedRange& range = ranges[neighbour.spared - 1];
  const Extended most = isMax_ ? range.most : range.least;
  const Extended least = isMax_ ? range.least : range.most;
  if (std::isfinite(most) && ClearlyBetter(value, most))
    return Verdict::Yes;
  if (std::isfinite(least) && !ClearlyBetter(value, least))
    return Verdict::No;
  return Verdict::Open;
}

// Whether the probe i (looked at, not spared, not refined, not the best's value) is a local best: no
// worse than either neighbour, and better than one of them by more than its rounding (a level stretch
// counts by its edges; the steps of a level f's rounding do not). Open where an unlooked neighbour's
// range does not decide: `open` is that neighbour.
ExtremumSearch::Verdict ExtremumSearch::LocalBest(const std::vector<TProbe>& probes, std::size_t i,
                                                  const std::vector<TSparedRange>& ranges, std::size_t& open) const
{
  const Extended value = probes[i].value;
  const std::size_t n = probes.size();
  bool undecided = false;
  for (const std::size_t j : {i - 1, i + 1}) {
    if (j >= n)
      continue;  // (i - 1 wraps round at 0)
    const Verdict better = NeighbourBetter(probes[j], value, ranges);
    if (better == Verdict::Yes)
      return Verdict::No;
    if (better == Verdict::Open && !undecided) {
      undecided = true;
      open = j;
    }
  }
  if (undecided)
    return Verdict::Open;
  for (const std::size_t j : {i - 1, i + 1}) {
    if (j >= n)
      continue;
    const Verdict clearly = ClearlyBetterThan(value, probes[j], ranges);
    if (clearly == Verdict::Yes)
      return Verdict::Yes;
    if (clearly == Verdict::Open && !undecided) {
      undecided = true;
      open = j;
    }
  }
  return undecided ? Verdict::Open : Verdict::No;
}

// f at the spared place i, unlooked till now; false where f has no value there (the place is dropped,
// as a place looked at is).
bool ExtremumSearch::LookAtSpared(std::vector<TProbe>& probes, std::size_t i)
{
  Extended value = 0;
  if (ValueAt(probes[i].x, value) != Tried::Value) {
    probes.erase(probes.begin() + static_cast<std::ptrdiff_t>(i));
    return false;
  }
  probes[i].value = value;
  probes[i].unlooked = false;
  return true;
}

// The local bests among the places and samples not refined yet, those of spared stretches apart, the
// best first (ties by x) and at most RefinedPlaces of them; and the best place of all, wherever it is.
// Another place as good as that one (the edge of a level stretch around it) adds nothing to its
// refinement. Spared places are looked at where a local best or a refinement's bracket needs them
// (their neighbours' and their own x, so nothing depends on which are unlooked); one without a value
// is dropped, and the scan begins again.
std::vector<std::size_t> ExtremumSearch::LocalBests(std::vector<TProbe>& probes, const TExtremumPoint& best,
                                                    const std::vector<TSparedRange>& ranges)
{
  const Extended bestValue = best.value;
  TOrderKey bestXKey;
  const bool bestXKeyed = OrderKeyOf(best.x, bestXKey);
  struct Candidate {
    std::size_t i;
    bool open;  // a spared neighbour's value may decide
  };
  std::vector<Candidate> candidates;
  std::vector<std::size_t> bests;
  for (;;) {
    const std::size_t n = probes.size();
    std::size_t bestPlace = n;
    candidates.clear();
    for (std::size_t i = 0; i < n; ++i) {
      const TProbe& p = probes[i];
      if (p.refined || p.spared != 0)
        continue;
      TOrderKey xKey;
      if (bestXKeyed && OrderKeyOf(p.x, xKey) && xKey == bestXKey)
        bestPlace = i;
      if (p.value == bestValue)
        continue;
      std::size_t open = n;
      const Verdict verdict = LocalBest(probes, i, ranges, open);
      if (verdict != Verdict::No)
        candidates.push_back({i, verdict == Verdict::Open});
    }
    const auto byValue = [&](const Candidate& a, const Candidate& b) {
      const Extended va = probes[a.i].value;
      const Extended vb = probes[b.i].value;
      return Better(va, vb) || (!Better(vb, va) && probes[a.i].x < probes[b.i].x);
    };
    std::sort(candidates.begin(), candidates.end(), byValue);
    bests.clear();
    bool dropped = false;
    for (const auto& [i, undecided] : candidates) {
      if (bests.size() == RefinedPlaces)
        break;
      std::size_t open = n;
      Verdict verdict = undecided ? LocalBest(probes, i, ranges, open) : Verdict::Yes;
      while (verdict == Verdict::Open && !dropped) {
        dropped = !LookAtSpared(probes, open);
        verdict = dropped ? Verdict::No : LocalBest(probes, i, ranges, open);
      }
      if (dropped)
        break;
      if (verdict == Verdict::Yes)
        bests.push_back(i);
    }
    if (dropped)
      continue;
    if (bestPlace < n && std::find(bests.begin(), bests.end(), bestPlace) == bests.end())
      bests.push_back(bestPlace);
    // Each refinement's bracket reaches to its neighbours: those spared must have values.
    for (const std::size_t i : bests) {
      for (const std::size_t j : {i - 1, i + 1}) {
        if (!dropped && j < probes.size() && probes[j].unlooked)
          dropped = !LookAtSpared(probes, j);
      }
    }
    if (!dropped)
      return bests;
  }
}

// The samples see nothing of a feature narrower than their spacing near 0 or beside an end (over a
// bracket that spans many orders, nothing at the scale of 1); and 0, where a function's feature most
// often lies, need not be a sample. The places on the scales below the spacing there are looked at;
// each local best among them and the samples is refined between its neighbours, and the best refined
// value is taken. False on a stop.
bool ExtremumSearch::RefineAtEveryScale(Extended lo, Extended hi, const std::vector<Extended>& values,
                                        const std::vector<int>& turning, Extended step, Extended scale,
                                        TExtremumPoint& best)
{
  // Samples all alike say nothing of a dip narrower than their spacing anywhere: such a bracket is
  // looked at on every scale, as one that spans many orders is (a dip at 0 or beside an end is found
  // there). Other samples say nothing of the scales between them and 0 or an end (SpanOfPlaces).
  const bool alike = std::adjacent_find(values.begin(), values.end(), std::not_equal_to<>()) == values.end();
  const bool everyScale = alike || SpansManyOrders(lo, hi);
  if (!(lo < hi))
    return true;
  HeldScratch held;
  std::vector<TProbe>& probes = (*held).probes;
  probes.clear();
  for (int k = 0; k <= Samples; ++k) {
    const bool refined = k == 0 || k == Samples || std::find(turning.begin(), turning.end(), k) != turning.end();
    probes.emplace_back(k == Samples ? hi : PointAt(lo, step, k), values[k], refined);
  }
  // The places are many: f's text compiled, where it can be, gives their values (ValueAt), the text
  // itself where not; a place costs less than a break check.
  TPacedBreakCheck breakCheck;
  const auto probe = [&](const Extended& x, Extended& value) {
    if (breakCheck())
      return Tried::Stopped;
    const Tried tried = ValueAt(x, value);
    if (tried != Tried::Value)
      return tried;
    if (Better(value, best.value))
      best = {x, value, value};
    return Tried::Value;
  };
  const auto stretch = [&](Extended a, Extended b, TSparedRange& spared) { return Stretch(a, b, best.value, spared); };
  if (!AddPlacesAtEveryScale(lo, hi, SpanOfPlaces(lo, hi, step, everyScale), isMax_, probe, stretch, *held))
    return false;
  for (const std::size_t i : LocalBests(probes, best, (*held).spared)) {
    const Extended a = i > 0 ? probes[i - 1].x : lo;
    const Extended b = i + 1 < probes.size() ? probes[i + 1].x : hi;
    if (!RefineBesideSamples(a, probes[i].x, b, scale, best))
      return false;
  }
  return true;
}

bool ExtremumSearch::FindLocalExtremum(Extended lo, Extended hi, TExtremumPoint& best)
{
  if (hi < lo)
    std::swap(lo, hi);
  // A bracket of no more numbers than samples (among the subnormal numbers the samples' spacing
  // would round to nothing) is looked at number by number.
  if (FewNumbers(lo, hi))
    return AtEveryNumber(lo, hi, best);
  const Extended step = Spacing(lo, hi, Samples);
  std::vector<Extended> values(Samples + 1);
  for (int k = 0; k <= Samples; ++k) {
    values[k] = f_.At(k == Samples ? hi : PointAt(lo, step, k));
    if (ErrorFlag)
      return false;
    Compile();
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
  if (!Better(values[1], values[0]) && !RefineBesideEnd(lo, values[0], PointAt(lo, step, 1), scale, best))
    return false;
  if (!Better(values[Samples - 1], values[Samples]) &&
      !RefineBesideEnd(hi, values[Samples], PointAt(lo, step, Samples - 1), scale, best))
    return false;
  for (const int k : candidates) {
    const Extended p = PointAt(lo, step, k);
    TExtremumPoint refined{};
    const Extended a = std::max(lo, p - step);
    // The last sample's neighbour is the end, farther than the spacing where it is rounded down.
    const Extended b = k + 1 == Samples ? hi : std::min(hi, p + step);
    if (!RefineSample(a, p, b, scale, refined, best))
      return false;
    if (Better(refined.value, best.value))
      best = refined;
  }
  return RefineAtEveryScale(lo, hi, values, candidates, step, scale, best) &&
         SingularityUnseen(lo, hi, best);
}

bool ExtremumSearch::Run(Extended low, Extended up, int n, TExtremumPoint& best)
{
  // Infinite only for n = 1, where it is not used.
  const Extended width = Spacing(low, up, n);
  for (int j = 0; j < n; ++j) {
    if (PumpAndCheckBreak())
      return false;
    TExtremumPoint local{};
    if (!FindLocalExtremum(j == 0 ? low : PointAt(low, width, j), j == n - 1 ? up : PointAt(low, width, j + 1), local))
      return false;
    if (j == 0 || Better(local.value, best.value))
      best = local;
  }
  return true;
}

// Where every search ends: minx and maxx read the abscissa of the search that ended last.
Extended EndSearch(const TExtremumPoint& best)
{
  ExtremumX = best.x;
  return best.shown;
}

}  // namespace

Extended SearchExtremum(bool isMax)
{
  if (ErrorFlag)
    return 0;
  Extended low = 0;
  Extended up = 0;
  if (!ReadBounds(low, up))
    return 0;
  VarValues[LowBoundVar] = low;
  VarValues[HighBoundVar] = up;
  LastLowBound = low;
  LastHighBound = up;
  FunctionText f;
  const int start = f.Start();
  // The same search in a later evaluation refines; within one evaluation (an enclosing loop, integral,
  // search or plot point) it stays as it is, and from the same inputs it gives the same answer, which
  // memory gives where it stands.
  TSearchMemory& memory = RecalledSearch(start);
  const TSearchPass earlier = memory.earlier;
  TSearchPass pass = NextPass(memory, isMax, low, up);
  TSearchInputs inputs = CurrentSearchInputs(f.Variable());
  if (AnswerStands(memory, pass, inputs))
    return ReplayedAnswer(memory.answer);
  if (pass.subdivisions > MaxSubdivisions) {
    RememberPass(start, earlier);
    SetEvalErrorAt(ecIntervalError, start);
    return 0;
  }
  const std::uint64_t writes = StateWrites;
  const std::size_t used = UsedVarNames->size();
  const TWrittenMarks written;
  ExtremumSearch search(f, isMax);
  TExtremumPoint best{};
  if (!search.Run(low, up, pass.subdivisions, best)) {
    RememberPass(start, pass);
    return 0;
  }
  // A repeat refines: it shows nothing worse than f at the place the pass before found.
  Extended there = 0;
  if (pass.subdivisions > 1 && earlier.x >= std::min(low, up) && earlier.x <= std::max(low, up) &&
      TryPlace(f, earlier.x, there) == Tried::Value && search.Better(there, best.value))
    best = {earlier.x, there, there};
  if (ErrorFlag || !SharpenExtremumAbscissa(f, isMax, low, up, best)) {
    RememberPass(start, pass);
    return 0;
  }
  const Extended shown = EndSearch(best);
  pass.x = ExtremumX;
  // A text that writes what a text reads (an assignment, a loop's "?", a random draw) answers anew.
  if (f.Ended() && StateWrites == writes)
    RememberAnswer(start, pass, std::move(inputs), AnswerLeft(shown, f.End(), used, written));
  else
    RememberPass(start, pass);
  return shown;
}

Extended SearchExtremumAfresh(bool isMax, Extended low, Extended up)
{
  if (ErrorFlag)
    return 0;
  FunctionText f;
  TExtremumPoint best{};
  if (!ExtremumSearch(f, isMax).Run(low, up, 1, best) || !SharpenExtremumAbscissa(f, isMax, low, up, best))
    return 0;
  return EndSearch(best);
}

}  // namespace engine
