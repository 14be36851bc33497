/*
 * Exercises complex-mode evaluation of text: values and display text, error codes with their
 * 1-based positions and spans, the real error state kept through a failed parenthesis check, the
 * nesting limit, and the unchecked entry point. It also checks the complex function table against
 * the real one at run time. Compile-time static_asserts run the table-fault checks on small
 * planted tables, one fault each. The fixture starts each test in rectangular form with a zero
 * last result.
 */
#include "EngineFixture.h"

#include "engine/builtins/ComplexMath.h"
#include "engine/builtins/ComplexRoutines.h"
#include "engine/builtins/ComplexTableCheck.h"
#include "engine/builtins/FunctionTableCheck.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace {

class ComplexEvaluatorTest : public EngineFixture {
protected:
  // PolarInput and Text switch ComplexForm to polar, and LastResult sets ComplexResult. Resetting
  // both here keeps each test independent of the order in which the tests run.
  void SetUp() override
  {
    EngineFixture::SetUp();
    ComplexForm = cfRectangular;
    ComplexResult = ComplexZero;
  }
  void TearDown() override
  {
    ComplexForm = cfRectangular;
    EngineFixture::TearDown();
  }

  // Evaluates a checked text; the value in rectangular form.
  static TComplex Value(const std::string& text)
  {
    // The evaluator takes its text by non-const reference, so it gets a copy and the caller's text
    // is left untouched.
    std::string t = text;
    bool failed = false;
    int pos = 0;
    int span = 0;
    const TComplex value = EvaluateComplexChecked(t, failed, pos, span);
    EXPECT_FALSE(failed) << text << ": " << ErrorText(ErrorCode) << " at " << pos;
    // Converting to rectangular lets every test read X and Y as the real and imaginary parts, even
    // with ComplexForm set to polar.
    return RectangularOf(value);
  }

  struct Failure {
    int code;
    int pos;
    int span;
  };
  // Reports the global ErrorCode, which the evaluator leaves set, together with the place and span
  // it gave back.
  static Failure Error(const std::string& text)
  {
    std::string t = text;
    bool failed = false;
    int pos = 0;
    int span = 0;
    EvaluateComplexChecked(t, failed, pos, span);
    EXPECT_TRUE(failed) << text;
    return {ErrorCode, pos, span};
  }
};

void ExpectNear(const TComplex& z, Extended re, Extended im, const char* text)
{
  // Both parts are compared as doubles within an absolute 1e-15, so extended precision beyond that
  // is not checked here.
  EXPECT_NEAR(static_cast<double>(z.X), static_cast<double>(re), 1e-15) << text;
  EXPECT_NEAR(static_cast<double>(z.Y), static_cast<double>(im), 1e-15) << text;
}

TEST_F(ComplexEvaluatorTest, Values)
{
  const Extended pi = 3.14159265358979323846L;
  const struct {
    const char* text;
    Extended re;
    Extended im;
  } cases[] = {
      {"comp(1,2)+comp(3,4)", 4, 6},     {"comp(1,2)*comp(3,4)", -5, 10},  {"comp(1,2)-comp(1,2)", 0, 0},
      {"sqrt(comp(-4,0))", 0, 2},        {"ln(comp(-1,0))", 0, pi},        {"comp(1,2)^comp(2,0)", -3, 4},
      {"comp(1,1)\xB2", 0, 2},           {"comp(8,0)\xB3", 512, 0},        {"-comp(1,2)", -1, -2},
      {"-comp(2,0)^comp(2,0)", 4, 0},    {"pi", pi, 0},                    {"e*comp(1,0)", 2.7182818284590452354L, 0},
      {"\xB6", pi, 0},                   {"comp(1, 2) / comp(0, 1)", 2, -1}, {"(comp(1,0)+comp(0,1))*comp(2,0)", 2, 2},
      {"abs(comp(3,4))", 5, 0},          {"sqr(comp(0,1))", -1, 0},        {"sinh(comp(0,1))", 0, std::sin(1.0L)},
      {"cosh(comp(1,0))", std::cosh(1.0L), 0},  {"comp(sin(pi/2),2^3)", 1, 8},
  };
  for (const auto& c : cases)
    ExpectNear(Value(c.text), c.re, c.im, c.text);
}

