// A ladder's rungs: their distances and the count of its coarse ones are those of the walk itself (top
// times 1/8, again and again, rounded among the subnormal numbers), over every order of top and
// bottom; and counting the rungs of a ladder whose bottom is a normal number forms no subnormal number
// (no underflow is raised), however far below the bottom its walk would go.
#include "engine/constructs/ExtremumRungWalk.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace engine {
namespace extremum_rung_walk {

constexpr Extended LeastNormal = std::numeric_limits<Extended>::min();
constexpr Extended LeastSubnormal = std::numeric_limits<Extended>::denorm_min();

// The walk itself: the distances of its rungs, down to 0 (or RungsAtMost + 1 of them).
std::vector<Extended> Walk(Extended top)
{
  std::vector<Extended> walk;
  for (Extended d = top * RungFactor; d != 0 && walk.size() <= RungsAtMost; d *= RungFactor)
    walk.push_back(d);
  return walk;
}

// The rungs of the walk at least the bottom (and more than 0).
std::size_t WalkedCoarse(const std::vector<Extended>& walk, Extended bottom)
{
  std::size_t coarse = 0;
  while (coarse < walk.size() && coarse < RungsAtMost && walk[coarse] >= bottom && walk[coarse] > 0)
    ++coarse;
  return coarse;
}

// A number of a random 64-bit significand and binary order; its least bits set where `allOnes`.
Extended RandomNumber(std::mt19937_64& random, int order, bool allOnes)
{
  const std::uint64_t significand = allOnes ? ~std::uint64_t{0} : random() | (std::uint64_t{1} << 63);
  return std::ldexp(static_cast<Extended>(significand), order - 63);
}

// Tops and bottoms over every order, the subnormal numbers among them, and those whose first step
// below the least normal number rounds up to it (a significand of all ones just above it).
std::vector<Extended> Distances()
{
  std::mt19937_64 random(130);
  std::vector<Extended> distances{1E6L, 1E-2400L, 0, LeastNormal, LeastSubnormal, 3 * LeastSubnormal, 1, 1E4000L};
  constexpr int LeastOrder = std::numeric_limits<Extended>::min_exponent - 1;
  for (int order = LeastOrder; order <= LeastOrder + 12; ++order) {
    distances.push_back(RandomNumber(random, order, true));
    distances.push_back(RandomNumber(random, order, false));
  }
  std::uniform_int_distribution<int> orders(LeastOrder - 63, std::numeric_limits<Extended>::max_exponent - 1);
  for (int i = 0; i < 200; ++i)
    distances.push_back(RandomNumber(random, orders(random), false));
  return distances;
}

TEST(ExtremumRungWalkTest, DistancesAndCoarseRungsAreTheWalks)
{
  const std::vector<Extended> distances = Distances();
  for (const Extended top : distances) {
    const std::vector<Extended> walk = Walk(top);
    for (std::size_t k = 0; k <= walk.size(); ++k) {
      const Extended walked = k < walk.size() ? walk[k] : 0;
      ASSERT_EQ(RungDistance({0, 1, top, 0}, k), walked) << top << " rung " << k;
    }
    for (const Extended bottom : distances) {
      ASSERT_EQ(CoarseRungs({0, 1, top, bottom}), WalkedCoarse(walk, bottom))
          << top << " over " << bottom;
    }
  }
}

// The one walk the ladders read from a distance of their own (a ladder's top, a rung held, a rung's
// gap) steps as they walked by hand, d *= 1/8, bit for bit at every step down to 0: from every order,
// from the numbers around the least one whose eighth is normal, from subnormal and the largest numbers,
// and from 0, -0, negative numbers and infinity.
TEST(ExtremumRungWalkTest, TheStepsFromAnyDistanceAreTheHandWalks)
{
  const auto same = [](Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; };
  constexpr Extended Largest = std::numeric_limits<Extended>::max();
  std::vector<Extended> starts = Distances();
  for (const Extended d : {8 * LeastNormal, 16 * LeastNormal, 64 * LeastNormal, Largest})
    starts.insert(starts.end(), {d, std::nextafter(d, Extended(0)), std::nextafter(d, Largest)});
  std::mt19937_64 random(8);
  std::uniform_int_distribution<std::uint64_t> units(1, std::uint64_t{1} << 63);
  for (int i = 0; i < 200; ++i)
    starts.push_back(static_cast<Extended>(units(random)) * LeastSubnormal);
  starts.insert(starts.end(),
                {-0.0L, -3 * LeastSubnormal, -1E-4931L, -1E300L, std::numeric_limits<Extended>::infinity()});
  for (const Extended start : starts) {
    Extended byHand = start;
    Extended walked = start;
    for (std::size_t step = 1; step <= RungsAtMost; ++step) {
      byHand *= 0.125L;
      walked = RungBelow(walked);
      ASSERT_TRUE(same(walked, byHand)) << start << " step " << step << ": " << walked << " for " << byHand;
      ASSERT_TRUE(same(RungsBelow(start, step), byHand)) << start << " step " << step;
      if (byHand == 0 || !std::isfinite(byHand))
        break;
    }
  }
}

TEST(ExtremumRungWalkTest, ANormalBottomRaisesNoUnderflow)
{
  const std::vector<Extended> distances = Distances();
  for (const Extended top : distances) {
    for (const Extended bottom : distances) {
      if (bottom < LeastNormal)
        continue;
      const TLadder ladder{0, 1, top, bottom};
      std::feclearexcept(FE_ALL_EXCEPT);
      const std::size_t coarse = CoarseRungs(ladder);
      if (coarse > 0)
        RungDistance(ladder, coarse - 1);
      ASSERT_FALSE(std::fetestexcept(FE_UNDERFLOW))
          << top << " over " << bottom << ", " << coarse << " rungs";
    }
  }
}

}  // namespace extremum_rung_walk
}  // namespace engine
