// Results beyond the range are errors in every path, and every error lies inside its text.

#include "EngineFixture.h"
#include "engine/compiler/PointEvaluation.h"
#include "engine/state/EngineState.h"

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

using ErrorPlacesTest = EngineFixture;

// Collects what EvaluateComplex reports: whether it failed, the 1-based position and the length of
// the marked text, and the value.
struct ComplexOutcome {
  bool failed = false;
  int pos = 0;
  int span = 0;
  TComplex value = ComplexZero;
};

// Only ErrorCode is reset here; the caller is expected to have cleared ErrorFlag. The evaluator is
// handed a local copy of the text.
ComplexOutcome EvalComplexText(const std::string& typed)
{
  ComplexOutcome outcome;
  ErrorCode = 0;
  std::string text = typed;
  EvaluateComplex(text, outcome.failed, outcome.pos, outcome.value, outcome.span);
  return outcome;
}

// The marked range must start at position 1 or later, be at least one character long, and end
// within the text. For example, "e^-" with pos 3 and span 1 ends at 3, its last character.
void ExpectInside(const std::string& text, int pos, int span)
{
  const int length = static_cast<int>(text.size());
  EXPECT_GE(pos, 1) << text;
  EXPECT_GE(span, 1) << text;
  EXPECT_LE(pos + span - 1, length) << text << " at " << pos << " span " << span;
}

TEST_F(ErrorPlacesTest, ResultsBeyondTheRangeAreErrorsInRealMode)
{
  // Literal overflows mark the whole literal, for example 20001 characters for "#" followed by
  // 20000 ones. Operator overflows mark the operator: in "-1E4932-1E4932" the second "-" is at 8.
  // A sum call marks the call, and an integral marks its integrand, "1E4932*x" at 14 with span 8.
  const struct {
    std::string text;
    int code;
    int pos;
    int span;
  } cases[] = {
      {"1E999999999", ecOverflow, 1, 11},
      {"#1E5000", ecOverflow, 1, 7},
      {"#1.1E5000", ecOverflow, 1, 9},
      {"#" + std::string(20000, '1'), ecOverflow, 1, 20001},
      {std::string(5000, '9') + ":0", ecOverflow, 1, 5002},
      {"1:" + std::string(5000, '9'), ecOverflow, 1, 5002},
      {"1E4932*10", ecOverflow, 7, 1},
      {"-1E4932-1E4932", ecOverflow, 8, 1},
      {"(1E4000)\xB2", ecOverflow, 9, 1},
      {"(1E3000)\xB3", ecOverflow, 9, 1},
      {"(1E4000)^2", ecOverflow, 9, 1},
      {"sum(1E4932,1E4932)", ecOverflow, 1, 18},
      {"integral(0,1,1E4932*x)", ecOverflow, 14, 8},
      {"if(1>>0)then(1E4932*10)else(1)", ecOverflow, 20, 1},
  };
  for (const auto& c : cases) {
    // Messages show at most 40 characters, because some texts are thousands long.
    const std::string shown = c.text.substr(0, 40);
    const Extended value = EvalText(c.text);
    ASSERT_TRUE(ErrorFlag) << shown << " gives " << static_cast<double>(value);
    EXPECT_EQ(ErrorCode, c.code) << shown;
    EXPECT_EQ(ErrorPos, c.pos) << shown;
    EXPECT_EQ(ErrorSpan, c.span) << shown;
  }
}

TEST_F(ErrorPlacesTest, LiteralsOfZeroWithAnyExponentAreZero)
{
  // A zero mantissa makes any exponent harmless, so these are 0 rather than overflows.
  for (const char* text : {"#0E5000", "#0E99999", "#0.0E5000", "$0.E5000", "0E999999999"})
    EXPECT_EQ(Value(text), 0) << text;
}

TEST_F(ErrorPlacesTest, ResultsBeyondTheRangeAreErrorsInComplexMode)
{
  for (const char* text : {"comp(#1E5000,0)", "comp(1,1E999999999)", "comp(1E4932*10,0)", "e^comp(1E5,0)",
                           "comp(1E4000,0)\xB2", "comp(1E4000,0)*comp(1E4000,0)", "sqr(comp(1E3000,1E3000))",
                           "comp(1E4932,0)+comp(1E4932,0)"}) {
    const ComplexOutcome outcome = EvalComplexText(text);
    EXPECT_TRUE(outcome.failed) << text;
    EXPECT_EQ(ErrorCode, ecOverflow) << text;
  }
  // In complex mode too, zero literals with huge exponents evaluate to zero without an error.
  const ComplexOutcome zero = EvalComplexText("comp(#0E5000,#0E5000)");
  EXPECT_FALSE(zero.failed);
  EXPECT_EQ(zero.value.X, 0);
  EXPECT_EQ(zero.value.Y, 0);
}

