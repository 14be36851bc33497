// Searches inside searches of either kind, and inside solve and integral, over brackets of several
// widths; and brackets with two features, where the better one is not the one the samples see best.
#include "EngineFixture.h"

#include "engine/evaluator/Calculation.h"
#include "engine/builtins/Constructs.h"

#include <cmath>
#include <string>

namespace engine {
namespace nested_search {

class NestedSearchTest : public EngineFixture {
protected:
  void SetUp() override
  {
    EngineFixture::SetUp();
    ExtremumSearches->clear();
  }

  static TCalculation Calculated(const std::string& text)
  {
    ExtremumSearches->clear();
    const TCalculation result = Calculate(text, {.Digits = 18});
    EXPECT_FALSE(result.Failed) << text << ": error " << result.ErrorCode;
    return result;
  }
};

std::string Replaced(std::string text, const std::string& mark, const std::string& by)
{
  for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
    text.replace(at, mark.size(), by);
  return text;
}

// Each pair of kinds, the outer bracket A and the inner B at several widths: the outer search keeps
// its kind, and minx and maxx give the abscissa of the outer search, which ends last.
TEST_F(NestedSearchTest, ASearchInsideASearchOfEitherKindKeepsItsOwn)
{
  struct Case {
    const char* text;
    Extended value;
    Extended at;  // the outer search's abscissa
  };
  const Case cases[] = {
      // Opposite kinds: were -8.0E+0 and 1.0E+1 (the inner search's kind ruled the outer one).
      {"max(-A,A,min(-B,B,abs(x-3)+2)-abs(x))", 2, 0},
      {"min(-A,A,max(-B,B,-abs(x-3))+abs(x))", 0, 0},
      {"max(-A,A,min(-B,B,abs(x+1)-5)-abs(x-2))", -5, 2},
      {"min(-A,A,max(-B,B,7-abs(x-0.5))+abs(x+4))", 7, -4},
      // The same kinds.
      {"min(-A,A,min(-B,B,abs(x-3)+2)+abs(x-1))", 2, 1},
      {"max(-A,A,max(-B,B,-abs(x-3))-abs(x+1))", 0, -1},
  };
  const char* widths[][2] = {{"10", "10"}, {"10", "1E4000"}, {"1E300", "1E20"}, {"1E4000", "1E4000"}, {"1E20", "150"}};
  for (const Case& c : cases) {
    for (const auto& w : widths) {
      const std::string text = Replaced(Replaced(c.text, "A", w[0]), "B", w[1]);
      SCOPED_TRACE(text);
      EXPECT_EQ(Calculated(text).Value, c.value);
      EXPECT_NEAR(static_cast<double>(ExtremumX), static_cast<double>(c.at), 1E-9);
    }
  }
}

// An inner search whose bracket moves with the outer x, of the other kind; and solve and integral
// around searches of both kinds, the outer x kept.
TEST_F(NestedSearchTest, SearchesOfBothKindsInsideSolveIntegralAndAMovingBracket)
{
  struct Case {
    const char* text;
    Extended value;
    Extended tolerance;
  };
  const Case cases[] = {
      // max of -|t| over [x-1, x+1] is 0 within 1 of 0, else 1-|x|; plus |x-4|: least -3 from x = 4 on.
      {"min(-10,10,max(x-1,x+1,-abs(x))+abs(x-4))", -3, 1E-15L},
      // min of t^2 over [x, x+1] is x^2 for x > 0, (x+1)^2 below -1, else 0; less |x|/2: 7.5 at x = 3.
      {"max(-3,3,min(x,x+1,x^2)-abs(x)/2)", 7.5L, 1E-15L},
      {"solve(-1E4000,1E4000,min(-1E4000,1E4000,abs(x-3)+2)-x)", 2, 0},
      {"solve(-1E300,1E300,max(-1E300,1E300,-abs(x-3))+x-2)", 2, 0},
      {"solve(-10,10,max(-1E4000,1E4000,4-abs(x-1))-x^2)", 2, 1E-15L},
      {"integral(1,3,min(-1E4000,1E4000,abs(x-3)+2)-x)", 0, 1E-15L},
      {"integral(1,3,max(-1E20,1E20,-abs(x-3))+x)", 4, 1E-15L},
      {"integral(0,1,max(-10,10,min(-1E300,1E300,(x-2)^2+1)-x^2))", 1, 1E-15L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    VarValues[1] = 5;
    EXPECT_NEAR(static_cast<double>(Calculated(c.text).Value), static_cast<double>(c.value),
                static_cast<double>(c.tolerance));
    EXPECT_EQ(VarValues[1], 5);
  }
}

// A repeat refines each search of a text apart: the outer and the inner one both take twice the
// subintervals, and neither shows a worse value.
TEST_F(NestedSearchTest, ARepeatRefinesEachSearchOfATextApart)
{
  const std::string text = "max(-10,10,min(-1E300,1E300,abs(x-3)+2)-abs(x))";
  Calculated(text);
  ASSERT_EQ(ExtremumSearches->size(), 2u);
  for (int pass = 2; pass <= 8; pass *= 2) {
    const TCalculation again = Calculate(text, {.Digits = 18});
    ASSERT_FALSE(again.Failed);
    EXPECT_EQ(again.Value, 2);
    for (const TSearchMemory& search : *ExtremumSearches)
      EXPECT_EQ(search.last.subdivisions, pass);
  }
}

// A search inside another answers again from the same inputs only: each turn of a loop gives the
// inner search anew with its J, and an inner search that draws random numbers runs at every probe.
TEST_F(NestedSearchTest, AnInnerSearchAnswersAgainOnlyFromTheSameInputs)
{
  VarValues[7] = 1;
  VarValues[8] = 3;
  VarValues[9] = 1;
  // The last turn, J = 3: the inner search gives j, the outer one j, and 2j is added.
  EXPECT_EQ(Calculated("forJtoKstepMdo(max(-1,1,min(-1E300,1E300,abs(x-j)+j)-x^2)+2*j)").Value, 9);
  EXPECT_EQ(Calculated("max(-1,1,min(-10,10,abs(x-3)+1+0*random)-x^2)").Value, 1);
  for (const TSearchMemory& search : *ExtremumSearches)
    EXPECT_FALSE(search.answered);
  // A named variable the outer text assigns at each probe is an input of the inner search too:
  // max over y of -|y-t| is 0 for |t| <= 1, and max over y of t*y is |t|.
  EXPECT_EQ(Calculated("min(-10,10,(t=x)^2+max(-1,1,-abs(x-t)))").Value, 0);
  EXPECT_EQ(Calculated("min(-3,3,(t=x)+max(-1,1,t*x))").Value, 0);
}

// Two features far apart: each local best among the samples and the places at every scale is refined,
// and the better one shown. References exact at the arguments as read.
TEST_F(NestedSearchTest, TheBetterOfTwoFeaturesIsShown)
{
  struct Case {
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      // Were 1.3518191617575E+0 (f near 0), -1.351819161758E+0 and 2.0001697180927E+0.
      {"max(-1E30,1E30,0.8*exp(-x^2)+1.5*exp(-((x-1E6)/1E6)^2))", "1.5E+0"},
      {"max(-1E100,1E100,0.8*exp(-x^2)+1.5*exp(-((x-1E6)/1E6)^2))", "1.5E+0"},
      {"max(-1E300,1E300,0.8*exp(-x^2)+1.5*exp(-((x-1E6)/1E6)^2))", "1.5E+0"},
      {"min(-1E30,1E30,-0.8*exp(-x^2)-1.5*exp(-((x-1E6)/1E6)^2))", "-1.5E+0"},
      {"min(-1E300,1E300,-0.8*exp(-x^2)-1.5*exp(-((x-1E6)/1E6)^2))", "-1.5E+0"},
      {"max(-1E30,1E30,2*exp(-(x/0.01)^2)+2.08*exp(-((x+2.7E6)/8.8E5)^2))", "2.08E+0"},
      // No ladders: samples 4779 apart pass over the double root beside the end (was -3.072839662144E+1).
      {"max(-1.9108864043004591647E5,70.856288210739795631,(x+14.757580940513378)^2*(x-70.860480503958567))",
       "0.0E+0"},
      {"max(-1.9108864043004591647E4,70.856288210739795631,(x+14.757580940513378)^2*(x-70.860480503958567))",
       "0.0E+0"},
      {"min(-100,2E5,(x-20)^2*(x+100.5))", "0.0E+0"},
      // Bumps 0.3 and 1 of their distance to 0 wide, at 1E150 and -1E250, beside one at 0.
      {"max(-1E300,1E300,0.4*exp(-x^2)+exp(-((x-1E150)/3E149)^2))", "1.0E+0"},
      {"max(-1E300,1E300,0.55*exp(-x^2)+exp(-((x+1E250)/1E250)^2))", "1.0E+0"},
      {"min(-1E20,1E20,-exp(-x^2)-1.2*exp(-((x-3E9)/2E9)^2))", "-1.2E+0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Calculated(c.text).Text, c.shown);
  }
}

}  // namespace nested_search
}  // namespace engine
