// Every entry of the function table called as typed, through the text evaluator and through the
// compiled point evaluation: each computes (a value, or an error of its own) or is read by the
// evaluator itself, none silently gives back its argument, and the two ways agree bit for bit.
#include "engine/builtins/Constructs.h"
#include "engine/state/ContextState.h"
#include "engine/state/ErrorCodes.h"
#include "engine/builtins/FunctionTable.h"
#include "engine/evaluator/ListFunctions.h"
#include "engine/compiler/PointEvaluation.h"
#include "engine/state/StateName.h"

#include "PointEvaluationFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

namespace engine {
namespace {

using FunctionTableWalkTest = PointEvaluationTest;

// The entry called with the variables as its arguments: x, then y, then z (4); a list function
// gets three elements.
std::string CallText(const TFunctionEntry& entry)
{
  const std::string name(entry.Name);
  if (IsListFunction(entry.Code))
    return name + "x,y,z)";
  switch (entry.ArgKind) {
  case akNone: return name;
  case akOne: return name + "x)";
  case akTwo: return name + "x,y)";
  default: return name + "x,y,z)";
  }
}

// The same random numbers for both ways.
void SeedRandom()
{
  CurrentState().RandomSource = std::make_unique<std::mt19937_64>(20240611);
}

TEST_F(FunctionTableWalkTest, EveryEntryComputesOrIsTheEvaluatorsAndBothWaysAgree)
{
  // The other variables and the extremum abscissa hold values none of the samples has.
  for (int i = 4; i <= 10; ++i)
    VarValues[i] = 10 + i;
  ExtremumX = 1.25L;
  const struct {
    Extended x;
    Extended y;
  } samples[] = {{0.3L, 2}, {-1.7L, 0.6L}, {2.5L, 3}};
  for (const TFunctionEntry& entry : FunctionTable()) {
    const std::string text = CallText(entry);
    SCOPED_TRACE(text);
    const TPointEvaluation evaluation(text);
    // A call without a computation would give back x (a name without arguments: 0).
    bool alwaysItsArgument = true;
    for (const auto& sample : samples) {
      SeedRandom();
      const TOutcome typed = ByText(text, sample.x, sample.y);
      SeedRandom();
      const TOutcome points = ByPoints(evaluation, sample.x, sample.y);
      EXPECT_TRUE(SameOutcome(typed, points))
          << "x = " << static_cast<double>(sample.x) << ": typed " << Describe(typed) << ", by points "
          << Describe(points) << (evaluation.Compiled() ? " (compiled)" : "");
      EXPECT_FALSE(typed.Flag && typed.Code == ecUndefinedFunction)
          << "x = " << static_cast<double>(sample.x) << ": no routine and not the evaluator's";
      const Extended argument = entry.ArgKind == akNone ? 0 : sample.x;
      alwaysItsArgument = alwaysItsArgument && typed.Succeeded && SameBits(typed.Value, argument);
    }
    EXPECT_FALSE(alwaysItsArgument) << "gives back its argument at every sample: nothing computes it";
  }
}

}  // namespace
}  // namespace engine
