// The places a search looks at on every scale, merged with its samples: in order of x, one per x, a
// sample kept before a place at its x, every place inside the bracket where f has a value and no other;
// the same in buffers a wider bracket left as in fresh ones. Where f's bounds spare places, those a
// refinement may need are kept, with the neighbours they have without the bounds.
#include "engine/constructs/ExtremumScales.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace engine {
namespace extremum_scales {

constexpr int Samples = 40;

// f, without a value on (-1, 0).
bool HasValue(Extended x)
{
  return !(x > -1 && x < 0);
}

Extended F(Extended x)
{
  return std::fabs(x - 3) + 1;
}

// Beyond 3, a rise that follows no power law (so the ladders there get their finer places): 1 + (x - 3)
// log2(x - 1); f elsewhere.
Extended LogRise(Extended x)
{
  return x > 3 ? 1 + (x - 3) * std::log2(x - 1) : F(x);
}

// LogRise with dips to a third of it at the coarse rungs of the ladder from 1E-10 over [1E-10, 1E300]
// (a factor 8 apart from 5E299 / 8 down): each such rung is a local best, higher than the next rung
// down but lower than the places beside it.
Extended DippedAtRungs(Extended x)
{
  if (!(x > 3))
    return F(x);
  const Extended rungOrders = (std::log2(x) - std::log2(5E299L)) / 3;
  return std::fabs(rungOrders - std::round(rungOrders)) < 0.01L ? LogRise(x) / 3 : LogRise(x);
}

// f without a value beyond 3 where the fraction of log2 x lies in [0.4, 0.6): along a ladder from 0,
// at places half a binary order from rungs with values.
bool HasValueOffTheHalfOrders(Extended x)
{
  if (!HasValue(x))
    return false;
  if (!(x > 3))
    return true;
  const Extended order = std::log2(x);
  const Extended fraction = order - std::floor(order);
  return !(fraction >= 0.4L && fraction < 0.6L);
}

// A function the tests look at, its minimum 1 at 3.
struct TFunction {
  Extended (*value)(Extended);
  bool (*hasValue)(Extended);
};
constexpr TFunction Kink{F, HasValue};

// The samples of [lo, hi] as a search takes them: every third refined, each marked by its own value
// (-1 - k, which f never gives).
std::vector<TSearchProbe> SamplesOf(Extended lo, Extended hi)
{
  std::vector<TSearchProbe> samples;
  const Extended step = (hi - lo) / Samples;
  for (int k = 0; k <= Samples; ++k)
    samples.push_back({k == Samples ? hi : lo + k * step, Extended(-1 - k), k % 3 == 0});
  return samples;
}

// The probes of [lo, hi] built in `scratch` for the minimum of `f`; `looked` gets each place f gave a
// value at. `stretch` says which stretches get their finer places.
template <class Stretch>
std::vector<TSearchProbe> PlacesWith(Extended lo, Extended hi, TSearchScratch& scratch,
                                     std::map<Extended, Extended>& looked, const Stretch& stretch,
                                     const TFunction& f = Kink)
{
  scratch.probes = SamplesOf(lo, hi);
  const auto probe = [&](Extended x, Extended& value) {
    if (!f.hasValue(x))
      return Tried::NoValue;
    value = f.value(x);
    looked[x] = value;
    return Tried::Value;
  };
  // Every scale, from the bracket's size down to its floor.
  const TLadderSpan span{std::numeric_limits<Extended>::infinity(), FloorOf(lo, hi), 0};
  EXPECT_TRUE(AddPlacesAtEveryScale(lo, hi, span, false, probe, stretch, scratch));
  return scratch.probes;
}

std::vector<TSearchProbe> Places(Extended lo, Extended hi, TSearchScratch& scratch,
                                 std::map<Extended, Extended>& looked, const TFunction& f = Kink)
{
  const auto places = [](Extended, Extended, TSparedRange&) { return StretchLook::Places; };
  return PlacesWith(lo, hi, scratch, looked, places, f);
}

bool SameProbes(const std::vector<TSearchProbe>& a, const std::vector<TSearchProbe>& b)
{
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const TSearchProbe& p, const TSearchProbe& q) {
    return p.x == q.x && p.value == q.value && p.refined == q.refined;
  });
}

