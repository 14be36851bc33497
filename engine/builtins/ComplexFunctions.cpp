/*
 * Computes sine, cosine, tangent and their hyperbolic forms of complex values, each first brought
 * to rectangular form. Sine, cosine, sinh and cosh combine the circular parts of one rectangular
 * part with the hyperbolic parts of the other. Tangent uses a scaled formula so that a large
 * imaginary part cannot overflow, and tanh is tangent of a value rotated by i. Each result passes
 * through FiniteComplex inside a ComplexErrorScope.
 */
#include "engine/builtins/ComplexFunctions.h"

#include "engine/state/ComplexErrorScope.h"
#include "engine/state/ElementaryFunctions.h"
#include "engine/state/MathError.h"

#include <cmath>

namespace engine {

namespace {

struct CircularParts {
  Extended sin = 0;
  Extended cos = 0;
};

CircularParts CircularPartsOf(Extended x)
{
  CircularParts p;
  SinCos(x, p.sin, p.cos);
  return p;
}

struct HyperbolicParts {
  Extended sinh = 0;
  Extended cosh = 0;
};

HyperbolicParts SinhCoshOf(Extended x)
{
  HyperbolicParts p;
  SinhCosh(x, p.sinh, p.cosh);
  return p;
}

}  // namespace

TComplex ComplexSin(const TComplex& z)
{
  ComplexErrorScope errors;
  const TComplex r = errors.Keep(RectangularOf(z));
  const CircularParts c = CircularPartsOf(r.X);
  const HyperbolicParts h = errors.Keep(SinhCoshOf(r.Y));
  // sin(x + iy) = sin x cosh y + i cos x sinh y.
  return errors.Keep(FiniteComplex({cfRectangular, c.sin * h.cosh, c.cos * h.sinh}));
}

TComplex ComplexCos(const TComplex& z)
{
  ComplexErrorScope errors;
  const TComplex r = errors.Keep(RectangularOf(z));
  const CircularParts c = CircularPartsOf(r.X);
  const HyperbolicParts h = errors.Keep(SinhCoshOf(r.Y));
  // cos(x + iy) = cos x cosh y - i sin x sinh y.
  return errors.Keep(FiniteComplex({cfRectangular, c.cos * h.cosh, -c.sin * h.sinh}));
}

TComplex ComplexTan(const TComplex& z)
{
  ComplexErrorScope errors;
  const TComplex r = errors.Keep(RectangularOf(z));
  // tan z = (sin 2x + i sinh 2y) / (cos 2x + cosh 2y), with numerator and denominator multiplied by
  // 2 e^-2|y| = 2t, so that no part overflows however large y is. The denominator becomes
  // (1 - t)^2 + 4t cos^2 x, which keeps its digits beside the poles.
  const CircularParts once = CircularPartsOf(r.X);
  CircularParts twice;
  // Doubling an x of at least MaxResultValue / 2 could leave the range, so the double-angle forms
  // are built from once instead.
  if (std::fabs(r.X) < MaxResultValue / 2) {
    twice = CircularPartsOf(2 * r.X);
  } else {
    twice.sin = 2 * once.sin * once.cos;
    twice.cos = (once.cos - once.sin) * (once.cos + once.sin);
  }
  // With y = 0, u = 0 and t = 1, so d = 4 cos^2 x and re = 2 sin 2x / (4 cos^2 x) = tan x.
  const Extended u = std::expm1(-2 * std::fabs(r.Y));  // t - 1, exact for small y
  const Extended t = 1 + u;
  const Extended d = u * u + 4 * t * once.cos * once.cos;
  // The second test catches a pole on the real axis where cos x comes out slightly off 0, so d is
  // not exactly 0 while cos 2x rounds to -1.
  if (d == 0 || (r.Y == 0 && twice.cos == -1)) {
    MathError(ecSingularity);
    return errors.Keep(TComplex{cfRectangular, MaxResultValue, 0});
  }
  const Extended re = 2 * twice.sin * t / d;
  // For a large |y|, u tends to -1, t to 0 and d to 1, so im tends to sgn(y) and re to 0, matching
  // tan(+-i infinity) = +-i.
  const Extended im = Sgn(r.Y) * (-u * (2 + u)) / d;  // sinh 2y * 2t = sgn(y) (1 - t^2)
  return errors.Keep(FiniteComplex({cfRectangular, re, im}));
}

TComplex ComplexSinh(const TComplex& z)
{
  ComplexErrorScope errors;
  const TComplex r = errors.Keep(RectangularOf(z));
  const HyperbolicParts h = errors.Keep(SinhCoshOf(r.X));
  const CircularParts c = CircularPartsOf(r.Y);
  return errors.Keep(FiniteComplex({cfRectangular, h.sinh * c.cos, h.cosh * c.sin}));
}

TComplex ComplexCosh(const TComplex& z)
{
  ComplexErrorScope errors;
  const TComplex r = errors.Keep(RectangularOf(z));
  const HyperbolicParts h = errors.Keep(SinhCoshOf(r.X));
  const CircularParts c = CircularPartsOf(r.Y);
  return errors.Keep(FiniteComplex({cfRectangular, h.cosh * c.cos, h.sinh * c.sin}));
}

TComplex ComplexTanh(const TComplex& z)
{
  ComplexErrorScope errors;
  const TComplex r = errors.Keep(RectangularOf(z));
  // tanh z = -i tan(iz), where iz = (-y, x), and -i(a + ib) = (b, -a). A pole of tan at
  // (MaxResultValue, 0) therefore becomes (0, -MaxResultValue).
  const TComplex t = errors.Keep(ComplexTan({cfRectangular, -r.Y, r.X}));
  return {cfRectangular, t.Y, -t.X};
}

}  // namespace engine
