// A search over a bracket that holds a pole shows f at the abscissa it shows (minx or maxx), as the
// engine evaluates f there, or an error: never a value cut to the digits f's scale elsewhere in the
// bracket leaves (min(-1E300,0,tan(x)-x) was 0 where f at minx is -1.2E19).
#include "ExtremumSearchFixture.h"

#include "engine/evaluator/Calculation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace extremum_pole {

class ExtremumPoleTest : public ExtremumSearchFixture {};

// f's text with x read as the abscissa the search left (the texts below have no other x).
std::string AtAbscissa(const std::string& f, const std::string& kind)
{
  std::string text;
  for (const char c : f)
    text += c == 'x' ? "(" + kind + "x)" : std::string(1, c);
  return text;
}

// Brackets from 1E10 to 1E4000 wide about the poles near 0 (tan's at -pi/2 and pi/2, 1/x's at 0, 1/(x -
// 1.3)'s, gamma's at 0, -1, ...), reaching far to the left, to both sides, or to the right.
std::vector<std::string> PoleTexts()
{
  std::vector<std::string> texts{"min(-1E300,0,tan(x)-x)", "max(-1E300,0,-(tan(x)-x))"};
  for (const char* f : {"tan(x)-x", "tan(x)", "1/x", "1/(x-1.3)", "gamma(x)"}) {
    for (const int e : {10, 120, 300, 2000, 4000}) {
      const std::string w = "1E" + std::to_string(e);
      for (const std::string& bracket : {"-" + w + ",0.5", "-" + w + ",3*" + w + "/7", "-0.5," + w}) {
        for (const char* constant : {"", "+5", "-1E10"}) {
          for (const char* kind : {"min", "max"})
            texts.push_back(std::string(kind) + "(" + bracket + "," + f + constant + ")");
        }
      }
    }
  }
  return texts;
}

TEST_F(ExtremumPoleTest, AValueShownIsFAtTheAbscissaShown)
{
  int values = 0;
  for (const std::string& text : PoleTexts()) {
    SCOPED_TRACE(text);
    ForgetExtremumSearch();
    const TCalculation search = Calculate(text, {.Digits = 12});
    if (search.Failed)
      continue;
    ++values;
    const std::string kind = text.substr(0, 3);
    const std::size_t start = text.find(',', text.find(',') + 1) + 1;
    const std::string f = text.substr(start, text.size() - start - 1);
    const TCalculation there = Calculate(AtAbscissa(f, kind), {.Digits = 12});
    ASSERT_FALSE(there.Failed) << "f fails at " << kind << "x";
    EXPECT_EQ(search.Text, there.Text);
  }
  // Many show a value: the poles are not simply refused.
  EXPECT_GT(values, static_cast<int>(PoleTexts().size()) / 3);
}

}  // namespace extremum_pole
}  // namespace engine
