/*
 * These tests exercise the evaluator's built-in functions through the EngineFixture helpers
 * EvalText, Value, Error and ExpectEvalError. Values in radians and degrees are checked against
 * reference numbers with a relative tolerance. The tests also cover exact results at multiples of
 * 90 degrees, errors at the poles, and the error codes that special functions, combinatorics and
 * list functions report. Further tests check that errors leave LastResult alone, that the random
 * functions stay within range, that table codes match entry positions and hints, and that the
 * dispatch refuses a code with no routine.
 */
#include "EngineFixture.h"

#include <cmath>
#include <utility>
#include <vector>

namespace engine {
namespace builtin_functions_test {

class BuiltinFunctionsTest : public EngineFixture {};

// One expected value: the text to evaluate, the reference value and a relative tolerance, where a
// tolerance of 0 demands exact equality.
struct Approx {
  const char* text;
  Extended value;
  Extended tolerance;  // relative
};

void ExpectValues(std::initializer_list<Approx> cases)
{
  for (const auto& c : cases) {
    const Extended value = EvalText(c.text);
    EXPECT_FALSE(ErrorFlag) << c.text << ": " << ErrorText(ErrorCode);
    // The tolerance is scaled by the larger of |value| and 1, so it acts as an absolute bound
    // below 1. For example, tan(pi/4) with 1e-18 may differ from 1 by at most 1e-18, and
    // exp(-20000) with 0 must give exactly 0.
    EXPECT_LE(std::fabs(value - c.value), c.tolerance * std::max<Extended>(std::fabs(c.value), 1)) << c.text << " = " << static_cast<double>(value);
  }
}

constexpr Extended Pi = 3.14159265358979323846L;

TEST_F(BuiltinFunctionsTest, ValuesInRadians)
{
  // round breaks ties to the even neighbour, so 0.5 gives 1? No: 0.5 gives 1 here, while 2.5 gives
  // 2 and -2.5 gives -2. exp(-11399) must return exactly one bit at 2^-16445 rather than 0.
  ExpectValues({
      {"sin(pi/6)", 0.5L, 1e-18L},         {"cos(0)", 1, 0},                     {"tan(pi/4)", 1, 1e-18L},
      {"arcsin(-1)", -Pi / 2, 1e-18L},     {"arccos(-1)", Pi, 1e-18L},           {"arctan(1)", Pi / 4, 1e-18L},
      {"arctan2(1,0)", Pi / 2, 1e-18L},    {"arcsinh(1E-10)", 1e-10L, 1e-18L},   {"arcsinh(1E2000)", 4605.8633331686515L, 1e-15L},
      {"arccosh(1)", 0, 0},                {"arctanh(0.5)", 0.54930614433405484570L, 1e-18L},
      {"sinh(1)", 1.1752011936438014569L, 1e-18L}, {"cosh(0)", 1, 0},         {"tanh(20000)", 1, 0},
      {"sech(0)", 1, 0},                   {"csch(1)", 0.85091812823932154513L, 1e-18L},
      {"exp(1)", 2.7182818284590452354L, 1e-18L}, {"exp(-20000)", 0, 0},      {"sqrt(2)", 1.4142135623730950488L, 1e-18L},
      {"exp(-10001)", 4.1772116983117439500E-4344L, 1e-18L}, {"exp(-11000)", 5.7636694291681836963E-4778L, 1e-18L},
      {"exp(-11355)", 3.8561861331688926990E-4932L, 1e-18L}, {"exp(-11399)", 0x1p-16445L, 0},
      {"ln(e)", 1, 1e-18L},                {"log(1000)", 3, 1e-18L},                  {"log2(8)", 3, 1e-18L},
      {"logN(2,8)", 3, 1e-18L},            {"abs(-2)", 2, 0},                    {"round(0.5)", 1, 0},
      {"round(1.5)", 2, 0},                {"round(2.5)", 2, 0},                 {"round(-2.5)", -2, 0},
      {"frac(-2.75)", -0.75L, 0},          {"trunc(-2.75)", -2, 0},              {"ceil(1.2)", 2, 0},
      {"floor(-1.2)", -2, 0},              {"sqr(3)", 9, 0},                     {"sign(-3)", -1, 0},
      {"mant(8)", 0.5L, 0},                {"expon(8)", 4, 0},                   {"ssqr(3,4)", 5, 0},
      {"lexp(3,2)", 12, 0},                {"ft_m(1)", 0.3048L, 0},              {"cm_bigl(1)", 219.96924829908778753L, 1e-18L},
      {"e", 2.7182818284590452354L, 0},    {"pi", Pi, 1e-19L},                   {"-pi", -Pi, 1e-19L},
  });
}

TEST_F(BuiltinFunctionsTest, ValuesInDegrees)
{
  // Degree mode changes both directions: trig arguments are read in degrees and inverse functions
  // return degrees, so arcsin(1) gives 90.
  AngleMode = 1;
  ExpectValues({
      {"sin(30)", 0.5L, 1e-18L},   {"cos(60)", 0.5L, 1e-18L},     {"tan(45)", 1, 1e-18L},
      {"arcsin(1)", 90, 1e-18L},   {"arccos(-1)", 180, 1e-18L},   {"arctan2(1,1)", 45, 1e-18L},
      {"sec(60)", 2, 1e-17L},      {"csc(30)", 2, 1e-17L},        {"ctan(45)", 1, 1e-17L},
  });
}

// Degrees are reduced exactly: the multiples of 90 give exact values and the poles an error.
TEST_F(BuiltinFunctionsTest, DegreesAtTheirExactPoints)
{
  AngleMode = 1;
  // These are compared with EXPECT_EQ and no tolerance. 36E20 is 1E19 times 360, so reducing it
  // exactly must give a sine of exactly 0.
  const std::pair<const char*, Extended> exact[] = {
      {"sin(180)", 0},   {"sin(-180)", 0},   {"sin(360)", 0},  {"sin(36E20)", 0},  {"sin(90)", 1},   {"sin(270)", -1},
      {"cos(90)", 0},    {"cos(-270)", 0},   {"cos(180)", -1}, {"cos(720)", 1},   {"tan(180)", 0},  {"tan(45)", 1},
      {"tan(-45)", -1},  {"tan(135)", -1},   {"ctan(90)", 0},  {"ctan(45)", 1},   {"sec(180)", -1}, {"csc(270)", -1},
      {"arcsin(-1)", -90}, {"arccos(0)", 90}, {"sin(30)", 0.5L}, {"cos(60)", 0.5L},
  };
  for (const auto& [text, value] : exact)
    EXPECT_EQ(Value(text), value) << text;
  // The poles are where the cosine is zero (tan and sec at 90 and -270) or where the sine is zero
  // (csc and ctan at 0, 180 and 360). Each must report ecDivisionByZero rather than return a huge
  // value.
  for (const char* pole : {"tan(90)", "tan(-270)", "sec(90)", "csc(180)", "ctan(0)", "ctan(360)"})
    EXPECT_EQ(Error(pole), ecDivisionByZero) << pole;
}

// Near the poles the reflection keeps every digit; erf is computed directly where 1 - erfc cancels.
// References to 22 digits at the Extended arguments.
TEST_F(BuiltinFunctionsTest, GammaNearPolesAndErfKeepTheirDigits)
{
  ExpectValues({
      {"gamma(-1E-20)", -99999999999999999997.16082L, 1e-18L},
      {"gamma(-14.9999999999986588506)", -0.5701947637945612813153456L, 1e-16L},
      {"gamma(-2.00000001)", -49999999.53890478206709686L, 1e-17L},
      {"gamma(-100.3)", -1.043143249578288405617487E-158L, 1e-16L},
      {"erf(1E-20)", 1.128379167095512573934709E-20L, 1e-18L},
      {"erf(1E-5)", 0.00001128379167057899934988339L, 1e-18L},
      {"erf(0.1)", 0.1124629160182848922047891L, 1e-18L},
      {"erf(0.5)", 0.5204998778130465376827467L, 1e-18L},
      {"erf(2.5)", 0.9995930479825550410604358L, 1e-18L},
      {"erf(-3)", -0.9999779095030014145586272L, 1e-18L},
      {"erf(6)", 0.9999999999999999784802633L, 1e-18L},
  });
}

// A special function whose value cannot keep the digits shown reports an error rather than a wrong
// value; one beyond the range is an overflow.
TEST_F(BuiltinFunctionsTest, SpecialFunctionsDeclineWhatTheyCannotShow)
{
  // The Extended nearest a zero keeps its digits: a value of 1E-19 beside an amplitude of 0.1.
  const struct {
    const char* text;
    Extended value;
  } nearZeros[] = {
      {"Jn(50,67.6974084107647744925)", -5.537670548372855246601e-20L},
      {"Jn(10,14.4755006865545412385)", 6.019549097883774752691e-20L},
      {"Yn(10,12.1289277044154393867)", -1.125112665206079911848e-20L},
      {"Jn(100,108.83616589840977)", 2.106923154415105830845e-16L},
      {"Ci(0.61650548562071623)", -5.051225864349705788567e-18L},
  };
  // The tolerance is relative to the tiny expected value itself. For the first case it allows only
  // about 5.5E-34, far below the function's amplitude near that zero.
  for (const auto& c : nearZeros)
    EXPECT_LE(std::fabs(Value(c.text) - c.value), 1E-14L * std::fabs(c.value)) << c.text;
  // Both calls take the same arguments, yet they must report different codes: an underflow for Jn
  // and an overflow for Yn.
  EXPECT_EQ(Error("Jn(200000,150000)"), ecUnderflow);  // about 1.7E-11636
  EXPECT_EQ(Error("Yn(200000,150000)"), ecOverflow);   // about -1.4E+11630
  EXPECT_EQ(Error("Yn(1E9,1)"), ecOverflow);
  EXPECT_EQ(Error("Yn(3000,10)"), ecOverflow);
  EXPECT_EQ(Error("Yn(5,1E-3000)"), ecOverflow);
  EXPECT_EQ(Error("Kn(2000,1)"), ecOverflow);
  EXPECT_EQ(Error("In(0,20000)"), ecOverflow);
  EXPECT_EQ(Error("eFD(-1,1)"), ecArgumentError);  // t^-1 is not integrable at 0
  EXPECT_EQ(Error("Yn(0,0)"), ecSingularity);
}

TEST_F(BuiltinFunctionsTest, FactorialsGammaAndCombinatorics)
{
  // The lcm case is 2^32 times (2^32 + 1), which is 2^64 + 2^32 = 18446744078004518912, and it
  // must come out exact. perm(2,5) gives 0 because it picks more items than there are.
  ExpectValues({
      {"n!(5)", 120, 0},           {"n!(0)", 1, 0},                 {"gamma(0.5)", 1.7724538509055160273L, 1e-17L},
      {"gamma(5)", 24, 0},         {"gamma(-0.5)", -3.5449077018110320546L, 1e-17L},
      {"gamma(12.5)", 136843365.46556586L, 1e-16L}, {"lgamma(10)", 12.801827480081469611L, 1e-17L},
      {"sgamma(-0.5)", -1, 0},     {"beta(2,3)", 1.0L / 12, 1e-17L},
      {"gcd(12,18)", 6, 0},        {"lcm(4,6)", 12, 0},             {"lcm(65536,65537)", 4295032832.0L, 0},
      {"lcm(4294967296,4294967297)", 18446744078004518912.0L, 0},
      {"gcd(7,0)", 7, 0},          {"perm(5,2)", 20, 0},            {"perm(2,5)", 0, 0},
      {"bnml(5,2)", 10, 0},
  });
  const Extended g = EvalText("gamma(-0.5)");
  // The prefix covers the sign, "3." and 12 further digits, so it checks that the 19-digit format
  // keeps the digits of gamma(-0.5).
  EXPECT_EQ(FormatResult(19, g).substr(0, 15), "-3.544907701811");
}

TEST_F(BuiltinFunctionsTest, SpecialFunctions)
{
  // Each routine has its own tolerance, ranging from 1e-18 for erf down to 1e-8 for the Bessel
  // functions and 1e-6 for Si(2).
  ExpectValues({
      {"erf(1)", 0.84270079294971486934L, 1e-18L},      {"erfc(1)", 0.15729920705028513066L, 1e-17L},
      {"pnorm(0)", 1, 0},                              {"pnorm(1.96)", 0.049995790296440L, 1e-12L},
      {"igamma(1,2)", 0.86466471676338730810L, 1e-17L}, {"jgamma(1,2)", 0.13533528323661269189L, 1e-17L},
      {"ibeta(1,1,0.3)", 0.3L, 1e-17L},                {"pkhi(2,3)", 0.22313016014842982893L, 1e-17L},
      {"pstud(10,2)", 0.073388034770740L, 1e-12L},      {"psned(2,3,1)", 0.46475800154489L, 1e-12L},
      {"ei(1)", 0.21938393439552027368L, 1e-17L},      {"cx(0)", 0, 0},
      {"Si(1)", 0.94608307036718301494L, 1e-9L},       {"Si(2)", 1.6054129768026948486L, 1e-6L},
      {"Ci(1)", 0.33740392290096813466L, 1e-9L},       {"Jn(0,0)", 1, 0},
      {"Jn(0,1)", 0.76519768655796655145L, 1e-8L},     {"Jn(1,2.5)", 0.49709410246427595018L, 1e-8L},
      {"In(0,1)", 1.2660658777520083356L, 1e-8L},      {"Kn(0,1)", 0.42102443824070833334L, 1e-8L},
      {"Yn(0,1)", 0.088256964215676957983L, 1e-7L},    {"Yn(1,2)", -0.10703243154093754689L, 1e-7L},
      {"eFD(0,0)", 0.69314718055994530942L, 1e-8L},
      {"ei(25)", 5.3488997553402167e-13L, 1e-15L},      {"cx(6)", 0.4995314678555011201883L, 1e-15L},
  });
}

TEST_F(BuiltinFunctionsTest, ListFunctions)
{
  // std divides by n - 1, so (1,2,3) gives 2/2 = 1, while variance and psd divide by n, giving 2/3
  // and its root. hmn(1,2,4) is 3/(1 + 0.5 + 0.25) = 12/7. The std of 1000000001 to 1000000003
  // must still be exactly 1.
  ExpectValues({
      {"mean(1,2,3)", 2, 0},          {"std(1,2,3)", 1, 0},            {"sum(1,2,3,4)", 10, 0},
      {"pnv(1,2,3)", 2.0L / 3, 1e-18L}, {"variance(1,2,3)", 2.0L / 3, 1e-18L}, {"stat(1,2,3)", 2, 0},
      {"psd(1,2,3)", 0.81649658092772603273L, 1e-18L}, {"sos(1,2,3)", 14, 0}, {"norm(3,4)", 5, 0},
      {"hmn(1,2,4)", 12.0L / 7, 1e-18L}, {"gmn(2,8)", 4, 1e-18L},     {"poly(2,1,1,1)", 7, 0},
      {"std(1000000001,1000000002,1000000003)", 1, 0}, {"mean(1,2)*2", 3, 0},
      {"sum(sin(0),2)", 2, 0},
  });
}

TEST_F(BuiltinFunctionsTest, Errors)
{
  // Each case pairs a text with the code and the two further numbers that ExpectEvalError checks.
  // An error inside a nested call, as in sin(cos(1/0)), keeps the division's code.
  const ErrorCase cases[] = {
      {"log(-1)", ecArgumentNegative, 1, 7},  {"ln(0)", ecArgumentNegative, 1, 5},
      {"sqrt(-4)", ecArgumentNegative, 1, 8}, {"arccosh(0.5)", ecArgumentError, 1, 12},
      {"arcsin(2)", ecArgumentError, 1, 9},   {"n!(1755)", ecOverflow, 1, 8},
      {"n!(2.5)", ecArgumentError, 1, 7},     {"gamma(-1)", ecDivisionByZero, 1, 9},
      {"gamma(0)", ecDivisionByZero, 1, 8},   {"hmn(1,0)", ecDivisionByZero, 1, 8},
      {"hmn(1,-1)", ecDivisionByZero, 1, 9},  {"Jn(1)", ecCommaExpected, 1, 5},
      {"Kn(0,0)", ecArgumentOutOfRange, 1, 7}, {"Ci(0)", ecArgumentOutOfRange, 1, 5},
      {"sin(1,2)", ecSyntax, 6, 1},           {"2+sin(1/0)", ecDivisionByZero, 3, 7},
      {"sin(cos(1/0))", ecDivisionByZero, 1, 11}, {"lcm(0,0)", ecDivisionByZero, 1, 8},
      {"logN(1,5)", ecDivisionByZero, 1, 9},  {"lcm(1E30,1)", ecOverflow, 1, 11},
      {"gcd(1E30,1)", ecOverflow, 1, 11},     {"ibeta(1,2)", ecCommaExpected, 1, 10},
      {"beta(1,2,3)", ecSyntax, 9, 1},        {"std(5)", ecArgumentError, 1, 6},
      {"mean(1,2),3", ecSyntax, 10, 1},       {"sinx", ecSyntax, 1, 4},
      {"sin", ecSyntax, 1, 3},                {"cosh(20000)", ecOverflow, 1, 11},
  };
  for (const auto& c : cases)
    ExpectEvalError(c);
}

TEST_F(BuiltinFunctionsTest, DomainErrorsLeaveTheLastResult)
{
  // A domain error must leave LastResult unchanged, so the earlier 5 has to survive.
  LastResult = 5;
  Error("sqrt(-1)");
  EXPECT_EQ(LastResult, 5);
}

TEST_F(BuiltinFunctionsTest, RandomNumbers)
{
  for (int i = 0; i < 100; ++i) {
    const Extended r = Value("random");
    EXPECT_GE(r, 0);
    EXPECT_LT(r, 1);
  }
  Extended sum = 0;
  for (int i = 0; i < 2000; ++i)
    sum += Value("gauss(10,1)");
  // No seed is set, so the sample differs on each run. The standard error of 2000 draws is about
  // 1/sqrt(2000) ≈ 0.022, so the 0.2 margin is roughly nine standard errors.
  EXPECT_NEAR(static_cast<double>(sum / 2000), 10.0, 0.2);
  EXPECT_EQ(Error("gauss(1)"), ecCommaExpected);
}

TEST_F(BuiltinFunctionsTest, TableAndHints)
{
  // A code is its entry's position (the buttons and the assistant address entries by it); "maxx"
  // shares the code of "minx".
  const auto table = FunctionTable();
  // Every code equals its entry's index except "maxx", which carries 130.
  for (std::size_t i = 0; i < table.size(); ++i)
    EXPECT_EQ(table[i].Code, table[i].Name == "maxx" ? 130 : static_cast<int>(i)) << table[i].Name;
  EXPECT_EQ(table[28].Name, "\xB6");
  EXPECT_EQ(table[113].Name, "ibeta(");
  EXPECT_EQ(FunctionHints(1), "Sine of (%A)");
  EXPECT_EQ(FunctionHints(30), "Natural logarithm \" e \"");
  EXPECT_EQ(FunctionHints(70), "");
  EXPECT_EQ(FunctionHints(129), "Exponential integral of (...)");
  EXPECT_EQ(FunctionHints(130), "");
}

// A code whose entry the evaluator reads itself, or a code without an entry, reaching the dispatch is
// an error, never a value: not its argument given back.
TEST_F(BuiltinFunctionsTest, TheDispatchRefusesACodeWithoutARoutine)
{
  // The codes are -1, one past the last entry and 100000 (none of which has an entry), plus every
  // entry whose routine form is Evaluator.
  std::vector<int> codes = {-1, static_cast<int>(FunctionTable().size()), 100000};
  for (const TFunctionEntry& entry : FunctionTable())
    if (entry.Routine.Form == TFunctionRoutine::TForm::Evaluator)
      codes.push_back(entry.Code);
  // Requiring more than 40 codes keeps the loop from passing on an almost empty list.
  ASSERT_GT(codes.size(), 40u);
  for (const int code : codes) {
    // The flag and LastResult are reset for each code, so each check sees only that code's own
    // error.
    ErrorFlag = false;
    LastResult = 7;
    Extended x = 2.5L;
    // A refused code must return 0 and zero the by-reference argument, rather than hand back 2.5.
    EXPECT_EQ(CallBuiltinFunction(code, x, 3, 4), 0) << code;
    EXPECT_EQ(x, 0) << code;
    EXPECT_TRUE(ErrorFlag) << code;
    EXPECT_EQ(ErrorCode, ecUndefinedFunction) << code;
    EXPECT_EQ(LastResult, 7) << code;
    EXPECT_EQ(DirectBuiltinFunction(code), nullptr) << code;
  }
}

}  // namespace builtin_functions_test
}  // namespace engine
