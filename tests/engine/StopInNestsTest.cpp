// The stop button inside nests of constructs: one Yes ends the whole calculation with "User break",
// asked once, whichever construct the stop comes in and whatever encloses it; after the Yes no
// construct goes on. A No lets the calculation go on to the value it gives unstopped.
#include "ExtremumSearchFixture.h"
#include "StopAtPump.h"

#include "engine/evaluator/Calculation.h"
#include "engine/state/ErrorCodes.h"
#include "engine/evaluator/LastingState.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
namespace stop_in_nests {

// The innermost constructs: each pumps (so a stop can come in it) and writes t, so no search
// recalls its answer, and a construct that goes on after a Yes shows by a write.
const std::vector<std::string> Kernels = {
    "min(-1,1,(t=1)*0+abs(x-0.3))",
    "max(-1,1,(t=2)*0-abs(x-0.3))",
    "solve(-1,1,(t=3)*0+x-0.3)",
    "integral(0,1,(t=4)*0+x)",
    "forJtoKstepMdo((t=5)*0+J)",
    "R(3)",  // a recursive user function: each call pumps
};

enum class Kind { Min, Max, Solve, Integral, For, If, Function };
constexpr Kind Kinds[] = {Kind::Min, Kind::Max, Kind::Solve, Kind::Integral, Kind::For, Kind::If, Kind::Function};

// Most pumps a run looks at: beyond them a nest is stopped there and taken as that long.
constexpr int LongestRun = 5000;
// Stops spread over a nest's run.
constexpr int StopsPerRun = 6;

class StopInNestsTest : public ExtremumSearchFixture {
protected:
  StopAtPump host;

  void SetUp() override
  {
    ExtremumSearchFixture::SetUp();
    SetHost(&host);
    ASSERT_TRUE(UserFunctions->Add("R(n)=if(n<<1)then((t=7)*0)else(R(n-1))"));
  }

  // The construct of the kind around `inner`: its function evaluates `inner` at every place.
  std::string Wrap(Kind kind, const std::string& inner)
  {
    switch (kind) {
    case Kind::Min: return "min(-1,1,abs(x-0.3)+0*(" + inner + "))";
    case Kind::Max: return "max(-1,1,-abs(x-0.3)+0*(" + inner + "))";
    case Kind::Solve: return "solve(-1,1,x-0.3+0*(" + inner + "))";  // tries 0 first
    case Kind::Integral: return "integral(0,1,x+0*(" + inner + "))";
    case Kind::For: return "forJtoKstepMdo(J+0*(" + inner + "))";
    case Kind::If: return "if(0*(" + inner + ")<<1)then(1)else(2)";
    case Kind::Function: break;
    }
    // A user function whose body holds `inner`.
    const std::string name = std::string("F") + static_cast<char>('A' + functions_++);
    EXPECT_TRUE(UserFunctions->Add(name + "(a)=a+0*(" + inner + ")"));
    return name + "(1)";
  }

  // The text calculated afresh, stopped at the pump `stopAt` (-1: none) and answered so.
  TCalculation Run(const std::string& text, int stopAt, bool answer)
  {
    ForgetExtremumSearch();
    VarValues[7] = 1;
    VarValues[8] = 4;
    VarValues[9] = 1;
    host.pumps = 0;
    host.questions = 0;
    host.writesAfterQuestion = 0;
    host.stopAt = stopAt;
    host.answer = answer;
    return Calculate(text, {.Digits = 18});
  }

  // Stops the text across its run: each Yes asks once and ends it all with the user break; each No
  // asks once and gives the value of the run without a stop.
  void ExpectOneQuestionPerStop(const std::string& text)
  {
    SCOPED_TRACE(text);
    const TCalculation whole = Run(text, LongestRun, true);
    const bool ended = host.questions == 0;
    const int pumps = host.pumps;
    ASSERT_GT(pumps, 0);
    ASSERT_TRUE(!ended || !whole.Failed) << ErrorText(whole.ErrorCode);
    std::vector<int> stops;
    for (int k = 0; k < StopsPerRun; ++k)
      stops.push_back(1 + (pumps - 1) * k / (StopsPerRun - 1));
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    for (const int at : stops) {
      SCOPED_TRACE(at);
      const TCalculation stopped = Run(text, at, true);
      EXPECT_TRUE(stopped.Failed);
      EXPECT_TRUE(stopped.Stopped);
      EXPECT_EQ(stopped.ErrorCode, ecUserBreak);
      EXPECT_EQ(host.questions, 1);
      EXPECT_EQ(host.pumps, at);  // nothing pumps once the stop is confirmed
      EXPECT_EQ(host.writesAfterQuestion, 0);
      if (!ended)
        continue;
      const TCalculation goneOn = Run(text, at, false);
      EXPECT_FALSE(goneOn.Failed) << ErrorText(goneOn.ErrorCode);
      EXPECT_EQ(goneOn.Value, whole.Value);
      EXPECT_EQ(host.questions, 1);
    }
  }

private:
  int functions_ = 0;
};

TEST_F(StopInNestsTest, OneYesEndsEveryConstructAlone)
{
  for (const std::string& kernel : Kernels)
    ExpectOneQuestionPerStop(kernel);
}

TEST_F(StopInNestsTest, OneYesEndsEveryConstructAroundEveryOther)
{
  for (const Kind outer : Kinds) {
    for (const std::string& kernel : Kernels)
      ExpectOneQuestionPerStop(Wrap(outer, kernel));
  }
}

// Each kind outside, in the middle and around each kernel in turn; and the issue's own shape, a
// search in a search in a search.
TEST_F(StopInNestsTest, OneYesEndsNestsThreeDeep)
{
  const std::size_t kinds = std::size(Kinds);
  for (std::size_t i = 0; i < kinds; ++i) {
    const std::string& kernel = Kernels[i % Kernels.size()];
    ExpectOneQuestionPerStop(Wrap(Kinds[i], Wrap(Kinds[(i + 1) % kinds], kernel)));
    ExpectOneQuestionPerStop(Wrap(Kinds[(i + 3) % kinds], Wrap(Kinds[i], kernel)));
  }
  ExpectOneQuestionPerStop(Wrap(Kind::Min, Wrap(Kind::Min, Kernels[0])));
  ExpectOneQuestionPerStop(Wrap(Kind::Max, Wrap(Kind::Solve, Kernels[1])));
}

// The nest: the inner search writes t at each of its places, the outer reads it.
TEST_F(StopInNestsTest, TheStopOfANestOfSearchesIsAskedOnce)
{
  const std::string text = "min(-1,1,(t=5)*0+min(-1,1,(t=7)*0+abs(x-0.3))+t)";
  for (const int at : {1, 500, 4000, 12000}) {
    SCOPED_TRACE(at);
    const TCalculation stopped = Run(text, at, true);
    EXPECT_EQ(stopped.ErrorCode, ecUserBreak);
    EXPECT_TRUE(stopped.Stopped);
    EXPECT_EQ(host.questions, 1);
    EXPECT_EQ(host.writesAfterQuestion, 0);
  }
  // The next calculation starts without the stop.
  EXPECT_EQ(Run("min(-1,1,(t=1)*0+abs(x-0.3))", -1, true).Value, 0);
  EXPECT_EQ(host.questions, 0);
}

}  // namespace stop_in_nests
}  // namespace engine
