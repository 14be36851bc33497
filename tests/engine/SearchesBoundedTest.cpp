// A search spares the finer places of a stretch where f's bounds show that nothing better than its best
// can lie: it keeps them unlooked, and looks at one only where a neighbour's refinement needs it. With
// the bounds off it looks at them all: were a bound wrong, a better value there would change the
// search's best, and were a spared place's neighbours not what they are, what it refines. Every text
// leaves the same result, error, variables, "?", minx and recorded variables both ways, bit for bit, on
// the first Enter and on one that refines.
#include "tests/engine/SearchMemoryTrace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace searches_bounded_test {

using search_memory::CalculatedTrace;
using search_memory::NestsStartState;
using search_memory::SearchesOfEveryKind;

void ExpectTheSameWithAndWithoutBounds(const std::string& text)
{
  SCOPED_TRACE(text);
  EXPECT_EQ(CalculatedTrace(text, NestsStartState(), true, 2, 0, true, true),
            CalculatedTrace(text, NestsStartState(), true, 2, 0, true, false));
}

TEST(SearchesBoundedTest, SearchesOfEveryKindLeaveTheSameWithAndWithoutBounds)
{
  for (const std::string& text : SearchesOfEveryKind())
    ExpectTheSameWithAndWithoutBounds(text);
}

// f of every shape the bounds know (powers, a level stretch, kinks, bumps beside a power law, bounded
// and unbounded built-ins) over brackets around 0, of one sign, beside 0, wide and lopsided (a ladder
// beside 0 among the places of one beside an end).
TEST(SearchesBoundedTest, GeneratedSearchesLeaveTheSameWithAndWithoutBounds)
{
  const std::vector<std::string> functions = {
      "(x-0.3)^2",
      "abs(x-1)+0.5",
      "-(x+2.5)^2+7",
      "x^3-x",
      "exp(-((x-3)/0.1)^2)",
      "x^2-2E-3*exp(-((x-0.01)/0.002)^4)",
      "sqrt(abs(x-1E-3))",
      "cosh(x)+sin(x)",
      "ln(x^2+1)-x/7",
      "1/(1+(x-0.5)^2)",
      "arctan(x)*tanh(x-1)",
      "2^x-x",
  };
  const std::vector<std::string> brackets = {"-1,1", "-10,10", "0,10",   "1E-10,1E3",
                                             "-3,2", "-1E6,1E6", "-150,1", "-1E-3,20"};
  for (const std::string& f : functions) {
    for (const std::string& bracket : brackets) {
      ExpectTheSameWithAndWithoutBounds("min(" + bracket + "," + f + ")");
      ExpectTheSameWithAndWithoutBounds("max(" + bracket + "," + f + ")");
    }
  }
}

}  // namespace searches_bounded_test
}  // namespace engine