// Results that are exact show no rounding noise of pi in the other part.
TEST_F(ComplexEvaluatorTest, ExactResultsShowNoNoise)
{
  // The last case traces the principal square root: sqrt(-1 - 1E-20i) is about 1E-20/2 - i, shown
  // as 5.0E-21-1.0E+0i.
  const std::pair<const char*, const char*> cases[] = {
      {"sqrt(comp(-4,0))", "0.0E+0+2.0E+0i"},
      {"sqr(comp(0,1))", "-1.0E+0+0.0E+0i"},
      {"comp(0,1)\xb3", "0.0E+0-1.0E+0i"},
      {"comp(-1,-1E-20)^comp(0.5,0)", "5.0E-21-1.0E+0i"},
  };
  for (const auto& [text, shown] : cases)
    EXPECT_EQ(ComplexToText(Value(text), 12), shown) << text;
}

TEST_F(ComplexEvaluatorTest, LastResult)
{
  // "?" reads ComplexResult, so the text gives (1+i)*2 = 2+2i.
  ComplexResult = {cfRectangular, 1, 1};
  ExpectNear(Value("?*comp(2,0)"), 2, 2, "?");
}

TEST_F(ComplexEvaluatorTest, PolarInput)
{
  ComplexForm = cfPolar;
  // In polar form comp( takes magnitude and angle: 2 at pi/2 is 0+2i once made rectangular.
  const TComplex z = Value("comp(2,pi/2)");
  EXPECT_NEAR(static_cast<double>(z.X), 0.0, 1e-18);
  EXPECT_NEAR(static_cast<double>(z.Y), 2.0, 1e-18);
}

TEST_F(ComplexEvaluatorTest, Errors)
{
  const struct {
    const char* text;
    int code;
    int pos;
    int span;
  } cases[] = {
      {"comp(1,0)/comp(0,0)", ecDivisionByZero, 11, 9},
      {"ln(comp(0,0))", ecSingularity, 1, 13},
      {"2+comp(1,0)", ecSyntax, 1, 1},
      {"SIN(comp(1,0))", ecSyntax, 1, 3},
      {"q+comp(1,0)", ecSyntax, 1, 1},
      {"comp(1/0,1)", ecDivisionByZero, 8, 1},
      {"comp(1)", ecSyntax, 6, 2},
      {"comp(,1)", ecSyntax, 6, 1},
      {"x*comp(1,0)", ecSyntax, 1, 1},
      {"gamma(comp(1,0))", ecSyntax, 1, 5},
      {"___(comp(1,0))", ecSyntax, 1, 1},
      {"cubeofacomplexnumbers(comp(0,1))", ecSyntax, 1, 21},  // too long for any built-in's name
      {"(comp(1,2)", ecMissingCloseParen, 10, 1},
      {"comp(1,2))", ecTooManyCloseParens, 10, 1},
      {"comp(1,2)+-comp(1,0)", ecSyntax, 11, 1},
      {"z=comp(1,0)", ecSyntax, 1, 1},
      {"comp(1E4932,0)+comp(1E4932,0)", ecOverflow, 15, 1},
  };
  for (const auto& c : cases) {
    const Failure f = Error(c.text);
    EXPECT_EQ(f.code, c.code) << c.text;
    EXPECT_EQ(f.pos, c.pos) << c.text;
    EXPECT_EQ(f.span, c.span) << c.text;
  }
}

