// Why finer rungs, half a binary order apart, and where. A bump of width w = c / 5 at c between two
// rungs r < c < 8 r shows at the nearer of them at least exp(-(35 / 9)^2) = 2.7E-7 of its height (at
// c = 4.5 r, as far from both as can be), and a steeper one, exp(-|u|^p), far less (for p = 8 nothing
// at all): nothing beside the slope of a broader, higher feature. Rungs a factor 2^(1/2) apart see it,
// at the nearest, at half its height or more, and that rung is better than both its neighbours (a
// local best, refined) while the broader feature's slope there is below about two thirds of the
// bump's height per distance c (more for wider bumps). Such rungs everywhere would cost six times the
// coarse ones; they are looked at only between two coarse rungs where f is not level to its last place
// across them and their neighbours (no value at the coarse rungs bounds a steep bump between them, but
// one on a level f has no tails, which the rule the program states leaves out), and, where the rule
// makes no promise (below a millionth of the bracket from 0 or an end), where f does not follow a
// power law either.
// The depths far below a feature, where f is f(0), and the far tails, where it is constant, stay coarse.
// So, below the rule's depths, do the stretches where f follows a power law, a + b d^q at distance d
// (the far tails of |x| or a polynomial, a polynomial near its 0): there the differences between
// neighbouring rungs form a geometric progression. A Gaussian bump between two rungs that stands out
// of such an f as an extremum changes the nearer rung by at least 1E-8 of the difference across them;
// three checks of four rungs each, which hold both rungs of the gap and which no pair of changes passes
// together, see that.
#include "engine/constructs/ExtremumScales.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <span>
#include <vector>

namespace engine {

namespace {

constexpr int ManyOrders = 20;
// A rung is this part of the distance of the one above it (three binary orders).
constexpr Extended RungFactor = 0.125L;
// The finer rungs between a rung at distance d and the next, as parts of d: 2^(-k/2), k = 1..5.
constexpr Extended FinerFactors[] = {0.70710678118654752440L, 0.5L, 0.35355339059327376220L, 0.25L,
                                     0.17677669529663688110L};
// Neighbouring differences of f at four rungs whose ratios agree to this part follow a power law.
// Where the last four do, this many rungs beyond them check the last gaps.
constexpr std::size_t DeeperRungs = 2;
constexpr Extended PowerLawTolerance = 1E-10L;
// A ladder looks at the finer rungs of every gap not level that reaches this part of the bracket's
// width (half the millionth the rule holds to, for the rounding of the rungs' distances).
constexpr Extended RuleDepth = 5E-7L;
// A rung where f has no value.
constexpr Extended NoValue = std::numeric_limits<Extended>::quiet_NaN();
// Around 0 a bracket too small for the floor is sought down to this many binary orders below its size.
constexpr int OrdersBelowSize = 64;

// The places origin + direction * d for d from top / 8 down by factors of 8 while d is at least bottom.
struct Ladder {
  Extended origin;
  Extended direction;
  Extended top;
  Extended bottom;
};

// Four units of e's last place.
Extended LastPlaces(Extended e)
{
  return 4 * std::fabs(std::nextafter(e, Extended(0)) - e);
}

bool SameLevel(Extended a, Extended b)
{
  return a == b || (std::isnan(a) && std::isnan(b));
}

bool ByX(const TSearchProbe& a, const TSearchProbe& b)
{
  return a.x < b.x;
}

// The looks at f along the ladders of one bracket; each ladder's places are merged into the probes,
// which stay in order of x.
class LadderLook {
public:
  LadderLook(Extended lo, Extended hi, const PlaceProbe& probe, TSearchScratch& scratch)
      : lo_(lo), hi_(hi), ruleFloor_((hi / 2 - lo / 2) * (2 * RuleDepth)), probe_(probe),
        probes_(scratch.probes), spare_(scratch.rungs),
        sorted_(std::is_sorted(probes_.begin(), probes_.end(), ByX))
  {
  }

  // Room for the places of the ladders, taken at once: the probes and the spare buffer grow no more.
  void Reserve(std::span<const Ladder> ladders)
  {
    std::size_t places = 1;  // 0
    std::size_t largest = 0;
    for (const Ladder& ladder : ladders) {
      const std::size_t ladderPlaces = PlacesBound(ladder);
      places += ladderPlaces;
      largest = std::max(largest, ladderPlaces);
    }
    spare_.reserve(largest + probes_.size());
    probes_.reserve(probes_.size() + places);
  }

