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
// extremum, so they are looked at only where a neighbour's refinement needs them. Of a ladder wholly
// so, only the places that may become neighbours of a place looked at are kept (where its finer rungs
// lie there depends on the coarse rungs around, which are looked at).

#include "engine/number/Extended.h"
#include "engine/state/SearchMemory.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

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

// What a look at f in one place found: a value, none (f fails there), or a stop of the search.
enum class PlaceLook { Value, NoValue, Stopped };

// What a stretch between two coarse rungs (or a whole ladder) gets: its places, looked at; or, f's
// bounds showing nothing better than the best found can lie there, its places spared: kept (a
// neighbour's refinement and whether it is a local best depend on them) but looked at only where that
// needs their value; or, for tests, spared places looked at all the same (the bounds being right, the
// search does just as it does with them unlooked).
enum class StretchLook { Places, Spared, SparedLooked };

// The distances from 0 and from the ends the ladders span.
struct TLadderSpan {
  Extended reach;     // the farthest (less where the bracket is smaller)
  Extended floor;     // the least from 0
  Extended endFloor;  // the least from an end, where more than its last places
};

// The places origin + direction * d for d from top / 8 down by factors of 8 while d is at least bottom.
struct TLadder {
  Extended origin;
  Extended direction;
  Extended top;
  Extended bottom;
};

// All a look along the ladders of one bracket needs but f: the ladders, the coarse rungs of the one
// looked along (in `Rungs()`, distance and value), which gaps between them get finer rungs, and the
// merge of each ladder's places into the probes, which stay in order of x.
class LadderPlaces {
public:
  // A rung is this part of the distance of the one above it (three binary orders).
  static constexpr Extended RungFactor = 0.125L;
  // The finer rungs between a rung at distance d and the next, as parts of d: 2^(-k/2), k = 1..5.
  static constexpr Extended FinerFactors[] = {0.70710678118654752440L, 0.5L, 0.35355339059327376220L, 0.25L,
                                              0.17677669529663688110L};
  // Where the last four coarse rungs follow a power law, this many rungs beyond them check the last gaps.
  static constexpr std::size_t DeeperRungs = 2;

  LadderPlaces(Extended lo, Extended hi, TSearchScratch& scratch);
  LadderPlaces(const LadderPlaces&) = delete;
  LadderPlaces& operator=(const LadderPlaces&) = delete;

  // The ladders over `span`: around 0 (where the bracket holds it or ends there) and beside each end;
  // the buffers take room for all their places at once.
  std::span<const TLadder> Ladders(const TLadderSpan& span);
  bool Inside(Extended x) const { return x > lo_ && x < hi_; }
  std::vector<TSearchProbe>& Rungs() { return spare_; }
  // Whether the last four coarse rungs show a power law (the ladder looks DeeperRungs deeper).
  bool EndsOnPowerLaw() const;
  // Whether the gap below coarse rung j of the first n gets finer rungs: f is not level across it and
  // its neighbours, nor, below the rule's depths, follows a power law there (below the last, where it
  // reaches those depths).
  bool FinerBelow(std::size_t j, std::size_t n) const;

  std::size_t Added() const { return probes_.size(); }
  void Add(Extended x, Extended value, std::uint32_t spared)
  {
    probes_.emplace_back(x, value, false);
    probes_.back().spared = spared;
  }
  // A place whose value is yet to be written. (A blank probe is copied as bytes: setting its value to
  // 0 through the floating unit costs more.)
  void AddWithoutValue(Extended x)
  {
    probes_.push_back(blank_);
    probes_.back().x = x;
  }
  // Whether the probes were in order of x at the start (a spared ladder is then added in part).
  bool Sorted() const { return sorted_; }
  // For a ladder wholly spared, whose rungs (in `Rungs()`, `unlooked` till their values are looked at)
  // are all placed: marks (as `refined`) the gaps below rungs 0..last - 1 that hold, at either rung or
  // between them, a probe added before or a place a later ladder of `later` may add. Only there do its
  // places become neighbours of what may be refined; the gaps from `last` on always do.
  void MarkNeededGaps(const TLadder& ladder, std::size_t last, std::span<const TLadder> later);
  // The number of a spared stretch of `range`.
  std::uint32_t Spare(const TSparedRange& range);
  // The places from `first` on spared as `spared` says, their values unlooked or not.
  void MarkSpared(std::size_t first, std::uint32_t spared, bool unlooked);
  // The probes from `start` on, added by falling distance along `direction`, merged with those before.
  void Merge(std::size_t start, Extended direction);
  // One probe per x, a sample before a place.
  void Unique();

private:
  bool Level(std::size_t first, std::size_t last) const;
  bool PowerLaw(std::size_t j) const;
  bool GeometricDifferences(std::size_t first) const;