// The check of the parentheses fails the complex evaluation with its code, place and span, and keeps
// the real error state, "?" and the real scanner's text as they were, an error before it too. The
// error code is both states' own: where the real state holds a user break (held before, or recorded
// where the check failed while a confirmed stop stands), the failure is that break, which stays
// recorded.
TEST_F(ComplexEvaluatorTest, AFailedParenthesisCheckKeepsTheRealErrorState)
{
  for (const char* text : {"(1+comp(1,2)", "comp(1,2))+1", ")comp(1,2)("}) {
    StopFlag = StopNone;
    ErrorFlag = false;
    // The failure with a clean error state is the baseline whose position and span every later run
    // must repeat.
    const Failure alone = Error(text);
    for (const ErrorStateBefore& before : ErrorStatesBefore) {
      for (const bool stopStands : {false, true}) {
        SCOPED_TRACE(std::string(text) + (stopStands ? ", the stop standing" : "") + ", code before " +
                     std::to_string(before.code));
        ExprString = "outer text";
        before.Set();
        LastResult = 7.25L;
        StopFlag = stopStands ? StopConfirmed : StopNone;
        const Failure failure = Error(text);
        const bool heldBreak = before.HoldsBreak();
        const bool isBreak = heldBreak || stopStands;
        EXPECT_EQ(failure.code, isBreak ? ecUserBreak : alone.code);
        EXPECT_EQ(failure.pos, alone.pos);
        EXPECT_EQ(failure.span, alone.span);
        EXPECT_EQ(ErrorFlag, before.flag || isBreak);
        // A newly recorded break may move ErrorPos and ErrorSpan to the failed check, so they are
        // compared only when no break applies or when the break was already held.
        if (!isBreak || heldBreak) {
          EXPECT_EQ(ErrorPos, before.pos);
          EXPECT_EQ(ErrorSpan, before.span);
        }
        EXPECT_EQ(LastResult, 7.25L);
        EXPECT_EQ(*ExprString, "outer text");
      }
    }
  }
  // The loop leaves StopConfirmed behind, and clearing it keeps later tests from failing as user
  // breaks.
  StopFlag = StopNone;
}

TEST_F(ComplexEvaluatorTest, DeepNestingIsAnError)
{
  // 5000 levels of parentheses must end in ecStackOverflow from the evaluator rather than overrun
  // the call stack.
  const std::string nested = std::string(5000, '(') + "comp(1,0)" + std::string(5000, ')');
  EXPECT_EQ(Error(nested).code, ecStackOverflow);
}

TEST_F(ComplexEvaluatorTest, UncheckedEvaluationKeepsTheOutputsForAnEmptyText)
{
  std::string text;
  bool failed = true;
  int pos = 7;
  int span = 3;
  TComplex value{cfRectangular, 1, 1};
  // With empty text the outputs keep the values they came in with: failed stays true and pos stays
  // 7.
  EvaluateComplex(text, failed, pos, value, span);
  EXPECT_TRUE(failed);
  EXPECT_EQ(pos, 7);
  text = "comp(1,2)";
  // The same output variables then take a real result: failed becomes false and value holds 1+2i.
  EvaluateComplex(text, failed, pos, value, span);
  EXPECT_FALSE(failed);
  ExpectNear(RectangularOf(value), 1, 2, "comp(1,2)");
}

TEST_F(ComplexEvaluatorTest, Text)
{
  EXPECT_EQ(ComplexToText(Value("comp(1,2)*comp(3,4)"), 12), "-5.0E+0+1.0E+1i");
  EXPECT_EQ(ComplexToText({cfRectangular, 1, -2}, 12), "1.0E+0-2.0E+0i");
  // The mantissa-exponent text of the lines above gives way in nmFix to fixed notation with at
  // least one decimal (-2 shows as -2.0).
  NotationMode = nmFix;
  EXPECT_EQ(ComplexToText({cfRectangular, 1.5L, -0.25L}, 12), "1.5-0.25i");
  EXPECT_EQ(ComplexToText({cfRectangular, -2, 3}, 12), "-2.0+3.0i");
  ComplexForm = cfPolar;
  // Polar text is magnitude*exp(angle i). The negative angle keeps one digit fewer, so both angle
  // texts are eleven characters long.
  EXPECT_EQ(ComplexToText({cfRectangular, 0, 2}, 12), "2.0*exp(1.570796327i)");
  EXPECT_EQ(ComplexToText({cfRectangular, 0, -2}, 12), "2.0*exp(-1.57079633i)");
  NumberBase = nbHexadecimal;
  EXPECT_EQ(ComplexToText({cfRectangular, 1, 2}, 12), "*exp(i)");
}

