/*
 * Checks the six complex inverse trigonometric and hyperbolic functions against std::complex<long
 * double> references off the branch cuts, and against exact values on and beside them. It also
 * checks the principal branch of arccosh, the exact substitutes and codes at the arctan and
 * arctanh poles, and finite, error-free results around the branch points ±1. Finally it checks
 * digit accuracy of each part beside ±1, and results for huge and extreme operands. The Functions
 * table serves both the reference comparisons and the lookups by name.
 */
#include "engine/builtins/ComplexInverseFunctions.h"

#include "engine/state/EngineState.h"
#include "engine/state/MathError.h"
#include "ComplexFixture.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <string>

namespace engine::test {
namespace complex_inverse_functions_test {

using ComplexInverseFunctionsTest = ComplexLibraryTest;

// Used by the reference test, the branch-point grid, and the name lookup in the ±1 test.
const ReferencedFunction Functions[] = {
    {"arcsin", ComplexArcSin, [](const StdComplex& c) { return std::asin(c); }},
    {"arccos", ComplexArcCos, [](const StdComplex& c) { return std::acos(c); }},
    {"arctan", ComplexArcTan, [](const StdComplex& c) { return std::atan(c); }},
    {"arcsinh", ComplexArcSinh, [](const StdComplex& c) { return std::asinh(c); }},
    {"arccosh", ComplexArcCosh, [](const StdComplex& c) { return std::acosh(c); }},
    {"arctanh", ComplexArcTanh, [](const StdComplex& c) { return std::atanh(c); }},
};

TEST_F(ComplexInverseFunctionsTest, MatchTheReferenceOffTheBranchCutsInBothForms)
{
  // No point lies on a cut of any of the six functions (both axes beyond +-1 are cuts of some).
  const StdComplex samples[] = {
      {0.5L, 0.25L},  {-0.3L, 0.8L},  {2, 0.1L},    {2, -0.1L},   {-2, 0.1L},     {-2, -0.1L},
      {0.1L, 3},      {-0.1L, -3},    {1, 1},       {-1, -1},     {0.9999L, 1E-3L}, {1.0001L, -1E-3L},
      {1E-10L, 1E-12L}, {-1E-12L, 1E-10L}, {50, -70}, {-1E8L, 3E8L}, {0.3L, 0},    {0, 0.6L},
  };
  // A polar operand carries a rounding of about 1E-19 |z| into each part.
  ExpectReferenceValues(Functions, samples, [](const StdComplex&, const TComplex& z) {
    // The tolerance is relative to |expected|, since ExpectReferenceValues passes no minimum
    // scale. Polar operands get ten times more room for the rounding already in their parts.
    return z.Form == cfRectangular ? 1E-17L : 1E-16L;
  });
}

// Every result in this table is computed when the array is built, before any ClearError.
// ExpectNear requires ErrorCode 0, so none of these calls may record an error, or every later case
// fails.
TEST_F(ComplexInverseFunctionsTest, SpecificValues)
{
  // acosh 2 = ln(2 + sqrt 3) ≈ 1.3170. It is the imaginary size of arcsin and arccos at ±2.
  const Extended acosh2 = std::acosh(2.0L);
  const struct {
    const char* name;
    TComplex result;
    StdComplex expected;
  } cases[] = {
      {"arctan 1", ComplexArcTan(ComplexOne), {Pi / 4, 0}},
      {"arcsin 1/2", ComplexArcSin(Rect(0.5L, 0)), {Pi / 6, 0}},
      {"arccos 0", ComplexArcCos(ComplexZero), {Pi / 2, 0}},
      {"arcsin 1", ComplexArcSin(ComplexOne), {Pi / 2, 0}},
      {"arcsin -1", ComplexArcSin(Rect(-1, 0)), {-Pi / 2, 0}},
      {"arcsinh i", ComplexArcSinh(ComplexI), {0, Pi / 2}},
      {"arctanh 1/2", ComplexArcTanh(Rect(0.5L, 0)), {std::atanh(0.5L), 0}},
      // On the cuts the value is the one approached counter-clockwise.
      {"arcsin 2", ComplexArcSin(Rect(2, 0)), {Pi / 2, -acosh2}},
      {"arcsin -2", ComplexArcSin(Rect(-2, 0)), {-Pi / 2, acosh2}},
      {"arccos 2", ComplexArcCos(Rect(2, 0)), {0, acosh2}},
      {"arccosh 2", ComplexArcCosh(Rect(2, 0)), {acosh2, 0}},
      {"arccosh -2", ComplexArcCosh(Rect(-2, 0)), {acosh2, Pi}},
      {"arccosh 1/2", ComplexArcCosh(Rect(0.5L, 0)), {0, Pi / 3}},
      {"arccosh 1", ComplexArcCosh(ComplexOne), {0, 0}},
      {"arctan 2i", ComplexArcTan(Rect(0, 2)), {Pi / 2, std::log(3.0L) / 2}},
      {"arctan -2i", ComplexArcTan(Rect(0, -2)), {-Pi / 2, -std::log(3.0L) / 2}},
  };
  // These comparisons are absolute near 1E-18 × |expected|. For arctan 2i that is 1E-18 × |(pi/2,
  // ln 3 / 2)|.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectNear(c.result, c.expected, 1E-18L);
  }
}

// A result with X < 0 would be the other square-root branch, even if its modulus matched.
TEST_F(ComplexInverseFunctionsTest, ArcCoshIsThePrincipalValue)
{
  // -i arccos z alone has a negative real part in the upper half plane.
  for (const StdComplex c : {StdComplex(2, 0.1L), StdComplex(0.5L, 3), StdComplex(-4, 1E-5L), StdComplex(0, 1)}) {
    SCOPED_TRACE(Describe(c));
    ClearError();
    const TComplex w = ComplexArcCosh(Rect(c));
    EXPECT_GE(w.X, 0);
    ExpectNear(w, std::acosh(c), 1E-17L);
  }
}

// As in SpecificValues, the results are computed when the table is built. Error codes are checked
// after the loop, with fresh calls.
TEST_F(ComplexInverseFunctionsTest, Poles)
{
  const struct {
    const char* name;
    TComplex result;
    Extended x, y;
  } cases[] = {
      {"arctan i", ComplexArcTan(ComplexI), 0, MaxResultValue},
      {"arctan -i", ComplexArcTan(Rect(0, -1)), 0, -MaxResultValue},
      {"arctanh 1", ComplexArcTanh(ComplexOne), MaxResultValue, 0},
      {"arctanh -1", ComplexArcTanh(Rect(-1, 0)), -MaxResultValue, 0},
      {"arctan polar i", ComplexArcTan(MakeComplex(cfPolar, 1, Pi / 2)), 0, 0},  // cos(pi/2) is not 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // (0, 0) is used only as a marker for the polar case, which gets only a finiteness check. No
    // real pole here expects (0, 0).
    if (c.y == 0 && c.x == 0) {
      ExpectFinite(c.result);  // rounding moves the polar i off the pole: a huge value, no NaN
      continue;
    }
    ExpectExactly(c.result, cfRectangular, c.x, c.y);
  }
  // The table calls ran with no ClearError between them. Single fresh calls show that each pole
  // records ecSingularity.
  ClearError();
  ComplexArcTan(ComplexI);
  ExpectError(ecSingularity);
  ClearError();
  ComplexArcTanh(ComplexOne);
  ExpectError(ecSingularity);
}

TEST_F(ComplexInverseFunctionsTest, ArcSinNearItsBranchPointsNeverGivesNaN)
{
  // Here rounding pushes |Re| / modulus above 1 or the cosh argument below 1 in a direct evaluation.
  constexpr Extended eps = std::numeric_limits<Extended>::epsilon();
  // In binary, 1 + eps is the next value above 1, and 1 - eps / 2 is the next value below 1. These
  // operands sit within one rounding of the branch points.
  const Extended xs[] = {1, 1 - eps, 1 + eps, 1 - eps / 2, 1 + 4 * eps, 0.99999999999L, 1.00000000001L};
  const Extended ys[] = {0, 1E-300L, 1E-20L, 1E-10L, 3E-19L};
  // The grid is 7 × 2 × 5 × 2 = 140 points. With sy = -1 and y0 = 0, the imaginary part is -0.0.
  for (const Extended x0 : xs) {
    for (const Extended sx : {1, -1}) {
      for (const Extended y0 : ys) {
        for (const Extended sy : {1, -1}) {
          const StdComplex c(sx * x0, sy * y0);
          SCOPED_TRACE(Describe(c));
          for (const auto& f : Functions) {
            // arctanh at real ±1 is a pole with an error substitute, so those 4 of the 840 calls
            // are skipped.
            if (f.name == std::string("arctanh") && y0 == 0 && x0 == 1)
              continue;  // the pole
            ClearError();
            const TComplex result = f.complex(Rect(c));
            ExpectFinite(result);
            EXPECT_EQ(ErrorCode, 0) << f.name;
            // Points on the axis can lie on a cut, where only finiteness and the absence of an
            // error are checked. Off the axis, the loose 1E-9 tolerance with scale at least 1
            // allows for the ill-conditioning.
            if (y0 != 0)
              ExpectNear(result, f.reference(c), 1E-9L, 1);  // ill-conditioned at the branch points
          }
        }
      }
    }
  }
}

// Beside +-1 the parts are about the square root of the distance: each part keeps its own digits
// (references to 22 digits from a 300-bit evaluation).
TEST_F(ComplexInverseFunctionsTest, BesidePlusAndMinusOneEachPartKeepsItsDigits)
{
  struct Case {
    Extended x, y;
    const char* name;
    Extended re, im;
  };
  // Worked case: arcsin(1 + 1E-20 i) has imaginary part ≈ sqrt(1E-20) = 1E-10 and real part ≈ pi/2
  // - 1E-10 = 1.5707963266948966…
  const Case cases[] = {
      {1, 1E-20L, "arcsin", 1.570796326694896619231L, 1.000000000000000000018E-10L},
      {1, 1E-20L, "arccos", 1.000000000000000000016E-10L, -1.000000000000000000018E-10L},
      {1, 1E-20L, "arccosh", 1.000000000000000000018E-10L, 1.000000000000000000016E-10L},
      {-1, 1E-20L, "arccos", 3.141592653489793238463L, -1.000000000000000000018E-10L},
      {-1, -1E-20L, "arccosh", 1.000000000000000000018E-10L, -3.141592653489793238463L},
      {1, -1E-30L, "arccos", 1.000000000000000000016E-15L, 1.000000000000000000016E-15L},
      {0.9999999999L, 1E-20L, "arcsin", 1.570782184659274192387L, 7.071067812753230823591E-16L},
      {0.9999999999L, 1E-20L, "arccosh", 7.071067812753230823591E-16L, 0.00001414213562242684385021L},
      {1.0000000001L, 1E-25L, "arccos", 7.071067810483060662009E-21L, -0.00001414213562602437513135L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + Describe(StdComplex(c.x, c.y)));
    const auto f = std::find_if(std::begin(Functions), std::end(Functions), [&](const auto& g) { return c.name == std::string(g.name); });
    // ASSERT ends the test if a case names a function missing from the table, so f is never
    // dereferenced at the end iterator.
    ASSERT_NE(f, std::end(Functions));
    ClearError();
    const TComplex w = f->complex(Rect(c.x, c.y));
    ExpectNoError();
    // Each part is checked relative to itself. A 1E-10 part must be right to its own digits, not
    // merely relative to the modulus.
    ExpectRelative(w.X, c.re, 1E-17L);
    ExpectRelative(w.Y, c.im, 1E-17L);
  }
}

TEST_F(ComplexInverseFunctionsTest, HugeArguments)
{
  const Extended big = 1E3000L;
  // For huge z, arcsin z ≈ -i ln(2iz). With |z| = sqrt 2 × big, the imaginary part is ln(2 sqrt 2)
  // + ln big, and the real part is arg z = pi/4.
  ExpectNear(ComplexArcSin(Rect(big, big)), {Pi / 4, std::log(2 * std::sqrt(2.0L)) + std::log(big)}, 1E-18L);
  ExpectNear(ComplexArcTan(Rect(big, -big)), {Pi / 2, 0}, 1E-18L);
  for (const auto& f : Functions) {
    // At these extremes only finite parts are required. Any error code is accepted.
    for (const TComplex& z : {Rect(MaxResultValue, MaxResultValue), Rect(-MaxResultValue, 1),
                              Rect(0, -MaxResultValue), Rect(1E-4940L, 1)}) {
      SCOPED_TRACE(std::string(f.name) + " " + Describe(z));
      ClearError();
      ExpectFinite(f.complex(z));
    }
  }
}

}  // namespace complex_inverse_functions_test
}  // namespace engine::test
