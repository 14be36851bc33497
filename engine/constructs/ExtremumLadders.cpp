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
#include "engine/constructs/ExtremumLadders.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <span>
#include <vector>

namespace engine {

namespace {

// Neighbouring differences of f at four rungs whose ratios agree to this part follow a power law.
constexpr Extended PowerLawTolerance = 1E-10L;
// A ladder looks at the finer rungs of every gap not level that reaches this part of the bracket's
// width (half the millionth the rule holds to, for the rounding of the rungs' distances).
constexpr Extended RuleDepth = 5E-7L;
// A wholly spared ladder of at most this many coarse rungs holds them all at once.
constexpr std::size_t HeldRungs = 64;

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

// One x (0 and -0 are; a NaN is none).
bool SameX(const TSearchProbe& a, const TSearchProbe& b)
{
  return a.x == b.x;
}

// The coarse rungs of a ladder and the finer ones below its top and between its rungs, at most.
std::size_t PlacesBound(std::size_t coarse)
{
  return coarse + DeeperRungs + FinerCount * std::max<std::size_t>(coarse, 1);
}

// The first index from `from` to `end` at which `holds` fails (it holds at those before it, and
// fails at those after it): by steps that double from `from`, then halve, so that one near `from`
// costs a step or two.
template <class Holds>
std::size_t FirstFailing(std::size_t from, std::size_t end, const Holds& holds)
{
  std::size_t step = 1;
  while (from + step - 1 < end && holds(from + step - 1)) {
    from += step;
    step *= 2;
  }
  std::size_t to = std::min(from + step - 1, end);
  while (from < to) {
    const std::size_t middle = from + (to - from) / 2;
    if (holds(middle))
      from = middle + 1;
    else
      to = middle;
  }
  return from;
}

}  // namespace

void LadderRungs::Begin(const TLadder& ladder, bool every)
{
  ladder_ = &ladder;
  rungs_.clear();
  coarse_ = ladder.coarse;
  total_ = coarse_;
  every_ = every || coarse_ <= HeldRungs;
  if (every)
    return;
  Extended d = RungBelow(ladder.top);
  for (std::size_t k = 0; k < coarse_ && every_; ++k, d = RungBelow(d))
    Hold(k, d);
}

std::size_t LadderRungs::FindAmongSome(std::size_t k) const
{
  const auto found = std::lower_bound(rungs_.begin(), rungs_.end(), k,
                                      [](const TLadderRung& r, std::size_t n) { return r.number < n; });
  return static_cast<std::size_t>(found - rungs_.begin());
}

TLadderRung& LadderRungs::HoldAmongSome(std::size_t k, Extended d)
{
  const std::size_t at = FindAmongSome(k);
  if (rungs_[at].number == k)
    return rungs_[at];
  return Blank(*rungs_.insert(rungs_.begin() + static_cast<std::ptrdiff_t>(at), BlankRung), k, d);
}

bool LadderRungs::FinerBelow(std::size_t j)
{
  TLadderRung& rung = (*this)[j];
  if (rung.finerBelow < 0)
    rung.finerBelow = FinerBelowAsked(j) ? 1 : 0;
  return rung.finerBelow == 1;
}

// The gap below the last coarse rung (down to the ladder's bottom) gets them where it reaches the
// rule's depths: a ladder that ends not far below them would pass over a bump there.
bool LadderRungs::FinerBelowAsked(std::size_t j) const
{
  const std::size_t n = coarse_;
  if (j + 1 == n)
    return (*this)[j].distance >= ruleFloor_ && !Level(j == 0 ? 0 : j - 1, j);
  return j + 1 < n && !Level(j == 0 ? 0 : j - 1, std::min(n - 1, j + 2)) &&
         !((*this)[j].distance < ruleFloor_ && PowerLaw(j));
}

// Whether f is level (or has no value) at every coarse rung from `first` to `last`.
bool LadderRungs::Level(std::size_t first, std::size_t last) const
{
  const Extended level = (*this)[first].value;
  for (std::size_t k = first + 1; k <= last; ++k) {
    if (!SameLevel((*this)[k].value, level))
      return false;
  }
  return true;
}

// Whether f follows a power law across the coarse rungs j and j + 1 and two more on each side: the
// three runs of four rungs that hold both have their differences in a geometric progression.
bool LadderRungs::PowerLaw(std::size_t j) const
{
  if (j < 2 || j + 3 >= total_)
    return false;
  return GeometricDifferences(j - 2) && GeometricDifferences(j - 1) && GeometricDifferences(j);
}

// Whether the differences of the values at the coarse rungs first..first + 3 are of one sign and
// their ratios agree to PowerLawTolerance (NaNs, zeros and infinities do not).
bool LadderRungs::GeometricDifferences(std::size_t first) const
{
  const Extended a = (*this)[first].value - (*this)[first + 1].value;
  const Extended b = (*this)[first + 1].value - (*this)[first + 2].value;
  const Extended c = (*this)[first + 2].value - (*this)[first + 3].value;
  const Extended outer = a / b;
  const Extended inner = b / c;
  return outer > 0 && inner > 0 && std::isfinite(outer) && std::isfinite(inner) &&
         std::fabs(outer - inner) <= PowerLawTolerance * inner;
}

namespace {

// The gaps between the rungs 0..last of the ladder looked along that hold places, by number into
// `gaps` (once each where places come in order).
class GapsOfPlaces {
public:
  GapsOfPlaces(const LadderRungs& rungs, std::size_t last, std::vector<std::size_t>& gaps)
      : rungs_(rungs), ladder_(rungs.Ladder()), last_(last), up_(ladder_.direction > 0), gaps_(gaps)
  {
    const Extended first = At(0);
    const Extended deepest = At(last);
    least_ = std::min(first, deepest);
    most_ = std::max(first, deepest);
  }