// Whatever the table holds: each complex name stands at the code of its real function, with its name and
// argument kind but for comp( (at log(') and LnGamma( (at gamma('), and is found by that code; every other
// code, a variable's among them, has none.
TEST_F(ComplexEvaluatorTest, TableMatchesTheRealCodes)
{
  const auto complexTable = ComplexFunctionTable();
  const auto realTable = FunctionTable();
  ASSERT_FALSE(complexTable.empty());
  // One slot more than the real table has entries, so the check loop can index up to
  // realTable.size().
  std::vector<const TComplexEntry*> byCode(realTable.size() + 1, nullptr);
  for (const TComplexEntry& entry : complexTable) {
    const std::string_view name = entry.Name;
    const TFunctionEntry* real = FunctionEntryOfCode(entry.Code);
    ASSERT_NE(real, nullptr) << name;
    // A second complex entry on the same code fails here, since each code may carry at most one.
    ASSERT_EQ(byCode[static_cast<std::size_t>(entry.Code)], nullptr) << name;
    byCode[static_cast<std::size_t>(entry.Code)] = &entry;
    EXPECT_FALSE(entry.Hint.empty()) << name;
    // comp( and LnGamma( sit on real codes with other names and argument kinds, so only the other
    // entries must match the real entry's name and kind.
    if (name != "comp(" && name != "LnGamma(") {
      EXPECT_EQ(name, real->Name);
      EXPECT_EQ(entry.ArgKind, real->ArgKind) << name;
    }
  }
  // The range runs one past each end, -1 and realTable.size(), where ComplexEntryOfCode must
  // return nullptr and ComplexHints an empty view.
  for (int code = -1; code <= static_cast<int>(realTable.size()); ++code) {
    const TComplexEntry* expected =
        code >= 0 && code < static_cast<int>(byCode.size()) ? byCode[static_cast<std::size_t>(code)] : nullptr;
    EXPECT_EQ(ComplexEntryOfCode(code), expected) << code;
    EXPECT_EQ(ComplexHints(code), expected == nullptr ? std::string_view() : expected->Hint) << code;
    const TFunctionEntry* real = FunctionEntryOfCode(code);
    // A real entry with no argument that is computed by the evaluator is a variable, and no
    // complex entry may stand on its code.
    if (real != nullptr && real->ArgKind == akNone && real->Routine.Form == TFunctionRoutine::TForm::Evaluator) {
      EXPECT_EQ(expected, nullptr) << real->Name;  // a variable
    }
  }
  EXPECT_EQ(ComplexEntryOfCode(ccComp)->Name, "comp(");
  EXPECT_EQ(ComplexEntryOfCode(26)->Name, "LnGamma(");
  EXPECT_EQ(ComplexHints(17), "Complex number of (..)");
  EXPECT_EQ(ComplexHints(30), "natural logarithm \" e \"");
  EXPECT_EQ(ComplexSyntaxLines().size(), 14u);
}

// Every name complex mode reads computes through its routine but comp(, and a code without a routine
// is an error, never its argument given back.
TEST_F(ComplexEvaluatorTest, EveryNameOfTheTableComputes)
{
  // Each entry but comp( must have a routine that is the one stored in the entry. The entry is
  // then evaluated, bare when it takes no argument, otherwise at 0.5+0.25i, which must succeed.
  for (const TComplexEntry& e : ComplexFunctionTable()) {
    const std::string name(e.Name);
    const bool computed = e.Code != ccComp;
    EXPECT_EQ(ComplexRoutineOf(e.Code) != nullptr, computed) << name;
    EXPECT_EQ(ComplexRoutineOf(e.Code), e.Computes.Routine) << name;
    if (computed)
      Value(e.ArgKind == akNone ? name : name + "comp(0.5,0.25))");
  }
  EXPECT_EQ(ComplexRoutineOf(-1), nullptr);
  EXPECT_EQ(ComplexRoutineOf(0), nullptr);
  EXPECT_EQ(ComplexRoutineOf(static_cast<int>(FunctionTable().size())), nullptr);
}

// The build's check of the complex names (ComplexTableFault, asserted on the real tables by
// FunctionTable.cpp) on planted tables: real functions at codes 0..19, a variable at 20.
constexpr std::array<TFunctionEntry, 21> PlantedRealEntries = [] {
  // Codes 0..19 hold one-argument functions all named "f(". Code 20 holds a variable, marked as
  // computed by the evaluator so the complex check treats it as one.
  std::array<TFunctionEntry, 21> entries{};
  for (int code = 0; code < 20; ++code)
    entries[static_cast<std::size_t>(code)] = {"f(", code, akOne};
  entries[20] = {"x", 20, akNone};
  entries[20].Routine.Form = TFunctionRoutine::TForm::Evaluator;
  return entries;
}();

