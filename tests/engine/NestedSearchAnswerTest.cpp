// A min( or max( inside the function text of another search gives its answer again from memory at
// each point where it stands: the outer text is compiled with it, and where its bounds are fixed and
// the answer leaves every input as it is, the outer search's bounds take it as a constant. Both are
// shortcuts and nothing else: every nest leaves the same trace, bit for bit, with the program or the
// text alone, with the bounds or without, with the answers recalled or every search run.
#include "tests/engine/SearchMemoryTrace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace nested_search_answer_test {

using search_memory::CalculatedTrace;
using search_memory::NestsStartState;

// Inner searches of fixed bounds (constant, one of the outer's variables, L and U), of bounds that move
// with the outer X, inner texts that read minx or write a variable, three deep, in a user function,
// inside a bound, with blanks, failing at some points, and inside an integral. Where every search runs
// at every point the deeper nests take minutes: those are compared with their answers recalled only.
struct TNest {
  std::string text;
  bool searchedToo;
};

const std::vector<TNest>& Nests()
{
  static const std::vector<TNest> nests = {
      {"min(-1,1,max(-2,2,-(x-0.5)^2)+x^2)", true},
      {"max(-1,1,-abs(x-0.2)+min(-3,3,(x-1)^2+y))", true},
      {"min(-1,1,min(-2,2,abs(x-0.3))*3+max(-2,2,-x^2)+(x-0.1)^2)", true},
      {"min(-1,1,max(-2,2,-(x-0.5)^2)*3+x^2+minx)", true},
      {"min(-1,1,max(-2,2,-(x-maxx)^2)+x^2)", true},
      {"min(-1,1,max(-2,x+1.5,-(x-0.5)^2)+x^2)", true},
      {"min(-1,1,max(-2,2,(t=x)*0-abs(x-1))+x^2)", true},
      {"min(-1,1,max(-1,1,min(-2,2,(x-0.25)^2)-x^2)+(x-0.5)^2)", false},
      {"min(-1,1,HS(0.25)+x^2)", true},
      {"min(-1,1,RY(max(-1,1,-x^2))+x^2)", true},
      {"min(-1,1,max(min(-2,-1,x^2),2,-(x-0.5)^2)+x^2)", true},
      {"min( -1, 1, max( -2, 2, -(x-0.5)^2 ) + x^2 )", true},
      {"min(-1,1,max(-2,2,sqrt(0.25-x^2))+x^2)", true},
      {"min(-1,1,max(-2,2,1/(x-0.5))+x^2)", true},
      {"min(-1,1,max(L,U,-(x-0.5)^2)+x^2)", true},
      {"min(-1,1,max(-2,2,-(x-t)^2)+x^2+max(-3,3,-abs(x)))", true},
      {"max(0,2,min(-1,1,abs(x-0.5))*0-x^2+x)", true},
      {"integral(0,1,min(-1,1,max(-2,2,-(x-0.5)^2)+x^2)+x)", false},
  };
  return nests;
}

TEST(NestedSearchAnswerTest, NestsLeaveTheSameWithEveryShortcutOrNone)
{
  for (const auto& [text, searchedToo] : Nests()) {
    SCOPED_TRACE(text);
    const std::string all = CalculatedTrace(text, NestsStartState(), true, 2);
    EXPECT_EQ(all, CalculatedTrace(text, NestsStartState(), true, 2, 0, false, true));
    EXPECT_EQ(all, CalculatedTrace(text, NestsStartState(), true, 2, 0, true, false));
    if (searchedToo) {
      EXPECT_EQ(all, CalculatedTrace(text, NestsStartState(), false, 2));
    }
  }
}

}  // namespace nested_search_answer_test
}  // namespace engine