TEST_F(ErrorPlacesTest, ErrorsLieInsideTheText)
{
  // A text of blanks fails at position 1 with span 1. "if(1>>0)th" marks the trailing "th" at 9
  // and 10.
  const struct {
    bool complex;
    const char* text;
    int pos;
    int span;
  } cases[] = {
      {true, "e^-*e", 4, 1},
      {true, "   ", 1, 1},
      {true, " ", 1, 1},
      {true, "e^-", 3, 1},
      {false, "if(1>>0)th", 9, 2},
      {false, "e^-*e", 4, 1},
  };
  for (const auto& c : cases) {
    int pos = 0;
    int span = 0;
    if (c.complex) {
      const ComplexOutcome outcome = EvalComplexText(c.text);
      ASSERT_TRUE(outcome.failed) << c.text;
      pos = outcome.pos;
      span = outcome.span;
    } else {
      EvalText(c.text);
      ASSERT_TRUE(ErrorFlag) << c.text;
      pos = ErrorPos;
      span = ErrorSpan;
    }
    EXPECT_EQ(pos, c.pos) << c.text;
    EXPECT_EQ(span, c.span) << c.text;
  }
}

// A "," outside an argument list is a syntax error at the comma, whatever operand stands before it
// and wherever the comma stands: no reader of a whole text stops there and drops the rest.
TEST_F(ErrorPlacesTest, ACommaOutsideAnArgumentListFailsAtTheComma)
{
  const struct {
    const char* before;  // the text before the comma, its last operand in one context
    bool complex;        // a text of complex mode too
  } contexts[] = {
      {"pi*e", true},         {"pi/e", true},        {"pi%e", false},    {"pi*e^pi", true},
      {"pi*e\xB2", true},    {"pi/e\xBD", true},   {"pi*(e)", true},   {"pi/sin(e)", true},
      {"pi*mean(e,1)", false}, {"pi^e", true},       {"e\xB3", true},   {"(pi)", true},
      {"sin(pi)", true},      {"12+850", false},     {"(pi*e)*e", true},
  };
  // In the middle, before a text that would fail on its own; at the end.
  for (const char* after : {",sqrt(-1)", ","}) {
    for (const auto& c : contexts) {
      const std::string text = std::string(c.before) + after;
      // The comma is the first character after the prefix; for "pi*e" it is at 5.
      const int comma = static_cast<int>(std::strlen(c.before)) + 1;
      SCOPED_TRACE(text);
      ExpectEvalError({text.c_str(), ecSyntax, comma, 1});

      // The compiled and uncompiled point evaluations must both fail with the same code and place
      // as EvalText.
      const TPointEvaluation point(text);
      Extended value = 0;
      EXPECT_FALSE(point.EvaluateCompiled(value));
      EXPECT_FALSE(point.Evaluate(value));
      EXPECT_EQ(ErrorCode, ecSyntax);
      EXPECT_EQ(ErrorPos, comma);
      EXPECT_EQ(ErrorSpan, 1);

      // Contexts marked as real only, such as those using % or mean, are not tried in complex
      // mode.
      if (!c.complex)
        continue;
      const ComplexOutcome outcome = EvalComplexText(text);
      EXPECT_TRUE(outcome.failed);
      EXPECT_EQ(ErrorCode, ecSyntax);
      EXPECT_EQ(outcome.pos, comma);
      EXPECT_EQ(outcome.span, 1);
    }
  }
}

TEST_F(ErrorPlacesTest, EveryReaderOfAWholeTextReadsItToItsEnd)
{
  // Positions count blanks as typed, so the comma in "3 * 4 , 5" is at 7.
  const ErrorCase cases[] = {
      {"12/4,5", ecSyntax, 5, 1},
      {"3 * 4 , 5", ecSyntax, 7, 1},  // placed on the text as typed
      {"(12/4,5)", ecSyntax, 6, 1},
      {"mean((1,2),3)", ecSyntax, 8, 1},  // in a call too: at the comma
      {"(X=2*3,5)", ecSyntax, 7, 1},
      {"2*(1)2", ecSyntax, 6, 1},
      {"3*2\xB2^3", ecSyntax, 5, 1},
  };
  for (const ErrorCase& c : cases)
    ExpectEvalError(c);

  EXPECT_FALSE(EvalVariableText(10, "3*4,5"));
  EXPECT_EQ(ErrorCode, ecSyntax);
  EXPECT_EQ(ErrorPos, 4);

  // The stray comma lies in the function's body. The call reports ecUserFunctionError over all of
  // "F(1)", while UserFuncErrorCode and UserFuncErrorPos give the syntax error at 4 within
  // "x*2,5".
  ASSERT_TRUE(UserFunctions->Add("F(x)=x*2,5"));
  ExpectEvalError({"F(1)", ecUserFunctionError, 1, 4});
  EXPECT_EQ(UserFuncErrorCode, ecSyntax);
  EXPECT_EQ(UserFuncErrorPos, 4);
}