  bool Zero()
  {
    const std::size_t start = probes_.size();
    if (!Add(0, 1, 0))
      return false;
    Merge(start, 1);
    return true;
  }

  // The coarse rungs; then, by falling distance, those and the finer ones below the top (the samples'
  // spacing there may exceed a bump's width near the ladder's origin) and between two rungs where f is
  // not level across them and their neighbours, nor, below the rule's depths, follows a power law.
  bool Climb(const Ladder& ladder)
  {
    std::vector<TSearchProbe>& rungs = spare_;
    rungs.clear();
    for (Extended d = ladder.top * RungFactor; d >= ladder.bottom && d > 0; d *= RungFactor) {
      Extended value = 0;
      if (!Look(ladder.origin + ladder.direction * d, value))
        return false;
      rungs.push_back({d, value, false});
    }
    const std::size_t n = rungs.size();
    if (!Deeper(ladder))
      return false;
    const std::size_t start = probes_.size();
    if (!Finer(ladder, ladder.top))
      return false;
    for (std::size_t j = 0; j < rungs.size(); ++j) {
      if (!std::isnan(rungs[j].value))
        probes_.push_back({ladder.origin + ladder.direction * rungs[j].x, rungs[j].value, false});
      if (j + 1 < n && !Level(j == 0 ? 0 : j - 1, std::min(n - 1, j + 2)) &&
          !(rungs[j].x < ruleFloor_ && PowerLaw(j)) && !Finer(ladder, rungs[j].x))
        return false;
    }
    Merge(start, ladder.direction);
    return true;
  }

  // One probe per x, a sample before a place.
  void Unique()
  {
    probes_.erase(std::unique(probes_.begin(), probes_.end(),
                              [](const TSearchProbe& a, const TSearchProbe& b) { return a.x == b.x; }),
                  probes_.end());
  }

private:
  // f at x, where it lies inside: its value, or NoValue.
  bool Look(Extended x, Extended& value)
  {
    value = NoValue;
    if (!(x > lo_ && x < hi_))
      return true;
    Extended found = 0;
    switch (probe_(x, found)) {
    case PlaceLook::Stopped:
      return false;
    case PlaceLook::NoValue:
      return true;
    case PlaceLook::Value:
      break;
    }
    value = found;
    return true;
  }

  // f at origin + direction * d, added to the probes where it has a value.
  bool Add(Extended origin, Extended direction, Extended d)
  {
    const Extended x = origin + direction * d;
    Extended value = 0;
    if (!Look(x, value))
      return false;
    if (!std::isnan(value))
      probes_.push_back({x, value, false});
    return true;
  }

  // The finer rungs below the distance d, down to the next rung.
  bool Finer(const Ladder& ladder, Extended d)
  {
    for (const Extended part : FinerFactors) {
      if (d * part >= ladder.bottom && !Add(ladder.origin, ladder.direction, d * part))
        return false;
    }
    return true;
  }

  // Whether f is level (or has no value) at every coarse rung from `first` to `last`.
  bool Level(std::size_t first, std::size_t last) const
  {
    for (std::size_t k = first + 1; k <= last; ++k) {
      if (!SameLevel(spare_[k].value, spare_[first].value))
        return false;
    }
    return true;
  }

  // Where the last four coarse rungs show a power law, DeeperRungs beyond them: places too, and the
  // runs of four that check the ladder's last gaps. False on a stop.
  bool Deeper(const Ladder& ladder)
  {
    std::vector<TSearchProbe>& rungs = spare_;
    if (rungs.size() < 4 || !GeometricDifferences(rungs.size() - 4))
      return true;
    for (std::size_t k = 0; k < DeeperRungs; ++k) {
      const Extended d = rungs.back().x * RungFactor;
      Extended value = 0;
      if (!(d > 0))
        return true;
      if (!Look(ladder.origin + ladder.direction * d, value))
        return false;
      rungs.push_back({d, value, false});
    }
    return true;
  }

  // Whether f follows a power law across the coarse rungs j and j + 1 and two more on each side: the
  // three runs of four rungs that hold both have their differences in a geometric progression.
  bool PowerLaw(std::size_t j) const
  {
    if (j < 2 || j + 3 >= spare_.size())
      return false;
    return GeometricDifferences(j - 2) && GeometricDifferences(j - 1) && GeometricDifferences(j);
  }

