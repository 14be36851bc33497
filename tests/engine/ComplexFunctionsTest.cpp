/*
 * Compares the complex trigonometric and hyperbolic functions with their std::complex<long double>
 * counterparts, and checks their substitute values and error codes at tangent poles, far from the
 * real axis, and beyond the exponential's range. The Functions table feeds the fixture's
 * ExpectReferenceValues, which feeds each sample in both forms and requires a rectangular result
 * with no error.
 */
#include "engine/builtins/ComplexFunctions.h"

#include "engine/state/EngineState.h"
#include "engine/state/MathError.h"
#include "ComplexFixture.h"


namespace engine::test {
namespace complex_functions_test {

using ComplexFunctionsTest = ComplexLibraryTest;

// Each entry pairs a library routine with its standard-library reference. Only the reference test
// uses this table.
const ReferencedFunction Functions[] = {
    {"sin", ComplexSin, [](const StdComplex& c) { return std::sin(c); }},
    {"cos", ComplexCos, [](const StdComplex& c) { return std::cos(c); }},
    {"tan", ComplexTan, [](const StdComplex& c) { return std::tan(c); }},
    {"sinh", ComplexSinh, [](const StdComplex& c) { return std::sinh(c); }},
    {"cosh", ComplexCosh, [](const StdComplex& c) { return std::cosh(c); }},
    {"tanh", ComplexTanh, [](const StdComplex& c) { return std::tanh(c); }},
};

TEST_F(ComplexFunctionsTest, MatchTheReferenceInBothForms)
{
  const StdComplex samples[] = {
      {0.5L, 0.25L}, {-1, 2},      {3, -0.1L},     {1E-8L, -1E-9L}, {-2.5L, -3},
      {0.7L, 0},     {0, 1.2L},    {10, 20},       {-1, 40},        {40, 0.3L},
  };
  // The allowed error grows with the operand. For {10, 20}, |c| ≈ 22.36, so the tolerance is 1E-17
  // × 23.36 ≈ 2.3E-16, taken relative to |expected|.
  ExpectReferenceValues(Functions, samples,
                        [](const StdComplex& c, const TComplex&) { return 1E-17L * (1 + std::abs(c)); });
}

TEST_F(ComplexFunctionsTest, HyperbolicFunctionsAreTheComplexOnes)
{
  // sinh(i pi/2) = i, cosh(i pi) = -1, tanh(1 + i pi) = tanh 1
  ExpectNear(ComplexSinh(Rect(0, Pi / 2)), {0, 1}, 1E-18L);
  // cosh(i pi) = cos pi = -1. This checks the argument is treated as imaginary, not folded onto
  // the real cosine.
  ExpectNear(ComplexCosh(Rect(0, Pi)), {-1, 0}, 1E-18L);
  ExpectNear(ComplexTanh(Rect(1, Pi)), {std::tanh(1.0L), 0}, 1E-18L);
}

TEST_F(ComplexFunctionsTest, TangentPoles)
{
  // The rounded Pi / 2 counts as the pole. The result must be exactly (MaxResultValue, 0), with
  // ecSingularity recorded.
  ExpectExactly(ComplexTan(Rect(Pi / 2, 0)), cfRectangular, MaxResultValue, 0);
  ExpectError(ecSingularity);
  ClearError();
  // tanh(-i pi/2) puts the substitute on the negative imaginary side, following the sign of the
  // argument.
  ExpectExactly(ComplexTanh(Rect(0, -Pi / 2)), cfRectangular, 0, -MaxResultValue);
  ExpectError(ecSingularity);
  // Beside the pole the value is large but no error.
  ClearError();
  // Only 1E-10 off the pole counts as an ordinary point. The result must match the reference with
  // no error.
  ExpectNear(ComplexTan(Rect(Pi / 2, 1E-10L)), std::tan(StdComplex(Pi / 2, 1E-10L)), 1E-17L);
  ExpectNear(ComplexTan(Rect(Pi / 2 + 1E-9L, 0)), {std::tan(Pi / 2 + 1E-9L), 0}, 1E-17L);
}

TEST_F(ComplexFunctionsTest, TangentFarFromTheRealAxisTendsToPlusOrMinusI)
{
  // cosh 2y overflows long before tan z stops being about +-i.
  const struct {
    TComplex z;
    StdComplex expected;
  } cases[] = {
      {Rect(1, 6000), {0, 1}},
      {Rect(-0.5L, -20000), {0, -1}},
      {Rect(1, 30), {2 * std::sin(2.0L) * std::exp(-60.0L), 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Describe(c.z));
    ClearError();
    ExpectNear(ComplexTan(c.z), c.expected, 1E-18L);
    // y + ix = i(x - iy), so tanh(y + ix) = i × conj(tan(x + iy)). A value a + ib for tan becomes
    // b + ia for tanh, so the parts are swapped.
    ExpectNear(ComplexTanh(Rect(c.z.Y, c.z.X)), {c.expected.imag(), c.expected.real()}, 1E-18L);
  }
}

TEST_F(ComplexFunctionsTest, ArgumentsBeyondTheExponentialsRangeOverflow)
{
  const struct {
    const char* name;
    std::function<TComplex()> call;
  } cases[] = {
      {"sin", [] { return ComplexSin(Rect(1, 12000)); }},
      {"cos", [] { return ComplexCos(Rect(1, -12000)); }},
      {"sinh", [] { return ComplexSinh(Rect(12000, 1)); }},
      {"cosh", [] { return ComplexCosh(MakeComplex(cfPolar, 12000, Pi)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearError();
    // The overflowed value must still be finite. The code is checked separately, right after.
    ExpectFinite(c.call());
    ExpectError(ecOverflow);
  }
}

}  // namespace complex_functions_test
}  // namespace engine::test
