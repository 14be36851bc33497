// What the compiler makes of a text: operations on constants done at once, a whole constant power
// and its product one instruction, a sum or difference with a value kept aside joined to the
// instruction before it, values kept out of memory where one register suffices; the value the
// text's own.
#include "engine/compiler/ExpressionCompiler.h"

#include "PointEvaluationFixture.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace engine {
namespace {

TEST_F(PointEvaluationTest, ConstantsAreFoldedPowersJoinTheirProductsAndFewValuesGoToMemory)
{
  const struct {
    const char* text;
    std::size_t instructions;
    int stored;  // values written to memory for a later instruction
  } cases[] = {
      {"(1+2)*(3+4)", 0, 0},
      {"-(2*3)+x", 1, 0},
      {"2^0.5*x", 1, 0},
      {"x^2*3", 1, 0},
      {"3*x^2", 1, 0},
      {"x^3-3*x*y^2+0.5*x^2*y^2-2*y+1", 7, 0},
      {"x^2-x*y", 2, 0},
      {"x*y+x^3", 2, 0},
      {"exp(x)-exp(y)", 2, 0},
      {"6E4931*x^2+6E4931*y^2", 2, 0},  // the joined sum overflows: the text's error
      {"(x+1)*(x+2)*(x+3)", 5, 0},
      {"(x+1)*(y+1)+(x+2)*(y+2)", 6, 1},  // two values waiting at once: one goes to memory
      {"1/0+x", 2, 0},                    // not folded: the text's error comes at the point
      {"1E4000*1E4000*x", 2, 0},          // nor an overflow
  };
  for (const auto& c : cases) {
    TCompiledProgram program;
    ASSERT_TRUE(CompileExpression(c.text, program)) << c.text;
    EXPECT_EQ(program.Code.size(), c.instructions) << c.text;
    int stored = 0;
    for (const TInstruction& instruction : program.Code)
      stored += instruction.Store ? 1 : 0;
    EXPECT_EQ(stored, c.stored) << c.text;
    const TPointEvaluation evaluation(c.text);
    const TOutcome compiled = ByPoints(evaluation, 1.25L, -0.75L);
    const TOutcome text = ByText(c.text, 1.25L, -0.75L);
    EXPECT_TRUE(SameOutcome(compiled, text)) << c.text << ": " << Describe(compiled) << " / " << Describe(text);
  }
}

}  // namespace
}  // namespace engine
