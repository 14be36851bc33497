// Which places are kept. The search refines its local bests (a probe no worse than either neighbour
// and better than one) and its best place, each between its neighbours; a spared place is never
// refined itself. So a place matters only where it may be refined, or may become the neighbour of a
// probe that may: beside it, or beyond spared places not looked at that turn out to have no value (a
// look that finds none drops the place). A ladder wholly spared keeps the places of its top and bottom
// gaps and of the gaps that hold, or may get, a probe of another origin; the rest of it lies between
// coarse rungs with values, all spared. Along another ladder, a gap of spared places between two rungs
// with values, with no probe of another origin there, is clean. A rung beside a clean gap whose place
// next to it there, looked at, is better than it is settled (it is tried on the side of a better
// neighbouring rung): no local best and not the best place, it needs no neighbours. A rung is kept
// where it is not settled, where anything but a clean gap or its neighbouring rung lies beside it, and
// where places not looked at lead to it from a rung not settled; a settled rung kept keeps the place
// that settles it. Of a clean gap the first place is kept where the rung above needs it and the last
// where the rung below does, each looked at; all five where one of these has no value (as they are
// without the bounds), none where neither rung needs them.
#include "engine/constructs/ExtremumScales.h"

#include "engine/constructs/ExtremumLadders.h"
#include "engine/constructs/ExtremumRungWalk.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace engine {

namespace {

constexpr int ManyOrders = 20;
// Around 0 a bracket too small for the floor is sought down to this many binary orders below its size.
constexpr int OrdersBelowSize = 64;
// A gap's places and rungs lie at least a twentieth of its upper rung's distance d apart (0.177 - 0.125
// of d), and each is rounded by less than (|origin| + d) 2^-64: from d = |origin| 2^-55 on (and far
// above the subnormal numbers) they stand apart.
constexpr Extended ApartFromOrigin = 2.7755575615628913511E-17L;  // 2^-55

// One look along the ladders of a bracket: 0, then each ladder; its coarse rungs first, then, by falling
// distance, those and the finer places below its top and in the gaps between rungs that get them,
// each ladder and gap as f's bounds there say.
class LadderLook {
public:
  LadderLook(Extended lo, Extended hi, bool isMax, PlacesProbe& f, TSearchScratch& scratch)
      : places_(lo, hi, scratch), rungs_(scratch.rungs, places_.RuleFloor()), gaps_(scratch.gaps), lo_(lo),
        hi_(hi), isMax_(isMax), f_(f)
  {
  }
  LadderLook(const LadderLook&) = delete;
  LadderLook& operator=(const LadderLook&) = delete;

  // False on a stop.
  bool Run(const TLadderSpan& span);

private:
  enum class RungsLook { Looked, Missing, Stopped };
  // How a coarse rung with a value stands: a neighbour looked at, better than it and sure to stay its
  // neighbour, settles it (it is no local best, nor the best place).
  enum class Settled { No, ByUpper, ByLower };
  // What a look at a clean gap's first or last place found.
  struct TEnd {
    bool looked = false;
    bool valued = false;
    Extended value = 0;
  };
  // What is known of a gap with finer places (below the coarse rung of its number) and of that rung,
  // while the look along a ladder added whole passes them.
  struct TGapState {
    bool finer = false;        // the gap has finer places
    StretchLook look = StretchLook::Places;
    TSparedRange range{};
    std::uint32_t spared = 0;  // its range's number, once a place of it is kept
    bool clean = false;
    TEnd ends[2];              // its first place (beside the rung above) and its last
    std::size_t looked = 0;    // its places looked at (those with a value), kept till the gap is added
    TSearchProbe places[FinerCount];
    Settled settled = Settled::No;  // the rung above the gap
    bool kept = false;              // that rung is added
  };
  // The gaps passed and not added yet (the rung below a gap is decided with the gap after it).
  static constexpr std::size_t Passing = 4;

