// A construct inside an argument list reads as its value would: whatever its evaluations inside did
// (its places, a probe that failed, the shortest decimal's steps, an answer from memory), the text
// around it is read as before. Each text is compared with the same text holding the construct's
// value in its place, in every path: the text evaluator, a second evaluation (from memory), the
// point evaluation of the plots and complex mode.

#include "EngineFixture.h"
#include "engine/compiler/PointEvaluation.h"
#include "engine/state/EngineState.h"

#include <charconv>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

namespace engine {
namespace ConstructsInArgumentListsTest {

using ConstructsInArgumentListsTest = EngineFixture;

// The constructs, each a text of its own; a search's answer is given again from memory where the
// same search runs again from the same inputs in one evaluation.
const struct {
  const char* text;
  bool remembered;
} Constructs[] = {
    {"min(-1,1,abs(x)+1)", true},    // a kink
    {"max(-1,1,-ssqr(x,1))", true},  // level to the last bit at its extremum
    {"min(-3,2,ssqr(x,1))", true},
    {"max(-1,1,3)", true},           // level everywhere
    {"min(-1,1,x^2+1)", true},       // smooth
    {"max(0,1,x*(1-x))", true},
    {"solve(0,2,x^2-2)", false},
    {"integral(0,1,x^2)", false},
    {"if(1>>0)then(2.5)else(3)", false},
    {"forJtoKstepMdo(J^2)", false},
    {"mean(1,2,6)", false},
    {"sum(1,min(-1,1,abs(x)+1))", true},
    {"H(2,min(-3,2,ssqr(x,1)))", true},  // a user function of two arguments with a search in its body too
};

// Constructs that fail: the text around them fails with the same error.
const char* const FailingConstructs[] = {
    "min(-1,1,sqrt(x)+1)",
    "solve(0,1,ln(x-2))",
    "integral(0,1,sqrt(x-2))",
    "H(2,max(-1,1,sqrt(x)))",
};

// Where a construct C stands: every place of an argument list, and in each operation.
const char* const Contexts[] = {
    "mean(C,2)",           "sum(1,C,2)",        "mean(2,C)",         "arctan2(C,2)",
    "arctan2(2,C)",        "arctan2(3*C,2)",    "lexp(3*C,2)",       "mean(C/3,2)",
    "mean(2,3/C)",         "mean(2+C,2)",       "mean(2,C-1)",       "mean(C^2,1)",
    "mean(1,2^C)",         "mean((C),2)",       "mean(2*(C+1),3)",   "mean(sum(C,1),mean(2,C))",
    "sum(1,mean(2,C*2),3)", "poly(C,1,2)",      "H(C,2)",            "H(2,-C)",
    "if(C>>-100)then(C+1)else(0)",              "C*2+mean(C,1)",
};

std::string Placed(const std::string& context, const std::string& construct)
{
  std::string text;
  for (const char c : context) {
    if (c == 'C')
      text += construct;
    else
      text += c;
  }
  return text;
}

// The value with all its digits, as a text reads it back.
std::string Written(Extended value)
{
  char digits[64] = {};
  const auto end = std::to_chars(digits, digits + sizeof digits - 1, value).ptr;
  std::string text(digits, end);
  for (char& c : text)
    c = c == 'e' ? 'E' : c;
  return value < 0 ? "(" + text + ")" : text;
}

// Each pair of a construct and a context under the sanitizers would take too long: every Stride-th
// pair runs, a different share of the contexts for each construct. At 1 every pair runs (by hand).
constexpr std::size_t Stride = 3;

bool Sampled(std::size_t construct, std::size_t context)
{
  return (construct + context) % Stride == 0;
}

// A text evaluated afresh: its searches refine nothing of an earlier evaluation.
void ForgetSearches()
{
  ExtremumSearches->clear();
}

struct TOutcome {
  bool failed = false;
  int code = 0;
  Extended value = 0;
};

class Paths {
public:
  // The variables of the for loop set afresh before each evaluation: a loop leaves J past K.
  static void Prepare()
  {
    VarValues[7] = 1;
    VarValues[8] = 3;
    VarValues[9] = 1;
  }

