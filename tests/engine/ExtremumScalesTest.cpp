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
  return PlacesWith(lo, hi, scratch, looked, [](Extended, Extended) { return StretchLook::Places; });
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

// Where nothing better can lie (here, wholly at 2 or beyond), a ladder looks at its coarse rungs alone;
// elsewhere at the same places as without the bounds. Looked at but not kept, the places there leave
// the same probes.
TEST(ExtremumScalesTest, StretchesWithNothingBetterGetNoFinerPlaces)
{
  constexpr Extended Edge = 2;
  for (const Extended hi : {Extended(10), Extended(1E6), Extended(1E300)}) {
    SCOPED_TRACE(static_cast<double>(hi));
    TSearchScratch scratch;
    std::map<Extended, Extended> all;
    Places(-1, hi, scratch, all);
    const auto skipping = [&](StretchLook beyondEdge) {
      return [beyondEdge](Extended a, Extended b) { return std::min(a, b) >= Edge ? beyondEdge : StretchLook::Places; };
    };
    std::map<Extended, Extended> bounded;
    const std::vector<TSearchProbe> probes = PlacesWith(-1, hi, scratch, bounded, skipping(StretchLook::None));
    EXPECT_TRUE(std::is_sorted(probes.begin(), probes.end(),
                               [](const TSearchProbe& a, const TSearchProbe& b) { return a.x < b.x; }));
    std::map<Extended, Extended> unkept;
    EXPECT_TRUE(SameProbes(PlacesWith(-1, hi, scratch, unkept, skipping(StretchLook::Unkept)), probes));
    EXPECT_EQ(unkept, all);
    std::size_t spared = 0;
    for (const auto& [x, value] : all) {
      if (x < Edge) {
        EXPECT_EQ(bounded.count(x), 1u) << static_cast<double>(x);
      }
      spared += bounded.count(x) == 0 ? 1 : 0;
    }
    for (const auto& [x, value] : bounded)
      EXPECT_EQ(all.count(x), 1u) << static_cast<double>(x);
    EXPECT_GT(spared, 0u);
  }
}

}  // namespace extremum_scales
}  // namespace engine