  bool Better(Extended a, Extended b) const { return isMax_ ? a > b : a < b; }
  // f at x, where it lies inside: its value, or NoPlaceValue. False on a stop.
  bool Look(Extended x, Extended& value);
  // The places from `first` on, added without their values: f at each in turn, and those where it has
  // none dropped. (Their values go straight to where they are kept: nothing is held across the calls
  // of f.) False on a stop.
  bool LookFrom(std::size_t first);
  bool LookAtZero();
  bool LookAlong(const TLadder& ladder, std::span<const TLadder> later);

  // The rung walk's values: the rungs first..last held, looked at where not yet, in turn (until one
  // without a value, where `untilMissing`); then the deeper rungs where the coarse ones end on a
  // power law.
  RungsLook LookAtRungs(std::size_t first, std::size_t last, bool untilMissing);
  bool LookAtRung(TLadderRung& rung, bool untilMissing);
  RungsLook LookDeeper(bool untilMissing);

  // A ladder wholly spared: the places that may become neighbours of a probe of another origin, at
  // the same x as with all its places; their coarse rungs (and those the finer rungs there depend on)
  // looked at, the rest not. Missing where a coarse rung has no value (the ladder is then added whole).
  RungsLook AddSparedLadder(const TLadder& ladder, std::span<const TLadder> later, std::uint32_t spared);
  // Any other: all its coarse rungs looked at, and the finer places of each gap as its stretch says.
  bool AddWholeLadder(const TLadder& ladder, std::span<const TLadder> later, StretchLook ladderLook,
                      std::uint32_t ladderSpared);

  // The finer places below the distance d, down to the next rung: those at least the bottom and
  // inside (`inside_`: all of the ladder's places from its bottom to its top do); where `unlooked`
  // is a spared stretch's number, spared as it and not looked at.
  void AddFinerPlaces(Extended d, std::uint32_t unlooked = 0);
  // Those places, as `look` and `spared` say: unlooked, or looked at (those without a value dropped).
  bool AddGapPlaces(Extended d, StretchLook look, std::uint32_t spared);

  // The steps along a ladder added whole, gap by gap: its stretch asked (and its places looked at,
  // where they are), the rung above it settled, the rung before kept or not, and the gap before that
  // added. A rung's fate waits for the gaps on both sides of it and of its neighbours.
  TGapState& State(std::size_t j) { return passing_[j % Passing]; }
  bool PassGap(std::size_t j);
  bool SettleRung(std::size_t j);
  bool KeepRung(std::size_t j);
  bool AddGap(std::size_t j);
  std::uint32_t SparedOf(TGapState& gap);
  // A spared gap between two rungs with values, with no probe of another origin at them or between,
  // whose five places lie inside and apart.
  bool Clean(std::size_t j);
  // Rung j + 1 has a value and is rung j's neighbour (no finer places between).
  bool NextRungBeside(std::size_t j);
  // Gap j keeps its rungs apart from anything but its own places: it is clean, or its rungs are
  // neighbours.
  bool Apart(std::size_t j);
  // The first (end 0) or last place of clean gap j, looked at where not yet.
  bool LookAtEnd(std::size_t j, std::size_t end);
  // A clean gap's places that a rung added needs: the first or last place where it has a value, all
  // five where such a one has none.
  bool AddCleanGap(std::size_t j);
  void MarkOthers();

