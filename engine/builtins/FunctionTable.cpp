// The built-in names. A new one is an entry at the position of its code, after the last code and before
// the other names of codes that end the table (maxx), holding its name, arguments, hint and routine:
// Computes<routine>, Direct<routine> for one value the compiled program also calls straight, ByEvaluator
// for what the evaluator reads itself; and, for a routine of one value, its shape (TFunctionShape) where the
// bounds of the extremum searches may take it from its values at a few places (a shape that does not
// hold fails BuiltinBoundsTest). The routine goes in the numeric file of its family (or a new one beside
// them), its argument checks in BuiltinRoutines.cpp, its failures through MathError or FunctionError. An
// entry without a routine, or out of its place, does not compile (FunctionTableCheck.h); a code without
// one that reaches the dispatch is the error ecUndefinedFunction. A complex form of the name goes in
// ComplexNames.h, checked here against these entries.

#include "engine/builtins/FunctionTable.h"

#include "engine/number/AccurateElementary.h"
#include "engine/builtins/BuiltinRoutines.h"
#include "engine/number/CharClasses.h"
#include "engine/builtins/ComplexNames.h"
#include "engine/builtins/ComplexTableCheck.h"
#include "engine/transcendental/Distributions.h"
#include "engine/transcendental/FactorialGamma.h"
#include "engine/builtins/FunctionHints.h"
#include "engine/builtins/FunctionTableCheck.h"
#include "engine/transcendental/GammaFunctions.h"
#include "engine/transcendental/HypergeometricIntegrals.h"
#include "engine/transcendental/IncompleteBeta.h"
#include "engine/transcendental/IncompleteGamma.h"
#include "engine/transcendental/IntegralFunctions.h"
#include "engine/builtins/LegalUnits.h"
#include "engine/number/MathConstants.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <type_traits>

