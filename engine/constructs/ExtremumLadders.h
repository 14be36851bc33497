#pragma once
// The ladders of places an extremum search looks at beside its samples (ExtremumScales.h): where their
// rungs and finer places lie, the coarse rungs of the ladder looked along and which of its gaps get
// finer places, the gaps that hold probes of another origin, and the probes the places are merged into.

#include "engine/constructs/ExtremumRungWalk.h"
#include "engine/constructs/ExtremumScales.h"
#include "engine/number/Extended.h"
#include "engine/state/SearchMemory.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <span>
#include <vector>

namespace engine {

// The finer rungs between a rung at distance d and the next, as parts of d: 2^(-k/2), k = 1..5.
inline constexpr Extended FinerFactors[] = {0.70710678118654752440L, 0.5L, 0.35355339059327376220L, 0.25L,
                                            0.17677669529663688110L};
inline constexpr std::size_t FinerCount = std::size(FinerFactors);
// Where the last four coarse rungs follow a power law, this many rungs beyond them check the last gaps.
inline constexpr std::size_t DeeperRungs = 2;
// The value of a place f has none at, or not looked at yet: a NaN, which compares with nothing.
inline constexpr Extended NoPlaceValue = std::numeric_limits<Extended>::quiet_NaN();

// The place at distance d from the ladder's origin.
inline Extended PlaceAt(const TLadder& ladder, Extended d)
{
  return ladder.origin + ladder.direction * d;
}

// The place of the finer rung `part` (of FinerFactors) below the distance d.
inline Extended FinerPlace(const TLadder& ladder, Extended d, std::size_t part)
{
  return PlaceAt(ladder, d * FinerFactors[part]);
}

// The coarse rungs of the ladder looked along, by number: all of them, or, along a ladder wholly
// spared, those its kept gaps read. A rung's value is known once it is looked at.
class LadderRungs {
public:
  LadderRungs(std::vector<TLadderRung>& rungs, Extended ruleFloor) : rungs_(rungs), ruleFloor_(ruleFloor) {}

  // The rungs of `ladder`, none held yet; `every` where they are all held in turn, from 0. A ladder
  // of few rungs holds them all at once (not looked at): the walk costs less than finding them.
  void Begin(const TLadder& ladder, bool every);
  const TLadder& Ladder() const { return *ladder_; }
  std::size_t Coarse() const { return coarse_; }
  // The coarse rungs and the deeper ones.
  std::size_t Total() const { return total_; }
  // Rung k, at distance d, held (not looked at yet where it was not held). Along a ladder held from 0,
  // and past the deepest rung held, it is added at the end.
  TLadderRung& Hold(std::size_t k, Extended d)
  {
    if (every_ && k < rungs_.size())
      return rungs_[k];
    if (every_ || rungs_.empty() || rungs_.back().number < k)
      return Blank(rungs_.emplace_back(BlankRung), k, d);
    return HoldAmongSome(k, d);
  }
  // The distance of the next deeper rung (0 where the walk ends), and that rung held.
  Extended DeeperDistance() const { return RungBelow(rungs_.back().distance); }
  TLadderRung& HoldDeeper(Extended d) { return Hold(total_++, d); }
  TLadderRung& operator[](std::size_t k) { return rungs_[Find(k)]; }
  const TLadderRung& operator[](std::size_t k) const { return rungs_[Find(k)]; }
  // Rung k's distance, held or not.
  Extended Distance(std::size_t k) const
  {
    return every_ && k < rungs_.size() ? rungs_[k].distance : RungDistance(*ladder_, k);
  }
  Extended Place(std::size_t k) const { return PlaceAt(*ladder_, (*this)[k].distance); }
  bool Valued(std::size_t k) const { return (*this)[k].valued; }