// A "," inside a call that separates none of its arguments (in a parenthesis of an argument, one too
// many, one after another) is the fault: a syntax error on the comma, not over the call. Other errors
// inside a call cover it from its name on, a user function's as a built-in function's.
TEST_F(ErrorPlacesTest, ACommaThatSeparatesNoArgumentOfItsCallFailsAtTheComma)
{
  ASSERT_TRUE(UserFunctions->Add("G(u)=u\xB2+1"));
  ASSERT_TRUE(UserFunctions->Add("F(a,b)=a-b"));
  // For example, the second comma of "sum(1,,2)" is at 7. "G(1/0)" marks the whole call, positions
  // 1 to 5, and "G()" marks its ")" at 3.
  const ErrorCase cases[] = {
      {"mean((1,2),3)", ecSyntax, 8, 1},
      {"sum(1,,2)", ecSyntax, 7, 1},
      {"sin(1,2)", ecSyntax, 6, 1},
      {"arctan2(1,2,3)", ecSyntax, 12, 1},
      {"2*mean(1,sin(2,3))", ecSyntax, 15, 1},
      {"max(1,(2,3))", ecSyntax, 9, 1},
      {"max((2,3),1,x)", ecSyntax, 7, 1},
      {"integral(0,(1,2),x)", ecSyntax, 14, 1},
      {"mean(1,max(0,(1,2),x))", ecSyntax, 16, 1},
      {"G((1,2))", ecSyntax, 5, 1},
      {"G(1,2)", ecSyntax, 4, 1},
      {"F(1,(2,3))", ecSyntax, 7, 1},
      {"sin(2*3\xB2^2)", ecSyntax, 1, 9},  // from the name to the fault
      {"G(2*3\xB2^2)", ecSyntax, 1, 7},
      {"G(1/0)", ecDivisionByZero, 1, 5},
      {"G()", ecMissingArgument, 3, 1},
      {"F(1)", ecMissingArgument, 3, 1},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.text);
    ExpectEvalError(c);
    Extended value = 0;
    // A temporary point evaluation of the same text must report the same code and place.
    EXPECT_FALSE(TPointEvaluation(c.text).Evaluate(value));
    EXPECT_EQ(ErrorCode, c.code);
    EXPECT_EQ(ErrorPos, c.pos);
    EXPECT_EQ(ErrorSpan, c.span);
  }
  const struct {
    const char* text;
    int pos;
  } complexCases[] = {{"comp(1,2,3)", 9}, {"sin(e,2)", 6}, {"comp(1,(2,3))", 10}, {"comp(sin(1,2),3)", 11}};
  for (const auto& c : complexCases) {
    const ComplexOutcome outcome = EvalComplexText(c.text);
    EXPECT_TRUE(outcome.failed) << c.text;
    EXPECT_EQ(ErrorCode, ecSyntax) << c.text;
    EXPECT_EQ(outcome.pos, c.pos) << c.text;
    EXPECT_EQ(outcome.span, 1) << c.text;
  }
}

