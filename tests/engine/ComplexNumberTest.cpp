/*
 * Checks the basic complex record helpers: the constants, conversion between rectangular and polar
 * form, parts and modulus, equality, sign, negation and conjugate, polar normalisation, and error
 * handling in conversions. Records are built with Rect or MakeComplex and inspected exactly or
 * within tolerances. The global ErrorCode is cleared before calls whose codes are checked. The
 * exception is one test that sets a code first, to show conversions keep it.
 */
#include "engine/state/ComplexNumber.h"

#include "engine/state/EngineState.h"
#include "engine/state/MathError.h"
#include "ComplexFixture.h"

#include <cmath>

namespace engine::test {
namespace complex_number_test {

using ComplexNumberTest = ComplexLibraryTest;

// ComplexInfinity is the (MaxResultValue, MaxResultValue) substitute. The last line shows
// MakeComplex stores its parts exactly as given, even in polar form.
TEST_F(ComplexNumberTest, ConstantsAreRectangular)
{
  ExpectExactly(ComplexZero, cfRectangular, 0, 0);
  ExpectExactly(ComplexOne, cfRectangular, 1, 0);
  ExpectExactly(ComplexI, cfRectangular, 0, 1);
  ExpectExactly(ComplexHalfPi, cfRectangular, Pi / 2, 0);
  ExpectExactly(ComplexInfinity, cfRectangular, MaxResultValue, MaxResultValue);
  ExpectExactly(MakeComplex(cfPolar, 2, 3), cfPolar, 2, 3);
}

TEST_F(ComplexNumberTest, RectangularToPolarAndBack)
{
  struct Case {
    Extended x, y;
    Extended modulus, angle;
  };
  // Worked case: (3, 4) gives modulus 5 and angle atan2(4, 3) ≈ 0.9273. Converting back must
  // return (3, 4) within 1E-18 × 5.
  const Case cases[] = {
      {1, 0, 1, 0},
      {0, 1, 1, Pi / 2},
      {-1, 0, 1, Pi},
      {0, 0, 0, 0},
      {-1, -0.0L, 1, Pi},  // a negative zero imaginary part still gives pi, not -pi
      {0, -2, 2, -Pi / 2},
      {3, 4, 5, std::atan2(4.0L, 3.0L)},
      {-3, -4, 5, std::atan2(-4.0L, -3.0L)},
      {1E-4000L, -1E-4000L, std::sqrt(2.0L) * 1E-4000L, -Pi / 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Describe(Rect(c.x, c.y)));
    ClearError();
    const TComplex p = ConvertComplexForm(Rect(c.x, c.y), cfPolar);
    EXPECT_EQ(p.Form, cfPolar);
    ExpectRelative(p.X, c.modulus, 1E-18L);
    ExpectRelative(p.Y, c.angle, 1E-18L);
    const TComplex back = ConvertComplexForm(p, cfRectangular);
    EXPECT_EQ(back.Form, cfRectangular);
    ExpectNear(back, {c.x, c.y}, 1E-18L);
  }
}

TEST_F(ComplexNumberTest, ConvertingToTheSameFormChangesNothing)
{
  // A polar record keeps its negative modulus and its angle 7, which lies outside (-pi, pi], when
  // converted to its own form.
  ExpectExactly(ConvertComplexForm(MakeComplex(cfPolar, -2, 7), cfPolar), cfPolar, -2, 7);
  ExpectExactly(ConvertComplexForm(Rect(-0.5L, 3), cfRectangular), cfRectangular, -0.5L, 3);
}

TEST_F(ComplexNumberTest, PartsAndModulusInBothForms)
{
  const StdComplex values[] = {{3, -4}, {-1.5L, 0.25L}, {0, 7}, {-2, 0}, {1E-3000L, 1E3000L}};
  for (const auto& c : values) {
    SCOPED_TRACE(Describe(c));
    for (const TComplex& z : {Rect(c), PolarOfStd(c)}) {
      // The allowed error per part is scaled by |c|. For (3, -4), each part may be off by 5E-18.
      const Extended rounding = 1E-18L * std::abs(c);
      EXPECT_LE(std::fabs(ComplexRe(z) - c.real()), rounding);
      EXPECT_LE(std::fabs(ComplexIm(z) - c.imag()), rounding);
      ExpectRelative(ComplexAbs(z), std::abs(c), 1E-18L);
    }
  }
  // A polar record may carry a negative modulus; its absolute value is still positive.
  EXPECT_EQ(ComplexAbs(MakeComplex(cfPolar, -2, 1)), 2);
}

TEST_F(ComplexNumberTest, EqualityComparesTheNumbersWhateverTheForms)
{
  EXPECT_TRUE(ComplexEquals(Rect(1, 2), Rect(1, 2)));
  // A change of 1E-7 in one part must be seen as unequal.
  EXPECT_FALSE(ComplexEquals(Rect(1, 2), Rect(1, 2.0000001L)));
  EXPECT_TRUE(ComplexEquals(MakeComplex(cfPolar, 1, 0), ComplexOne));
  // Any angle with a zero modulus compares equal to zero.
  EXPECT_TRUE(ComplexEquals(MakeComplex(cfPolar, 0, 2), ComplexZero));
  EXPECT_FALSE(ComplexEquals(MakeComplex(cfPolar, 1, 0), ComplexI));
}

TEST_F(ComplexNumberTest, SignFollowsTheRealPartThenTheImaginaryPart)
{
  struct Case {
    TComplex z;
    int sign;
  };
  // The sign is that of the real part, or of the imaginary part when the real part is zero.
  // polar(2, Pi) is about -2, so -1.
  const Case cases[] = {
      {Rect(2, -5), 1},   {Rect(-2, 5), -1}, {Rect(0, 3), 1},
      {Rect(0, -3), -1},  {Rect(0, 0), 0},   {MakeComplex(cfPolar, 2, Pi), -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Describe(c.z));
    EXPECT_EQ(ComplexSign(c.z), c.sign);
  }
}

TEST_F(ComplexNumberTest, NegationAndConjugateKeepTheForm)
{
  ExpectExactly(ComplexNeg(Rect(1, -2)), cfRectangular, -1, 2);
  ExpectExactly(ComplexConj(Rect(1, -2)), cfRectangular, 1, 2);

  // Negation keeps the modulus at 2 and turns the angle by pi: pi/3 - pi = -2pi/3.
  const TComplex negated = ComplexNeg(MakeComplex(cfPolar, 2, Pi / 3));
  EXPECT_EQ(negated.Form, cfPolar);
  EXPECT_EQ(negated.X, 2);
  ExpectRelative(negated.Y, -2 * Pi / 3, 1E-18L);

  const TComplex conjugate = ComplexConj(MakeComplex(cfPolar, 2, Pi));
  EXPECT_EQ(conjugate.Form, cfPolar);
  // Exact equality: the conjugate of angle Pi must come back as Pi itself, not a rounded
  // neighbour.
  EXPECT_EQ(conjugate.Y, Pi);  // -pi is reduced back to pi
}

TEST_F(ComplexNumberTest, PolarOfNormalisesModulusAndAngle)
{
  // A negative modulus becomes positive with the angle turned by pi: polar(-2, 0) → (2, Pi)
  // exactly.
  const TComplex p = PolarOf(MakeComplex(cfPolar, -2, 0));
  EXPECT_EQ(p.X, 2);
  EXPECT_EQ(p.Y, Pi);
  // 7pi/2 is reduced by 4pi to -pi/2.
  const TComplex q = PolarOf(MakeComplex(cfPolar, 3, 7 * Pi / 2));
  EXPECT_EQ(q.X, 3);
  ExpectRelative(q.Y, -Pi / 2, 1E-17L);
}

TEST_F(ComplexNumberTest, ConversionsKeepAnEarlierErrorCode)
{
  // A failed evaluation's code survives the conversion of its value for display.
  ErrorCode = ecSingularity;
  ConvertComplexForm(Rect(3, 4), cfPolar);
  ConvertComplexForm(MakeComplex(cfPolar, 1, 2), cfRectangular);
  ComplexAbs(Rect(3, 4));
  EXPECT_EQ(ErrorCode, ecSingularity);
}

TEST_F(ComplexNumberTest, ModulusBeyondTheRangeIsAnOverflowNotInfinity)
{
  // The modulus of ComplexInfinity is sqrt 2 × MaxResultValue, beyond the range. It is clamped to
  // MaxResultValue, with ecOverflow.
  const TComplex p = ConvertComplexForm(ComplexInfinity, cfPolar);
  ExpectFinite(p);
  EXPECT_EQ(p.X, MaxResultValue);
  EXPECT_EQ(ErrorCode, ecOverflow);
  ClearError();
  // The same clamp and code apply when ComplexAbs is called directly.
  EXPECT_EQ(ComplexAbs(Rect(-MaxResultValue, MaxResultValue)), MaxResultValue);
  EXPECT_EQ(ErrorCode, ecOverflow);
}

}  // namespace complex_number_test
}  // namespace engine::test
