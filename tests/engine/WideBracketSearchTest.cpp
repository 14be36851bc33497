// min(, max( and solve( over brackets far wider than the extremum's place: the extremum or the root to
// every digit shown, or an error.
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
      // Right before and kept: a narrower bracket.
      {"min(-1E18,1E18,x*x+1)", 1},
      // Was 30, the end's neighbour: the minimum lies between the first sample and the next.
      {"min(-3,1E100,(x-2)^2+5)", 5},
      {"min(-1,1,x^2)", 0},
      {"min(0,2*pi,sin(x))", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LastSearchExpr->clear();
    EXPECT_EQ(Calculated(c.text), c.expected);
  }
}

// An extremum between an end and the sample beside it, where the samples fall towards the end all the
// way: the search beside the end finds it, at any distance from the end; a function monotone there keeps
// its end; an extremum a little off 0 in a bracket around 0 is not lost to the places near 0 where f is
// level to its last digit; and a dip at 0 that all the samples miss is looked for there.
TEST_F(WideBracketSearchTest, AnExtremumBesideAnEndIsFoundAndAMonotoneEndKept)
{
  struct Case {
    const char* text;
    Extended expected;
    Extended at;
  };
  const Case cases[] = {
      {"min(-150,1,x^2)", 0, 0},
      {"min(-1,1500,x^2)", 0, 0},
      {"min(-1E2,3E4,x^4)", 0, 0},
      {"min(-150,1,(x-0.5)^4+2)", 2, 0.5L},
      {"min(-1E300,1,(x-0.75)^2-3)", -3, 0.75L},
      {"max(-1E300,1,1-x^2)", 1, 0},
      {"max(-10.5,0.25,3-abs(x))", 3, 0},
      {"min(0,1,x)", 0, 0},
      {"min(1,2,x)", 1, 1},
      {"max(0,1,x)", 1, 1},
      {"min(-76715.08671185152,6090.192494640078,(x+3.4375E-8)^2+1)", 1, -3.4375E-8L},
      // Samples all alike around a dip at 0 narrower than their spacing.
      {"max(-2.5E279,3.3E279,1/(1+x^2))", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LastSearchExpr->clear();
    EXPECT_EQ(Calculated(c.text), c.expected);
    EXPECT_NEAR(static_cast<double>(ExtremumX), static_cast<double>(c.at), 1E-4);
  }
}

// The extremum or the root to every digit shown, over brackets of any width, or an error. References
// are exact for the arguments as read.
TEST_F(WideBracketSearchTest, TheExtremumOrTheRootToItsShownDigits)
{
  struct Case {
    const char* text;
    const char* shown;  // at 14 significant digits
    Extended abscissa;  // minx or maxx; NaN: not checked
  };
  const Extended any = std::nan("");
  const Case cases[] = {
      // Were 9.784711366706E+20, 7.50308106809E+560, -7.5030810681E+560, 6.6170232481E+3980,
      // 3.1280523285E+10, 1.558937972202E-11, 3.539431289723E-8, -3.1E-12 and 1.7665019153506E+0.
      {"min(-1E30,1E30,x*x+1)", "1.0E+0", any},
      {"min(-1E300,1E300,x*x)", "0.0E+0", any},
      {"max(-1E300,1E300,-x*x)", "0.0E+0", any},
      {"min(-1E4000,1E4000,abs(x)+1)", "1.0E+0", any},
      {"min(-1E30,1E30,abs(x-3)+2)", "2.0E+0", 3},
      {"min(0,1,abs(x-1/3))", "0.0E+0", 1.0L / 3},
      {"min(-484.49809546342544,-479.27842682882874,abs(x+481.29197015806733))", "0.0E+0",
       -481.29197015806733L},
      {"max(38746.40837173234,38782.74154597986,1-cosh(x-38759.54929888368))", "0.0E+0", any},
      {"min(-231.20864149018638,2.2190481450416017,sin(2*x)+2.766501915350654)", "1.7665019153507E+0", any},
      // A needle whose samples rise from a level stretch: the turning point at the stretch's end
      // was taken for the maximum's and the needle's own skipped (was 2.85892E+4, the value at maxx
      // 2.032779E+7).
      {"max(-7.9672210E+7,2.0327790E+7,-(1-1/(1+(x+2.318163E+1)^2)-2.85902E+4))", "2.85902E+4", any},
      // A cusp at 0 far sharper than the floor of the search near 0 can reach (was error 6).
      {"min(-0.9,1.1,abs(x)^0.01)", "0.0E+0", 0},
      // Were interval errors (touching roots) and 0.0E+0, where f is 1.
      {"solve(-3,4,abs(x-1))", "1.0E+0", any},
      {"solve(-52,91,abs(x))", "0.0E+0", any},
      {"solve(0,1E30,1/(1+x^2))", "1.0E+30", any},
      {"solve(-3,5,(x-1)^4)", "1.0E+0", any},
      // Right before and kept.
      {"min(-1,1,x^2)", "0.0E+0", 0},
      {"solve(0,2,x^2-2)", "1.4142135623731E+0", any},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LastSearchExpr->clear();
    const TCalculation result = Calculate(c.text, {.Digits = 18});
    ASSERT_FALSE(result.Failed) << "error " << result.ErrorCode;
    EXPECT_EQ(result.Text, c.shown);
    if (!std::isnan(c.abscissa)) {
      EXPECT_EQ(ExtremumX, c.abscissa);
    }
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
