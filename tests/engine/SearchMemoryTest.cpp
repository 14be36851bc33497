// The extremum search's memory is a cache and nothing else: every text of the table of nests leaves the
// same result, error, variables, named variables, "?", minx and recorded variables with the searches'
// answers from memory as without them, bit for bit, on the first Enter and on a second one that refines.
#include "tests/engine/DataLines.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/SearchMemoryTrace.h"

#include "engine/builtins/Constructs.h"
#include "engine/evaluator/Calculation.h"
#include "engine/evaluator/EvalContext.h"

#include <sstream>
#include <string>

namespace engine {
namespace search_memory {

// A row: how many Enters, the text and the result text it must show, where one is known.
struct TNestRow {
  int enters = 1;
  std::string text;
  std::string shown;
};

TNestRow ReadRow(const std::string& line)
{
  TNestRow row;
  std::istringstream fields(line);
  std::string enters;
  std::getline(fields, enters, '\t');
  row.enters = std::stoi(enters);
  std::getline(fields, row.text, '\t');
  std::getline(fields, row.shown, '\t');
  return row;
}

// The result text of the first Enter, as the trace writes it.
std::string FirstResultText(const std::string& trace)
{
  const auto from = trace.find("text \"") + 6;
  return trace.substr(from, trace.find('"', from) - from);
}

// The rows of the table whose outermost construct is (or is not) a search: apart, so the slower half
// runs beside the other.
void ExpectTheSameBothWays(bool inSearches)
{
  const std::vector<std::string> lines = DataLines("search-memory-nests.txt");
  ASSERT_GT(lines.size(), 150u);
  for (const std::string& line : lines) {
    const TNestRow row = ReadRow(line);
    if ((row.text.starts_with("min(") || row.text.starts_with("max(")) != inSearches)
      continue;
    SCOPED_TRACE(row.text);
    const std::string recalled = CalculatedTrace(row.text, NestsStartState(), true, row.enters);
    const std::string searched = CalculatedTrace(row.text, NestsStartState(), false, row.enters);
    EXPECT_EQ(recalled, searched);
    if (!row.shown.empty()) {
      EXPECT_EQ(FirstResultText(recalled), row.shown);
    }
  }
}

TEST(SearchMemoryTest, NestsInIntegralsSolvesLoopsAndFunctionsLeaveTheSameBothWays)
{
  ExpectTheSameBothWays(false);
}

TEST(SearchMemoryInSearchesTest, NestsInSearchesLeaveTheSameBothWays)
{
  ExpectTheSameBothWays(true);
}

// More searches than the memory keeps at least: those of the evaluation under way are all kept, so each
// repeats on the next Enter with twice the subintervals, the inner one at every call.
TEST(SearchMemoryTest, EverySearchOfAnEvaluationIsKeptForItsRepeat)
{
  std::string text = "max(-1,1,-abs(x-0.3)+min(-1,1,abs(x-0.3)))";
  for (int k = 1; k <= 20; ++k)
    text += "+min(-1,1,abs(x-" + std::to_string(k) + "E-2))";
  TEvalContext context;
  const TContextScope scope(context);
  for (const int pass : {1, 2}) {
    const TCalculation result = Calculate(text, {.Digits = 14});
    ASSERT_FALSE(result.Failed) << result.ErrorCode;
    EXPECT_EQ(ExtremumSearches->size(), 22u);
    for (const TSearchMemory& search : *ExtremumSearches)
      EXPECT_EQ(search.last.subdivisions, pass);
  }
}

}  // namespace search_memory
}  // namespace engine