namespace engine {

namespace {

using TForm = TFunctionRoutine::TForm;

// The value the "e" entry returns through Computes<Constant<E>>; the "pi" and the other pi entry
// take theirs from Pi instead.
constexpr Extended E = 2.7182818284590452354L;

// An entry's routine, from a function of no, one, two or three values. A function that takes its
// values by value is called through an adapter that takes them by reference.
// The compiler's name of this function, which spells out its argument.
template <auto Function>
constexpr std::string_view SpelledName()
{
  // The compiler's signature text of this instantiation names its template argument, so two
  // different functions give two different strings. The text is a string literal of static
  // storage, so the view stays valid for the program's whole run.
  return __PRETTY_FUNCTION__;
}

// Picks an entry's form from the type of Function. The checks run in this order: no arguments,
// then the exact pointer type of each slot, then anything callable with one, then two Extended
// values. So a function already of the slot's by-reference type is stored as it is, and only the
// others get an adapter. Whatever matches none of these is taken as three values; a function that
// three Extended values cannot call then fails to compile.
template <auto Function>
constexpr TFunctionRoutine RoutineOf()
{
  using F = decltype(Function);
  // Fields no branch sets, such as Direct, keep their defaults; Direct adds its flag afterwards.
  TFunctionRoutine routine;
  // The identity tells apart routines that share a form. This holds even when the stored pointer
  // is an adapter lambda rather than Function itself.
  routine.Identity = SpelledName<Function>();
  // Callable with no values: a constant or the generator, stored as a routine of no arguments.
  if constexpr (std::is_invocable_v<F>) {
    routine.Form = TForm::Value;
    routine.Value = Function;
  } else if constexpr (std::is_same_v<F, TDirectFunction>) {
    routine.Form = TForm::One;
    routine.One = Function;
  } else if constexpr (std::is_invocable_v<F, Extended>) {
    routine.Form = TForm::One;
    routine.One = [](const Extended& x) -> Extended { return Function(x); };
  } else if constexpr (std::is_same_v<F, decltype(routine.Two)>) {
    routine.Form = TForm::Two;
    routine.Two = Function;
  } else if constexpr (std::is_invocable_v<F, Extended, Extended>) {
    routine.Form = TForm::Two;
    routine.Two = [](const Extended& x, const Extended& y) -> Extended { return Function(x, y); };
  } else if constexpr (std::is_same_v<F, decltype(routine.Three)>) {
    routine.Form = TForm::Three;
    routine.Three = Function;
  } else {
    // The fallback: three values through an adapter. This is where anything not matched above ends
    // up.
    routine.Form = TForm::Three;
    routine.Three = [](const Extended& x, const Extended& y, const Extended& z) -> Extended {
      return Function(x, y, z);
    };
  }
  // Built at compile time, so each entry's routine is a constant of the table.
  return routine;
}

// One routine constant per function, shared by every entry that names the same function. An
// example is the two entries that use Computes<Constant<Pi>>.
template <auto Function>
constexpr TFunctionRoutine Computes = RoutineOf<Function>();

// A routine of one value that the compiled program also calls straight.
template <TDirectFunction Function>
constexpr TFunctionRoutine Direct = [] {
  // The template parameter has type TDirectFunction, so only functions of exactly that type can be
  // Direct, and RoutineOf takes its stored-as-is one-value branch.
  TFunctionRoutine routine = RoutineOf<Function>();
  // Marks the routine as one the compiled program may call straight, not only through the
  // evaluator's dispatch.
  routine.Direct = true;
  return routine;
}();

// The evaluator reads these itself: the constructs (min, max, solve, integral, if), the list
// functions, the variables, and the powers of 10 and 2 (typed as the "^" operator).
constexpr TFunctionRoutine ByEvaluator = [] {
  // No function pointer is set: the evaluator recognises these entries by code and reads their
  // text itself.
  TFunctionRoutine routine;
  // Together with akNone, this form marks a real variable. ComplexTableFault rejects a complex
  // name at such a code as NoRealFunction.
  routine.Form = TForm::Evaluator;
  return routine;
}();

// A built-in's code is its position (the main window's buttons and hints address entries by it);
// the names after the last code are other names of a code before them, and a new code goes before them.
constexpr TFunctionEntry RealEntries[] = {
    {"min(", 0, akList, "Absolute minimum search of (...)", ByEvaluator},
    {"sin(", 1, akOne, "Sine of (%A)", Direct<Sine>, TFunctionShape::WithinOne},
    {"arcsin(", 2, akOne, "Arc sine of (-1<=Value<=1)", Computes<ArcSin>},
    {"arccos(", 3, akOne, "Arc cosine (-1<=Value<=1)", Computes<ArcCos>},
    {"arctan(", 4, akOne, "Arc tangent of (...)", Direct<ArcTangent>, TFunctionShape::Increasing},
    {"arcsinh(", 5, akOne, "Inverse hyperbolic sine (...)", Computes<ArcSinh>, TFunctionShape::Increasing},
    {"arccosh(", 6, akOne, "Invers hyperbolic cosine of (...)", Computes<CheckedArcCosh>},
    {"arctanh(", 7, akOne, "Invert hyperbolic tangent of (...)", Computes<CheckedArcTanh>},
    {"sinh(", 8, akOne, "Hyperbolic sine of (...)", Direct<HyperbolicSine>, TFunctionShape::Increasing},
    {"cosh(", 9, akOne, " Hyperbolic cosine of (...)", Direct<HyperbolicCosine>, TFunctionShape::EvenIncreasing},
    {"tanh(", 10, akOne, "Hyperbolic tangent of (...)", Direct<HyperbolicTangent>, TFunctionShape::Increasing},
    {"random", 11, akNone, " 0.0 <= Random number <= 1.0", Computes<Random>},
    {"cos(", 12, akOne, "Cosine of (%A)", Direct<Cosine>, TFunctionShape::WithinOne},
    {"tan(", 13, akOne, "Tangent of (%A)", Direct<Tangent>, TFunctionShape::IncreasingByBranch},
    {"exp(", 14, akOne, "Exponent", Direct<Exponential>, TFunctionShape::Increasing},
    {"sqrt(", 15, akOne, "Positive square root of (...)", Direct<SquareRoot>, TFunctionShape::IncreasingFromZero},
    {"ln(", 16, akOne, "Natural logarithm of (...)", Direct<NaturalLogarithm>, TFunctionShape::IncreasingAboveZero},
    {"log(", 17, akOne, "Logarithm of (...)", Direct<CommonLogarithm>, TFunctionShape::IncreasingAboveZero},
    {"Jn(", 18, akTwo, "Bessel function of the first kind J (...th,of ...)", Computes<WithSecond<BesselJ>>},
    {"Yn(", 19, akTwo, "Bessel function of the second kind Y (...th, of ...)", Computes<WithSecond<BesselY>>},
    {"In(", 20, akTwo, "Modified Bessel function first kind I (...th,of ...)", Computes<WithSecond<BesselI>>},
    {"Kn(", 21, akTwo,
     "Modified Bessel function of the second kind K (...th, of ...)",
     Computes<WithSecond<BesselK>>},
    {"solve(", 22, akList, "Solve equation of f(x)=0. Syntax: solve(Low, Up, equation f(x))", ByEvaluator},
    {"Ci(", 23, akOne, "Integral Cosine of (...)", Computes<CheckedCosineIntegral>},
    {"Si(", 24, akOne, "Integral Sine of (...)", Computes<SineIntegral>},
    {"erf(", 25, akOne, "Error function with normal distribution", Computes<ErfFunction>, TFunctionShape::Increasing},
    {"gamma(", 26, akOne, "Euler gamma function of (...)", Computes<GammaFunction>,
     TFunctionShape::GammaDipAboveZero},
    {"integral(", 27, akList, "Numerical Integration of f(x). Syntax: Integral(Low, Up, f(x))", ByEvaluator},
    {"\xB6", 28, akNone, "Ratio of a circle's circumference to its diameter", Computes<Constant<Pi>>},
    {"pi", 29, akNone, "Ratio of a circle's circumference to its diameter", Computes<Constant<Pi>>},
    {"e", 30, akNone, "Natural logarithm \" e \"", Computes<Constant<E>>},
    {"n!(", 31, akOne, "Factorial of (...)", Computes<CheckedFactorial>},
    {"eFD(", 32, akTwo, "Fermi-Dirak function(...th, of...)", Computes<WithSecond<FermiDirac>>},
    {"abs(", 33, akOne, "Absolute value", Direct<Magnitude>, TFunctionShape::EvenIncreasing},
    {"round(", 34, akOne, "Round upward", Computes<Round>},
    {"frac(", 35, akOne, "Fractional part of (...)", Computes<FractionalPart>},
    {"trunc(", 36, akOne, "Integer part of (...)", Computes<IntegerPart>},
    {"max(", 37, akList, "Absolute maximum search of (...)", ByEvaluator},
    {"mean(", 38, akOne, "Mean value of (x1,x2, ... ,xN)", ByEvaluator},
    {"std(", 39, akOne, "Standard deviation of (x1,x2, ... ,xN)", ByEvaluator},
    {"sqr(", 40, akOne, "Squared of (...)", Computes<Square>, TFunctionShape::EvenIncreasing},
    {"sum(", 41, akOne, "Sum of the elements from  array (x1,x2, ... ,xN)", ByEvaluator},
    {"gauss(", 42, akTwo,
     "Random numbers with Gaussian  distribution (Mean..., StdDiv...)",
     Computes<WithSecond<Gauss>>},
    {"poly(", 43, akOne, "Evaluates a uniform polynomial of one variable ( Variable, a0, a1, ... ,aN) ", ByEvaluator},
    {"stat(", 44, akTwo, "Statistical total variance of (x1,x2, ... ,xN)", ByEvaluator},
    {"ft_m(", 45, akOne, "Convert from feet to meters", Computes<ScaledBy<MetresPerFoot>>},
    {"m_ft(", 46, akOne, "Convert from meters to feet", Computes<DividedBy<MetresPerFoot>>},
    {"ml_km(", 47, akOne, "Convert from miles to kilometers", Computes<ScaledBy<KilometresPerMile>>},
    {"km_ml(", 48, akOne, "Convert from kilometers to miles", Computes<DividedBy<KilometresPerMile>>},
    {"lb_g(", 49, akOne, "Convert from pounds to grams", Computes<ScaledBy<GramsPerPound>>},
    {"g_lb(", 50, akOne, "Convert from grams to pounds", Computes<DividedBy<GramsPerPound>>},
    {"pt_l(", 51, akOne, "Convert from pints to liters", Computes<ScaledBy<LitresPerUsPint>>},
    {"l_pt(", 52, akOne, "Convert from liters to pints", Computes<DividedBy<LitresPerUsPint>>},
    {"gl_l(", 53, akOne, "Convert from gallons to liters", Computes<ScaledBy<LitresPerUsGallon>>},
    {"l_gl(", 54, akOne, "Convert from liters to gallons", Computes<DividedBy<LitresPerUsGallon>>},
    {"yd_m(", 55, akOne, "Convert from yards to meters", Computes<ScaledBy<MetresPerYard>>},
    {"m_yd(", 56, akOne, "Convert from meters to yards", Computes<DividedBy<MetresPerYard>>},
    {"in_m(", 57, akOne, "Convert from inches to meters", Computes<ScaledBy<MetresPerInch>>},
    {"m_in(", 58, akOne, "Convert from meters to inches", Computes<DividedBy<MetresPerInch>>},
    {"oc_g(", 59, akOne, "Convert from ounces to grams", Computes<ScaledBy<GramsPerOunce>>},
    {"g_oc(", 60, akOne, "Convert from grams to ounces", Computes<DividedBy<GramsPerOunce>>},
    {"br_l(", 61, akOne, "Convert from barrels to liters", Computes<ScaledBy<LitresPerBarrel>>},
    {"br_oc(", 62, akOne, "Convert from liters to barrels", Computes<DividedBy<LitresPerBarrel>>},
    {"usgl_cm(", 63, akOne,
     "Convert from US gallons to cubic meters",
     Computes<ScaledBy<CubicMetresPerUsGallon>>},
    {"cm_usgl(", 64, akOne,
     "Convert from cubic meters to US gallons",
     Computes<DividedBy<CubicMetresPerUsGallon>>},
    {"bigl_cm(", 65, akOne,
     "Convert from British imperial gallons to cubic meters",
     Computes<ScaledBy<CubicMetresPerImperialGallon>>},
    {"cm_bigl(", 66, akOne,
     "Convert from cubic meters to British imperial gallons",
     Computes<DividedBy<CubicMetresPerImperialGallon>>},
    {"x", 67, akNone, "", ByEvaluator},
    {"y", 68, akNone, "", ByEvaluator},
    {"z", 69, akNone, "", ByEvaluator},
    {"v", 70, akNone, "", ByEvaluator},
    {"w", 71, akNone, "", ByEvaluator},
    {"i", 72, akNone, "", ByEvaluator},
    {"j", 73, akNone, "", ByEvaluator},
    {"k", 74, akNone, "", ByEvaluator},
    {"m", 75, akNone, "", ByEvaluator},
    {"n", 76, akNone, "", ByEvaluator},
    {"X", 77, akNone, "", ByEvaluator},
    {"Y", 78, akNone, "", ByEvaluator},
    {"Z", 79, akNone, "", ByEvaluator},
    {"V", 80, akNone, "", ByEvaluator},
    {"W", 81, akNone, "", ByEvaluator},
    {"I", 82, akNone, "", ByEvaluator},
    {"J", 83, akNone, "", ByEvaluator},
    {"K", 84, akNone, "", ByEvaluator},
    {"M", 85, akNone, "", ByEvaluator},
    {"N", 86, akNone, "", ByEvaluator},
    {"10^(", 87, akOne, "", ByEvaluator},
    {"if(", 88, akOne, "if(<expression1>condition<expresion2>)then(..)else(..)", ByEvaluator},
    {"arctan2(", 89, akTwo, "Arc tangent of (...th,divide by...)", Computes<ArcTangent2>},
    {"ceil(", 90, akOne, "Lowest integer greater than or equal to (...)", Computes<Ceiling>},
    {"floor(", 91, akOne, "Highest integer less than or equal to (...)", Computes<Floor>},
    {"ctan(", 92, akOne, "Cotangent of (...)", Computes<Cotangent>},
    {"logN(", 93, akTwo, "Logarithm base (...th,of...)", Computes<CheckedLogBase>},
    {"hmn(", 94, akOne, "Harmonic mean of (x1,x2, ... ,xN)", ByEvaluator},
    {"mant(", 95, akOne, "Mantissa of (...)", Computes<Mantissa>},
    {"expon(", 96, akOne, "Exponent part of (...)", Computes<ExponentPart>},
    {"norm(", 97, akOne, "Sqrt of sum of sqr of (x1,x2, ... ,xN)", ByEvaluator},
    {"psd(", 98, akOne, "Population standard deviation of (x1,x2, ... ,xN)", ByEvaluator},
    {"pnv(", 99, akOne, "Population variance of (x1,x2, ... ,xN)", ByEvaluator},
    {"sos(", 100, akOne, "Sum of sqr of (x1,x2,..xN)", ByEvaluator},
    {"variance(", 101, akOne, "Population variance of (x1,x2, ... ,xN)", ByEvaluator},
    {"ssqr(", 102, akTwo, "Distanse between points (0,0) and (...,...) = sqrt(X^2+Y^2)", Computes<Hypot>},
    {"bnml(", 103, akTwo, "Binomial coefficient (from...,of...)", Computes<BinomialOf>},
    {"igamma(", 104, akTwo, "Incomplete Gamma function of (a, x) for a>0, x>=0", Computes<IGamma>},
    {"jgamma(", 105, akTwo, "Complement of incomplete Gamma function of (a, x) for a>0, x>=0", Computes<JGamma>},
    {"beta(", 106, akTwo, "Beta function of (... , ...)", Computes<BetaFunction>},
    {"gmn(", 107, akOne, "Geometric mean of (x1,x2, ... ,xN)", ByEvaluator},
    {"sec(", 108, akOne, "Secant of (...)", Computes<Secant>},
    {"pnorm(", 109, akOne, "Probability of standard normal of (...)", Computes<PNorm>},
    {"pstud(", 110, akTwo, "Probability of Student's of (degrees of freedom, ...)", Computes<StudentProbability>},
    {"csc(", 111, akOne, "Cosecant of (...)", Computes<Cosecant>},
    {"sech(", 112, akOne, "Hyperbolic secant of (...)", Computes<Sech>},
    {"ibeta(", 113, akList, "Incomplete Beta function (a,b,x)", Computes<IBeta>},
    {"erfc(", 114, akOne, "Complement of Erf of (...)", Computes<ErfcFunction>},
    {"lgamma(", 115, akOne, "Natural logarithm absolute Gamma of (...)", Computes<LnGammaAbsShown>},
    {"csch(", 116, akOne, "Hyperbolic cosecant of (...)", Computes<CheckedCsch>},
    {"lcm(", 117, akTwo, "Least common multiple (of...,and...)", Computes<LeastCommonMultiple>},
    {"gcd(", 118, akTwo, "Greatest common divisor(of...,and...)", Computes<GreatestCommonDivisor>},
    {"sign(", 119, akOne, "Sign of (...)", Computes<Sign>},
    {"sgamma(", 120, akOne, "Sign of Gamma function at (...)", Computes<CheckedSignOfGamma>},
    {"log2(", 121, akOne, "Logarithm base 2 of (...)", Computes<CheckedLog2>},
    {"lexp(", 122, akTwo, "lexp(X,P) calculates X * (2^round(P))", Computes<ScaledByPowerOfTwo>},
    {"perm(", 123, akTwo,
     "perm(N,R) calculates permutation of round(R) objects from round(N)",
     Computes<PermutationsOf>},
    {"2^(", 124, akOne, "", ByEvaluator},
    {"pkhi(", 125, akTwo,
     "Probability of Pearson's Khi-2 of (degrees of freedom,...) = Prob(Khi2 >= of ...)",
     Computes<KhiSquareProbability>},
    {"psned(", 126, akList,
     "Probability of Snedecor's of (Nu1, Nu2, ..) Nu1, Nu2 = degrees of freedom",
     Computes<SnedecorProbability>},
    {"cx(", 127, akOne, "Fresnel integral of the first kind of (...)", Computes<FresnelC>},
    {"sx(", 128, akOne, "Fresnel integral of the second kind of (...)", Computes<FresnelS>},
    {"ei(", 129, akOne, "Exponential integral of (...)", Computes<ExpIntegralE1>},
    {"minx", 130, akNone, "", Computes<ExtremumAbscissa>},
    {"maxx", 130, akNone, "", Computes<ExtremumAbscissa>},
};

// The count of codes: the entries up to the first other name.
constexpr int CodeCount = FunctionCodeCount(RealEntries);

// Every entry computes or is the evaluator's and has a name the scanners read whole; every other name is
// one of a code before it.
constexpr TFunctionTableFault RealTableFault = FunctionTableFault(RealEntries);
// RealTableFault is one value, so only the first fault found fails the build. Each assert tests
// one kind so that its message says which; after a fix, the next fault, if any, shows on the next
// build.
static_assert(RealTableFault != TFunctionTableFault::WithoutRoutine, "an entry without a routine");
// For example, a function name is measured with its "(", and a constant's name is allowed two
// characters more, as the message says.
static_assert(RealTableFault != TFunctionTableFault::NameTooLong,
              "a name longer than the scanners read whole (ScannedNameLength): a function's with its \"(\", a "
              "constant's with two characters more");
// Needed because FunctionEntryOfCode indexes RealEntries by code. A code not at its own position
// would return another entry.
static_assert(RealTableFault != TFunctionTableFault::CodeOutOfPlace,
              "an entry whose code is not its position: a new built-in goes before the other names that end "
              "the table, its code its position");
// An other name such as "maxx" must match its code's entry in argument kind, routine and shape.
// The lookup by code always gives the first entry, so a differing second one would never be used
// by code.
static_assert(RealTableFault != TFunctionTableFault::OtherNameDiffers,
              "another name whose argument kind, routine or shape differs from its code's entry");
// Shapes describe functions of one value only, which is what the extremum searches' bounds
// evaluate.
static_assert(RealTableFault != TFunctionTableFault::ShapeNotOfOneValue,
              "a shape given to an entry whose routine is not of one value");

// Every complex name is the form of one of these entries' functions.
using TComplexFault = TComplexTableFault;
// Walks ComplexNames in order against RealEntries and stops at the first fault. A code below the
// real code count is checked against the entry at that position. A code at or past the count is
// RealEntryOutOfPlace if some real entry carries it, else PastTheLastRealCode.
constexpr TComplexFault ComplexFault = ComplexTableFault(ComplexNames, RealEntries);
// comp( must be present: the complex evaluator reads its two real parts itself.
static_assert(ComplexFault != TComplexFault::CompLeftOut, "no complex entry of comp(, which the evaluator reads");
static_assert(ComplexFault != TComplexFault::RealEntryOutOfPlace,
              "a complex name's real built-in stands among the other names that end the real table: a new "
              "built-in goes before them, its code its position");
// A complex code with no real entry at all.
static_assert(ComplexFault != TComplexFault::PastTheLastRealCode, "a complex name's code has no real built-in");
// Codes whose real entry is akNone with the evaluator form are the variables x..N; they have no
// complex counterpart.
static_assert(ComplexFault != TComplexFault::NoRealFunction, "a complex name at the code of a real variable");
static_assert(ComplexFault != TComplexFault::WithoutRoutine, "a complex name without its routine");
static_assert(ComplexFault != TComplexFault::NameTooLong, "a complex name too long for the scanner");
// comp( is the one entry that must have no routine; every other complex entry must have one.
static_assert(ComplexFault != TComplexFault::RoutineOfComp, "a routine of comp(, which the evaluator reads itself");
// Codes must strictly increase, so a duplicate or a step back fails here.
static_assert(ComplexFault != TComplexFault::OutOfCodeOrder, "a complex name's code twice, or after a greater one");

// The upper-cased names, hashed: each key keeps its first entry in table order.
class NameIndex {
public:
  // Builds an open-addressed table with linear probing over the upper-cased names. Duplicate keys
  // keep the first entry. For example, "x" (code 67) and "X" (code 77) both become "X", so the key
  // "X" finds entry 67. The same holds for "i"/"I", and the other lower- and upper-case variable
  // pairs.
  NameIndex()
  {
    // -1 marks an empty slot; both the constructor's probe and Find stop on it.
    slots_.fill(-1);
    for (int i = 0; i < static_cast<int>(std::size(RealEntries)); ++i) {
      std::string key(RealEntries[static_cast<std::size_t>(i)].Name);
      for (char& c : key)
        c = static_cast<char>(ToUpperAscii(static_cast<unsigned char>(c)));
      // Start at the key's hash slot and step forward until the slot is empty or already holds
      // this same key.
      std::size_t slot = Hash(key);
      while (slots_[slot] >= 0 && keys_[slot] != key)
        slot = (slot + 1) % SlotCount;
      // The slot is filled only when empty. A later duplicate stops at the slot holding its key
      // and leaves the earlier index there.
      if (slots_[slot] < 0) {
        slots_[slot] = i;
        keys_[slot] = key;
      }
    }
  }