// Brackets whose ladders lie apart (around 0 and beside each end), overlap (one end near 0, the other
// far) or start at an end; 0 a sample too in [-1E6, 1E6].
TEST(ExtremumScalesTest, PlacesAndSamplesMergeInOrderOfXOncePerX)
{
  const struct {
    const char* name;
    Extended lo;
    Extended hi;
  } brackets[] = {{"[-1E4000, 1E4000]", -1E4000L, 1E4000L}, {"[-1, 1E4000]", -1, 1E4000L},
                  {"[-1E4000, 2]", -1E4000L, 2},            {"[-5, 1E300]", -5, 1E300L},
                  {"[1E-10, 1E3900]", 1E-10L, 1E3900L},     {"[-1E20, 0]", -1E20L, 0},
                  {"[-1E6, 1E6]", -1E6L, 1E6L}};
  TSearchScratch warm;
  std::map<Extended, Extended> widest;
  Places(-1E4000L, 1E4000L, warm, widest);
  for (const auto& bracket : brackets) {
    SCOPED_TRACE(bracket.name);
    std::map<Extended, Extended> looked;
    TSearchScratch fresh;
    const std::vector<TSearchProbe> probes = Places(bracket.lo, bracket.hi, fresh, looked);
    ASSERT_GT(looked.size(), 100u);
    const auto unordered = std::adjacent_find(probes.begin(), probes.end(),
                                              [](const TSearchProbe& a, const TSearchProbe& b) { return !(a.x < b.x); });
    ASSERT_EQ(unordered, probes.end()) << "at " << unordered - probes.begin();
    const auto at = [&](Extended x) {
      const auto found = std::lower_bound(probes.begin(), probes.end(), x,
                                          [](const TSearchProbe& p, Extended v) { return p.x < v; });
      return found != probes.end() && found->x == x ? found : probes.end();
    };
    const std::vector<TSearchProbe> samples = SamplesOf(bracket.lo, bracket.hi);
    for (const TSearchProbe& sample : samples) {
      const auto found = at(sample.x);
      ASSERT_NE(found, probes.end());
      EXPECT_EQ(found->value, sample.value);
      EXPECT_EQ(found->refined, sample.refined);
    }
    std::size_t places = 0;
    for (const auto& [x, value] : looked) {
      EXPECT_TRUE(x > bracket.lo && x < bracket.hi);
      const auto found = at(x);
      ASSERT_NE(found, probes.end());
      const bool place = found->value >= 1;  // not a sample's mark
      if (place) {
        EXPECT_EQ(found->value, value);
      }
      places += place ? 1 : 0;
    }
    EXPECT_EQ(places + samples.size(), probes.size());
    std::map<Extended, Extended> again;
    EXPECT_TRUE(SameProbes(Places(bracket.lo, bracket.hi, warm, again), probes));
  }
}

// Around each of `probes` that is no spared place (a sample, or a place looked at), the places up to
// the nearest one with a value on each side: the same x as in `every` (a search refines such a probe
// between its neighbours, and a spared neighbour without a value gives way to the next, as it does
// here where f has none). A probe whose neighbour on one side, looked at, is lower than it (its
// neighbour in `every` too) is no local best and is not refined: only that side counts. The probes
// are among those of `every`, in the same order.
void ExpectTheSameNeighbourhoods(const std::vector<TSearchProbe>& every, std::vector<TSearchProbe> probes,
                                 const TFunction& f = Kink)
{
  std::erase_if(probes, [&](const TSearchProbe& p) { return p.unlooked && !f.hasValue(p.x); });
  std::size_t j = 0;
  for (std::size_t i = 0; i < every.size() && j < probes.size(); ++i) {
    if (every[i].x != probes[j].x)
      continue;
    ++j;
  }
  ASSERT_EQ(j, probes.size()) << "a probe out of order or not among every place";
  std::size_t i = 0;
  for (j = 0; j < probes.size(); ++j) {
    if (probes[j].spared != 0)
      continue;
    while (every[i].x != probes[j].x)
      ++i;
    SCOPED_TRACE(static_cast<double>(every[i].x));
    const auto settles = [&](int step) {
      const auto a = static_cast<std::ptrdiff_t>(i) + step;
      const auto b = static_cast<std::ptrdiff_t>(j) + step;
      if (a < 0 || b < 0 || a >= static_cast<std::ptrdiff_t>(every.size()) ||
          b >= static_cast<std::ptrdiff_t>(probes.size()))
        return false;
      const TSearchProbe& neighbour = probes[static_cast<std::size_t>(b)];
      return !neighbour.unlooked && neighbour.x == every[static_cast<std::size_t>(a)].x &&
             neighbour.value >= 1 && neighbour.value < probes[j].value;  // a place, not a sample
    };
    for (const int step : {-1, 1}) {
      if (settles(-step))
        continue;
      auto a = static_cast<std::ptrdiff_t>(i);
      auto b = static_cast<std::ptrdiff_t>(j);
      for (;;) {
        a += step;
        b += step;
        const bool inEvery = a >= 0 && a < static_cast<std::ptrdiff_t>(every.size());
        const bool inProbes = b >= 0 && b < static_cast<std::ptrdiff_t>(probes.size());
        ASSERT_EQ(inEvery, inProbes);
        if (!inEvery)
          break;
        const TSearchProbe& p = probes[static_cast<std::size_t>(b)];
        ASSERT_EQ(p.x, every[static_cast<std::size_t>(a)].x);
        if (!p.unlooked)
          break;
      }
    }
  }
}

