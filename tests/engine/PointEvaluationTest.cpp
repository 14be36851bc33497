#include "engine/compiler/PointEvaluation.h"
#include "engine/compiler/CompiledProgram.h"

#include "PointEvaluationFixture.h"
#include "RandomPointText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST_F(PointEvaluationTest, CompilesOnlyWhatKeepsItsMeaning)
{
  struct Case {
    const char* text;
    bool compiled;
  };
  const Case cases[] = {
      {"sin(x)*cos(y)", true},
      {"exp(-(x^2+y^2))*cos(3*x)", true},
      {"sqrt(x^2 + y^2)*sin(x)-ln(1+y^2)/(1+abs(x))+exp(-y)*cos(x)", true},
      {"-x\xB2+y\xB3-z\xBD", true},
      {"arctan2(y,x)+logN(2,x)", true},
      {"pi*e-\xB6+1.5E3%x", true},
      {"1.5e3*x", false},        // the exponent letter is a capital,
      {"1:30*x", true},
      {"(x=3)+y", false},        // an assignment
      {"solve(x^2-2,x,0,2)", false},
      {"integral(x,x,0,1)", false},
      {"if(x>0;1;2)", false},
      {"sum(x,y)", false},
      {"?+x", false},
      {"random*x", false},
      {"$FF+x", false},
      {"6&x", false},
      {"q+x", false},            // an unknown name
      {"x y", false},
      {"sin(x", false},
      {"x+", false},
      {"", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TPointEvaluation(c.text).Compiled(), c.compiled) << c.text;
}

// Calls of user functions are compiled, also in their own arguments, and so are reads of user
// variables; functions that call themselves, directly or through others, are left to the text
// evaluator.
TEST_F(PointEvaluationTest, UserFunctionsAreCompiledUnlessTheyCallThemselves)
{
  UserVariables->Set("a", 2);
  for (const char* line : {"F(t)=t*2", "R(t)=R(t-1)+1", "P(t)=Q(t)", "Q(t)=P(t)+1", "S(t,u)=F(u)-t"})
    ASSERT_TRUE(UserFunctions->Add(line)) << line;
  const struct {
    const char* text;
    bool compiled;
  } cases[] = {
      {"F(x)+y", true},   {"F(F(x))", true},  {"S(x,F(y))", true}, {"-f(x)^2", true},
      {"a*x", true},      {"F(a)", true},     {"R(x)", false},     {"F(x)*P(y)", false},
      {"F(x,y)", false},  {"S(x)", false},    {"F()", false},      {"F(x)y", false},
  };
  for (const auto& c : cases) {
    const TPointEvaluation evaluation(c.text);
    EXPECT_EQ(evaluation.Compiled(), c.compiled) << c.text;
    const TOutcome points = ByPoints(evaluation, 1.5L, 2);
    const TOutcome text = ByText(c.text, 1.5L, 2);
    EXPECT_TRUE(SameOutcome(points, text)) << c.text << ": " << Describe(points) << " / " << Describe(text);
  }
}

// A compiled text at a point where the text fails.
struct FailingPoint {
  const char* text;
  Extended x;
  Extended y;
};

// Errors at a point come out as the text gives them: code, position and span on the typed text.
TEST_F(PointEvaluationTest, ErrorsAtAPointAreTheTextEvaluatorsErrors)
{
  const FailingPoint cases[] = {
      {"1 / (x - 1) + y", 1, 0},     {"ln(x) * 2", 0, 0},          {"x\xBD + 1", -4, 0},
      {"2 ^ (x * y)", 100, 100000},  {"gamma(x)", -2, 0},           {"y / x", 0, 3},
      {"x\xB3 * y\xB3", 1e2000L, 2}, {"arcsin(x) + y", 2, 0},       {"x + y", UndefinedValue, 1},
      {"sqrt(x)", -1, 0},            {"exp(x) - exp(y)", 1e5L, 1e5L},
      // An overflow that a later operation would hide: a divisor, an exponent, a function's argument.
      {"1 / (-(x * 1E4000))", 1e1000L, 0}, {"exp(-(x * 1E4000)^2)", 1e1000L, 0}, {"(x * y)^-2", 1e3000L, 1e3000L},
      {"arctan(x\xB3 * y)", 1e2000L, 2},  {"0 * (x * y)", 1e3000L, 1e3000L},  {"2 ^ (y - x * x)", 1e3000L, 0},
  };
  for (const FailingPoint& c : cases)
    ExpectTheTextsFailure(c.text, c.x, c.y);
}

// A run of the program that fails leaves the error state and "?" as they were before it, an error
// too, for the caller that evaluates the text then; a run that gives its value leaves no error. Where
// the run fails while a confirmed stop stands, the failure is the stop and stays recorded (over an
// error before it, but a break held already); a point evaluated afresh starts without that stop and
// fails as the text does.
TEST_F(PointEvaluationTest, AFailedRunKeepsTheErrorStateAndAStandingStop)
{
  const char* text = "sqrt(x) + y";
  const TPointEvaluation point(text);
  ASSERT_TRUE(point.Compiled());
  for (const ErrorStateBefore& before : ErrorStatesBefore) {
    for (const bool stopStands : {false, true}) {
      SCOPED_TRACE(std::string(stopStands ? "the stop standing, " : "") + "code before " +
                   std::to_string(before.code));
      const auto start = [&](Extended x) {
        StartPoint(x, 1);
        before.Set();
        StopFlag = stopStands ? StopConfirmed : StopNone;
      };
      start(-1);
      Extended value = 0;
      EXPECT_FALSE(point.EvaluateCompiled(value));
      const bool heldBreak = before.HoldsBreak();
      EXPECT_EQ(ErrorFlag, before.flag || stopStands);
      EXPECT_EQ(ErrorCode, stopStands ? ecUserBreak : before.code);
      if (!stopStands || heldBreak) {
        EXPECT_EQ(ErrorPos, before.pos);
        EXPECT_EQ(ErrorSpan, before.span);
      }
      EXPECT_EQ(LastResult, 2.5L);

      start(4);
      EXPECT_TRUE(point.EvaluateCompiled(value));
      EXPECT_EQ(value, 3);
      EXPECT_FALSE(ErrorFlag);
      EXPECT_EQ(LastResult, 2.5L);

      start(-1);
      const bool failed = !point.Evaluate(value);
      const TOutcome points = Finish(!failed, value);
      const TOutcome typed = ByText(text, -1, 1);
      EXPECT_TRUE(failed);
      EXPECT_TRUE(SameOutcome(points, typed)) << Describe(points) << " / " << Describe(typed);
    }
  }
  StopFlag = StopNone;
}

// An argument of a user function that overflows fails the call, as in the text, also when the body never
// reads it (p stands only inside "pi"): alone, signed, passed on through another function, or beside
// arguments that are read.
TEST_F(PointEvaluationTest, AnArgumentTheBodyDoesNotReadFailsAsInTheText)
{
  for (const char* line : {"FA(p,q)=pi*q", "FB(p)=pi", "FC(p,q,r)=r-q+pi", "GA(s)=FA(s,1)", "GB(s)=FB(-s)"})
    ASSERT_TRUE(UserFunctions->Add(line)) << line;
  const FailingPoint cases[] = {
      {"FA(x*1E4931,2)", 20, 0},      {"FA(-(x*1E4931),2)", 20, 0}, {"FB(x*y)", 1e3000L, 1e3000L},
      {"FC(x*y,1,2)", 1e3000L, 1e3000L}, {"FC(1,2,x)+FB(x\xB3*y)", 1e2000L, 2}, {"GA(x*1E4931)", 20, 0},
      {"GB(x*y)", 1e3000L, 1e3000L},  {"FA(x,FB(x*y))", 1e3000L, 1e3000L},
  };
  for (const FailingPoint& c : cases) {
    ExpectTheTextsFailure(c.text, c.x, c.y);
    // Where the argument is in range, the call goes through as the text's does.
    const TOutcome fine = ByPoints(TPointEvaluation(c.text), 2, 3);
    EXPECT_TRUE(fine.Succeeded) << c.text;
    EXPECT_TRUE(SameOutcome(fine, ByText(c.text, 2, 3))) << c.text;
  }
}

// The joined sine and cosine of a variable and the powers with a whole constant exponent give what
// the text gives, in both angle modes, at ordinary, far and awkward points and where they fail.
TEST_F(PointEvaluationTest, JoinedSineAndCosineAndWholePowersAgreeWithTheText)
{
  const char* const texts[] = {
      "sin(x)*cos(x)", "cos(y)-sin(y)+sin(x)^2", "sin(x)/cos(x)+cos(x)", "x^2+y^-3+x^4*y^0+x^-4",
      "(x^2)^3+x^1", "2^x+x^2.5",
  };
  const Extended points[] = {0,        0.5L,      -3,         90,         1e10L,         1e300L,        1e-1000L,
                             -1e2000L, 1e4000L,   0x1p4000L,  0x1p4001L,  -0x1p-4000L,   0x1p-4001L,    0x1p4096L,
                             0x1p-4096L, -0x1p4097L, UndefinedValue};
  for (const int angleMode : {0, 1}) {
    AngleMode = angleMode;
    for (const char* text : texts) {
      const TPointEvaluation evaluation(text);
      ASSERT_TRUE(evaluation.Compiled()) << text;
      for (const Extended x : points) {
        const TOutcome compiled = ByPoints(evaluation, x, 0.25L - x);
        const TOutcome typed = ByText(text, x, 0.25L - x);
        EXPECT_TRUE(SameOutcome(compiled, typed))
            << text << " at " << static_cast<double>(x) << ": " << Describe(compiled) << " / " << Describe(typed);
      }
    }
  }
}

TEST_F(PointEvaluationTest, OtherNumberBasesFallBackToTheText)
{
  const TPointEvaluation evaluation("x+10");
  ASSERT_TRUE(evaluation.Compiled());
  SetNumberBase(nbHexadecimal);
  const TOutcome points = ByPoints(evaluation, 1, 0);
  const TOutcome text = ByText("x+10", 1, 0);
  EXPECT_TRUE(SameOutcome(points, text)) << Describe(points) << " / " << Describe(text);
}

// A loop over many points records each variable once, not once per point: the list ends with the
// record the last point alone makes, after whatever the list held before the loop.
TEST_F(PointEvaluationTest, PointAfterPointTheRecordOfTheLastPointReplacesTheOneBefore)
{
  UserVariables->Set("a", 2);
  UserVariables->Set("Rate", 0.75L);
  const struct {
    const char* text;
    bool compiled;
  } cases[] = {{"sin(x)*cos(y)+x", true}, {"sin(x)+cos(x)", true}, {"a*x+y", true},
               {"x*rate-a*y+RATE", true}, {"(a=2)*x", false}, {"7", true}};
  for (const auto& c : cases) {
    const TPointEvaluation evaluation(c.text);
    ASSERT_EQ(evaluation.Compiled(), c.compiled) << c.text;
    const TOutcome alone = ByPoints(evaluation, 1.5L, -2);
    UsedVarNames = {"Z"};
    UsedVarValues = {4};
    for (int point = 0; point <= 1000; ++point) {
      VarValues[1] = 1.5L - point;
      VarValues[2] = point * 0.25L - 2;
      Extended value = 0;
      ASSERT_TRUE(evaluation.Evaluate(value)) << c.text;
    }
    const std::vector<std::string> recordedNames = UsedVarNames;
    const std::vector<Extended> recordedValues = UsedVarValues;
    std::vector<std::string> names = {"Z"};
    names.insert(names.end(), alone.Names.begin(), alone.Names.end());
    EXPECT_EQ(recordedNames, names) << c.text;
    ASSERT_EQ(recordedValues.size(), names.size()) << c.text;
    // The last point's values, in the order the single point recorded them.
    const TOutcome last = ByText(c.text, 1.5L - 1000, 1000 * 0.25L - 2);
    for (std::size_t i = 0; i < last.Values.size(); ++i)
      EXPECT_TRUE(SameBits(recordedValues[i + 1], last.Values[i])) << c.text << " value " << i;
  }
}

// A named user variable is read as the text reads it, at each point its value then: where it is gone,
// respelled, without a usable value, shadowed by a user function, or one of more than a program takes.
TEST_F(PointEvaluationTest, NamedUserVariablesAreReadAsTheTextReadsThem)
{
  const auto expectTheText = [this](const TPointEvaluation& evaluation, const char* when) {
    const TOutcome points = ByPoints(evaluation, 1.5L, -2);
    const TOutcome typed = ByText(evaluation.Text(), 1.5L, -2);
    EXPECT_TRUE(SameOutcome(points, typed))
        << evaluation.Text() << " " << when << ": " << Describe(points) << " / " << Describe(typed);
  };
  UserVariables->Set("Rate", 0.75L);
  UserVariables->Set("gap", -3);
  const TPointEvaluation reads("x*Rate+sin(rate)-Gap/y^2+Rate");
  ASSERT_TRUE(reads.Compiled());
  expectTheText(reads, "as set");
  UserVariables->Set("GAP", 1e300L);  // a new value, and a new spelling recorded
  expectTheText(reads, "set anew");
  for (const Extended unusable : {UndefinedValue, std::numeric_limits<Extended>::infinity(),
                                  std::numeric_limits<Extended>::quiet_NaN()}) {
    UserVariables->Set("rate", unusable);
    expectTheText(reads, "without a usable value");
  }
  UserVariables->Set("rate", 2);
  ASSERT_TRUE(UserVariables->Remove(UserVariables->Find("gap")->Code));
  expectTheText(reads, "after its variable went");
  EXPECT_FALSE(ByPoints(reads, 1.5L, -2).Succeeded);

  UserVariables->Set("abcdefghijklmnopqrst", 4);
  UserVariables->Set("Twin", 5);
  ASSERT_TRUE(UserFunctions->Add("TWIN(t)=t*3"));
  std::string many = "x";
  for (int k = 0; k <= MaxProgramNamed; ++k) {
    const std::string name = "v" + std::to_string(k);
    UserVariables->Set(name, k);
    many += "+" + name;
  }
  const struct {
    std::string text;
    bool compiled;
  } cases[] = {{"abcdefghijklmnopqrst*x", true}, {"abcdefghijklmnopqrstu*x", false}, {"twin(x)+y", true},
               {"Twin+x", true},  // the variable: no call without the function's "("
               {"(rate=x)+rate", false}, {"nothing*x", false}, {many, false},
               {many.substr(0, many.rfind('+')), true}};
  for (const auto& c : cases) {
    const TPointEvaluation evaluation(c.text);
    EXPECT_EQ(evaluation.Compiled(), c.compiled) << c.text;
    expectTheText(evaluation, "in a case");
  }
}

// A search's text (one given its place in the line) compiles its assignments of named user variables.
// A run makes them as the text makes them, through the host and each with its writes, and only where
// the whole run succeeds; the text at that point then makes them itself. A text that reads what it
// assigns, or assigns a letter variable or in a user function's body, is left to the text.
TEST_F(PointEvaluationTest, ASearchsTextCompilesItsAssignmentsAndMakesThemAsTheTextDoes)
{
  ASSERT_TRUE(UserFunctions->Add("GT(a)=(t=a)*0+a"));
  const auto startList = [] {
    UserVariables->Clear();
    UserVariables->Set("t", 1);
    UserVariables->Set("s", 0.5L);
  };
  const auto listText = [] {
    std::string text;
    for (const TUserVariable& variable : UserVariables->Items()) {
      char value[48];
      std::snprintf(value, sizeof value, "%La", variable.Value);
      text += variable.Name + "#" + std::to_string(variable.Code) + "=" + value + " ";
    }
    return text;
  };
  const struct {
    const char* text;
    bool compiled;
  } cases[] = {
      {"(t=x)*0-abs(x-1)", true},  {"(T=x^2)+s", true},        {"(t=x)+(s=x/2)", true},
      {"(t=(s=x))*2", true},       {"sin(t=x)", true},         {"-(t=ln(x))", true},
      {"(t=5)*0+x", true},         {"(newname=x)*y", true},    {"(abcdefghijklmnopqrstuv=x)", true},
      {"(t=x)*0+t", false},        {"(t=x)*0+GT(x)", false},   {"(x=y)*0+x", false},
      {"(t=x,1)", false},          {"(t=x", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    startList();
    const TPointEvaluation evaluation(c.text, 0);
    EXPECT_EQ(evaluation.Compiled(), c.compiled);
    EXPECT_FALSE(TPointEvaluation(c.text).Compiled());  // without its place in the line
    for (const Extended x : {1.5L, -2.0L}) {
      startList();
      StartPoint(x, 3);
      const std::uint64_t writes = StateWrites;
      Extended byText = 0;
      const bool textSucceeded = EvalTypedText(c.text, byText);
      const std::string textList = listText();
      const std::uint64_t textWrites = StateWrites - writes;

      startList();
      StartPoint(x, 3);
      const std::uint64_t before = StateWrites;
      Extended byProgram = 0;
      if (evaluation.EvaluateCompiled(byProgram)) {
        EXPECT_TRUE(textSucceeded);
        EXPECT_TRUE(SameBits(byProgram, byText)) << x;
        EXPECT_EQ(listText(), textList) << x;
        EXPECT_EQ(StateWrites - before, textWrites) << x;
      } else {
        EXPECT_TRUE(!c.compiled || !textSucceeded) << x;
        const std::string untouched = listText();
        startList();
        EXPECT_EQ(untouched, listText()) << x;
        EXPECT_EQ(StateWrites, before) << x;
      }
      // Evaluate records the assigned variable as the text does: the text evaluates it.
      startList();
      const TOutcome points = ByPoints(evaluation, x, 3);
      const std::string pointsList = listText();
      startList();
      const TOutcome typed = ByText(c.text, x, 3);
      EXPECT_TRUE(SameOutcome(points, typed)) << x << ": " << Describe(points) << " / " << Describe(typed);
      EXPECT_EQ(pointsList, listText()) << x;
    }
  }
}

// A record of other variables at the end of the list stays; so do the recorded lists when they are
// out of step with each other.
TEST_F(PointEvaluationTest, RecordsOfOtherVariablesStay)
{
  const TPointEvaluation evaluation("x+y");
  ASSERT_TRUE(evaluation.Compiled());
  VarValues[1] = 1;
  VarValues[2] = 2;
  Extended value = 0;
  UsedVarNames = {"Y", "X"};
  UsedVarValues = {5, 6};
  ASSERT_TRUE(evaluation.Evaluate(value));
  EXPECT_EQ(*UsedVarNames, (std::vector<std::string>{"Y", "X", "X", "Y"}));
  EXPECT_EQ(*UsedVarValues, (std::vector<Extended>{5, 6, 1, 2}));

  UsedVarNames = {"X", "Y"};
  UsedVarValues = {5};
  ASSERT_TRUE(evaluation.Evaluate(value));
  EXPECT_EQ(*UsedVarNames, (std::vector<std::string>{"X", "Y", "X", "Y"}));
  EXPECT_EQ(*UsedVarValues, (std::vector<Extended>{5, 1, 2}));

  // The same with a named user variable, by its name as the list spells it.
  UserVariables->Set("a", 3);
  const TPointEvaluation named("x+A");
  ASSERT_TRUE(named.Compiled());
  UsedVarNames = {"a", "X"};
  UsedVarValues = {5, 6};
  ASSERT_TRUE(named.Evaluate(value));
  EXPECT_EQ(*UsedVarNames, (std::vector<std::string>{"a", "X", "X", "a"}));
  EXPECT_EQ(*UsedVarValues, (std::vector<Extended>{5, 6, 1, 3}));
  UserVariables->Set("A", 4);
  ASSERT_TRUE(named.Evaluate(value));
  EXPECT_EQ(*UsedVarNames, (std::vector<std::string>{"a", "X", "X", "a", "X", "A"}));
  EXPECT_EQ(*UsedVarValues, (std::vector<Extended>{5, 6, 1, 3, 1, 4}));
  ASSERT_TRUE(named.Evaluate(value));
  EXPECT_EQ(UsedVarNames->size(), 6u);
}

// Random texts, each at random points: compiled and text evaluation agree bit for bit.
TEST_F(PointEvaluationTest, AgreesWithTheTextEvaluatorOnRandomTexts)
{
  for (const char* line : UserFunctionLines)
    ASSERT_TRUE(UserFunctions->Add(line)) << line;
  UserVariables->Set("a", 2);
  RandomText random(20261210);
  constexpr int Texts = 100000;
  int compiled = 0;
  int failures = 0;
  for (int n = 0; n < Texts && failures < 10; ++n) {
    const std::string text = random.Next();
    AngleMode = random.Chance(4) ? 1 : 0;
    const TPointEvaluation evaluation(text);
    compiled += evaluation.Compiled() ? 1 : 0;
    for (int point = 0; point < 2; ++point) {
      const Extended x = random.Chance(500) ? UndefinedValue : random.Point();
      const Extended y = random.Point();
      UserVariables->Set("Rate", random.Point());
      const TOutcome points = ByPoints(evaluation, x, y);
      const TOutcome typed = ByText(text, x, y);
      if (!SameOutcome(points, typed)) {
        ++failures;
        ADD_FAILURE() << text << " at (" << static_cast<double>(x) << ", " << static_cast<double>(y)
                      << "): compiled " << Describe(points) << ", text " << Describe(typed);
      }
    }
  }
  // Most texts compile; the damaged ones and a few names do not.
  EXPECT_GT(compiled, Texts / 2);
}

}  // namespace
}  // namespace engine