  Extended Least() const { return least_; }
  Extended Most() const { return most_; }
  // The gaps that hold x: the one between the last rung not nearer the origin than x and the next, and
  // where x falls on rungs, those above them. The rungs before `from` are known to be not nearer; on
  // return those before `from` are not nearer than x (so not nearer than any place nearer than x).
  void Mark(Extended x, std::size_t& from)
  {
    if (!(x >= least_ && x <= most_))
      return;
    from = FirstNearer(from, x);
    std::size_t j = from - 1;
    Push(j);
    while (j > 0 && At(j) == x)
      Push(--j);
  }
  // The probes in order of x, the farthest from the origin first: the rungs the walk passes stay
  // passed, and a probe that passes none lies in the gap of the one before it (marked).
  void MarkProbes(std::span<const TSearchProbe> probes)
  {
    const auto byX = [](const TSearchProbe& probe, Extended x) { return probe.x < x; };
    const auto first = static_cast<std::size_t>(std::lower_bound(probes.begin(), probes.end(), least_, byX) -
                                                probes.begin());
    const std::size_t end =
        FirstFailing(first, probes.size(), [&](std::size_t i) { return probes[i].x <= most_; });
    std::size_t from = 0;
    bool marked = false;
    const auto mark = [&](std::size_t i) {
      if (!marked || (from <= last_ && NotNearer(from, probes[i].x)))
        Mark(probes[i].x, from);
      marked = true;
    };
    if (up_) {
      for (std::size_t i = end; i > first; --i)
        mark(i - 1);
    } else {
      for (std::size_t i = first; i < end; ++i)
        mark(i);
    }
  }

private:
  // Rung j's place. The walk asks the rungs on both sides of a gap again for each place in it: the
  // last two asked, one of each parity of j, are kept.
  Extended At(std::size_t j)
  {
    const std::size_t slot = j % 2;
    if (kept_[slot] != j) {
      kept_[slot] = j;
      keptPlaces_[slot] = PlaceAt(ladder_, rungs_.Distance(j));
    }
    return keptPlaces_[slot];
  }
  bool NotNearer(std::size_t j, Extended x) { return up_ ? At(j) >= x : At(j) <= x; }
  // The first rung nearer the origin than x (last + 1 where none is), from `from` on.
  std::size_t FirstNearer(std::size_t from, Extended x)
  {
    return FirstFailing(from, last_ + 1, [&](std::size_t j) { return NotNearer(j, x); });
  }
  void Push(std::size_t j)
  {
    if (gaps_.empty() || gaps_.back() != j)
      gaps_.push_back(j);
  }