  LadderPlaces places_;
  LadderRungs rungs_;
  std::vector<std::size_t>& gaps_;
  Extended lo_;
  Extended hi_;
  bool isMax_;
  PlacesProbe& f_;
  // Along the ladder added whole:
  bool inside_ = false;
  StretchLook whole_ = StretchLook::Places;
  std::uint32_t wholeSpared_ = 0;
  std::span<const TLadder> later_;
  Extended apartFrom_ = 0;  // the least distance of a gap whose places surely stand apart
  std::size_t ladderStart_ = 0;  // the first of its places among the probes
  bool othersMarked_ = false;
  std::array<TGapState, Passing> passing_{};
};

bool LadderLook::Run(const TLadderSpan& span)
{
  const std::span<const TLadder> ladders = places_.Ladders(span);
  if (!LookAtZero())
    return false;
  for (std::size_t l = 0; l < ladders.size(); ++l) {
    if (ladders[l].top > 0 && !LookAlong(ladders[l], ladders.subspan(l + 1)))
      return false;
  }
  places_.Unique();
  return true;
}

bool LadderLook::Look(Extended x, Extended& value)
{
  if (places_.Inside(x)) {
    switch (f_.At(x, value)) {
    case Tried::Stopped:
      return false;
    case Tried::Value:
      return true;
    case Tried::NoValue:
      break;
    }
  }
  value = NoPlaceValue;
  return true;
}

bool LadderLook::LookFrom(std::size_t first)
{
  std::vector<TSearchProbe>& added = places_.Probes();
  std::size_t kept = first;
  for (std::size_t i = first; i < added.size(); ++i) {
    TSearchProbe& place = added[i];
    switch (f_.At(place.x, place.value)) {
    case Tried::Stopped:
      return false;
    case Tried::NoValue:
      continue;
    case Tried::Value:
      break;
    }
    if (kept != i)
      added[kept] = place;
    ++kept;
  }
  added.resize(kept);
  return true;
}

bool LadderLook::LookAtZero()
{
  if (!(lo_ < 0 && hi_ > 0))
    return true;
  const std::size_t start = places_.Added();
  places_.AddWithoutValue(0);
  if (!LookFrom(start))
    return false;
  places_.Merge(start, 1);
  return true;
}

// Where nothing better than the best can lie along the whole ladder (its deeper rungs too), all its
// places are spared: its coarse rungs looked at (where the finer ones lie depends on them), the finer
// ones not.
bool LadderLook::LookAlong(const TLadder& ladder, std::span<const TLadder> later)
{
  const Extended deepest = TwoRungsBelowBottom(ladder.bottom);
  TSparedRange range;
  const StretchLook look = f_.Stretch(PlaceAt(ladder, deepest), PlaceAt(ladder, ladder.top), range);
  const std::uint32_t spared = look == StretchLook::Places ? 0 : places_.Spare(range);
  if (look == StretchLook::Spared && places_.Sorted()) {
    switch (AddSparedLadder(ladder, later, spared)) {
    case RungsLook::Looked:
      return true;
    case RungsLook::Stopped:
      return false;
    case RungsLook::Missing:
      break;
    }
  }
  return AddWholeLadder(ladder, later, look, spared);
}

// f at a rung (its value written where it is kept). False on a stop (the rung counts as looked at)
// or, where `untilMissing`, where f has no value there.
bool LadderLook::LookAtRung(TLadderRung& rung, bool untilMissing)
{
  rung.looked = true;
  if (!Look(PlaceAt(rungs_.Ladder(), rung.distance), rung.value))
    return false;
  rung.valued = !std::isnan(rung.value);
  rung.looked = rung.valued || !untilMissing;
  return rung.looked;
}

// The walk steps on from rung `first`, past those held already.
LadderLook::RungsLook LadderLook::LookAtRungs(std::size_t first, std::size_t last, bool untilMissing)
{
  const std::size_t end = std::min(last + 1, rungs_.Total());
  Extended d = first < end ? rungs_.Distance(first) : 0;
  for (std::size_t k = first; k < end; ++k, d = RungBelow(d)) {
    TLadderRung& rung = rungs_.Hold(k, d);
    if (!rung.looked && !LookAtRung(rung, untilMissing))
      return rung.looked ? RungsLook::Stopped : RungsLook::Missing;
  }
  return RungsLook::Looked;
}

LadderLook::RungsLook LadderLook::LookDeeper(bool untilMissing)
{
  if (!rungs_.EndsOnPowerLaw())
    return RungsLook::Looked;
  for (std::size_t k = 0; k < DeeperRungs; ++k) {
    const Extended d = rungs_.DeeperDistance();
    if (!(d > 0))
      break;
    TLadderRung& rung = rungs_.HoldDeeper(d);
    if (!LookAtRung(rung, untilMissing))
      return rung.looked ? RungsLook::Stopped : RungsLook::Missing;
  }
  return RungsLook::Looked;
}

// The gaps kept are those at its top and bottom and those that hold another probe; the other places
// of such a ladder lie between two of its coarse rungs with values, which no refinement passes. Its
// rungs are looked at in the order: the last four, the deeper ones, the first, then around each gap
// kept.
LadderLook::RungsLook LadderLook::AddSparedLadder(const TLadder& ladder, std::span<const TLadder> later,
                                                  std::uint32_t spared)
{
  rungs_.Begin(ladder, false);
  const std::size_t n = rungs_.Coarse();
  if (n > 0) {
    const std::size_t deep = n >= 4 ? n - 4 : 0;
    const RungsLook looked = LookAtRungs(deep, n - 1, true);
    if (looked != RungsLook::Looked)
      return looked;
  }
  if (const RungsLook looked = LookDeeper(true); looked != RungsLook::Looked)
    return looked;
  const std::size_t all = rungs_.Total();
  std::vector<std::size_t>& gaps = gaps_;
  gaps.clear();
  if (all > 0) {
    if (!GapsWithOthers(rungs_, all - 1, places_.Probes(), later, gaps)) {
      for (std::size_t j = 0; j + 1 < all; ++j)
        gaps.push_back(j);
    }
    if (gaps.empty() || gaps.back() != all - 1)
      gaps.push_back(all - 1);
  }
  if (const RungsLook looked = LookAtRungs(0, 0, true); looked != RungsLook::Looked)
    return looked;
  for (const std::size_t j : gaps) {
    const std::size_t first = j >= 2 ? j - 2 : 0;
    const std::size_t last = std::min(all - 1, j + 3);
    if (const RungsLook looked = LookAtRungs(first, last, true); looked != RungsLook::Looked)
      return looked;
  }
  inside_ = places_.Inside(PlaceAt(ladder, ladder.top)) && places_.Inside(PlaceAt(ladder, ladder.bottom));
  const std::size_t start = places_.Added();
  AddGapPlaces(ladder.top, StretchLook::Spared, spared);
  // Rung j is kept where a gap beside it is, its finer places where the gap below it is.
  std::size_t next = 0;  // the first rung not passed yet
  const auto addRung = [&](std::size_t j) {
    if (j < next || j >= all)
      return;
    places_.Add(rungs_.Place(j), rungs_[j].value, spared);
    next = j + 1;
  };
  if (all > 0)
    addRung(0);
  for (const std::size_t j : gaps) {
    addRung(j);
    if (rungs_.FinerBelow(j))
      AddGapPlaces(rungs_[j].distance, StretchLook::Spared, spared);
    addRung(j + 1);
  }
  places_.Merge(start, ladder.direction);
  return RungsLook::Looked;
}

bool LadderLook::AddWholeLadder(const TLadder& ladder, std::span<const TLadder> later, StretchLook ladderLook,
                                std::uint32_t ladderSpared)
{
  rungs_.Begin(ladder, true);
  if (rungs_.Coarse() > 0 && LookAtRungs(0, rungs_.Coarse() - 1, false) == RungsLook::Stopped)
    return false;
  if (LookDeeper(false) == RungsLook::Stopped)
    return false;
  // The places move monotonically with the distance: all lie inside where those at the ends do.
  inside_ = places_.Inside(PlaceAt(ladder, ladder.top)) && places_.Inside(PlaceAt(ladder, ladder.bottom));
  // Where nothing better than the best can lie along the stretches with finer rungs (the best may be
  // better now), none of them is asked apart.
  whole_ = ladderLook;
  wholeSpared_ = ladderSpared;
  if (ladderLook == StretchLook::Places) {
    TSparedRange range;
    whole_ = f_.Stretch(PlaceAt(ladder, ladder.bottom), PlaceAt(ladder, ladder.top), range);
    if (whole_ != StretchLook::Places)
      wholeSpared_ = places_.Spare(range);
  }
  later_ = later;
  othersMarked_ = false;
  apartFrom_ = std::max(std::fabs(ladder.origin) * ApartFromOrigin, 16 * std::numeric_limits<Extended>::min());
  const std::size_t start = places_.Added();
  ladderStart_ = start;
  StretchLook topLook = whole_;
  std::uint32_t topSpared = wholeSpared_;
  if (whole_ == StretchLook::Places) {
    TSparedRange range;
    topLook = f_.Stretch(PlaceAt(ladder, RungBelow(ladder.top)), PlaceAt(ladder, ladder.top), range);
    if (topLook != StretchLook::Places)
      topSpared = places_.Spare(range);
  }
  if (!AddGapPlaces(ladder.top, topLook, topSpared))
    return false;
  const std::size_t m = rungs_.Total();
  for (std::size_t j = 0; j <= m; ++j) {
    if (j < m && (!PassGap(j) || !SettleRung(j)))
      return false;
    if (j >= 1 && !KeepRung(j - 1))
      return false;
    if (j >= 2 && !AddGap(j - 2))
      return false;
    if (j >= 1 && State(j - 1).kept)
      places_.Add(rungs_.Place(j - 1), rungs_[j - 1].value, ladderSpared);
  }
  if (m >= 1 && !AddGap(m - 1))
    return false;
  places_.Merge(start, ladder.direction);
  return true;
}

void LadderLook::AddFinerPlaces(Extended d, std::uint32_t unlooked)
{
  const TLadder& ladder = rungs_.Ladder();
  for (std::size_t part = 0; part < FinerCount; ++part) {
    const Extended distance = d * FinerFactors[part];
    if (!(distance >= ladder.bottom))
      continue;
    const Extended x = PlaceAt(ladder, distance);
    if (!inside_ && !places_.Inside(x))
      continue;
    if (unlooked != 0)
      places_.AddUnlooked(x, unlooked);
    else
      places_.AddWithoutValue(x);
  }
}

bool LadderLook::AddGapPlaces(Extended d, StretchLook look, std::uint32_t spared)
{
  if (look == StretchLook::Spared) {
    AddFinerPlaces(d, spared);
    return true;
  }
  const std::size_t first = places_.Added();
  AddFinerPlaces(d);
  if (!LookFrom(first))
    return false;
  if (look == StretchLook::SparedLooked)
    places_.MarkSpared(first, spared);
  return true;
}

// A gap whose places are looked at has them looked at as it is passed (what they find may make the
// best better before the next gap's stretch is asked), and kept till it is added.
bool LadderLook::PassGap(std::size_t j)
{
  TGapState& gap = State(j);
  gap.finer = rungs_.FinerBelow(j);
  gap.spared = 0;
  gap.clean = false;
  gap.ends[0].looked = false;
  gap.ends[1].looked = false;
  gap.looked = 0;
  if (!gap.finer)
    return true;
  gap.look = whole_;
  gap.spared = wholeSpared_;
  const Extended d = rungs_[j].distance;
  if (whole_ == StretchLook::Places)
    gap.look = f_.Stretch(PlaceAt(rungs_.Ladder(), RungBelow(d)), PlaceAt(rungs_.Ladder(), d), gap.range);
  if (gap.look == StretchLook::Spared) {
    gap.clean = Clean(j);
    return true;
  }
  const std::size_t first = places_.Added();
  AddFinerPlaces(d);
  if (!LookFrom(first))
    return false;
  std::vector<TSearchProbe>& probes = places_.Probes();
  gap.looked = probes.size() - first;
  std::copy(probes.begin() + static_cast<std::ptrdiff_t>(first), probes.end(), gap.places);
  probes.resize(first);
  return true;
}

std::uint32_t LadderLook::SparedOf(TGapState& gap)
{
  if (gap.spared == 0 && gap.look != StretchLook::Places)
    gap.spared = places_.Spare(gap.range);
  return gap.spared;
}

// A rung is tried on the side of a better neighbouring rung (and, where both are better, on the
// other too); one better than both is likely a local best, and is not tried.
bool LadderLook::SettleRung(std::size_t j)
{
  TGapState& below = State(j);
  below.settled = Settled::No;
  if (!rungs_.Valued(j))
    return true;
  const Extended value = rungs_[j].value;
  const std::size_t m = rungs_.Total();
  if (j + 1 < m && below.clean && Better(rungs_[j + 1].value, value)) {
    if (!LookAtEnd(j, 0))
      return false;
    if (below.ends[0].valued && Better(below.ends[0].value, value)) {
      below.settled = Settled::ByLower;
      return true;
    }
  }
  if (j > 0 && State(j - 1).clean && Better(rungs_[j - 1].value, value)) {
    if (!LookAtEnd(j - 1, 1))
      return false;
    const TEnd& end = State(j - 1).ends[1];
    if (end.valued && Better(end.value, value))
      below.settled = Settled::ByUpper;
  }
  return true;
}

// A rung is kept where it may be refined (it is not settled), where it lies beside places kept
// whole or a probe of another origin, and where a chain of places that may turn out to have no value
// leads to it from a neighbouring rung not settled (or that rung itself is its neighbour).
bool LadderLook::KeepRung(std::size_t j)
{
  TGapState& gap = State(j);
  gap.kept = false;
  if (!rungs_.Valued(j))
    return true;
  const std::size_t m = rungs_.Total();
  gap.kept = gap.settled == Settled::No || j == 0 || j + 1 == m || !Apart(j - 1) || !Apart(j);
  if (!gap.kept && State(j - 1).settled == Settled::No) {
    if (State(j - 1).finer && !LookAtEnd(j - 1, 0))
      return false;
    gap.kept = !State(j - 1).finer || !State(j - 1).ends[0].valued;
  }
  if (!gap.kept && State(j + 1).settled == Settled::No) {
    if (gap.finer && !LookAtEnd(j, 1))
      return false;
    gap.kept = !gap.finer || !gap.ends[1].valued;
  }
  return true;
}

bool LadderLook::AddGap(std::size_t j)
{
  TGapState& gap = State(j);
  if (!gap.finer)
    return true;
  if (gap.clean)
    return AddCleanGap(j);
  if (gap.look == StretchLook::Spared) {
    AddGapPlaces(rungs_[j].distance, gap.look, SparedOf(gap));
    return true;
  }
  const std::uint32_t spared = gap.look == StretchLook::SparedLooked ? SparedOf(gap) : 0;
  for (std::size_t k = 0; k < gap.looked; ++k) {
    places_.Probes().push_back(gap.places[k]);
    places_.Probes().back().spared = spared;
  }
  return true;
}

// The probes of another origin are those before the ladder's own, and the places later ladders may add.
void LadderLook::MarkOthers()
{
  othersMarked_ = true;
  const std::size_t last = rungs_.Total() - 1;
  const std::span<const TSearchProbe> before(places_.Probes().data(), ladderStart_);
  const bool some = places_.Sorted() && GapsWithOthers(rungs_, last, before, later_, gaps_);
  for (std::size_t j = 0; j <= last; ++j)
    rungs_[j].othersBelow = !some;
  for (const std::size_t j : gaps_)
    rungs_[j].othersBelow = true;
}

bool LadderLook::Clean(std::size_t j)
{
  if (j + 1 >= rungs_.Total() || !rungs_.Valued(j) || !rungs_.Valued(j + 1))
    return false;
  if (!othersMarked_)
    MarkOthers();
  if (rungs_[j].othersBelow)
    return false;
  // The places lie between the rungs, which lie inside. They stand apart where d is at least
  // `apartFrom_`; else each is compared with the one before.
  const TLadder& ladder = rungs_.Ladder();
  const Extended d = rungs_[j].distance;
  if (!(d * FinerFactors[FinerCount - 1] >= ladder.bottom))
    return false;
  if (d >= apartFrom_)
    return true;
  Extended above = rungs_.Place(j);
  for (std::size_t part = 0; part < FinerCount; ++part) {
    const Extended x = FinerPlace(ladder, d, part);
    if (!(ladder.direction * (above - x) > 0))
      return false;
    above = x;
  }
  return ladder.direction * (above - rungs_.Place(j + 1)) > 0;
}

bool LadderLook::NextRungBeside(std::size_t j)
{
  if (j + 1 >= rungs_.Total() || !rungs_.Valued(j) || !rungs_.Valued(j + 1))
    return false;
  if (!othersMarked_)
    MarkOthers();
  return !rungs_[j].othersBelow && rungs_.Place(j) != rungs_.Place(j + 1);
}

bool LadderLook::Apart(std::size_t j)
{
  const TGapState& gap = State(j);
  return gap.finer ? gap.clean : NextRungBeside(j);
}

bool LadderLook::LookAtEnd(std::size_t j, std::size_t end)
{
  TEnd& found = State(j).ends[end];
  if (found.looked)
    return true;
  if (!Look(FinerPlace(rungs_.Ladder(), rungs_[j].distance, end == 0 ? 0 : FinerCount - 1), found.value))
    return false;
  found.looked = true;
  found.valued = !std::isnan(found.value);
  return true;
}

bool LadderLook::AddCleanGap(std::size_t j)
{
  TGapState& gap = State(j);
  const TGapState& below = State(j + 1);
  const bool topNeeded = gap.settled == Settled::No || (gap.settled == Settled::ByLower && gap.kept);
  const bool bottomNeeded = below.settled == Settled::No || (below.settled == Settled::ByUpper && below.kept);
  if ((topNeeded && !LookAtEnd(j, 0)) || (bottomNeeded && !LookAtEnd(j, 1)))
    return false;
  if (!topNeeded && !bottomNeeded)
    return true;
  const std::uint32_t spared = SparedOf(gap);
  const TLadder& ladder = rungs_.Ladder();
  const Extended d = rungs_[j].distance;
  const bool all = (topNeeded && !gap.ends[0].valued) || (bottomNeeded && !gap.ends[1].valued);
  for (std::size_t part = 0; part < FinerCount; ++part) {
    const bool atEnd = part == 0 || part + 1 == FinerCount;
    const TEnd& end = gap.ends[part == 0 ? 0 : 1];
    const bool needed = part == 0 ? topNeeded : bottomNeeded;
    const Extended x = FinerPlace(ladder, d, part);
    if (atEnd && end.looked && end.valued && (all || needed)) {
      places_.Add(x, end.value, spared);
    } else if (all) {
      places_.AddUnlooked(x, spared);
    }
  }
  return true;
}

}  // namespace

