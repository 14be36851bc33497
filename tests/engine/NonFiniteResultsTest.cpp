// Every routine of the numeric library, fed awkward arguments, returns a finite value and leaves a
// consistent error state: the flag set exactly when one of the library's codes is recorded.

#include "engine/transcendental/Distributions.h"
#include "engine/state/ElementaryFunctions.h"
#include "engine/transcendental/GammaFunctions.h"
#include "engine/transcendental/Hypergeometric.h"
#include "engine/transcendental/HypergeometricIntegrals.h"
#include "engine/transcendental/IncompleteBeta.h"
#include "engine/transcendental/IncompleteGamma.h"

#include "engine/state/EngineState.h"
#include "engine/number/MathConstants.h"
#include "engine/state/MathError.h"
#include "MathLibraryFixture.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace engine::test {
namespace non_finite_results_test {

constexpr Extended Inf = std::numeric_limits<Extended>::infinity();
constexpr Extended NaN = std::numeric_limits<Extended>::quiet_NaN();
constexpr std::int32_t IntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t IntMax = std::numeric_limits<std::int32_t>::max();

// The list mixes both signed zeros, small and large halves, a subnormal, magnitudes far outside
// double range, the largest result value, both infinities and NaN, so each routine meets its edge
// cases.
const std::vector<Extended> Awkward = {
    0, -0.0L, 1, -1, 0.5L, -2.5L, 2, 34.5L, -34.5L, 1E-4940L, Tiny, -Tiny, 1E4000L, -1E4000L,
    MaxResultValue, -MaxResultValue, Inf, -Inf, NaN, 11356.6L, -11356.6L, 1E8L};
// A shorter list for the three-argument routines: 10 values give 1000 triples instead of 22³ =
// 10648.
const std::vector<Extended> FewAwkward = {0, 1, -1, 0.5L, 1E-4940L, 1E4000L, MaxResultValue, -Inf, NaN, 1E8L};
// The int32 extremes sit next to small counts, so negation and sums of these arguments can
// overflow.
const std::vector<std::int32_t> AwkwardInts = {IntMin, -1, 0, 1, 2, 1000, IntMax};

using NonFiniteResultsTest = MathLibraryTest;

// Each call gets its trace label, and two things are checked: the result is finite, and ErrorFlag
// is set exactly when ErrorCode is one of the five listed codes. A flag with any other code fails,
// and so does a listed code with the flag clear. This works only if the error state was cleared
// just before the call.
void ExpectSound(const std::string& call, Extended result)
{
  SCOPED_TRACE(call);
  EXPECT_TRUE(std::isfinite(result)) << "result " << static_cast<double>(result);
  const bool known = ErrorCode == ecArgumentError || ErrorCode == ecArgumentNegative || ErrorCode == ecOverflow ||
                     ErrorCode == ecSingularity || ErrorCode == ecUnderflow;
  EXPECT_EQ(ErrorFlag, known) << "flag " << ErrorFlag << ", code " << ErrorCode;
}

// The value is printed as a double, so 1E-4940 shows as 0.000000 and 1E4000 shows as inf. A trace
// label can therefore look the same for different arguments.
std::string Name(const char* f, Extended x)
{
  return std::string(f) + "(" + std::to_string(static_cast<double>(x)) + ")";
}

std::string Name(const char* f, Extended x, Extended y)
{
  return std::string(f) + "(" + std::to_string(static_cast<double>(x)) + ", " +
         std::to_string(static_cast<double>(y)) + ")";
}

TEST_F(NonFiniteResultsTest, OneArgumentRoutines)
{
  // std::function lets plain routines and lambdas share one table. The SinCos and SinhCosh lambdas
  // check each of their two outputs as a separate routine.
  const std::pair<const char*, std::function<Extended(Extended)>> routines[] = {
      {"GuardedExp", GuardedExp},
      {"GuardedLn", GuardedLn},
      {"Log2Guarded", Log2Guarded},
      {"FixAngle", FixAngle},
      {"SinGuarded", SinGuarded},
      {"LnGammaAbs", LnGammaAbs},
      {"LnGammaStirling", LnGammaStirling},
      {"ErfFunction", ErfFunction},
      {"ErfcFunction", ErfcFunction},
      {"PNorm", PNorm},
      {"ExpIntegralE1", ExpIntegralE1},
      {"FresnelC", FresnelC},
      {"FresnelS", FresnelS},
      {"SinCos.s", [](Extended x) { Extended s, c; SinCos(x, s, c); return s; }},
      {"SinCos.c", [](Extended x) { Extended s, c; SinCos(x, s, c); return c; }},
      {"SinhCosh.sh", [](Extended x) { Extended sh, ch; SinhCosh(x, sh, ch); return sh; }},
      {"SinhCosh.ch", [](Extended x) { Extended sh, ch; SinhCosh(x, sh, ch); return ch; }},
  };
  for (const auto& [name, f] : routines) {
    for (const Extended x : Awkward) {
      // The error state is cleared before every call, so ExpectSound judges only the state this
      // call leaves.
      ClearError();
      const Extended r = f(x);
      ExpectSound(Name(name, x), r);
    }
  }
}

TEST_F(NonFiniteResultsTest, TwoArgumentRoutines)
{
  const std::pair<const char*, std::function<Extended(Extended, Extended)>> routines[] = {
      {"Pythag", Pythag},
      {"GammaSmall", GammaSmall},
      {"BetaFunction", BetaFunction},
      {"IGamma", IGamma},
      {"JGamma", JGamma},
      {"IGammaSeries", IGammaSeries},
      {"IGammaFraction", IGammaFraction},
      {"UpperGammaContinuedFraction", UpperGammaContinuedFraction},
  };
  for (const auto& [name, f] : routines) {
    // Every ordered pair is tried, 22 × 22 = 484 per routine, and that includes NaN with NaN.
    for (const Extended x : Awkward) {
      for (const Extended y : Awkward) {
        ClearError();
        const Extended r = f(x, y);
        ExpectSound(Name(name, x, y), r);
      }
    }
  }
}

TEST_F(NonFiniteResultsTest, IncompleteBetaAndHypergeometric)
{
  for (const Extended a : FewAwkward) {
    for (const Extended b : FewAwkward) {
      for (const Extended x : FewAwkward) {
        // The empty function name makes the label "(a, b)", and x follows after a space.
        const std::string args = Name("", a, b) + " " + std::to_string(static_cast<double>(x));
        ClearError();
        ExpectSound("IBeta" + args, IBeta(a, b, x));
        ClearError();
        ExpectSound("IBetaFraction" + args, IBetaFraction(a, b, x));
        ClearError();
        // a+b is computed from the awkward values, so it can itself be infinite or NaN, for
        // example 1E4000 + (-Inf) or NaN + 0.
        ExpectSound("2F1" + args, HypergeometricPFQ(2, 1, x, a, b, 1, 1, a + b, 1, 1, 1));
      }
    }
  }
}

TEST_F(NonFiniteResultsTest, IntegerArgumentRoutines)
{
  for (const std::int32_t n : AwkwardInts) {
    for (const std::int32_t k : AwkwardInts) {
      ClearError();
      // Binomial runs on all 49 pairs from AwkwardInts, including (IntMin, IntMax).
      ExpectSound("Binomial(" + std::to_string(n) + ", " + std::to_string(k) + ")", Binomial(n, k));
      for (const Extended x : FewAwkward) {
        ClearError();
        // Name takes Extended, so n and k are converted. Every int32 value converts exactly.
        ExpectSound(Name("PSnedecor", n, k) + " " + std::to_string(static_cast<double>(x)), PSnedecor(n, k, x));
      }
    }
    // This loop depends on n alone, so each of the 7 counts meets all 22 awkward values, in both
    // signs and at both infinities.
    for (const Extended x : Awkward) {
      ClearError();
      ExpectSound(Name("IntPower", n, x), IntPower(n, x));
      ClearError();
      ExpectSound(Name("PStudent", n, x), PStudent(n, x));
      ClearError();
      ExpectSound(Name("PKhi2", n, x), PKhi2(n, x));
    }
  }
}

}  // namespace non_finite_results_test
}  // namespace engine::test