  // Whether the last four coarse rungs show a power law (the ladder looks DeeperRungs deeper).
  bool EndsOnPowerLaw() const { return coarse_ >= 4 && GeometricDifferences(coarse_ - 4); }
  // Whether the gap below coarse rung j gets finer rungs: f is not level across it and its
  // neighbours, nor, below the rule's depths, follows a power law there (below the last, where it
  // reaches those depths). It reads the rungs from j - 2 to j + 3.
  bool FinerBelow(std::size_t j);

private:
  // Where rung k is held (all are, from 0, along a ladder added whole).
  std::size_t Find(std::size_t k) const { return every_ ? k : FindAmongSome(k); }
  std::size_t FindAmongSome(std::size_t k) const;
  TLadderRung& HoldAmongSome(std::size_t k, Extended d);
  // A rung newly held, made rung k at distance d. (A blank rung is copied as bytes: setting its value
  // through the floating unit costs more.)
  static constexpr TLadderRung BlankRung{};
  static TLadderRung& Blank(TLadderRung& rung, std::size_t k, Extended d)
  {
    rung.distance = d;
    rung.number = static_cast<std::uint32_t>(k);
    return rung;
  }
  bool FinerBelowAsked(std::size_t j) const;
  bool Level(std::size_t first, std::size_t last) const;
  bool PowerLaw(std::size_t j) const;
  bool GeometricDifferences(std::size_t first) const;

  std::vector<TLadderRung>& rungs_;
  Extended ruleFloor_;  // the least distance the rule holds to
  const TLadder* ladder_ = nullptr;
  bool every_ = false;
  std::size_t coarse_ = 0;
  std::size_t total_ = 0;
};

// The gaps between the rungs 0..last of the ladder looked along that hold, at either rung or between
// them, a probe of `probes` (in order of x) or a place a ladder of `later` may add, by number into
// `gaps` (in order, once each). False where every gap may (`gaps` is then left empty).
bool GapsWithOthers(const LadderRungs& rungs, std::size_t last, std::span<const TSearchProbe> probes,
                    std::span<const TLadder> later, std::vector<std::size_t>& gaps);

// The probes a look along the ladders builds: the samples, then each ladder's places merged in.
class LadderPlaces {
public:
  LadderPlaces(Extended lo, Extended hi, TSearchScratch& scratch);
  LadderPlaces(const LadderPlaces&) = delete;
  LadderPlaces& operator=(const LadderPlaces&) = delete;

  // The ladders over `span`: around 0 (where the bracket holds it or ends there) and beside each end;
  // the buffers take room for all their places at once.
  std::span<const TLadder> Ladders(const TLadderSpan& span);
  bool Inside(Extended x) const { return x > lo_ && x < hi_; }
  // Whether the probes were in order of x at the start (needed to tell which gaps hold them).
  bool Sorted() const { return sorted_; }
  // The least distance the rule holds to.
  Extended RuleFloor() const;
  std::vector<TSearchProbe>& Probes() { return probes_; }

  std::size_t Added() const { return probes_.size(); }
  void Add(Extended x, Extended value, std::uint32_t spared)
  {
    probes_.emplace_back(x, value, false);
    probes_.back().spared = spared;
  }
  // A place whose value is yet to be written. (A blank probe is copied as bytes: setting its value to
  // 0 through the floating unit costs more.)
  void AddWithoutValue(Extended x) { AddLike(blank_, x); }
  // A place of the spared stretch `spared`, not looked at: its value a NaN, which nothing compares
  // with as if it were known.
  void AddUnlooked(Extended x, std::uint32_t spared)
  {
    AddLike(unlooked_, x);
    probes_.back().spared = spared;
  }
  // The number of a spared stretch of `range`.
  std::uint32_t Spare(const TSparedRange& range);
  // The places from `first` on, looked at, spared as `spared` says.
  void MarkSpared(std::size_t first, std::uint32_t spared);
  // The probes from `start` on, added by falling distance along `direction`, merged with those before.
  void Merge(std::size_t start, Extended direction);
  // One probe per x, a sample before a place.
  void Unique();

private:
  Extended lo_;
  Extended hi_;
  std::vector<TSearchProbe>& probes_;
  std::vector<TSearchProbe>& spare_;
  std::vector<TLadderRung>& rungs_;
  std::vector<TSparedRange>& ranges_;
  bool sorted_;
  TLadder ladders_[4] = {};
  TSearchProbe blank_{};
  TSearchProbe unlooked_{0, NoPlaceValue, false, true, 0};

  void AddLike(const TSearchProbe& like, Extended x)
  {
    probes_.push_back(like);
    probes_.back().x = x;
  }
};

}  // namespace engine