Extended FloorOf(Extended lo, Extended hi)
{
  const Extended least = std::numeric_limits<Extended>::denorm_min();
  if ((lo > 0 && hi > 0) || (lo < 0 && hi < 0))
    return least;
  const Extended size = std::max(std::fabs(lo), std::fabs(hi));
  const Extended part = std::ldexp(size, -OrdersBelowSize);
  // A normal part is compared with no subnormal number (an operation that costs a microsecond on some
  // processors).
  constexpr Extended normalFrom = std::numeric_limits<Extended>::min() * 18446744073709551616.0L;  // 2^64
  return std::min(AbscissaFloor, size >= normalFrom ? part : std::max(least, part));
}

bool SpansManyOrders(Extended lo, Extended hi)
{
  const Extended width = hi / 2 - lo / 2;
  if (width >= std::ldexp(Extended(1), ManyOrders - 1))
    return true;
  const Extended small = std::min(std::fabs(lo), std::fabs(hi));
  const Extended large = std::max(std::fabs(lo), std::fabs(hi));
  return (lo > 0 || hi < 0) && large >= std::ldexp(small, ManyOrders);
}

bool AddPlacesAtEveryScale(Extended lo, Extended hi, const TLadderSpan& span, bool isMax, PlacesProbe& f,
                           TSearchScratch& scratch)
{
  if (!(lo < hi))
    return true;
  return LadderLook(lo, hi, isMax, f, scratch).Run(span);
}

}  // namespace engine
