// min(, max( and solve( over brackets far wider than the extremum's place: the extremum or the root to
// every digit shown, or an error.
#include "EngineFixture.h"

#include "engine/evaluator/Calculation.h"
#include "engine/builtins/Constructs.h"
#include "engine/state/ErrorCodes.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

namespace engine {
namespace wide_bracket_search {

class WideBracketSearchTest : public EngineFixture {
protected:
  void SetUp() override
  {
    EngineFixture::SetUp();
    ExtremumSearches->clear();
  }
};

// The value of a calculation that must succeed.
Extended Calculated(const std::string& text)
{
  const TCalculation result = Calculate(text, {.Digits = 21});
  EXPECT_FALSE(result.Failed) << text << ": error " << result.ErrorCode;
  return result.Value;
}

struct ValueCase {
  const char* text;
  Extended expected;
};

// Each text calculated afresh gives its value, within the tolerance.
template <std::size_t N>
void ExpectValues(const ValueCase (&cases)[N], Extended tolerance)
{
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.text);
    ExtremumSearches->clear();
    EXPECT_NEAR(static_cast<double>(Calculated(c.text)), static_cast<double>(c.expected),
                static_cast<double>(tolerance));
  }
}

struct ShownCase {
  const char* text;
  const char* shown;                                               // at 14 significant digits
  Extended abscissa = std::numeric_limits<Extended>::quiet_NaN();  // minx or maxx; NaN: not checked
};

// Each text calculated afresh shows its text at Digits 18, and its extremum's abscissa where given.
template <std::size_t N>
void ExpectShown(const ShownCase (&cases)[N])
{
  for (const ShownCase& c : cases) {
    SCOPED_TRACE(c.text);
    ExtremumSearches->clear();
    const TCalculation result = Calculate(c.text, {.Digits = 18});
    ASSERT_FALSE(result.Failed) << "error " << result.ErrorCode;
    EXPECT_EQ(result.Text, c.shown);
    if (!std::isnan(c.abscissa)) {
      EXPECT_EQ(ExtremumX, c.abscissa);
    }
  }
}

TEST_F(WideBracketSearchTest, ExtremaAreValuesTheFunctionTakes)
{
  const ValueCase cases[] = {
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
  ExpectValues(cases, 0);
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
    ExtremumSearches->clear();
    EXPECT_EQ(Calculated(c.text), c.expected);
    EXPECT_NEAR(static_cast<double>(ExtremumX), static_cast<double>(c.at), 1E-4);
  }
}