// An empty argument fails where it is missing, its ")" selected as the comma before an empty one is:
// in a list function and a built-in call, inside and around a construct, after other arguments and
// calls, typed with a blank; the same through the compiled path and inside comp( in complex mode.
TEST_F(ErrorPlacesTest, AnEmptyArgumentFailsWhereItIsMissing)
{
  // A leading gap marks the comma, as in "mean(,1)" at 6. A trailing gap marks the ")", as in
  // "mean(1,)" at 8, and "mean(1, )" at 9 after the blank.
  const struct {
    const char* text;
    int pos;
  } cases[] = {
      {"mean(,1)", 6},
      {"mean(1,)", 8},
      {"mean(min(-1,1,x^2+1),2,)", 24},
      {"mean(min(-1,1,),2)", 15},
      {"sum(1,2,)", 9},
      {"2*mean(1,)", 10},
      {"mean(1,2)+mean(3,)", 18},
      {"mean(1,(2,))", 10},
      {"max(-1,1,mean(x,))", 17},
      {"arctan2(1,)", 11},
      {"sin()", 5},
      {"mean()", 6},
      {"mean(1, )", 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ExpectEvalError({c.text, ecSyntax, c.pos, 1});
    Extended value = 0;
    EXPECT_FALSE(TPointEvaluation(c.text).Evaluate(value));
    EXPECT_EQ(ErrorCode, ecSyntax);
    EXPECT_EQ(ErrorPos, c.pos);
    EXPECT_EQ(ErrorSpan, 1);
    // Texts with a blank are not wrapped in comp(.
    if (std::strchr(c.text, ' ') != nullptr)
      continue;
    const std::string inComp = std::string("comp(") + c.text + ",1)";
    const ComplexOutcome outcome = EvalComplexText(inComp);
    EXPECT_TRUE(outcome.failed);
    EXPECT_EQ(ErrorCode, ecSyntax);
    // Wrapping the text in "comp(" moves every position by those 5 characters.
    EXPECT_EQ(outcome.pos, c.pos + 5);
    EXPECT_EQ(outcome.span, 1);
  }
}

TEST_F(ErrorPlacesTest, CommasInsideArgumentListsSeparateTheArguments)
{
  const struct {
    const char* text;
    Extended value;
  } cases[] = {
      {"mean(2*3,5)", 5.5L},        {"sum(1*2,3*4,5)", 19},        {"lcm(2*3,4)", 12},
      {"mean((2)*3,5/1)", 5.5L},    {"integral(0,1,2*x)", 1},      {"max(0,1,x*(1-x))", 0.25L},
  };
  for (const auto& c : cases) {
    // The searches and the quadrature to their accuracy.
    EXPECT_NEAR(static_cast<double>(Value(c.text)), static_cast<double>(c.value), 1e-15) << c.text;
    // For example, max(0,1,x*(1-x)) peaks at x = 0.5 with 0.25, and the integral of 2x over 0 to 1
    // is 1.
    const TPointEvaluation point(c.text);
    Extended value = 0;
    EXPECT_TRUE(point.Evaluate(value)) << c.text;
    EXPECT_NEAR(static_cast<double>(value), static_cast<double>(c.value), 1e-15) << c.text;
  }
  // This is comp(6,2) times e^0, which should come out as exactly 6 + 2i.
  const ComplexOutcome outcome = EvalComplexText("comp(2*3,4/2)*e^comp(0,0)");
  EXPECT_FALSE(outcome.failed);
  EXPECT_EQ(outcome.value.X, 6);
  EXPECT_EQ(outcome.value.Y, 2);
}

TEST_F(ErrorPlacesTest, RandomAndMutatedTextsGiveErrorsInsideTheText)
{
  // Mutated copies of these texts cover literals, bases, times, constructs, complex calls and
  // overflow.
  const std::vector<std::string> starts = {
      "if(1>>0)then(2)else(3)", "e^-*e",      "comp(1,2)*comp(3,4)", "sum(1,2,3)",       "#101.1E11",
      "$FF.8E2",                "1:30:15",    "sin(pi/2)^2",         "integral(0,1,x)",  "(1+2)*(3-4)/5",
      "2^-3",                   "fac(5)",     "ln(comp(-1,0))",      "sqrt(comp(-4,0))", "1E4932*10"};
  const std::string alphabet = "0123456789.,:()+-*/^#$E e?xifthenls=<>|&%\\\xB2\xB3\xBD";
  // The fixed seed makes every run try the same 4000 texts.
  std::mt19937 random(13);
  // pick(n) is uniform over 0 to n-1. Its callers always pass at least 1, since text.size() + 1
  // and the alphabet's size are never 0.
  const auto pick = [&random](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  for (int round = 0; round < 4000; ++round) {
    std::string text;
    // Even rounds apply 1 to 3 inserts, erases or replacements to a start text. An erase or
    // replacement that lands just past the end does nothing.
    if (round % 2 == 0) {
      text = starts[pick(starts.size())];
      for (int edits = 1 + static_cast<int>(pick(3)); edits > 0; --edits) {
        const char c = alphabet[pick(alphabet.size())];
        const std::size_t at = pick(text.size() + 1);
        switch (pick(3)) {
          case 0: text.insert(at, 1, c); break;
          case 1: if (at < text.size()) text.erase(at, 1); break;
          default: if (at < text.size()) text[at] = c; break;
        }
      }
    } else {
      // Odd rounds build a text of 1 to 12 random characters from the alphabet.
      for (std::size_t n = 1 + pick(12); n > 0; --n)
        text += alphabet[pick(alphabet.size())];
    }
    if (text.empty())
      continue;
    SCOPED_TRACE(text);
    // The engine is reset each round, so variables or modes set by an earlier random text cannot
    // change this one's outcome.
    ResetEngine();
    const Extended value = EvalText(text);
    // Any outcome is allowed, but an error must lie inside the text and a success must be finite.
    if (ErrorFlag)
      ExpectInside(text, ErrorPos, ErrorSpan);
    else
      EXPECT_TRUE(std::isfinite(value));
    const ComplexOutcome outcome = EvalComplexText(text);
    if (outcome.failed)
      ExpectInside(text, outcome.pos, outcome.span);
    else
      EXPECT_TRUE(std::isfinite(outcome.value.X) && std::isfinite(outcome.value.Y));
  }
}

}  // namespace
}  // namespace engine
