// One keeper of the error state serves every construct. A try of f whose error state is kept by hand
// (put back around f, a failure taken for a place without a value) swallows the Yes to the stop question
// when the stop comes inside f: the construct goes on to a value. The keeper (TKeptTrial, TryKept) keeps
// the user break recorded whatever it puts back. Every construct of the table, stopped at each pump of
// its run, ends with the break asked once and goes on nowhere, however its error state is kept.
#include "ExtremumSearchFixture.h"
#include "StopAtPump.h"

#include "engine/builtins/ConstructTable.h"
#include "engine/compiler/PointEvaluation.h"
#include "engine/evaluator/EvaluateApart.h"
#include "engine/evaluator/KeptTrial.h"
#include "engine/evaluator/NamedOperand.h"
#include "engine/state/ErrorCodes.h"
#include "engine/state/ErrorText.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace engine {
namespace kept_trial {

// A part of a construct's text: writes t, then calls P at `argument`, which pumps at its call (a
// function of an if( is evaluated as text at every place, never compiled). A stop can come inside
// every part, and a part evaluated after a Yes shows by its write.
std::string PumpingPart(const std::string& argument)
{
  return "((t=1)*0+P(" + argument + "))";
}

std::string PlainPart(const std::string& argument)
{
  return argument;
}

// A text of the construct made of such parts: its condition and branches, its body, its bounds and
// its function.
std::string Sample(const TConstruct& construct, std::string (*part)(const std::string&) = PumpingPart)
{
  const std::string name(construct.Name);
  switch (construct.Form) {
  case TConstructForm::Condition:
    return name + part("0.5") + "<<" + part("1") + ")then(" + part("2") + ")else(" + part("3") + ")";
  case TConstructForm::Loop:
    return name + part("J") + ")";
  case TConstructForm::Bounded:
    return name + part("-1") + "," + part("1") + ",(" + part("x") + "-0.3)^2-0.01)";
  }
  return {};
}

constexpr int StopAt = 2;

// A construct's try of f with the error state kept by hand around f, and a failure taken for a place
// where f has no value, which the construct goes on without.
bool TriedByHand(const std::string& f, Extended& value)
{
  TContextState& state = CurrentState();
  const bool flag = state.ErrorFlag;
  const int code = state.ErrorCode;
  state.ErrorFlag = false;
  value = EvaluateApart(f);
  const bool valued = !state.ErrorFlag;
  state.ErrorFlag = flag;
  state.ErrorCode = code;
  return valued;
}

// The same try through the keeper, in each way it leaves the state.
struct KeeperCase {
  const char* name;
  std::function<Tried(const std::string& f)> tryF;
};

const std::vector<KeeperCase> KeeperCases = {
    {"the state before", [](const std::string& f) { return TryKept([&] { EvaluateApart(f); }); }},
    {"the error cleared",
     [](const std::string& f) {
       const TKeptTrial trial(TKeptTrial::Leaves::ErrorCleared);
       EvaluateApart(f);
       return trial.Outcome();
     }},
    {"the error passed",
     [](const std::string& f) {
       TKeptTrial trial;
       EvaluateApart(f);
       if (trial.Outcome() != Tried::Value)
         trial.PassError();
       return trial.Outcome();
     }},
};

class KeptTrialTest : public ExtremumSearchFixture {
protected:
  StopAtPump host;

  void SetUp() override
  {
    ExtremumSearchFixture::SetUp();
    SetHost(&host);
    ASSERT_TRUE(UserFunctions->Add("P(a)=if(1<<0)then(0)else(a)"));
    Begin(-1);
  }

  // A construct about to try f, as a calculation starts: no error, no stop, the pumps counted afresh,
  // a stop at the pump `stopAt` (-1: none) answered Yes.
  void Begin(int stopAt)
  {
    ForgetExtremumSearch();
    ClearError();
    StopFlag = StopNone;
    VarValues[7] = 1;
    VarValues[8] = 4;
    VarValues[9] = 1;
    host.pumps = 0;
    host.questions = 0;
    host.writesAfterQuestion = 0;
    host.stopAt = stopAt;
  }

