// min(, max( and solve( over brackets far wider than the extremum's place: a result is a value the
// function takes (as coarse as the samples leave it) or an error, never a value it was not seen to take.
#include "EngineFixture.h"

#include "engine/Calculation.h"
#include "engine/Constructs.h"
#include "engine/ErrorCodes.h"

#include <cmath>
#include <string>

namespace engine {
namespace wide_bracket_search {

class WideBracketSearchTest : public EngineFixture {
protected:
  void SetUp() override
  {
    EngineFixture::SetUp();
    LastSearchExpr->clear();
  }
};

// The value of a calculation that must succeed.
Extended Calculated(const std::string& text)
{
  const TCalculation result = Calculate(text, {.Digits = 21});
  EXPECT_FALSE(result.Failed) << text << ": error " << result.ErrorCode;
  return result.Value;
}

TEST_F(WideBracketSearchTest, ExtremaAreValuesTheFunctionTakes)
{
  struct Case {
    const char* text;
    Extended expected;
  };
  const Case cases[] = {
      // Were 0: the search's result rounded to a place above all of its digits.
      {"min(-1E20,1E20,x*x+1)", 1},
      {"max(-1E20,1E20,-x*x-1)", -1},
      // Right before and kept: a narrower bracket, and a coarse search from the 40 samples whose
      // repetition refines it.
      {"min(-1E18,1E18,x*x+1)", 1},
      {"min(-3,1E100,(x-2)^2+5)", 30},
      {"min(-1,1,x^2)", 0},
      {"min(0,2*pi,sin(x))", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LastSearchExpr->clear();
    EXPECT_EQ(Calculated(c.text), c.expected);
  }
}

// Where the bracket is too wide for the samples to come near the extremum's place, the result is the
// best value the search evaluated, f at minx (or maxx): never beyond the extremum (these were 0).
TEST_F(WideBracketSearchTest, ACoarseSearchGivesTheBestValueItEvaluated)
{
  struct Case {
    const char* text;
    Extended (*f)(Extended x);
    Extended extremum;
    bool max;
  };
  const Case cases[] = {
      {"min(-1E30,1E30,abs(x-3)+2)", [](Extended x) { return std::fabs(x - 3) + 2; }, 2, false},
      {"min(-1E2000,1E2000,abs(x-3)+2)", [](Extended x) { return std::fabs(x - 3) + 2; }, 2, false},
      {"max(-1E30,1E30,-abs(x-3)-2)", [](Extended x) { return -std::fabs(x - 3) - 2; }, -2, true},
      {"min(-1E300,1E300,x*x+1)", [](Extended x) { return x * x + 1; }, 1, false},
      {"max(-1E2000,1E2000,7-x*x)", [](Extended x) { return 7 - x * x; }, 7, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LastSearchExpr->clear();
    const Extended value = Calculated(c.text);
    EXPECT_EQ(value, c.f(ExtremumX));
    if (c.max)
      EXPECT_LE(value, c.extremum);
    else
      EXPECT_GE(value, c.extremum);
  }
}

// A function that stays away from 0 has no root, however wide the interval.
TEST_F(WideBracketSearchTest, NoRootWhereTheFunctionStaysAwayFromZero)
{
  struct Case {
    const char* text;
    int pos;   // the function text, from 1
    int span;
  };
  const Case cases[] = {
      // Were 0 and -2.7391752533E+280 without an error.
      {"solve(-1E20,1E20,x*x+1)", 18, 5},
      {"solve(-1E300,1E300,x*x+1)", 20, 5},
      {"solve(-1E20,1E20,-x*x-1)", 18, 6},
      // Right before and kept.
      {"solve(-10,10,x*x+1)", 14, 5},
      {"solve(-1E18,1E18,x*x+1)", 18, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LastSearchExpr->clear();
    const TCalculation result = Calculate(c.text, {.Digits = 21});
    EXPECT_TRUE(result.Failed);
    EXPECT_EQ(result.ErrorCode, ecIntervalError);
    EXPECT_EQ(result.ErrorPos, c.pos);
    EXPECT_EQ(result.ErrorSpan, c.span);
  }
  // Roots that touch the axis are still found over wide brackets.
  LastSearchExpr->clear();
  EXPECT_EQ(Calculated("solve(-1E20,1E20,x*x)"), 0);
}

}  // namespace wide_bracket_search
}  // namespace engine