// The extremum or the root to every digit shown, over brackets of any width, or an error. References
// are exact for the arguments as read.
TEST_F(WideBracketSearchTest, TheExtremumOrTheRootToItsShownDigits)
{
  const Extended any = std::nan("");
  const ShownCase cases[] = {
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
  ExpectShown(cases);
}

// Plain unimodal functions whose extremum lies at the scale of 1 inside a bracket of many orders, or
// beside an end: the search looks at every scale, so neither f(0) nor an end's value is shown for an
// extremum elsewhere. A root lies inside its bracket, and a root at 0 is 0. References are exact for the
// arguments as read (each row failed before: the value in the comment); a smooth extremum shows the
// digits the search pins.
TEST_F(WideBracketSearchTest, AnExtremumAtAnyScaleOfAWideBracketIsFound)
{
  const ShownCase cases[] = {
      // 0.0E+0: f at the sample 0.
      {"min(-1E20,1E20,(x+3)^2-9)", "-9.0E+0"},
      {"min(-1E15,1E15,(x+3)^2-9)", "-9.0E+0"},
      {"min(-4E13,4E13,(x+3)^2-9)", "-9.0E+0"},
      {"min(-1E50,1E50,(x+3)^2-9)", "-9.0E+0"},
      {"min(-1E100,1E100,(x+3)^2-9)", "-9.0E+0"},
      {"min(-1E1000,1E1000,(x+3)^2-9)", "-9.0E+0"},
      {"max(-1E20,1E20,4*x-x^2)", "4.0E+0"},
      {"min(-1E20,1E20,x^4-8*x^2)", "-1.6E+1"},
      {"max(-1E6,1E6,x*exp(-x^2))", "4.2888194248035E-1"},
      // f at the end 0: 1.1E+1, 1.5E+0, 1.8315638888734E-2, 5.0E+0.
      {"min(0,1E300,(x-3)^2+2)", "2.0E+0"},
      {"min(0,1E4000,abs(x-0.5)+1)", "1.0E+0", 0.5L},
      {"max(0,1E300,exp(-(x-2)^2))", "1.0E+0"},
      {"min(-1E300,0,abs(x+3)+2)", "2.0E+0", -3},
      // Beside an end of brackets 1E3790 and 1E3000 wide: -2.400000002303E+0, 2.83816302211E-924.
      {"min(1E-10,1E3790,x*ln(x)-2.4)", "-2.767879441171E+0"},
      {"max(1E-9,1E3000,exp(-ln(x)^2/(2*0.1))/x)", "1.051271096376E+0"},
      // A point on the slope: -1.6360337398E-332.
      {"min(-1.4497710379587942619E351,43.759819790343969165,(x-21.833063267180506)/(x^2+4.1))",
       "-5.336563389074E+0"},
      // A sample at 0 on a slope, and samples all alike around a bump at 0 narrower than their
      // spacing: 0.0E+0 (f at 0).
      {"min(-1000,1000,x^2-1E-30*x)", "-2.5E-61"},
      {"max(-1000,1000,x*exp(-(x/0.001)^2))", "4.2888194248035E-4"},
      // Double roots at 0 with the other just beyond an end: the end's 1.0E-20 and 1.0E-8.
      {"min(-1,0.001,x^2*(x-0.0010001)^2)", "0.0E+0", 0},
      {"min(-1E10,1,x^2*(x-1.0001)^2)", "0.0E+0"},
      // Outside the bracket: 0.0E+0, 0.0E+0, 0.0E+0; the neighbour of 0: -3.280679579E-4950.
      {"solve(1E-50,1,x)", "1.0E-50"},
      {"solve(-1E-100,-1E-300,x)", "-1.0E-300"},
      {"solve(1E-300,1E4000,x)", "1.0E-300"},
      {"solve(-3.2711602884600328236E-13,1.8325134230798816376E2,sin(1.68E-2*x))", "0.0E+0"},
  };
  ExpectShown(cases);
}

// A repeat of the same search doubles its subintervals and never shows a worse value than the pass
// before (the second pass split the bracket at 0 and showed 2.14159E+0 from then on).
TEST_F(WideBracketSearchTest, ARepeatNeverShowsAWorseValue)
{
  for (const char* text : {"min(-1E300,1E300,abs(x-3.14159)-1)", "max(-1E4000,1E4000,1/(1+abs(x-7)))",
                           "min(0,1E300,(x-3)^2+2)"}) {
    SCOPED_TRACE(text);
    ExtremumSearches->clear();
    TCalculation first = Calculate(text, {.Digits = 18});
    ASSERT_FALSE(first.Failed);
    for (int pass = 2; pass <= 5; ++pass) {
      const TCalculation again = Calculate(text, {.Digits = 18});
      ASSERT_FALSE(again.Failed) << "pass " << pass;
      EXPECT_EQ(again.Text, first.Text) << "pass " << pass;
    }
  }
}

// X, and every variable the function reads, is the outer function's again once a search returns, over
// any bracket, inside integral, solve, FOR and a user function, and the line goes on after the search
// (integral and solve around a search over 1E300 gave 4.0E+0, 0.0E+0 and an interval error: a trial
// point without a value had left the scanner at the line's end, and the rest of the line unread).
TEST_F(WideBracketSearchTest, TheOuterVariablesAreKeptAroundASearch)
{
  const ValueCase cases[] = {
      {"integral(1,3,min(-1E300,1E300,abs(x-3)+2)-x)", 0},
      {"integral(1,3,max(-1E300,1E300,-abs(x-3))+x)", 4},
      {"integral(1,3,min(0,1E30,(x-0.5)^2)+x)", 4},
      {"solve(1,3,min(-1E300,1E300,abs(x-3)+2)-x)", 2},
      {"solve(1,3,max(-1E4000,1E4000,-abs(x))+x-2)", 2},
  };
  ExpectValues(cases, 1E-12L);
  // A search whose last trial point has no value (the square root beside the upper end) read nothing
  // of the line after it (2.0E+0).
  VarValues[1] = 5;
  ExtremumSearches->clear();
  EXPECT_EQ(Calculated("min(-1E10,1E10,abs(x)+2+0*sqrt((x-(1E10-1E-6))*(x-1E10)))-x"), -3);
  // A loop whose turns read x after a search that reads J, and a user function of x around a search.
  VarValues[7] = 1;
  VarValues[8] = 3;
  VarValues[9] = 1;
  ExtremumSearches->clear();
  EXPECT_EQ(Calculated("forJtoKstepMdo(min(-1E300,1E300,abs(x-j))+x+j)"), 8);
  EXPECT_EQ(VarValues[1], 5);
  EXPECT_EQ(VarValues[7], 1);
  ASSERT_TRUE(UserFunctions->Add("G(a)=min(-1E300,1E300,(x-a)^2-1)+x"));
  ExtremumSearches->clear();
  EXPECT_EQ(Calculated("G(3)+G(-2)"), 8);
  EXPECT_EQ(VarValues[1], 5);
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
    ExtremumSearches->clear();
    const TCalculation result = Calculate(c.text, {.Digits = 21});
    EXPECT_TRUE(result.Failed);
    EXPECT_EQ(result.ErrorCode, ecIntervalError);
    EXPECT_EQ(result.ErrorPos, c.pos);
    EXPECT_EQ(result.ErrorSpan, c.span);
  }
  // Roots that touch the axis are still found over wide brackets.
  ExtremumSearches->clear();
  EXPECT_EQ(Calculated("solve(-1E20,1E20,x*x)"), 0);
}

}  // namespace wide_bracket_search
}  // namespace engine
