#pragma once
// The routines the function table names that are not the numeric library's own: the built-ins'
// argument checks and small computations. Each records its errors as the numeric library does and
// takes its values by reference, as the table calls them.

#include "engine/state/ErrorCodes.h"
#include "engine/number/Extended.h"

namespace engine {

// Of one value in the angle mode, called straight by the compiled program too.
Extended Sine(const Extended& x);
Extended Cosine(const Extended& x);
Extended Tangent(const Extended& x);
Extended ArcTangent(const Extended& x);
Extended HyperbolicSine(const Extended& x);
Extended HyperbolicCosine(const Extended& x);
Extended HyperbolicTangent(const Extended& x);
Extended Exponential(const Extended& x);
Extended SquareRoot(const Extended& x);
Extended NaturalLogarithm(const Extended& x);
Extended CommonLogarithm(const Extended& x);
Extended Magnitude(const Extended& x);

// Of no argument.
Extended Random();
Extended ExtremumAbscissa();  // of the last extremum search
template <Extended Value>
Extended Constant()
{
  return Value;
}

// Of one value.
Extended ArcSin(const Extended& x);
Extended ArcCos(const Extended& x);
Extended CheckedArcCosh(const Extended& x);
Extended CheckedArcTanh(const Extended& x);
Extended CheckedCosineIntegral(const Extended& x);
Extended CheckedFactorial(const Extended& x);
Extended CheckedCsch(const Extended& x);
Extended CheckedSignOfGamma(const Extended& x);
Extended CheckedLog2(const Extended& x);
Extended Round(const Extended& x);  // half to even, but 0.5 to 1
Extended FractionalPart(const Extended& x);
Extended IntegerPart(const Extended& x);
Extended Square(const Extended& x);
Extended Ceiling(const Extended& x);
Extended Floor(const Extended& x);
Extended Cotangent(const Extended& x);
Extended Secant(const Extended& x);
Extended Cosecant(const Extended& x);
Extended Mantissa(const Extended& x);
Extended ExponentPart(const Extended& x);
Extended Sign(const Extended& x);
template <Extended Factor>
Extended ScaledBy(const Extended& x)
{
  return x * Factor;
}
// The reverse of ScaledBy<Factor>: the same factor, so that a conversion and its reverse give the
// number back.
template <Extended Factor>
Extended DividedBy(const Extended& x)
{
  return x / Factor;
}

// Of two values.
Extended Gauss(Extended mean, Extended sd);  // by value, as WithSecond takes its function
Extended ArcTangent2(const Extended& y, const Extended& x);
Extended CheckedLogBase(const Extended& base, const Extended& x);
Extended BinomialOf(const Extended& n, const Extended& k);      // n and k rounded
Extended PermutationsOf(const Extended& n, const Extended& k);  // rounded; 0 for a k beyond 64 bits
Extended StudentProbability(const Extended& nu, const Extended& t);    // nu rounded
Extended KhiSquareProbability(const Extended& nu, const Extended& x);  // nu rounded
Extended GreatestCommonDivisor(const Extended& a, const Extended& b);  // of the rounded magnitudes
Extended LeastCommonMultiple(const Extended& a, const Extended& b);
Extended ScaledByPowerOfTwo(const Extended& x, const Extended& p);  // x * 2^round(p)
// A function of two values whose second is required: without it, error 20.
template <Extended (*Function)(Extended, Extended)>
Extended WithSecond(const Extended& x, const Extended& y)
{
  if (y == UndefinedValue)
    return FunctionError(ecCommaExpected);
  return Function(x, y);
}

// Of three values (nu1 and nu2 rounded).
Extended SnedecorProbability(const Extended& nu1, const Extended& nu2, const Extended& f);

}  // namespace engine
