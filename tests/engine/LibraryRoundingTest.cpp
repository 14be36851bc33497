// The test switch that moves the C library's results as another processor may round them: by at most
// a few units of the last place, the same way on every call, both ways over many arguments, and not
// at all where every library is exact or with no seed.
#include "EngineFixture.h"

#include "engine/evaluator/Evaluator.h"
#include "engine/state/ElementaryFunctions.h"
#include "engine/state/LibraryRounding.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

namespace engine {

TEST(LibraryRoundingTest, ResultsMoveByAFewUnitsRepeatably)
{
  std::set<int> moves;
  for (int i = 1; i <= 400; ++i) {
    const Extended x = 0.37L * i;
    const Extended exact = std::log(x);
    const Extended moved = LibraryRounded(5, exact, x, 0);
    EXPECT_EQ(moved, LibraryRounded(5, exact, x, 0));
    int units = 0;
    for (Extended v = exact; v != moved && std::abs(units) <= LibraryRoundingUnits; ++units)
      v = std::nextafter(v, moved);
    EXPECT_LE(units, LibraryRoundingUnits) << static_cast<double>(x);
    moves.insert(moved > exact ? units : -units);
  }
  EXPECT_EQ(moves.size(), 2U * LibraryRoundingUnits + 1);
  for (const Extended exact : {Extended(0), Extended(1), Extended(-8), std::numeric_limits<Extended>::infinity()})
    EXPECT_EQ(LibraryRounded(5, exact, 2, 3), exact);
}

// The engine's logarithm and power, as a function text calls them.
TEST(LibraryRoundingTest, TheEngineTakesTheMovedResultsOnlyWithASeed)
{
  // At run time, as the engine calls them: the compiler's folding rounds otherwise.
  volatile Extended three = 3;
  volatile Extended exponent = 0.3L;
  const Extended ln = std::log(static_cast<Extended>(three));
  const Extended power = std::pow(static_cast<Extended>(three), static_cast<Extended>(exponent));
  const std::uint64_t before = LibraryRoundingSeed;
  LibraryRoundingSeed = 0;
  EXPECT_EQ(GuardedLn(3), ln);
  EXPECT_EQ(EvalPower(3, 0.3L), power);
  LibraryRoundingSeed = 9;
  EXPECT_EQ(GuardedLn(3), LibraryRounded(9, ln, 3, 0));
  EXPECT_EQ(EvalPower(3, 0.3L), LibraryRounded(9, power, 3, 0.3L));
  LibraryRoundingSeed = before;
}

}  // namespace engine
