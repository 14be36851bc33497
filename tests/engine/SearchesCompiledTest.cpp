// A search reads f through its compiled program where the program runs, and through its text elsewhere:
// the program is a shortcut and nothing else. Every text leaves the same result, error, variables, "?",
// minx and recorded variables with the program as through the text alone, bit for bit, on the first
// Enter and on one that refines.
#include "tests/engine/SearchMemoryTrace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace searches_compiled_test {

using search_memory::CalculatedTrace;
using search_memory::NestsStartState;
using search_memory::SearchesOfEveryKind;

void ExpectTheSameBothWays(const std::string& text, int enters)
{
  SCOPED_TRACE(text);
  EXPECT_EQ(CalculatedTrace(text, NestsStartState(), true, enters, 0, true),
            CalculatedTrace(text, NestsStartState(), true, enters, 0, false));
}

TEST(SearchesCompiledTest, SearchesOfEveryKindLeaveTheSameThroughTheProgramAndTheText)
{
  for (const std::string& text : SearchesOfEveryKind())
    ExpectTheSameBothWays(text, 2);
}

// A text that assigns named user variables runs its program too (their writes made as the text makes
// them, point by point): the variables, "?" and the records come out as through the text alone, also
// where f fails at some points, where the text reads them after the search, or gives them new names.
TEST(SearchesCompiledTest, AssigningTextsLeaveTheSameThroughTheProgramAndTheText)
{
  for (const char* text : {
           "min(-1,1,(t=x)*0-abs(x-0.3))",
           "max(-2,3,(T=x^2)*0+cos(x))+t",
           "min(0.1,2,(t=ln(x))+x*ln(x))",
           "min(-1,1,(t=1/x)*0+x^2)",
           "min(-1,1,(newname=x)*0+(x-0.3)^2)+newname",
           "max(-1,1,(t=x)+(s=x/2))*2+t+s",
           "min(-1,1,sin(t=x)^2+x)",
           "min(-1,1,(t=(s=x^3))*0+(x-0.5)^4)+s",
           "min(-1,1,(t=x)*0+x^2)+min(-2,2,(t=-x)*0+(x-1)^2)+t",
           "(t=7)*0+min(-1,1,(t=x)*0+x^2)+t",
           "min(-1E300,1E300,(t=x)*0+abs(x-0.3))",
           "min(-1,1,(t=x)*0+GT(x))",
           "min(-1,1,(averyveryverylongname12345=x)*0+x^2)",
       })
    ExpectTheSameBothWays(text, 2);
}

}  // namespace searches_compiled_test
}  // namespace engine
