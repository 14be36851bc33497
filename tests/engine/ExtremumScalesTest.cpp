// The places a search looks at on every scale, merged with its samples: in order of x, one per x, a
// sample kept before a place at its x, every place inside the bracket where f has a value and no other;
// the same in buffers a wider bracket left as in fresh ones.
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

// The probes of [lo, hi] built in `scratch`; `looked` gets each place f gave a value at. `stretch` says
// which stretches get their finer places.
template <class Stretch>
std::vector<TSearchProbe> PlacesWith(Extended lo, Extended hi, TSearchScratch& scratch,
                                     std::map<Extended, Extended>& looked, const Stretch& stretch)
{
  scratch.probes = SamplesOf(lo, hi);
  const auto probe = [&](Extended x, Extended& value) {
    if (!HasValue(x))
      return PlaceLook::NoValue;
    value = F(x);
    looked[x] = value;
    return PlaceLook::Value;
  };
  // Every scale, from the bracket's size down to its floor.
  const TLadderSpan span{std::numeric_limits<Extended>::infinity(), FloorOf(lo, hi), 0};
  EXPECT_TRUE(AddPlacesAtEveryScale(lo, hi, span, probe, stretch, scratch));
  return scratch.probes;
}

std::vector<TSearchProbe> Places(Extended lo, Extended hi, TSearchScratch& scratch, std::map<Extended, Extended>& looked)
{
  return PlacesWith(lo, hi, scratch, looked, [](Extended, Extended, TSparedRange&) { return StretchLook::Places; });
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
// between its neighbours, and a spared neighbour without a value gives way to the next). The probes
// are among those of `every`, in the same order.
void ExpectTheSameNeighbourhoods(const std::vector<TSearchProbe>& every, const std::vector<TSearchProbe>& probes)
{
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
    for (const int step : {-1, 1}) {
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
TSparedRange RangeOver(Extended a, Extended b)
{
  return {std::min(F(a), F(b)), std::max(F(a), F(b))};
}

// Where nothing better can lie (here, wholly at 3 or beyond, or inside (0, 1]), a ladder looks at its
// coarse rungs alone and keeps the finer places unlooked, marked with the stretch's range; a ladder
// wholly so keeps of its places only those that may become neighbours of a probe refined, its coarse
// rungs there looked at. Every probe refined has the neighbours it has without the bounds. Looked at
// all the same (for tests), the places are those without the bounds, with their values.
TEST(ExtremumScalesTest, SparedStretchesKeepTheirPlacesUnlooked)
{
  constexpr Extended Edge = 3;
  const std::pair<Extended, Extended> brackets[] = {
      {-1, 10}, {-1, 1E6}, {-1, 1E300}, {-1E6, 1}, {-1E300, 1}, {5, 1E6}, {-1E3, 2}};
  std::size_t fewer = 0;
  for (const auto& [lo, hi] : brackets) {
    SCOPED_TRACE(static_cast<double>(lo));
    SCOPED_TRACE(static_cast<double>(hi));
    TSearchScratch scratch;
    std::map<Extended, Extended> all;
    const std::vector<TSearchProbe> every = Places(lo, hi, scratch, all);
    const auto sparing = [&](StretchLook beyondEdge) {
      return [beyondEdge](Extended a, Extended b, TSparedRange& range) {
        const Extended least = std::min(a, b);
        const Extended most = std::max(a, b);
        if (!(least >= Edge || (least > 0 && most <= 1)))
          return StretchLook::Places;
        range = RangeOver(least, most);
        return beyondEdge;
      };
    };
    std::map<Extended, Extended> bounded;
    const std::vector<TSearchProbe> probes = PlacesWith(lo, hi, scratch, bounded, sparing(StretchLook::Spared));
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
        PlacesWith(lo, hi, scratch, looked, sparing(StretchLook::SparedLooked));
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

}  // namespace extremum_scales
}  // namespace engine