  const LadderRungs& rungs_;
  const TLadder& ladder_;
  std::size_t last_;
  bool up_;
  Extended least_ = 0;
  Extended most_ = 0;
  std::vector<std::size_t>& gaps_;
  std::size_t kept_[2] = {std::numeric_limits<std::size_t>::max(), std::numeric_limits<std::size_t>::max()};
  Extended keptPlaces_[2] = {};
};

}  // namespace

// The gaps between the rungs 0..last of the ladder looked along that hold, at either rung or between
// them, a probe of `probes` (in order of x) or a place a ladder of `later` may add, by number into
// `gaps` (in order, once each). False where every gap may (`gaps` is then left empty).
bool GapsWithOthers(const LadderRungs& rungs, std::size_t last, std::span<const TSearchProbe> probes,
                    std::span<const TLadder> later, std::vector<std::size_t>& gaps)
{
  gaps.clear();
  if (last == 0)
    return true;
  GapsOfPlaces of(rungs, last, gaps);
  of.MarkProbes(probes);
  const Extended least = of.Least();
  const Extended most = of.Most();
  // A later ladder's places (all it may have) approach its origin as their distance falls: those
  // farther than twice the region's far edge are passed over, those past its near edge end the look.
  for (const TLadder& other : later) {
    if (!(other.top > 0))
      continue;
    if (!std::isfinite(other.top) || (other.origin >= least && other.origin <= most)) {
      gaps.clear();
      return false;
    }
    const bool right = other.direction > 0;
    if (right ? other.origin > most : other.origin < least)
      continue;
    const Extended far = right ? most - other.origin : other.origin - least;
    const auto past = [&](Extended x) { return right ? x < least : x > most; };
    const auto mark = [&](Extended x) {
      std::size_t from = 0;
      of.Mark(x, from);
    };
    Extended d = other.top;
    for (Extended below = RungBelow(d); below > 2 * far && d > 0; below = RungBelow(d))
      d = below;
    for (bool passed = false; d > 0 && !passed; d = RungBelow(d)) {
      for (std::size_t part = 0; part < FinerCount && !passed; ++part) {
        const Extended x = FinerPlace(other, d, part);
        passed = past(x);
        if (!passed)
          mark(x);
      }
      if (passed)
        break;
      const Extended x = PlaceAt(other, RungBelow(d));
      passed = past(x);
      if (!passed)
        mark(x);
    }
  }
  if (!std::is_sorted(gaps.begin(), gaps.end()))
    std::sort(gaps.begin(), gaps.end());
  gaps.erase(std::unique(gaps.begin(), gaps.end()), gaps.end());
  return true;
}

LadderPlaces::LadderPlaces(Extended lo, Extended hi, TSearchScratch& scratch)
    : lo_(lo), hi_(hi), probes_(scratch.probes), spare_(scratch.spare), rungs_(scratch.rungs),
      ranges_(scratch.spared), sorted_(std::is_sorted(probes_.begin(), probes_.end(), ByX))
{
  ranges_.clear();
}

Extended LadderPlaces::RuleFloor() const
{
  return (hi_ / 2 - lo_ / 2) * (2 * RuleDepth);
}

std::span<const TLadder> LadderPlaces::Ladders(const TLadderSpan& span)
{
  // Half the width (the whole may overflow): the ladder beside an end starts at an eighth of the bracket
  // (or of the reach).
  const Extended lo = lo_;
  const Extended hi = hi_;
  const Extended half = hi / 2 - lo / 2;
  ladders_[0] = {0, -1, lo <= 0 && hi >= 0 ? std::min(-lo, span.reach) : 0, span.floor};
  ladders_[1] = {0, 1, lo <= 0 && hi >= 0 ? std::min(hi, span.reach) : 0, span.floor};
  ladders_[2] = {lo, 1, lo != 0 ? std::min(half, span.reach) : 0, std::max(span.endFloor, LastPlaces(lo))};
  ladders_[3] = {hi, -1, hi != 0 ? std::min(half, span.reach) : 0, std::max(span.endFloor, LastPlaces(hi))};
  std::size_t places = 1;  // 0
  std::size_t rungs = 0;
  for (TLadder& ladder : ladders_) {
    ladder.coarse = CoarseRungs(ladder);
    places += ladder.top > 0 ? PlacesBound(ladder.coarse) : 0;
    rungs = std::max(rungs, ladder.coarse + DeeperRungs);
  }
  rungs_.reserve(rungs);
  probes_.reserve(probes_.size() + places);
  return ladders_;
}

std::uint32_t LadderPlaces::Spare(const TSparedRange& range)
{
  ranges_.push_back(range);
  return static_cast<std::uint32_t>(ranges_.size());
}

void LadderPlaces::MarkSpared(std::size_t first, std::uint32_t spared)
{
  for (std::size_t i = first; i < probes_.size(); ++i)
    probes_[i].spared = spared;
}

// Merged stably (the earlier first at the same x). Where both are in order of x, the added ones (a
// ladder's few) are set aside in order of x, the probes past the last of them move up once, and those
// between are merged with them from the back, in place: a write never passes a probe not read yet.
// Out of order (samples that rounding put out of order), all are merged through the spare buffer. The
// added ones are in order: origin + direction * d rounds monotonically in d.
void LadderPlaces::Merge(std::size_t start, Extended direction)
{
  const auto first = probes_.begin();
  const auto middle = first + static_cast<std::ptrdiff_t>(start);
  const auto last = probes_.end();
  if (!sorted_) {
    if (direction > 0)
      std::reverse(middle, last);
    spare_.clear();
    std::merge(first, middle, middle, last, std::back_inserter(spare_), ByX);
    probes_.swap(spare_);
    return;
  }
  if (middle == last)
    return;
  if (direction > 0)
    spare_.assign(std::make_reverse_iterator(last), std::make_reverse_iterator(middle));
  else
    spare_.assign(middle, last);
  const auto from = std::upper_bound(first, middle, spare_.front(), ByX);
  const auto to = std::upper_bound(from, middle, spare_.back(), ByX);
  auto out = std::move_backward(to, middle, last);
  auto between = to;
  auto added = spare_.end();
  while (added != spare_.begin()) {
    if (between != from && ByX(*(added - 1), *(between - 1)))
      *--out = *--between;
    else
      *--out = *--added;
  }
}

void LadderPlaces::Unique()
{
  probes_.erase(std::unique(probes_.begin(), probes_.end(), SameX), probes_.end());
}

}  // namespace engine
