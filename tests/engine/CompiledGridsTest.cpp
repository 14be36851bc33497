// The plot loops' expressions over whole grids: the compiled program and the text evaluator give the
// same bits at every point, user functions included (nested, calling themselves, failing inside).
#include "engine/compiler/PointEvaluation.h"

#include "PointEvaluationFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// The grid's coordinates: size points over [-3, 3] and the awkward ones.
std::vector<Extended> Coordinates(int size)
{
  std::vector<Extended> values = {0, 1, -1, 1e2000L};
  for (int i = 0; i < size; ++i)
    values.push_back(-3 + i * (6.0L / (size - 1)));
  return values;
}

TEST_F(PointEvaluationTest, CompiledAndTextEvaluationAgreeBitForBitOverTheGrids)
{
  for (const char* line :
       {"UF(a,b)=a*exp(-(a^2+b^2)/4)+cos(a*b)", "NEST(a,b)=UF(a,b)*UF(b,a)-UF(a/2,b^3)", "ID(t)=t",
        "TWICE(t)=t+t", "LOGQ(a,b)=ln(a)/(b-1)", "READS(a)=a*z+x*y", "FACT(n)=if(n<<1)then(1)else(n*FACT(n-1))",
        "ENDLESS(t)=ENDLESS(t)+1"})
    ASSERT_TRUE(UserFunctions->Add(line)) << line;
  const struct {
    const char* text;
    bool compiled;
    int size;          // of the grid
    bool failsSomewhere;  // at an awkward point or in the grid
  } cases[] = {
      {"sin(x)*cos(y)", true, 41, false},
      {"exp(-(x^2+y^2))", true, 41, false},
      {"x^3-3*x*y^2+0.5*x^2*y^2-2*y+1", true, 41, true},
      {"UF(x,y)", true, 41, false},
      {"x*exp(-(x^2+y^2)/4)+cos(x*y)", true, 41, false},
      {"NEST(x,y)+TWICE(ID(y))", true, 41, true},           // nested calls, a parameter read twice
      {"-UF(y,x)^2+ID(x)\xB3-TWICE(2)", true, 41, true},   // a sign and powers on calls, a call on constants
      {"LOGQ(x,y)+READS(y)", true, 41, true},              // errors in a body; a body reading variables
      {"UF(ln(x),1/y)*UF(x^4,y^-3)", true, 41, true},      // errors in the arguments
      {"FACT(x+3)*y", false, 13, true},                   // a function calling itself
      {"ENDLESS(x)+y", false, 3, true},                   // endlessly, to the limit of calls
  };
  for (const auto& c : cases) {
    const TPointEvaluation evaluation(c.text);
    EXPECT_EQ(evaluation.Compiled(), c.compiled) << c.text;
    int differing = 0;
    int failed = 0;
    const std::vector<Extended> coordinates = Coordinates(c.size);
    for (const Extended x : coordinates) {
      for (const Extended y : coordinates) {
        const TOutcome compiled = ByPoints(evaluation, x, y);
        const TOutcome text = ByText(c.text, x, y);
        failed += text.Succeeded ? 0 : 1;
        if (!SameOutcome(compiled, text) && ++differing <= 3)
          ADD_FAILURE() << c.text << " at (" << static_cast<double>(x) << ", " << static_cast<double>(y)
                        << "): compiled " << Describe(compiled) << ", text " << Describe(text);
      }
    }
    EXPECT_EQ(differing, 0) << c.text;
    EXPECT_EQ(failed != 0, c.failsSomewhere) << c.text;
  }
}

}  // namespace
}  // namespace engine