constexpr TComplexTableFault PlantedFault(std::initializer_list<TComplexEntry> entries)
{
  // Being constexpr, the check runs at compile time, and each static_assert below fails the build
  // if its expected fault changes.
  return ComplexTableFault(std::span(entries.begin(), entries.size()), PlantedRealEntries);
}

// These three make a valid table (first static_assert). Each case below changes one thing:
// dropping comp(, an out-of-range code, a routine added or removed, or order or name length.
constexpr TComplexEntry PlantedSin{"sin(", 1, akOne, "", ComplexSin};
constexpr TComplexEntry PlantedComp{"comp(", ccComp, akTwo, ""};
constexpr TComplexEntry PlantedLast{"f(", 19, akOne, "", ComplexSin};

static_assert(PlantedFault({PlantedSin, PlantedComp, PlantedLast}) == TComplexTableFault::None);
static_assert(PlantedFault({PlantedSin, PlantedLast}) == TComplexTableFault::CompLeftOut);
static_assert(PlantedFault({PlantedSin, PlantedComp, {"f(", 21, akOne, "", ComplexSin}}) ==
              TComplexTableFault::PastTheLastRealCode);
// A negative code is past the range just as code 21 is, one past the variable at 20.
static_assert(PlantedFault({PlantedComp, {"f(", -1, akOne, "", ComplexSin}}) ==
              TComplexTableFault::PastTheLastRealCode);
static_assert(PlantedFault({PlantedSin, PlantedComp, {"x", 20, akNone, "", ComplexSin}}) ==
              TComplexTableFault::NoRealFunction);
static_assert(PlantedFault({{"sin(", 1, akOne, ""}, PlantedComp}) == TComplexTableFault::WithoutRoutine);
static_assert(PlantedFault({PlantedSin, {"comp(", ccComp, akTwo, "", ComplexSin}}) ==
              TComplexTableFault::RoutineOfComp);
static_assert(PlantedFault({PlantedComp, PlantedSin}) == TComplexTableFault::OutOfCodeOrder);
// A repeated code also counts as out of order, so codes must rise strictly.
static_assert(PlantedFault({PlantedSin, PlantedSin, PlantedComp}) == TComplexTableFault::OutOfCodeOrder);
static_assert(PlantedFault({PlantedComp, {"abcdefghijklmnopqrstu(", 19, akOne, "", ComplexSin}}) ==
              TComplexTableFault::NameTooLong);

// The build's check of the real entries (FunctionTableFault) on planted tables, and the complex check on a
// complex name whose real built-in was put after the other names that end the table (cube( after maxx).
constexpr TFunctionEntry PlantedBuiltin(std::string_view name, int code, int kind = akOne)
{
  TFunctionEntry entry{name, code, kind};
  // The evaluator routine keeps WithoutRoutine from firing on every planted entry.
  entry.Routine.Form = TFunctionRoutine::TForm::Evaluator;
  return entry;
}

constexpr TFunctionTableFault PlantedRealFault(std::initializer_list<TFunctionEntry> entries)
{
  return FunctionTableFault(std::span(entries.begin(), entries.size()));
}

// minx and maxx share code 1 with no argument, and cube( takes code 2 after them.
constexpr TFunctionEntry PlantedMin = PlantedBuiltin("min(", 0, akList);
constexpr TFunctionEntry PlantedMinx = PlantedBuiltin("minx", 1, akNone);
constexpr TFunctionEntry PlantedMaxx = PlantedBuiltin("maxx", 1, akNone);
constexpr TFunctionEntry PlantedCube = PlantedBuiltin("cube(", 2);

static_assert(PlantedRealFault({PlantedMin, PlantedMinx, PlantedMaxx}) == TFunctionTableFault::None);
// cube( may stand between the two names of code 1, but not after maxx, the last of them (next
// assert), nor with code 3 where 2 comes next.
static_assert(PlantedRealFault({PlantedMin, PlantedMinx, PlantedCube, PlantedMaxx}) == TFunctionTableFault::None);
static_assert(PlantedRealFault({PlantedMin, PlantedMinx, PlantedMaxx, PlantedCube}) ==
              TFunctionTableFault::CodeOutOfPlace);
static_assert(PlantedRealFault({PlantedMin, PlantedMinx, PlantedBuiltin("cube(", 3), PlantedMaxx}) ==
              TFunctionTableFault::CodeOutOfPlace);