  static TOutcome Text(const std::string& text)
  {
    Prepare();
    const Extended value = EvalText(text);
    return {ErrorFlag, ErrorFlag ? ErrorCode : 0, value};
  }

  static TOutcome Point(const std::string& text)
  {
    Prepare();
    Extended value = 0;
    const bool evaluated = TPointEvaluation(text).Evaluate(value);
    return {!evaluated, evaluated ? 0 : ErrorCode, value};
  }

  static TOutcome Complex(const std::string& text)
  {
    Prepare();
    ErrorCode = 0;
    std::string whole = "comp(" + text + ",0)";
    bool failed = false;
    int pos = 0;
    int span = 0;
    TComplex value = ComplexZero;
    EvaluateComplex(whole, failed, pos, value, span);
    return {failed, failed ? ErrorCode : 0, value.X};
  }
};

void ExpectSame(const TOutcome& got, const TOutcome& expected, const char* path)
{
  EXPECT_EQ(got.failed, expected.failed) << path;
  if (expected.failed) {
    EXPECT_EQ(got.code, expected.code) << path;
    return;
  }
  EXPECT_EQ(got.value, expected.value) << path;
}

void SetUpUserFunction()
{
  ASSERT_TRUE(UserFunctions->Add("H(a,b)=a*b+min(-1,1,abs(x)+a)"));
}

TEST_F(ConstructsInArgumentListsTest, AConstructReadsAsItsValueWouldInEveryPlaceOfAList)
{
  SetUpUserFunction();
  for (std::size_t k = 0; k < std::size(Constructs); ++k) {
    const std::string construct = Constructs[k].text;
    ForgetSearches();
    const TOutcome alone = Paths::Text(construct);
    ASSERT_FALSE(alone.failed) << construct;
    for (std::size_t j = 0; j < std::size(Contexts); ++j) {
      if (!Sampled(k, j))
        continue;
      const std::string text = Placed(Contexts[j], construct);
      const std::string written = Placed(Contexts[j], Written(alone.value));
      SCOPED_TRACE(text + " against " + written);
      const TOutcome expected = Paths::Text(written);
      ForgetSearches();
      ExpectSame(Paths::Text(text), expected, "first");
      ExpectSame(Paths::Text(text), expected, "again, a finer pass");
      ForgetSearches();
      ExpectSame(Paths::Point(text), Paths::Point(written), "point evaluation");
      ForgetSearches();
      ExpectSame(Paths::Complex(text), Paths::Complex(written), "complex mode");
      if (!Constructs[k].remembered || expected.failed)
        continue;
      // In a user function's body called three times, the second and third calls answer from memory.
      ForgetSearches();
      ASSERT_TRUE(UserFunctions->Add("WRAP(u)=" + text + "+0*u"));
      ExpectSame(Paths::Text("WRAP(1)-WRAP(1)+WRAP(1)"), expected, "from memory");
      UserFunctions->Clear();
      SetUpUserFunction();
    }
  }
}

TEST_F(ConstructsInArgumentListsTest, AFailingConstructFailsTheTextAroundItWithItsOwnError)
{
  SetUpUserFunction();
  for (std::size_t k = 0; k < std::size(FailingConstructs); ++k) {
    const char* construct = FailingConstructs[k];
    ForgetSearches();
    const TOutcome alone = Paths::Text(construct);
    ASSERT_TRUE(alone.failed) << construct;
    for (std::size_t j = 0; j < std::size(Contexts); ++j) {
      if (!Sampled(k, j))
        continue;
      const std::string text = Placed(Contexts[j], construct);
      SCOPED_TRACE(text);
      // A failed search refines in the next evaluation as one that found its answer.
      ForgetSearches();
      for (int pass = 0; pass < 2; ++pass)
        ExpectSame(Paths::Text(text), alone, "text");
      ForgetSearches();
      ExpectSame(Paths::Point(text), alone, "point evaluation");
      ForgetSearches();
      ExpectSame(Paths::Complex(text), alone, "complex mode");
    }
  }
}

}  // namespace ConstructsInArgumentListsTest
}  // namespace engine