  void ExpectUserBreakAskedOnce(int pumps)
  {
    EXPECT_TRUE(ErrorFlag);
    EXPECT_EQ(ErrorText(ErrorCode), "User break");
    EXPECT_EQ(ErrorCode, ecUserBreak);
    EXPECT_EQ(host.questions, 1);
    EXPECT_EQ(host.pumps, pumps);  // nothing pumps once the stop is confirmed
  }
};

TEST_F(KeptTrialTest, AStopInsideEachConstructIsSwallowedByHandAndKeptByTheKeeper)
{
  for (const TConstruct& construct : ConstructTable) {
    const std::string f = Sample(construct);
    SCOPED_TRACE(f);
    Begin(-1);
    Extended value = 0;
    ASSERT_TRUE(TriedByHand(f, value));
    ASSERT_GT(host.pumps, StopAt);

    Begin(StopAt);
    EXPECT_FALSE(TriedByHand(f, value));
    EXPECT_EQ(host.questions, 1);
    EXPECT_FALSE(ErrorFlag) << "kept by hand, the Yes is gone and the construct goes on";

    for (const KeeperCase& keeper : KeeperCases) {
      SCOPED_TRACE(keeper.name);
      Begin(StopAt);
      EXPECT_EQ(keeper.tryF(f), Tried::Stopped);
      ExpectUserBreakAskedOnce(StopAt);
      // Every try after it stops at once, unasked and unpumped, and the break stays.
      EXPECT_EQ(TryKept([&] { EvaluateApart(f); }), Tried::Stopped);
      ExpectUserBreakAskedOnce(StopAt);
    }
  }
}

// Whatever way a construct keeps its error state, a Yes anywhere in its run ends it: every construct
// of the table calculated with a stop at each pump of its run (inside its bounds, its condition, its
// body or f at any place, or at a step of its own) fails with the user break, asked once, and neither
// pumps nor evaluates a part after it. A construct that kept the state by hand around a part would
// show a value, or go on to another part.
TEST_F(KeptTrialTest, AYesAtEveryPumpOfEveryConstructEndsItAskedOnce)
{
  for (const TConstruct& construct : ConstructTable) {
    const std::string text = Sample(construct);
    SCOPED_TRACE(text);
    Begin(-1);
    const TCalculation whole = Calculate(text, {.Digits = 14});
    ASSERT_FALSE(whole.Failed) << ErrorText(whole.ErrorCode);
    const int pumps = host.pumps;
    ASSERT_GT(pumps, StopAt);
    for (int at = 1; at <= pumps; ++at) {
      SCOPED_TRACE(at);
      Begin(at);
      const TCalculation stopped = Calculate(text, {.Digits = 14});
      EXPECT_TRUE(stopped.Failed && stopped.Stopped);
      EXPECT_EQ(ErrorText(stopped.ErrorCode), "User break");
      EXPECT_EQ(host.questions, 1);
      EXPECT_EQ(host.pumps, at);
      EXPECT_EQ(host.writesAfterQuestion, 0);
      if (HasFailure())
        return;
    }
  }
}

// Each entry is found by its name and its code alone; a construct named as a built-in is that built-in
// (the evaluator's, with the same code), the loop's keyword names none; no user function takes a
// construct's name; and a construct compiles into no program of its own (only a min( or max( that the
// evaluation under way answers, inside a search's function).
TEST_F(KeptTrialTest, EachConstructIsOneEntryOfTheTable)
{
  for (const TConstruct& construct : ConstructTable) {
    SCOPED_TRACE(construct.Name);
    EXPECT_EQ(FindConstruct(construct.Name), &construct);
    EXPECT_EQ(ConstructOfCode(construct.Code), &construct);
    const TFunctionEntry* entry = FindFunctionEntry(construct.Name);
    if (construct.Code == LoopKeywordCode) {
      EXPECT_EQ(entry, nullptr);
    } else {
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(entry->Code, construct.Code);
      EXPECT_EQ(entry->Routine.Form, TFunctionRoutine::TForm::Evaluator);
    }
    EXPECT_NE(UserFunctionNameRefusal(std::string(construct.Name)), "");
    EXPECT_FALSE(TPointEvaluation(Sample(construct, PlainPart)).Compiled());
  }
}

// Without a stop the keeper puts back what it says: the state before the try (an error of f, and the
// "?" a for loop's passes set, dropped), or what f left but its error (cleared with its code and
// place), or f's error standing with "?" put back.
TEST_F(KeptTrialTest, WithoutAStopTheKeeperLeavesTheStateAsItSays)
{
  Begin(-1);
  EvaluateApart("1/0");
  const int divideByZero = ErrorCode;
  ASSERT_TRUE(ErrorFlag);
  struct Case {
    std::size_t keeper;
    const char* f;
    Tried tried;
    Extended lastResult;  // "?" after the try, from 7 before it
    bool failed;          // the error flag after the try
    int errorCode;        // from a code 5 marked but not raised before it
  };
  const Case cases[] = {
      {0, "forJtoKstepMdo(J*2)", Tried::Value, 7, false, 5},
      {0, "1/0", Tried::NoValue, 7, false, 5},
      {1, "forJtoKstepMdo(J*2)", Tried::Value, 8, false, 5},
      {1, "1/0", Tried::NoValue, 7, false, 0},
      {2, "forJtoKstepMdo(J*2)", Tried::Value, 7, false, 5},
      {2, "1/0", Tried::NoValue, 7, true, divideByZero},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(KeeperCases[c.keeper].name) + ": " + c.f);
    Begin(-1);
    LastResult = 7;
    ErrorCode = 5;
    EXPECT_EQ(KeeperCases[c.keeper].tryF(c.f), c.tried);
    EXPECT_EQ(LastResult, c.lastResult);
    EXPECT_EQ(ErrorFlag, c.failed);
    EXPECT_EQ(ErrorCode, c.errorCode);
  }
}