  Extended lo_;
  Extended hi_;
  Extended ruleFloor_;  // the least distance the rule holds to
  std::vector<TSearchProbe>& probes_;
  std::vector<TSearchProbe>& spare_;  // a ladder's coarse rungs (distance and value), then the merge's
  std::vector<TSparedRange>& ranges_;
  bool sorted_;                       // the probes are in order of x
  TLadder ladders_[4] = {};
  TSearchProbe blank_{};
};

// Looks through `probe` (PlaceLook(Extended x, Extended& value)) at 0 where it lies inside (lo, hi) and
// at the ladders' places inside, over `span`, and adds those where f has a value to `scratch.probes`,
// which holds the samples by x: on return every probe is in order of x, one per x (a sample before a
// place). The coarse rungs of a ladder are looked at first, then, by falling distance, those and the
// finer ones below the top (the samples' spacing there may exceed a bump's width near the ladder's
// origin) and between two rungs where FinerBelow, each ladder and stretch as `stretch(a, b, range)` (a
// StretchLook for the places between a and b, and f's range there where they are spared) says: the
// places of a spared stretch are added unlooked (or looked at, for tests), and of a spared ladder
// those that may become neighbours of another probe, its coarse rungs there looked at, as spared.
// False on a stop.
template <class Probe, class Stretch>
bool AddPlacesAtEveryScale(Extended lo, Extended hi, const TLadderSpan& span, Probe& probe, const Stretch& stretch,
                           TSearchScratch& scratch)
{
  if (!(lo < hi))
    return true;
  constexpr Extended NoValue = std::numeric_limits<Extended>::quiet_NaN();
  LadderPlaces places(lo, hi, scratch);
  // f at x, where it lies inside: its value, or NoValue. False on a stop.
  const auto look = [&](Extended x, Extended& value) {
    value = NoValue;
    if (!places.Inside(x))
      return true;
    Extended found = 0;
    switch (probe(x, found)) {
    case PlaceLook::Stopped:
      return false;
    case PlaceLook::NoValue:
      return true;
    case PlaceLook::Value:
      break;
    }
    value = found;
    return true;
  };
  // The places from `first` on, added without their values: f at each in turn, and those where it has
  // none dropped. (Their values go straight to where they are kept: nothing is held across the calls
  // of f.) False on a stop.
  std::vector<TSearchProbe>& added = scratch.probes;
  const auto lookFrom = [&](std::size_t first) {
    std::size_t kept = first;
    for (std::size_t i = first; i < added.size(); ++i) {
      TSearchProbe& place = added[i];
      switch (probe(place.x, place.value)) {
      case PlaceLook::Stopped:
        return false;
      case PlaceLook::NoValue:
        continue;
      case PlaceLook::Value:
        break;
      }
      if (kept != i)
        added[kept] = place;
      ++kept;
    }
    added.resize(kept);
    return true;
  };
  // The finer rungs below the distance d, down to the next rung, added without their values where they
  // lie inside (`inside`: all of the ladder's places from its bottom to its top do), then looked at,
  // as the stretch between the two rungs (`whole`, spared as `wholeSpared`: as the whole ladder, where
  // that is not Places) says.
  const auto finer = [&](const TLadder& ladder, Extended d, bool inside, StretchLook whole,
                         std::uint32_t wholeSpared) {
    StretchLook look = whole;
    std::uint32_t spared = wholeSpared;
    if (whole == StretchLook::Places) {
      TSparedRange range;
      look = stretch(ladder.origin + ladder.direction * (d * LadderPlaces::RungFactor),
                     ladder.origin + ladder.direction * d, range);
      if (look != StretchLook::Places)
        spared = places.Spare(range);
    }
    const std::size_t first = places.Added();
    for (const Extended part : LadderPlaces::FinerFactors) {
      if (d * part >= ladder.bottom) {
        const Extended x = ladder.origin + ladder.direction * (d * part);
        if (inside || places.Inside(x))
          places.AddWithoutValue(x);
      }
    }
    if (look == StretchLook::Spared) {
      places.MarkSpared(first, spared, true);
      return true;
    }
    if (!lookFrom(first))
      return false;
    if (look == StretchLook::SparedLooked)
      places.MarkSpared(first, spared, false);
    return true;
  };
  // A coarse rung at distance d.
  std::vector<TSearchProbe>& rungs = places.Rungs();
  const auto rung = [&](const TLadder& ladder, Extended d) {
    Extended value = 0;
    if (!look(ladder.origin + ladder.direction * d, value))
      return false;
    rungs.emplace_back(d, value, false);
    return true;
  };
  // A ladder wholly spared (by the bounds, its places unlooked) keeps only the places that may become
  // neighbours of a place or sample looked at: those of the gaps at its top and bottom and of the gaps
  // that hold another probe, at the same x as with all its places; their coarse rungs (and those the
  // finer rungs there depend on) are looked at, the rest not. The other places of such a ladder lie
  // between two of its coarse rungs with values, which no refinement passes. False with `stopped` on a
  // stop; false without where a coarse rung has no value (the ladder is then added whole).
  const auto sparedLadder = [&](const TLadder& ladder, std::span<const TLadder> later, std::uint32_t spared,
                                bool& stopped) {
    stopped = false;
    rungs.clear();
    for (Extended d = ladder.top * LadderPlaces::RungFactor; d >= ladder.bottom && d > 0;
         d *= LadderPlaces::RungFactor) {
      rungs.emplace_back(d, NoValue, false);
      rungs.back().unlooked = true;
    }
    // The values of rungs first..last, looked at where not yet.
    const auto ensure = [&](std::size_t first, std::size_t last) {
      for (std::size_t k = first; k <= last && k < rungs.size(); ++k) {
        if (!rungs[k].unlooked)
          continue;
        Extended value = 0;
        if (!look(ladder.origin + ladder.direction * rungs[k].x, value)) {
          stopped = true;
          return false;
        }
        if (std::isnan(value))
          return false;
        rungs[k].value = value;
        rungs[k].unlooked = false;
      }
      return true;
    };
    const std::size_t n = rungs.size();
    const std::size_t deep = n >= 4 ? n - 4 : 0;
    if (!ensure(deep, n - 1))
      return false;
    if (places.EndsOnPowerLaw()) {
      for (std::size_t k = 0; k < LadderPlaces::DeeperRungs; ++k) {
        const Extended d = rungs.back().x * LadderPlaces::RungFactor;
        if (!(d > 0))
          break;
        rungs.emplace_back(d, NoValue, false);
        rungs.back().unlooked = true;
        if (!ensure(rungs.size() - 1, rungs.size() - 1))
          return false;
      }
    }
    const std::size_t all = rungs.size();
    if (all > 0) {
      rungs[all - 1].refined = true;
      places.MarkNeededGaps(ladder, all - 1, later);
    }
    // The rungs of the needed gaps and those their finer rungs depend on (FinerBelow).
    if (!ensure(0, 0))
      return false;
    for (std::size_t j = 0; j < all; ++j) {
      if (rungs[j].refined && !ensure(j >= 2 ? j - 2 : 0, std::min(all - 1, j + 3)))
        return false;
    }
    const bool inside = places.Inside(ladder.origin + ladder.direction * ladder.top) &&
                        places.Inside(ladder.origin + ladder.direction * ladder.bottom);
    const std::size_t start = places.Added();
    finer(ladder, ladder.top, inside, StretchLook::Spared, spared);
    for (std::size_t j = 0; j < all; ++j) {
      if (j == 0 || rungs[j - 1].refined || rungs[j].refined)
        places.Add(ladder.origin + ladder.direction * rungs[j].x, rungs[j].value, spared);
      if (rungs[j].refined && places.FinerBelow(j, n))
        finer(ladder, rungs[j].x, inside, StretchLook::Spared, spared);
    }
    places.Merge(start, ladder.direction);
    return true;
  };
  const std::span<const TLadder> ladders = places.Ladders(span);
  if (lo < 0 && hi > 0) {
    const std::size_t start = places.Added();
    places.AddWithoutValue(0);
    if (!lookFrom(start))
      return false;
    places.Merge(start, 1);
  }
  for (std::size_t l = 0; l < ladders.size(); ++l) {
    const TLadder& ladder = ladders[l];
    if (!(ladder.top > 0))
      continue;
    // Where nothing better than the best can lie along the whole ladder (its deeper rungs too), all its
    // places are spared: its coarse rungs looked at (where the finer ones lie depends on them), the
    // finer ones not.
    const Extended deepest = ladder.bottom * (LadderPlaces::RungFactor * LadderPlaces::RungFactor);
    TSparedRange ladderRange;
    const StretchLook ladderLook =
        stretch(ladder.origin + ladder.direction * deepest, ladder.origin + ladder.direction * ladder.top, ladderRange);
    const std::uint32_t ladderSpared = ladderLook == StretchLook::Places ? 0 : places.Spare(ladderRange);
    if (ladderLook == StretchLook::Spared && places.Sorted()) {
      bool stopped = false;
      if (sparedLadder(ladder, ladders.subspan(l + 1), ladderSpared, stopped))
        continue;
      if (stopped)
        return false;
    }
    rungs.clear();
    for (Extended d = ladder.top * LadderPlaces::RungFactor; d >= ladder.bottom && d > 0; d *= LadderPlaces::RungFactor) {
      if (!rung(ladder, d))
        return false;
    }
    const std::size_t n = rungs.size();
    if (places.EndsOnPowerLaw()) {
      for (std::size_t k = 0; k < LadderPlaces::DeeperRungs; ++k) {
        const Extended d = rungs.back().x * LadderPlaces::RungFactor;
        if (!(d > 0))
          break;
        if (!rung(ladder, d))
          return false;
      }
    }
    // The places move monotonically with the distance: all lie inside where those at the ends do.
    const bool inside = places.Inside(ladder.origin + ladder.direction * ladder.top) &&
                        places.Inside(ladder.origin + ladder.direction * ladder.bottom);
    // Where nothing better than the best can lie along the stretches with finer rungs (the best may be
    // better now), none of them is asked apart.
    StretchLook whole = ladderLook;
    std::uint32_t wholeSpared = ladderSpared;
    if (ladderLook == StretchLook::Places) {
      TSparedRange range;
      whole = stretch(ladder.origin + ladder.direction * ladder.bottom, ladder.origin + ladder.direction * ladder.top, range);
      if (whole != StretchLook::Places)
        wholeSpared = places.Spare(range);
    }
    const std::size_t start = places.Added();
    if (!finer(ladder, ladder.top, inside, whole, wholeSpared))
      return false;
    for (std::size_t j = 0; j < rungs.size(); ++j) {
      if (!std::isnan(rungs[j].value))
        places.Add(ladder.origin + ladder.direction * rungs[j].x, rungs[j].value, ladderSpared);
      if (places.FinerBelow(j, n) && !finer(ladder, rungs[j].x, inside, whole, wholeSpared))
        return false;
    }
    places.Merge(start, ladder.direction);
  }
  places.Unique();
  return true;
}

}  // namespace engine
