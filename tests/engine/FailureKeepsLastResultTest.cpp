// A failure never changes "?": every evaluation a window uses, over texts that fail in every way the
// evaluator knows, leaves LastResult and ComplexResult as they were.
#include "EngineFixture.h"

#include "engine/evaluator/Calculation.h"
#include "engine/evaluator/ComplexEvaluator.h"
#include "engine/compiler/PointEvaluation.h"
#include "engine/state/VariablesSeam.h"

#include <functional>
#include <span>

namespace engine {
namespace {

constexpr int VarJ = 7, VarK = 8, VarM = 9, VarN = 10;

// "?" set, the error state clear and the for loop's bounds in place before each evaluation.
void Start()
{
  LastResult = 1.5L;
  ComplexResult = TComplex{cfRectangular, 2, 3};
  ErrorFlag = false;
  ErrorCode = 0;
  VarValues->fill(UndefinedValue);
  VarExprs->fill({});
  VarValues[VarJ] = 1;
  VarValues[VarK] = 3;
  VarValues[VarM] = 1;
}

void ExpectKept()
{
  EXPECT_EQ(LastResult, 1.5L);
  EXPECT_EQ(ComplexResult->X, 2);
  EXPECT_EQ(ComplexResult->Y, 3);
}

class FailureKeepsLastResultTest : public EngineFixture {
protected:
  void TearDown() override
  {
    ComplexResult = ComplexZero;
    EngineFixture::TearDown();
  }
};

struct Seam {
  const char* name;
  std::function<bool(const std::string&)> evaluate;  // true on success
};

// Each text fails through each seam, and "?" of both modes stays.
void ExpectEachFailureKeepsTheLastResult(std::span<const Seam> seams, std::span<const char* const> texts)
{
  for (const Seam& seam : seams)
    for (const char* text : texts) {
      SCOPED_TRACE(std::string(seam.name) + ": " + text);
      Start();
      EXPECT_FALSE(seam.evaluate(text));
      ExpectKept();
    }
}

TEST_F(FailureKeepsLastResultTest, EveryEvaluationLeavesTheLastResultOnAFailure)
{
  const Seam realSeams[] = {
      {"Calculate", [](const std::string& t) { return !Calculate(t, {.Digits = 12}).Failed; }},
      {"EvalTypedText", [](const std::string& t) { Extended v = 0; return EvalTypedText(t, v); }},
      {"EvalText", [](const std::string& t) { EvalText(t); return !ErrorFlag; }},
      {"EvalVariableText", [](const std::string& t) { return EvalVariableText(VarN, t); }},
      {"EvaluateVariableDefinition",
       [](const std::string& t) {
         SetVariableDefinition(VarN, t);
         return EvaluateVariableDefinition(VarN);
       }},
      {"TPointEvaluation", [](const std::string& t) { Extended v = 0; return TPointEvaluation(t).Evaluate(v); }},
  };
  const char* const realTexts[] = {
      "sqrt(-1)",   "ln(0)",      "arcsin(2)",     "1/0",         "2+",          "(1+2",          "1+2)",
      "gauss(1)",   "ibeta(1,2)", "std(5)",        "gcd(1E30,1)", "cosh(20000)", "1E5000",        "sinx",
      "X+1",        "?*2+",       "ln(0)*0+?",     "2*sqrt(-1)",  "sqrt(?-9)",   "1+\x1A",
      "forJtoKstepMdo(?+1)+ln(0)",                  "forJtoKstepMdo(ln(?-3))",
  };
  ExpectEachFailureKeepsTheLastResult(realSeams, realTexts);

  const Seam complexSeams[] = {
      {"Calculate (complex)", [](const std::string& t) { return !Calculate(t, {.Complex = true, .Digits = 12}).Failed; }},
      {"EvaluateComplexKeepingError",
       [](const std::string& t) { TComplex v; return EvaluateComplexKeepingError(t, v); }},
  };
  const char* const complexTexts[] = {
      "ln(0)", "comp(1,0)/comp(0,0)", "ln(comp(0,0))", "comp(1,2)+", "2", "?*ln(0)", "sinx", "X+1",
  };
  ExpectEachFailureKeepsTheLastResult(complexSeams, complexTexts);
}

// The successes that set "?" still do: the expression line's calculation and EvalText; the others leave it.
TEST_F(FailureKeepsLastResultTest, OnlyTheSuccessesThatSetTheLastResultChangeIt)
{
  Start();
  EXPECT_FALSE(Calculate("?*2", {.Digits = 12}).Failed);
  EXPECT_EQ(LastResult, 3);
  EXPECT_EQ(EvalText("?+1"), 4);
  EXPECT_EQ(LastResult, 4);
  Extended value = 0;
  EXPECT_TRUE(EvalTypedText("?*10", value));
  EXPECT_TRUE(EvalVariableText(VarN, "?*10"));
  EXPECT_TRUE(TPointEvaluation("?*10").Evaluate(value));
  EXPECT_EQ(value, 40);
  EXPECT_EQ(LastResult, 4);
  EXPECT_FALSE(Calculate("comp(1,1)*?", {.Complex = true, .Digits = 12}).Failed);
  EXPECT_EQ(ComplexResult->X, -1);
  EXPECT_EQ(ComplexResult->Y, 5);
}

}  // namespace
}  // namespace engine
