// The names of complex mode. A new one is an entry at the code of the real name it shares (comp( and
// LnGamma( stand at log('s and gamma('s) and its routine in Cases; a name without its routine does not
// compile, and a code without one that reaches the evaluator is the error ecUndefinedFunction.

#include "engine/ComplexFunctionTable.h"

#include "engine/ComplexEvaluator.h"
#include "engine/ComplexMath.h"
#include "engine/ComplexRoutines.h"
#include "engine/MathConstants.h"
#include "engine/RandomSource.h"

#include <array>
#include <random>

namespace engine {

namespace {

// Each entry's code equals its index, 0 to 87 in order, so a code can index any array of
// Entries.size(). RoutineByCode, ComplexRoutineOf and the range check in EveryNameComputes depend
// on this; sqr( sits at index 40 with code 40.
constexpr std::array<TFunctionEntry, 88> Entries{{
    {"___(", 0, 3},
    {"sin(", 1, 1},
    {"arcsin(", 2, 1},
    {"arccos(", 3, 1},
    {"arctan(", 4, 1},
    {"arcsinh(", 5, 1},
    {"arccosh(", 6, 1},
    {"arctanh(", 7, 1},
    {"sinh(", 8, 1},
    {"cosh(", 9, 1},
    {"tanh(", 10, 1},
    {"random", 11, 0},
    {"cos(", 12, 1},
    {"tan(", 13, 1},
    {"exp(", 14, 1},
    {"sqrt(", 15, 1},
    {"ln(", 16, 1},
    {"comp(", 17, 2},
    {"___(", 18, 2},
    {"___(", 19, 2},
    {"___(", 20, 2},
    {"___(", 21, 2},
    {"___(", 22, 3},
    {"___(", 23, 1},
    {"___(", 24, 1},
    {"___(", 25, 1},
    {"LnGamma(", 26, 1},
    {"___(", 27, 3},
    {"\xB6", 28, 0},
    {"pi", 29, 0},
    {"e", 30, 0},
    {"___(", 31, 1},
    {"___(", 32, 2},
    {"abs(", 33, 1},
    {"___(", 34, 1},
    {"___(", 35, 1},
    {"___(", 36, 1},
    {"___(", 37, 3},
    {"___(", 38, 1},
    {"___(", 39, 1},
    {"sqr(", 40, 1},
    {"___(", 41, 1},
    {"___(", 42, 2},
    {"___(", 43, 1},
    {"___(", 44, 2},
    {"____(", 45, 1},
    {"___(", 46, 1},
    {"___(", 47, 1},
    {"___(", 48, 1},
    {"___(", 49, 1},
    {"___(", 50, 1},
    {"___(", 51, 1},
    {"___(", 52, 1},
    {"___(", 53, 1},
    {"___(", 54, 1},
    {"___(", 55, 1},
    {"___(", 56, 1},
    {"___(", 57, 1},
    {"___(", 58, 1},
    {"___(", 59, 1},
    {"___(", 60, 1},
    {"___(", 61, 1},
    {"___(", 62, 1},
    {"___(", 63, 1},
    {"___(", 64, 1},
    {"___(", 65, 1},
    {"___(", 66, 1},
    {"x", 67, 0},
    {"y", 68, 0},
    {"z", 69, 0},
    {"v", 70, 0},
    {"w", 71, 0},
    {"i", 72, 0},
    {"j", 73, 0},
    {"k", 74, 0},
    {"m", 75, 0},
    {"n", 76, 0},
    {"X", 77, 0},
    {"Y", 78, 0},
    {"Z", 79, 0},
    {"V", 80, 0},
    {"W", 81, 0},
    {"I", 82, 0},
    {"J", 83, 0},
    {"K", 84, 0},
    {"M", 85, 0},
    {"N", 86, 0},
    {"___(", 87, 1},
}};

// Two successive values of the context's generator in [0, 1): the real part, then the imaginary.
TComplex RandomComplex(const TComplex&)
{
  // The generator is shared by reference, so each call advances it by two draws. Any other draw in
  // between changes the values a seeded generator gives here.
  std::mt19937_64& generator = RandomGenerator();
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  // The real part is drawn first, then the imaginary part, so one seed always yields the same pair
  // in the same roles.
  const Extended re = uniform(generator);
  const Extended im = uniform(generator);
  return {cfRectangular, re, im};
}

// The argument is ignored. Cases maps both 28 and 29 here, so those two names give the same value.
TComplex ComplexPi(const TComplex&) { return {cfRectangular, Pi, 0}; }
// The argument is ignored; the value is real, with a zero imaginary part.
TComplex ComplexE(const TComplex&) { return {cfRectangular, 2.7182818284590452354L, 0}; }
// The modulus, in the display form.
TComplex ComplexModulus(const TComplex& z) { return MakeComplex(ComplexForm, ComplexAbs(z), 0); }
// z squared through ComplexIntPower with exponent 2, so sqr( gives what that routine gives for a
// whole power of 2.
TComplex ComplexSquare(const TComplex& z) { return ComplexIntPower(z, 2); }

// Pairs a code with its routine; Cases lists only codes that have one, and RoutineByCode spreads
// them into an array indexed by code.
struct TComplexCase {
  int Code;
  TComplexRoutine Routine;
};

// The routine of every name of Entries but comp(: a name without one, a routine of a placeholder, a
// variable or a code twice does not compile (EveryNameComputes).
constexpr TComplexCase Cases[] = {
    {1, ComplexSin},      {2, ComplexArcSin},   {3, ComplexArcCos}, {4, ComplexArcTan},  {5, ComplexArcSinh},
    {6, ComplexArcCosh},  {7, ComplexArcTanh},  {8, ComplexSinh},   {9, ComplexCosh},    {10, ComplexTanh},
    {11, RandomComplex},  {12, ComplexCos},     {13, ComplexTan},   {14, ComplexExp},    {15, ComplexSqrt},
    {16, ComplexLn},      {26, ComplexLnGamma}, {28, ComplexPi},    {29, ComplexPi},     {30, ComplexE},
    {33, ComplexModulus}, {40, ComplexSquare},
};

// Counts the rows of Cases that carry code, so a duplicate row shows up as 2. CasesOf(29) is 1,
// and CasesOf(17) is 0.
constexpr int CasesOf(int code)
{
  int count = 0;
  for (const TComplexCase& c : Cases)
    count += c.Code == code ? 1 : 0;
  return count;
}

// For every entry that IsComplexName accepts, other than comp(, exactly one case is required;
// every other entry must have none. For example, pi at code 29 needs its ComplexPi row, and x at
// code 67, a variable, must have no row.
constexpr bool EveryNameComputes()
{
  for (const TFunctionEntry& entry : Entries) {
    // Leaving out ccComp means a row for code 17 in Cases fails the check, just like a row for a
    // placeholder.
    const bool computed = IsComplexName(entry) && entry.Code != ccComp;
    if (CasesOf(entry.Code) != (computed ? 1 : 0))
      return false;
  }
  // A code outside 0 to Entries.size() - 1 is rejected, because RoutineByCode writes at that
  // index.
  for (const TComplexCase& c : Cases)
    if (c.Code < 0 || c.Code >= static_cast<int>(Entries.size()))
      return false;
  return true;
}
// Runs when the program is built: a name added to Entries without its row in Cases, or a row with
// no complex name, stops compilation.
static_assert(EveryNameComputes(), "a complex name without its routine, or a routine of no name");

// Built at compile time by a lambda invoked at once. byCode{} sets every slot to nullptr first, so
// codes without a case (17, placeholders, variables) stay nullptr for ComplexRoutineOf.
constexpr std::array<TComplexRoutine, Entries.size()> RoutineByCode = [] {
  std::array<TComplexRoutine, Entries.size()> byCode{};
  for (const TComplexCase& c : Cases)
    byCode[static_cast<std::size_t>(c.Code)] = c.Routine;
  return byCode;
}();

// Indexed by code, with an empty text where a code has no hint. Its length is ComplexHintCount,
// which ComplexHints checks on its own, not Entries' size.
constexpr std::array<std::string_view, ComplexHintCount> Hints{{
    "",  // 0
    "Complex Sine of (%A)",  // 1
    "Complex Arc sine of (-1<=Value<=1)",  // 2
    "Complex Arc cosine (-1<=Value<=1)",  // 3
    "Complex Arc tangent of (..)",  // 4
    "Complex Inverse hyperbolic sine (..)",  // 5
    "Complex Invers hyperbolic cosine of (..)",  // 6
    "Complex Invert hyperbolic tangent of (..)",  // 7
    "Complex Hyperbolic sine of (..)",  // 8
    "Complex Hyperbolic cosine of ()",  // 9
    "Complex Hyperbolic tangent of (..)",  // 10
    " 0.0 <= Random number <= 1.0",  // 11
    "Complex Cosine of (%A)",  // 12
    "Complex Tangent of (%A)",  // 13
    "Complex Exponent",  // 14
    "Complex square root of (..)",  // 15
    "Complex logarithm ()",  // 16
    "Complex number of (..)",  // 17
    "",  // 18
    "",  // 19
    "",  // 20
    "",  // 21
    "",  // 22
    "",  // 23
    "",  // 24
    "",  // 25
    "Logarithm Gamma of (..)",  // 26
    "",  // 27
    "ratio of a circle's circumference to its diameter",  // 28
    "ratio of a circle's circumference to its diameter",  // 29
    "natural logarithm \" e \"",  // 30
    "",  // 31
    "",  // 32
    "Absolute value",  // 33
    "",  // 34
    "",  // 35
    "",  // 36
    "Absolute maximum search of (..)",  // 37
    "",  // 38
    "",  // 39
    "Complex Squared of (..)",  // 40
    "Sum of the elements from  array (x1,x2,..xN)",  // 41
    "",  // 42
    "Evaluates a uniform polynomial of one variable ( Variable, a0, a1,..,aN) ",  // 43
    "",  // 44
    "",  // 45
    "",  // 46
    "",  // 47
    "",  // 48
    "",  // 49
    "",  // 50
    "",  // 51
    "",  // 52
    "",  // 53
    "",  // 54
    "",  // 55
    "",  // 56
    "",  // 57
    "",  // 58
    "",  // 59
    "",  // 60
    "",  // 61
    "",  // 62
    "",  // 63
    "",  // 64
    "",  // 65
}};

}  // namespace

// A view of the static array, which lives as long as the program, so the span stays valid for any
// caller.
std::span<const TFunctionEntry> ComplexFunctionTable()
{
  return Entries;
}

// A code below 0 or at 88 and above gives nullptr, just like a code in range without a routine.
// Callers therefore need only the nullptr test: 40 gives ComplexSquare, 17 and 200 both give
// nullptr.
TComplexRoutine ComplexRoutineOf(int code)
{
  if (code < 0 || code >= static_cast<int>(RoutineByCode.size()))
    return nullptr;
  return RoutineByCode[static_cast<std::size_t>(code)];
}

// A code outside the hints gives an empty view, the same as an in-range code with no hint: -1 and
// 18 both give an empty text.
std::string_view ComplexHints(int code)
{
  if (code < 0 || code >= ComplexHintCount)
    return {};
  return Hints[static_cast<std::size_t>(code)];
}

}  // namespace engine
