#pragma once
// The places an extremum search looks at beside its samples: 0, and on each side of 0 inside the
// bracket and beside each end, ladders of distances from the bracket's size (or a reach the samples
// see beyond) down to a floor near 0, or to the end's last places (or a floor). A ladder's rungs lie a
// factor 8 apart; between two of them, unless f is level to its last place across them and their
// neighbours (or, far below the bracket's width, follows a power law there), finer rungs half a binary
// order apart are looked at too: a bump h exp(-|(x - c) / w|^p) with w at least a fifth of its
// distance |c| (from 0 or from an end), and that distance at least a millionth of the bracket, is seen
// at every scale they span. The finer rungs of a stretch where f's bounds show nothing better than the
// best found can lie, and all the rungs of a ladder wholly so, are spared: no bump there is an
// extremum, so they are kept only where they may become the neighbours of a probe the search refines
// (a local best, or the best place), and looked at only where that needs their value; so are the
// coarse rungs between them that a place looked at shows to be no local best (ExtremumScales.cpp
// tells which).

#include "engine/evaluator/KeptTrial.h"
#include "engine/number/Extended.h"
#include "engine/state/SearchMemory.h"

namespace engine {

// Near 0 the abscissa is sought to this absolute tolerance (f of anything closer is f(0) to the last
// place for the functions the search is meant for, and its square does not underflow).
inline constexpr Extended AbscissaFloor = 1E-2400L;

// The absolute tolerance of a search over [lo, hi]. Around 0 (a bracket that holds it or ends there)
// the floor, or for a bracket too small for it a part of its size; a bracket of one sign has its own
// scale everywhere, down to the least subnormal number.
Extended FloorOf(Extended lo, Extended hi);

// Whether [lo, hi] spans many orders: wider than 2^20 (the scale of 1 and its neighbours lie far
// below its samples' spacing), or with ends of one sign 2^20 or more apart in size.
bool SpansManyOrders(Extended lo, Extended hi);

// What a stretch between two coarse rungs (or a whole ladder) gets: its places, looked at; or, f's
// bounds showing nothing better than the best found can lie there, its places spared (kept where a
// refinement may need them, looked at only where that needs their value); or, for tests, spared places
// looked at all the same (the bounds being right, the search does just as it does with them unlooked).
enum class StretchLook { Places, Spared, SparedLooked };

// The distances from 0 and from the ends the ladders span.
struct TLadderSpan {
  Extended reach;     // the farthest (less where the bracket is smaller)
  Extended floor;     // the least from 0
  Extended endFloor;  // the least from an end, where more than its last places
};

// What a look along the ladders asks of the search: f at a place (its value, written straight where it
// is kept), and what the places between a and b (either way round) get, with f's range there where
// they are spared.
class PlacesProbe {
public:
  virtual Tried At(const Extended& x, Extended& value) = 0;
  virtual StretchLook Stretch(Extended a, Extended b, TSparedRange& range) = 0;

protected:
  ~PlacesProbe() = default;
};

// Looks through `f` at 0 where it lies inside (lo, hi) and at the ladders' places inside, over `span`,
// for a minimum or (`isMax`) a maximum, and adds those where f has a value to `scratch.probes`, which
// holds the samples by x: on return every probe is in order of x, one per x (a sample before a place).
// Spared places come with the number of their stretch's range in `scratch.spared`. False on a stop.
bool AddPlacesAtEveryScale(Extended lo, Extended hi, const TLadderSpan& span, bool isMax, PlacesProbe& f,
                           TSearchScratch& scratch);

// The same through `probe` (Tried(const Extended& x, Extended& value)) and `stretch`
// (StretchLook(Extended a, Extended b, TSparedRange& range)).
template <class ProbeFn, class StretchFn>
bool AddPlacesAtEveryScale(Extended lo, Extended hi, const TLadderSpan& span, bool isMax, ProbeFn& probe,
                           const StretchFn& stretch, TSearchScratch& scratch)
{
  class Asked final : public PlacesProbe {
  public:
    Asked(ProbeFn& probe, const StretchFn& stretch) : probe_(probe), stretch_(stretch) {}
    Tried At(const Extended& x, Extended& value) override { return probe_(x, value); }
    StretchLook Stretch(Extended a, Extended b, TSparedRange& range) override { return stretch_(a, b, range); }

  private:
    ProbeFn& probe_;
    const StretchFn& stretch_;
  };
  Asked asked(probe, stretch);
  return AddPlacesAtEveryScale(lo, hi, span, isMax, asked, scratch);
}

}  // namespace engine