  // The index of the entry with this upper-cased key, or -1.
  int Find(std::string_view key) const
  {
    // Probes the same sequence as the constructor. It ends at a matching key (its index) or at an
    // empty slot (-1). An empty slot is always reached because the table holds far fewer names
    // than its 512 slots, so the loop needs no bound.
    for (std::size_t slot = Hash(key);; slot = (slot + 1) % SlotCount) {
      if (slots_[slot] < 0 || keys_[slot] == key)
        return slots_[slot];
    }
  }

private:
  // Well above the entry count, which keeps probe chains short and leaves free slots for every
  // lookup to end on.
  static constexpr std::size_t SlotCount = 512;

  // 32-bit FNV-1a: the offset basis, then for each byte an xor followed by a multiply by the FNV
  // prime, with unsigned wraparound.
  static std::size_t Hash(std::string_view key)
  {
    std::uint32_t h = 2166136261u;
    for (const char c : key)
      h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    // Reduced to a slot; 512 is a power of two, so this keeps the hash's low nine bits.
    return h % SlotCount;
  }

  std::array<int, SlotCount> slots_{};
  std::array<std::string, SlotCount> keys_;
};

const NameIndex& Index()
{
  // Built once, on the first lookup. C++ makes the initialisation of a function-local static
  // happen once even if several threads reach it together.
  static const NameIndex index;
  return index;
}

}  // namespace

// The whole table, including the other names after the last code, so callers iterating it also see
// "maxx".
std::span<const TFunctionEntry> FunctionTable()
{
  return RealEntries;
}

// Looks up the name twice: whole, as a function with arguments, and without its last character, as
// a constant of no arguments. For example, "LN(" finds entry 16 and the shorter "LN" finds
// nothing, giving ln(. "PI(" finds no function but "PI" finds the constant at 29. When both are
// found, the entry earlier in the table wins.
const TFunctionEntry* FindFunctionEntry(std::string_view upperName)
{
  // An empty name has no entry, and nothing is left to strip a last character from.
  if (upperName.empty())
    return nullptr;
  int found = Index().Find(upperName);
  // A whole-name hit on a constant or variable is not a function; drop it so only the constant
  // lookup can return it.
  if (found >= 0 && RealEntries[static_cast<std::size_t>(found)].ArgKind == akNone)
    found = -1;
  // The constant's key is the name minus its last collected character, as a constant followed by
  // another character is collected.
  int constant = Index().Find(upperName.substr(0, upperName.size() - 1));
  // A shortened name that hits a function with arguments is not a constant; drop it.
  if (constant >= 0 && RealEntries[static_cast<std::size_t>(constant)].ArgKind != akNone)
    constant = -1;
  // Prefer the constant when no function matched or when the constant's entry comes first in the
  // table.
  if (found < 0 || (constant >= 0 && constant < found))
    found = constant;
  return found < 0 ? nullptr : &RealEntries[static_cast<std::size_t>(found)];
}

// Valid because each code equals its entry's position up to CodeCount, which the CodeOutOfPlace
// assert enforces. A negative code or one past the last gives nullptr, never an other name's
// entry.
const TFunctionEntry* FunctionEntryOfCode(int code)
{
  return code >= 0 && code < CodeCount ? &RealEntries[static_cast<std::size_t>(code)] : nullptr;
}

// An unknown code reads as akNone, the same as a constant or variable.
int ArgKindOf(int code)
{
  const TFunctionEntry* entry = FunctionEntryOfCode(code);
  return entry != nullptr ? entry->ArgKind : akNone;
}

// An empty view both for an unknown code and for entries whose hint is empty, such as the
// variables, "10^(" and "2^(".
std::string_view FunctionHints(int code)
{
  const TFunctionEntry* entry = FunctionEntryOfCode(code);
  return entry != nullptr ? entry->Hint : std::string_view();
}

}  // namespace engine