// f's range over [a, b] where f is monotone there.
TSparedRange RangeOver(const TFunction& f, Extended a, Extended b)
{
  return {std::min(f.value(a), f.value(b)), std::max(f.value(a), f.value(b))};
}

// The stretches where nothing better can lie, wholly at 3 or beyond or inside (0, 1], get `spared`.
constexpr Extended Edge = 3;
auto Sparing(StretchLook spared, const TFunction& f = Kink)
{
  return [spared, f](Extended a, Extended b, TSparedRange& range) {
    const Extended least = std::min(a, b);
    const Extended most = std::max(a, b);
    if (!(least >= Edge || (least > 0 && most <= 1)))
      return StretchLook::Places;
    range = RangeOver(f, least, most);
    return spared;
  };
}

// Where nothing better can lie (here, wholly at 3 or beyond, or inside (0, 1]), a ladder looks at its
// coarse rungs alone and keeps the finer places unlooked, marked with the stretch's range; a ladder
// wholly so keeps of its places only those that may become neighbours of a probe refined, its coarse
// rungs there looked at. Every probe refined has the neighbours it has without the bounds. Looked at
// all the same (for tests), the places are those without the bounds, with their values.
TEST(ExtremumScalesTest, SparedStretchesKeepTheirPlacesUnlooked)
{
  const std::pair<Extended, Extended> brackets[] = {
      {-1, 10}, {-1, 1E6}, {-1, 1E300}, {-1E6, 1}, {-1E300, 1}, {5, 1E6}, {-1E3, 2}};
  std::size_t fewer = 0;
  for (const auto& [lo, hi] : brackets) {
    SCOPED_TRACE(static_cast<double>(lo));
    SCOPED_TRACE(static_cast<double>(hi));
    TSearchScratch scratch;
    std::map<Extended, Extended> all;
    const std::vector<TSearchProbe> every = Places(lo, hi, scratch, all);
    std::map<Extended, Extended> bounded;
    const std::vector<TSearchProbe> probes = PlacesWith(lo, hi, scratch, bounded, Sparing(StretchLook::Spared));
    const std::vector<TSparedRange> ranges = scratch.spared;
    EXPECT_LT(bounded.size(), all.size());
    for (const auto& [x, value] : bounded)
      EXPECT_EQ(all.count(x), 1u);
    ExpectTheSameNeighbourhoods(every, probes);
    fewer += probes.size() < every.size() ? 1 : 0;
    std::size_t unlooked = 0;
    std::size_t i = 0;
    for (const TSearchProbe& p : probes) {
      while (every[i].x != p.x)
        ++i;
      SCOPED_TRACE(static_cast<double>(p.x));
      if (p.spared != 0) {
        EXPECT_TRUE(p.x >= Edge || (p.x > 0 && p.x <= 1));
        EXPECT_GE(every[i].value, 1);  // a place, not a sample
      }
      if (p.unlooked) {
        ++unlooked;
        ASSERT_GE(p.spared, 1u);
        ASSERT_LE(p.spared, ranges.size());
        EXPECT_GE(every[i].value, ranges[p.spared - 1].least);
        EXPECT_LE(every[i].value, ranges[p.spared - 1].most);
      } else {
        EXPECT_EQ(p.value, every[i].value);
      }
    }
    EXPECT_GT(unlooked, 0u);
    std::map<Extended, Extended> looked;
    const std::vector<TSearchProbe> lookedProbes =
        PlacesWith(lo, hi, scratch, looked, Sparing(StretchLook::SparedLooked));
    EXPECT_EQ(looked, all);
    ASSERT_EQ(lookedProbes.size(), every.size());
    for (std::size_t k = 0; k < every.size(); ++k) {
      EXPECT_EQ(lookedProbes[k].x, every[k].x);
      EXPECT_EQ(lookedProbes[k].value, every[k].value);
      EXPECT_FALSE(lookedProbes[k].unlooked);
    }
  }
  EXPECT_GE(fewer, 5u);  // wholly spared ladders, beside a later ladder's places too
}