  // Whether the differences of the values at the coarse rungs first..first + 3 are of one sign and
  // their ratios agree to PowerLawTolerance (NaNs, zeros and infinities do not).
  bool GeometricDifferences(std::size_t first) const
  {
    const Extended a = spare_[first].value - spare_[first + 1].value;
    const Extended b = spare_[first + 1].value - spare_[first + 2].value;
    const Extended c = spare_[first + 2].value - spare_[first + 3].value;
    const Extended outer = a / b;
    const Extended inner = b / c;
    return outer > 0 && inner > 0 && std::isfinite(outer) && std::isfinite(inner) &&
           std::fabs(outer - inner) <= PowerLawTolerance * inner;
  }

  // The coarse rungs of a ladder and the finer ones below its top and between its rungs, at most.
  static std::size_t PlacesBound(const Ladder& ladder)
  {
    if (!(ladder.top > 0))
      return 0;
    std::size_t coarse = 0;
    for (Extended d = ladder.top * RungFactor; d >= ladder.bottom && d > 0; d *= RungFactor)
      ++coarse;
    return coarse + DeeperRungs + std::size(FinerFactors) * std::max<std::size_t>(coarse, 1);
  }

  // The probes from `start` on, added by falling distance, merged with those before, stably (the
  // earlier first at the same x). Where both are in order of x, the probes before the first added one
  // stay, those after the last added one move up, and only those between go through the spare buffer
  // (which the ladder's rungs are done with) with the added ones; a ladder beside 0 or an end moves
  // few. Out of order (samples that rounding put out of order), all are merged through it.
  void Merge(std::size_t start, Extended direction)
  {
    const auto first = probes_.begin();
    const auto middle = first + static_cast<std::ptrdiff_t>(start);
    const auto last = probes_.end();
    if (direction > 0)
      std::reverse(middle, last);
    sorted_ = sorted_ && std::is_sorted(middle, last, ByX);
    spare_.clear();
    if (!sorted_) {
      std::merge(first, middle, middle, last, std::back_inserter(spare_), ByX);
      probes_.swap(spare_);
      return;
    }
    if (middle == last)
      return;
    const auto from = std::upper_bound(first, middle, *middle, ByX);
    const auto to = std::upper_bound(from, middle, *(last - 1), ByX);
    spare_.insert(spare_.end(), from, to);
    const auto between = static_cast<std::ptrdiff_t>(spare_.size());
    spare_.insert(spare_.end(), middle, last);
    std::move_backward(to, middle, last);
    std::merge(spare_.begin(), spare_.begin() + between, spare_.begin() + between, spare_.end(), from, ByX);
  }

  Extended lo_;
  Extended hi_;
  Extended ruleFloor_;  // the least distance the rule holds to
  const PlaceProbe& probe_;
  std::vector<TSearchProbe>& probes_;
  std::vector<TSearchProbe>& spare_;  // a ladder's coarse rungs (distance and value), then the merge's
  bool sorted_;                       // the probes are in order of x
};

}  // namespace

Extended FloorOf(Extended lo, Extended hi)
{
  const Extended least = std::numeric_limits<Extended>::denorm_min();
  if ((lo > 0 && hi > 0) || (lo < 0 && hi < 0))
    return least;
  const Extended size = std::max(std::fabs(lo), std::fabs(hi));
  return std::min(AbscissaFloor, std::max(least, std::ldexp(size, -OrdersBelowSize)));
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

bool AddPlacesAtEveryScale(Extended lo, Extended hi, const TLadderSpan& span, const PlaceProbe& probe,
                           TSearchScratch& scratch)
{
  if (!(lo < hi))
    return true;
  LadderLook look(lo, hi, probe, scratch);
  if (lo < 0 && hi > 0 && !look.Zero())
    return false;
  // Half the width (the whole may overflow): the ladder beside an end starts at an eighth of the bracket
  // (or of the reach).
  const Extended half = hi / 2 - lo / 2;
  const Ladder ladders[] = {
      {0, -1, lo <= 0 && hi >= 0 ? std::min(-lo, span.reach) : 0, span.floor},
      {0, 1, lo <= 0 && hi >= 0 ? std::min(hi, span.reach) : 0, span.floor},
      {lo, 1, lo != 0 ? std::min(half, span.reach) : 0, std::max(span.endFloor, LastPlaces(lo))},
      {hi, -1, hi != 0 ? std::min(half, span.reach) : 0, std::max(span.endFloor, LastPlaces(hi))},
  };
  look.Reserve(ladders);
  for (const Ladder& ladder : ladders) {
    if (ladder.top > 0 && !look.Climb(ladder))
      return false;
  }
  look.Unique();
  return true;
}

}  // namespace engine
