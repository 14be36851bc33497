#pragma once
// The names of complex mode. A new one is one entry, in code order, at the code of the real built-in it
// is the complex form of: its name, argument kind, hint and routine. The real table's build checks
// every entry against its own (ComplexTableFault) and names the fault: a code past the last real code, a
// real variable's code, a name without its routine, comp( left out.

#include "engine/builtins/ComplexFunctionTable.h"
#include "engine/builtins/ComplexMath.h"
#include "engine/builtins/ComplexRoutines.h"
#include "engine/builtins/FunctionTable.h"

namespace engine {

inline constexpr TComplexEntry ComplexNames[] = {
    {"sin(", 1, akOne, "Complex Sine of (%A)", ComplexSin},
    {"arcsin(", 2, akOne, "Complex Arc sine of (-1<=Value<=1)", ComplexArcSin},
    {"arccos(", 3, akOne, "Complex Arc cosine (-1<=Value<=1)", ComplexArcCos},
    {"arctan(", 4, akOne, "Complex Arc tangent of (..)", ComplexArcTan},
    {"arcsinh(", 5, akOne, "Complex Inverse hyperbolic sine (..)", ComplexArcSinh},
    {"arccosh(", 6, akOne, "Complex Invers hyperbolic cosine of (..)", ComplexArcCosh},
    {"arctanh(", 7, akOne, "Complex Invert hyperbolic tangent of (..)", ComplexArcTanh},
    {"sinh(", 8, akOne, "Complex Hyperbolic sine of (..)", ComplexSinh},
    {"cosh(", 9, akOne, "Complex Hyperbolic cosine of ()", ComplexCosh},
    {"tanh(", 10, akOne, "Complex Hyperbolic tangent of (..)", ComplexTanh},
    {"random", 11, akNone, " 0.0 <= Random number <= 1.0", RandomComplex},
    {"cos(", 12, akOne, "Complex Cosine of (%A)", ComplexCos},
    {"tan(", 13, akOne, "Complex Tangent of (%A)", ComplexTan},
    {"exp(", 14, akOne, "Complex Exponent", ComplexExp},
    {"sqrt(", 15, akOne, "Complex square root of (..)", ComplexSqrt},
    {"ln(", 16, akOne, "Complex logarithm ()", ComplexLn},
    {"comp(", ccComp, akTwo, "Complex number of (..)"},
    {"LnGamma(", 26, akOne, "Logarithm Gamma of (..)", ComplexLnGamma},
    {"\xB6", 28, akNone, "ratio of a circle's circumference to its diameter", ComplexPi},
    {"pi", 29, akNone, "ratio of a circle's circumference to its diameter", ComplexPi},
    {"e", 30, akNone, "natural logarithm \" e \"", ComplexE},
    {"abs(", 33, akOne, "Absolute value", ComplexModulus},
    {"sqr(", 40, akOne, "Complex Squared of (..)", ComplexSquare},
};

}  // namespace engine