// Beyond 3, where f rises away from its minimum, a coarse rung whose place beside it (looked at) is
// lower is no local best: it is left out, with the spared places only it could need. Each probe that
// may be refined keeps its neighbours up to the nearest with a value, all five places of a gap where
// the one beside it has none, and each local best is kept, though the next rung down is lower. Over
// many orders, far fewer places are kept than the bounds spare alone (where no other ladder's places
// lie among them); the places looked at are among those looked at without the bounds.
TEST(ExtremumScalesTest, RungsShownNoLocalBestNeedNoNeighbours)
{
  constexpr TFunction Rise{LogRise, HasValue};
  constexpr TFunction RiseWithHoles{LogRise, HasValueOffTheHalfOrders};
  constexpr TFunction Dipped{DippedAtRungs, HasValue};
  const struct {
    Extended lo;
    Extended hi;
    TFunction f;
    long fewer;  // at least this many times fewer places kept beyond 3 than without the bounds (or 0)
  } cases[] = {{1E-10L, 1E300L, Rise, 5},
               {2, 1E4000L, Rise, 5},
               {-1E300L, 1E6L, Rise, 5},
               {-1, 1E40L, Rise, 1},  // the ladders from 0 and -1 overlap
               {1E-10L, 1.4142E300L, RiseWithHoles, 0},
               {-1, 1.1E40L, RiseWithHoles, 0},
               {1E-10L, 1E300L, Dipped, 0}};
  for (const auto& [lo, hi, f, fewer] : cases) {
    SCOPED_TRACE(static_cast<double>(lo));
    SCOPED_TRACE(static_cast<double>(hi));
    SCOPED_TRACE(f.hasValue == HasValue ? "a value everywhere beyond 0" : "no value off the half orders");
    TSearchScratch scratch;
    std::map<Extended, Extended> all;
    const std::vector<TSearchProbe> every = Places(lo, hi, scratch, all, f);
    std::map<Extended, Extended> bounded;
    const std::vector<TSearchProbe> probes = PlacesWith(lo, hi, scratch, bounded, Sparing(StretchLook::Spared, f), f);
    ExpectTheSameNeighbourhoods(every, probes, f);
    for (const auto& [x, value] : bounded)
      EXPECT_EQ(all.count(x), 1u);
    std::size_t localBests = 0;
    for (std::size_t i = 1; i + 1 < every.size(); ++i) {
      const TSearchProbe& p = every[i];
      if (p.x > Edge && p.value >= 1 && every[i - 1].value > p.value && every[i + 1].value > p.value) {
        ++localBests;
        const auto found = std::find_if(probes.begin(), probes.end(), [&](const TSearchProbe& q) { return q.x == p.x; });
        EXPECT_NE(found, probes.end()) << "a local best at " << static_cast<double>(p.x) << " left out";
      }
    }
    if (f.value == DippedAtRungs) {
      EXPECT_GT(localBests, 100u);
    }
    const auto beyondEdge = [](const TSearchProbe& p) { return p.x > Edge && (p.unlooked || p.value >= 1); };
    const auto kept = std::count_if(probes.begin(), probes.end(), beyondEdge);
    const auto unlooked = std::count_if(probes.begin(), probes.end(),
                                        [&](const TSearchProbe& p) { return beyondEdge(p) && p.unlooked; });
    const auto everywhere = std::count_if(every.begin(), every.end(), beyondEdge);
    EXPECT_GT(everywhere, 100);
    if (fewer > 0) {
      EXPECT_LT(kept * fewer, everywhere);
    }
    if (f.hasValue != HasValue) {
      EXPECT_GT(unlooked, 0);  // the places of gaps whose place beside a rung has no value
    }
  }
}

}  // namespace extremum_scales
}  // namespace engine
