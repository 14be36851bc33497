// A search reads f through its compiled program where the program runs, and through its text elsewhere:
// the program is a shortcut and nothing else. Every text leaves the same result, error, variables, "?",
// minx and recorded variables with the program as through the text alone, bit for bit, on the first
// Enter and on one that refines.
#include "tests/engine/SearchMemoryTrace.h"

#include <string>
#include <vector>

namespace engine {
namespace searches_compiled_test {

using search_memory::CalculatedTrace;
using search_memory::NestsStartState;

void ExpectTheSameBothWays(const std::string& text, int enters)
{
  SCOPED_TRACE(text);
  EXPECT_EQ(CalculatedTrace(text, NestsStartState(), true, enters, 0, true),
            CalculatedTrace(text, NestsStartState(), true, enters, 0, false));
}

TEST(SearchesCompiledTest, SearchesOfEveryKindLeaveTheSameThroughTheProgramAndTheText)
{
  const std::vector<std::string> texts = {
      "min(-1,1,x^2)",
      "max(0,10,-(x-3.14159265358979)^2+100)",
      "min(0,10,1E-10*(x-2.718281828459045)^2+1)",
      "min(0,3,abs(x-1.3)+1E10)",
      "min(-1,1,(x-0.3)^4+1)",
      "max(-1E6,1E6,-5E-8*x^2+2E-3*exp(-((x-100)/25)^4))",
      "min(-1E300,1E300,(x-1E5)^2/1E10-exp(-((x-1E5)/2E4)^2))",
      "min(1E-10,1E3900,x*ln(x))",
      "max(1.458079812752989841011362E-4947,1.494531808071814587036646E-4947,"
      "-3*((x-(1.458079812752989841011362E-4947))/1E-4950)^2+(2.5))",
      "min(-10,10,max(x-1,x+1,-(x-3)^2)+abs(x))",
      "min(-1,1,sqrt(x))",
      "min(-2,2,1/x)",
      "arctan2(3*min(-1,1,abs(x)+1),2)",
      "min(-1,1,(t=x)*0+t^2+y)",
      "(J=1)*0+(K=30)*0+(M=1)*0+forJtoKstepMdo(min(-1,1,(x-J/1000)^2))",
  };
  for (const std::string& text : texts)
    ExpectTheSameBothWays(text, 2);
}

}  // namespace searches_compiled_test
}  // namespace engine