// minx written without PlantedBuiltin has no routine form set.
static_assert(PlantedRealFault({PlantedMin, {"minx", 1, akNone}, PlantedMaxx}) == TFunctionTableFault::WithoutRoutine);
// The limits the asserts fix: 19 characters pass and 20 fail for a name without '(', while 20
// letters plus '(' pass and 21 letters plus '(' fail.
static_assert(PlantedRealFault({PlantedMin, PlantedBuiltin("abcdefghijklmnopqrs", 1, akNone)}) ==
              TFunctionTableFault::None);
static_assert(PlantedRealFault({PlantedMin, PlantedBuiltin("abcdefghijklmnopqrst", 1, akNone)}) ==
              TFunctionTableFault::NameTooLong);
static_assert(PlantedRealFault({PlantedMin, PlantedBuiltin("abcdefghijklmnopqrst(", 1)}) == TFunctionTableFault::None);
static_assert(PlantedRealFault({PlantedMin, PlantedBuiltin("abcdefghijklmnopqrstu(", 1)}) ==
              TFunctionTableFault::NameTooLong);
// Names sharing code 1 must agree, and maxx( takes one argument where minx takes none.
static_assert(PlantedRealFault({PlantedMin, PlantedMinx, PlantedBuiltin("maxx(", 1)}) ==
              TFunctionTableFault::OtherNameDiffers);

// A shape only on a routine of one value, and the same on every name of its code.
constexpr TFunctionEntry Shaped(TFunctionEntry entry, TFunctionShape shape, bool ofOneValue = true)
{
  // Sets the one-value routine form with an identity, the form a shape is allowed on.
  if (ofOneValue) {
    entry.Routine.Form = TFunctionRoutine::TForm::One;
    entry.Routine.Identity = "Cube";
  }
  entry.Shape = shape;
  return entry;
}

constexpr TFunctionEntry PlantedShapedCube = Shaped(PlantedCube, TFunctionShape::Increasing);
static_assert(PlantedRealFault({PlantedMin, PlantedMinx, PlantedShapedCube, PlantedMaxx}) ==
              TFunctionTableFault::None);
static_assert(PlantedRealFault({PlantedMin, PlantedMinx, Shaped(PlantedCube, TFunctionShape::Increasing, false),
                                PlantedMaxx}) == TFunctionTableFault::ShapeNotOfOneValue);
// min( is rejected though Shaped gives it the one-value form; its argument is a list.
static_assert(PlantedRealFault({Shaped(PlantedMin, TFunctionShape::WithinOne), PlantedMinx, PlantedMaxx}) ==
              TFunctionTableFault::ShapeNotOfOneValue);
constexpr TFunctionEntry PlantedShapedFirst = Shaped(PlantedBuiltin("cube(", 1), TFunctionShape::Increasing);
constexpr TFunctionEntry PlantedCubedUnshaped = Shaped(PlantedBuiltin("cubed(", 1), TFunctionShape::None);
constexpr TFunctionEntry PlantedCubedShaped = Shaped(PlantedBuiltin("cubed(", 1), TFunctionShape::Increasing);
// Two names on the same code must carry the same shape: unshaped cubed( beside shaped cube( fails,
// shaped cubed( passes.
static_assert(PlantedRealFault({PlantedMin, PlantedShapedFirst, PlantedCubedUnshaped}) ==
              TFunctionTableFault::OtherNameDiffers);
static_assert(PlantedRealFault({PlantedMin, PlantedShapedFirst, PlantedCubedShaped}) == TFunctionTableFault::None);

constexpr std::array<TFunctionEntry, 4> CubeAfterTheOtherNames{PlantedMin, PlantedMinx, PlantedMaxx, PlantedCube};
constexpr std::array ComplexCube{TComplexEntry{"cube(", 2, akOne, "", ComplexSin}};
constexpr std::array ComplexOfNoCode{TComplexEntry{"cube(", 3, akOne, "", ComplexSin}};
// cube( comes after maxx, so the complex check reports its real entry out of place. Code 3 lies
// past the last real code, 2.
static_assert(ComplexTableFault(ComplexCube, CubeAfterTheOtherNames) == TComplexTableFault::RealEntryOutOfPlace);
static_assert(ComplexTableFault(ComplexOfNoCode, CubeAfterTheOtherNames) == TComplexTableFault::PastTheLastRealCode);

}  // namespace
}  // namespace engine