// Work that evaluates no text (a format) fails where the break stands, whatever the keeper puts back;
// a break the state before holds stays where it was recorded.
TEST_F(KeptTrialTest, WorkThatFailsWhileTheBreakStandsLeavesTheBreak)
{
  struct Case {
    const char* name;
    bool breakBefore;  // the state before holds a recorded break
    bool failing;      // the work records an error
    bool failed;       // the error flag after the keeper
    int errorCode;
    int errorPos;  // -1: where the break is recorded
  };
  const Case cases[] = {
      {"no error before, a failing work", false, true, true, ecUserBreak, -1},
      {"no error before, a work that fails nowhere", false, false, false, 5, 3},
      {"the break before, a failing work", true, true, true, ecUserBreak, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Begin(-1);
    StopFlag = StopConfirmed;
    ErrorFlag = c.breakBefore;
    ErrorCode = c.breakBefore ? ecUserBreak : 5;
    ErrorPos = 3;
    ExprString = "1234567890";
    ExprPos = 9;
    {
      const TKeptTrial kept;
      if (c.failing)
        SetEvalError(ecOverflow);
    }
    EXPECT_EQ(ErrorFlag, c.failed);
    EXPECT_EQ(ErrorCode, c.errorCode);
    if (c.errorPos >= 0) {
      EXPECT_EQ(ErrorPos, c.errorPos);
    }
  }
}

// The constructs keep the engine's error state through the keeper alone: no construct puts it back or
// clears it by hand, where a stop inside f would be swallowed.
TEST_F(KeptTrialTest, TheConstructsKeepTheErrorStateThroughTheKeeperAlone)
{
  const std::regex byHand(R"((TSavedErrorState|ClearError\s*\()|)"
                          R"((^|[^.\w])(ErrorFlag|ErrorCode|ErrorPos|ErrorSpan)\s*=[^=])");
  const std::filesystem::path folder = std::filesystem::path(VEXAL_SOURCE_DIR) / "engine" / "constructs";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    ++files;
    std::ifstream file(entry.path());
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
      const bool names = line.find("Error") != std::string::npos;  // each name refused holds it
      EXPECT_FALSE(names && std::regex_search(line, byHand))
          << entry.path().filename().string() << ':' << number << ": " << line;
    }
  }
  EXPECT_GT(files, 10);
}

}  // namespace kept_trial
}  // namespace engine
