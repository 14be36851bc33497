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

}  // namespace searches_compiled_test
}  // namespace engine
