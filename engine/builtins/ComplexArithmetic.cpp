/*
 * Adds, subtracts, multiplies and divides complex values held in rectangular or polar form. Sum
 * and difference first bring both operands to rectangular form. Product and quotient bring the
 * second operand to the first's form and work in that form: polar values multiply or divide their
 * moduli and combine their angles through FixAngle. Every result passes through FiniteComplex, and
 * each step's result goes through the function's ComplexErrorScope.
 */
#include "engine/builtins/ComplexArithmetic.h"

#include "engine/state/ComplexErrorScope.h"
#include "engine/state/ElementaryFunctions.h"
#include "engine/state/MathError.h"

#include <cmath>

namespace engine {

TComplex ComplexAdd(const TComplex& a, const TComplex& b)
{
  ComplexErrorScope errors;
  const TComplex u = errors.Keep(RectangularOf(a));
  const TComplex v = errors.Keep(RectangularOf(b));
  return errors.Keep(FiniteComplex({cfRectangular, u.X + v.X, u.Y + v.Y}));
}

TComplex ComplexSub(const TComplex& a, const TComplex& b)
{
  ComplexErrorScope errors;
  const TComplex u = errors.Keep(RectangularOf(a));
  const TComplex v = errors.Keep(RectangularOf(b));
  return errors.Keep(FiniteComplex({cfRectangular, u.X - v.X, u.Y - v.Y}));
}

TComplex ComplexMul(const TComplex& a, const TComplex& b)
{
  ComplexErrorScope errors;
  const TComplex v = errors.Keep(ConvertComplexForm(b, a.Form));
  // In polar form the moduli multiply and the angles add: (2, 0.5) times (3, 1) gives (6, 1.5)
  // before FixAngle.
  if (a.Form == cfPolar)
    return errors.Keep(FiniteComplex({cfPolar, a.X * v.X, FixAngle(a.Y + v.Y)}));
  return errors.Keep(FiniteComplex({cfRectangular, a.X * v.X - a.Y * v.Y, a.X * v.Y + a.Y * v.X}));
}

namespace {

bool IsZero(const TComplex& z)
{
  // A polar zero has modulus 0 whatever its angle; a rectangular zero needs both parts 0.
  return z.Form == cfRectangular ? z.X == 0 && z.Y == 0 : z.X == 0;
}

// Smith's division: the divisor is scaled by its larger part, so a tiny or huge divisor neither
// underflows nor overflows on the way.
TComplex DivideRectangular(const TComplex& a, const TComplex& b)
{
  if (std::fabs(b.X) >= std::fabs(b.Y)) {
    const Extended r = b.Y / b.X;
    const Extended d = b.X + b.Y * r;
    return {cfRectangular, (a.X + a.Y * r) / d, (a.Y - a.X * r) / d};
  }
  // For b = 1 + 2i and a = 1: r = 0.5, d = 2.5, giving 0.4 / 2 = 0.2 and -1 / 2.5 = -0.4, which is
  // 1 / (1 + 2i).
  const Extended r = b.X / b.Y;
  const Extended d = b.Y + b.X * r;
  return {cfRectangular, (a.X * r + a.Y) / d, (a.Y * r - a.X) / d};
}

}  // namespace

TComplex ComplexDiv(const TComplex& a, const TComplex& b)
{
  ComplexErrorScope errors;
  // The zero test comes before the conversion, so a zero divisor in either form is caught.
  if (IsZero(b)) {
    MathError(ecOverflow);
    return errors.Keep(ComplexInfinity);
  }
  const TComplex v = errors.Keep(ConvertComplexForm(b, a.Form));
  if (a.Form == cfPolar)
    return errors.Keep(FiniteComplex({cfPolar, a.X / v.X, FixAngle(a.Y - v.Y)}));
  return errors.Keep(FiniteComplex(DivideRectangular(a, v)));
}

}  // namespace engine
