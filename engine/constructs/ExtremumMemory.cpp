/*
 * Keeps one memory per min( or max( call in the context state's ExtremumSearches, keyed by the
 * text and the call's start offset, so that a call repeated within one top-level evaluation with
 * the same pass and inputs can give its answer again instead of searching. RecalledSearch finds or
 * creates the entry at a call's first use in an evaluation, NextPass picks the pass, and
 * CurrentSearchInputs snapshots what the function text can read. AnswerStands compares a pass and
 * snapshot against the memory, RememberPass or RememberAnswer records them, and ReplayedAnswer
 * writes the stored outcome back. TWrittenMarks clears write-only marks for the length of a run so
 * that AnswerLeft captures only what that run wrote. AnsweredSearch, ReplayedSearch and
 * SteadySearchAnswer consult a memory from a call's bounds alone, through StandingMemory.
 */
#include "engine/constructs/ExtremumMemory.h"

#include "engine/builtins/Constructs.h"
#include "engine/evaluator/Evaluator.h"
#include "engine/state/EngineState.h"
#include "engine/state/UserVariableList.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Groups the four error and digit fields so they can be saved, compared and restored as one value.
TSearchMarks MarksOf(const TContextState& state)
{
  return {state.ErrorCode, state.ErrorPos, state.ErrorSpan, state.ProcDigits};
}

void PutMarks(TContextState& state, const TSearchMarks& marks)
{
  state.ErrorCode = marks.errorCode;
  state.ErrorPos = marks.errorPos;
  state.ErrorSpan = marks.errorSpan;
  state.ProcDigits = marks.procDigits;
}

// What a search's answer leaves in the state but for the scanner and the variables it recorded.
void PutAnswerState(TContextState& state, const TSearchAnswer& answer)
{
  PutMarks(state, answer.marks);
  // Zero means the answer's run named no variable, so the current index is kept rather than
  // cleared; the two checks below treat 0 and NoPlaceWritten the same way.
  if (answer.currentVarIndex != 0)
    state.CurrentVarIndex = answer.currentVarIndex;
  if (answer.userFuncErrorCode != 0)
    state.UserFuncErrorCode = answer.userFuncErrorCode;
  if (answer.userFuncErrorPos != NoPlaceWritten)
    state.UserFuncErrorPos = answer.userFuncErrorPos;
  // The search set L and U itself, so their values at its end are restored along with the last
  // bounds and minx/maxx.
  state.VarValues[LowBoundVar] = answer.lowBound;
  state.VarValues[HighBoundVar] = answer.highBound;
  state.LastLowBound = answer.lastLowBound;
  state.LastHighBound = answer.lastHighBound;
  state.ExtremumX = answer.x;
}

// Where the memory of the search at `start` in `text` stands, or the memory's end.
std::deque<TSearchMemory>::iterator SearchPosition(TContextState& state, const std::string& text, int start)
{
  // Both offset and text must match: the same offset in another text is another search.
  return std::find_if(state.ExtremumSearches.begin(), state.ExtremumSearches.end(),
                      [&](const TSearchMemory& m) { return m.start == start && m.text == text; });
}

// The memory of the search at `start` in `text`, or nullptr.
TSearchMemory* FoundSearch(TContextState& state, const std::string& text, int start)
{
  const auto found = SearchPosition(state, text, start);
  // The pointer refers into the deque; every caller here uses it at once.
  return found == state.ExtremumSearches.end() ? nullptr : &*found;
}

// The same in the text under evaluation.
TSearchMemory* FoundSearch(TContextState& state, int start)
{
  return FoundSearch(state, state.ExprString, start);
}

// Whether `inputs == CurrentSearchInputs(ownVariable)`, compared in place.
bool InputsStand(const TSearchInputs& inputs, int ownVariable)
{
  const TContextState& state = CurrentState();
  for (std::size_t i = 0; i < inputs.variables.size(); ++i) {
    // The own variable's slot compares as 0, as CurrentSearchInputs stores it, so the X left by an
    // earlier sweep never counts as a change; with ownVariable 1 and VarValues[1] = 3.5, the slot
    // compares as 0.
    const Extended now = static_cast<int>(i) == ownVariable ? 0 : state.VarValues[i];
    if (!(inputs.variables[i] == now))
      return false;
  }
  const auto& named = state.UserVariables.Items();
  // The size check on the named list must come before the loop below, which indexes the snapshot
  // with k for each current variable.
  if (!(inputs.lastResult == state.LastResult) || !(inputs.extremumX == state.ExtremumX) ||
      inputs.arguments != state.ArgumentFrames || inputs.userVariables.size() != named.size() ||
      !(inputs.marks == MarksOf(state)) || inputs.defining != state.DefiningVariables ||
      inputs.nestingDepth != state.NestingDepth || inputs.callDepth != state.CallDepth ||
      inputs.settingChanges != state.SettingChanges)
    return false;
  std::size_t k = 0;
  for (const TUserVariable& variable : named) {
    // Pairs are compared in list order, so the same variables in another order do not stand.
    const auto& [code, value] = inputs.userVariables[k++];
    if (code != variable.Code || !(value == variable.Value))
      return false;
  }
  return true;
}

// The memory of the search at `start` in `text` where the evaluation under way called it and it
// holds an answer, else nullptr.
const TSearchMemory* AnsweredMemory(TContextState& state, const std::string& text, int start)
{
  const TSearchMemory* const memory = FoundSearch(state, text, start);
  // Only an answered memory first called in the top-level evaluation under way is returned; one
  // left from an earlier evaluation never is.
  return memory != nullptr && memory->answered && memory->evaluation == TopLevelEvaluation() ? memory : nullptr;
}

// The memory of the call's search where its answer stands for a call over [low, up] in the state as it
// is, else nullptr. The call sets L and U to its bounds before it takes its inputs, at its nesting.
const TSearchMemory* StandingMemory(const TSearchCall& call, Extended low, Extended up)
{
  TContextState& state = CurrentState();
  const TSearchMemory* const memory = AnsweredMemory(state, state.ExprString, call.start);
  // With SearchAnswersRecalled off, no memory is ever replayed.
  if (memory == nullptr || !SearchAnswersRecalled)
    return nullptr;
  // The pass this call would take now must equal the recorded last one; e.g. an earlier
  // evaluation's max over [0, 1] with 4 subintervals makes a repeat take 8, which the last pass
  // recorded this evaluation also holds.
  const TSearchPass pass = NextPass(*memory, call.isMax, low, up);
  const TSearchPass& last = memory->last;
  if (last.isMax != pass.isMax || !(last.low == pass.low) || !(last.up == pass.up) ||
      last.subdivisions != pass.subdivisions)
    return nullptr;
  // The snapshot was taken with L and U at the bounds and the nesting deeper by call.nesting; they
  // are set that way for the comparison and put back afterwards, so the check leaves the state
  // unchanged.
  const Extended lowBefore = state.VarValues[LowBoundVar];
  const Extended upBefore = state.VarValues[HighBoundVar];
  state.VarValues[LowBoundVar] = low;
  state.VarValues[HighBoundVar] = up;
  state.NestingDepth += call.nesting;
  const bool stands = InputsStand(memory->inputs, 1);
  state.NestingDepth -= call.nesting;
  state.VarValues[LowBoundVar] = lowBefore;
  state.VarValues[HighBoundVar] = upBefore;
  return stands ? memory : nullptr;
}

}  // namespace

// Lets a caller skip the call's text: end is where the answered search left the scanner.
bool AnsweredSearch(const std::string& text, int start, int& end, TSearchCall& call)
{
  TContextState& state = CurrentState();
  const TSearchMemory* const memory = AnsweredMemory(state, text, start);
  if (memory == nullptr)
    return false;
  end = memory->answer.end;
  call.start = start;
  call.isMax = memory->last.isMax;
  // Nesting is relative: recorded at depth 3 and seen now at depth 1 gives 2, which StandingMemory
  // adds back.
  call.nesting = memory->inputs.nestingDepth - state.NestingDepth;
  call.namedLast = memory->answer.currentVarIndex;
  return true;
}

// Unlike ReplayedAnswer, this moves no scanner and appends no used variables.
bool ReplayedSearch(const TSearchCall& call, Extended low, Extended up, Extended& value)
{
  const TSearchMemory* const memory = StandingMemory(call, low, up);
  if (memory == nullptr)
    return false;
  PutAnswerState(CurrentState(), memory->answer);
  value = memory->answer.value;
  return true;
}

// Writes no state: succeeds only where replaying would leave minx/maxx and the marks as they
// already are.
bool SteadySearchAnswer(const TSearchCall& call, Extended low, Extended up, Extended& value)
{
  const TSearchMemory* const memory = StandingMemory(call, low, up);
  if (memory == nullptr)
    return false;
  // Of the inputs, the answer writes minx and maxx and the marks; L and U each call sets anew.
  const TContextState& state = CurrentState();
  const TSearchAnswer& answer = memory->answer;
  if (!(answer.x == state.ExtremumX) || !(answer.marks == MarksOf(state)))
    return false;
  value = answer.value;
  return true;
}

TSearchMemory& RecalledSearch(int start)
{
  TContextState& state = CurrentState();
  const int evaluation = TopLevelEvaluation();
  std::deque<TSearchMemory>& searches = state.ExtremumSearches;
  const auto found = SearchPosition(state, state.ExprString, start);
  // A call seen already in this evaluation is reused as it is, keeping its last pass and answer.
  if (found != searches.end() && found->evaluation == evaluation)
    return *found;
  TSearchMemory memory;
  if (found != searches.end()) {
    // An entry from an earlier evaluation is moved to the back, which keeps the list ordered by
    // first call in an evaluation.
    memory = std::move(*found);
    searches.erase(found);
  } else {
    memory.text = state.ExprString;
    memory.start = start;
    // The list runs by first call in an evaluation: its front is the oldest, and where that one is of
    // the evaluation under way, so are all.
    if (searches.size() >= RememberedSearches && searches.front().evaluation != evaluation)
      searches.erase(searches.begin());
  }
  // Its last pass becomes the one NextPass refines, and an answer from another evaluation no
  // longer stands.
  memory.evaluation = evaluation;
  memory.earlier = memory.last;
  memory.answered = false;
  return searches.emplace_back(std::move(memory));
}

TSearchPass NextPass(const TSearchMemory& memory, bool isMax, Extended low, Extended up)
{
  const TSearchPass& earlier = memory.earlier;
  // Subdivisions of 0 mean no earlier pass; e.g. an earlier max over [0, 2] with 4 gives 8, while
  // any change of kind or bound gives 1.
  const bool repeats = earlier.subdivisions > 0 && earlier.isMax == isMax && earlier.low == low && earlier.up == up;
  // The abscissa starts from the last pass's until the search finds its own.
  return {isMax, low, up, repeats ? 2 * earlier.subdivisions : 1, memory.last.x};
}

TSearchInputs CurrentSearchInputs(int ownVariable)
{
  const TContextState& state = CurrentState();
  TSearchInputs inputs;
  inputs.variables = state.VarValues;
  // Zeroed so the snapshot does not depend on the X value a previous run left behind.
  inputs.variables[static_cast<std::size_t>(ownVariable)] = 0;
  inputs.lastResult = state.LastResult;
  inputs.extremumX = state.ExtremumX;
  inputs.arguments = state.ArgumentFrames;
  for (const TUserVariable& variable : state.UserVariables.Items())
    inputs.userVariables.emplace_back(variable.Code, variable.Value);
  inputs.marks = MarksOf(state);
  inputs.defining = state.DefiningVariables;
  inputs.nestingDepth = state.NestingDepth;
  inputs.callDepth = state.CallDepth;
  inputs.settingChanges = state.SettingChanges;
  return inputs;
}

bool AnswerStands(const TSearchMemory& memory, const TSearchPass& pass, const TSearchInputs& inputs)
{
  const TSearchPass& last = memory.last;
  // Every field must match, including the whole snapshot, and the memory must hold an answer.
  return SearchAnswersRecalled && memory.answered && last.isMax == pass.isMax && last.low == pass.low &&
         last.up == pass.up && last.subdivisions == pass.subdivisions && memory.inputs == inputs;
}

Extended ReplayedAnswer(const TSearchAnswer& answer)
{
  TContextState& state = CurrentState();
  // The scanner goes past the call's text, so parsing resumes as if the search had run.
  PlaceScanner(answer.end);
  PutAnswerState(state, answer);
  // Appends the used variables the run recorded, as the run itself would have.
  state.UsedVarNames.insert(state.UsedVarNames.end(), answer.usedNames.begin(), answer.usedNames.end());
  state.UsedVarValues.insert(state.UsedVarValues.end(), answer.usedValues.begin(), answer.usedValues.end());
  return answer.value;
}

TWrittenMarks::TWrittenMarks()
{
  TContextState& state = CurrentState();
  // Each mark is saved and cleared, so anything the run writes shows as nonzero or as a written
  // place.
  currentVarIndex_ = std::exchange(state.CurrentVarIndex, 0);
  userFuncErrorCode_ = std::exchange(state.UserFuncErrorCode, 0);
  userFuncErrorPos_ = std::exchange(state.UserFuncErrorPos, NoPlaceWritten);
}

TWrittenMarks::~TWrittenMarks()
{
  TContextState& state = CurrentState();
  // A mark the run wrote wins; only an unwritten one gets its earlier value back.
  if (state.CurrentVarIndex == 0)
    state.CurrentVarIndex = currentVarIndex_;
  if (state.UserFuncErrorCode == 0)
    state.UserFuncErrorCode = userFuncErrorCode_;
  if (state.UserFuncErrorPos == NoPlaceWritten)
    state.UserFuncErrorPos = userFuncErrorPos_;
}

void TWrittenMarks::Leave(TSearchAnswer& answer) const
{
  const TContextState& state = CurrentState();
  // Must be called while the object lives, before its destructor puts the earlier marks back.
  answer.currentVarIndex = state.CurrentVarIndex;
  answer.userFuncErrorCode = state.UserFuncErrorCode;
  answer.userFuncErrorPos = state.UserFuncErrorPos;
}

TSearchAnswer AnswerLeft(Extended value, int end, std::size_t usedFrom, const TWrittenMarks& written)
{
  const TContextState& state = CurrentState();
  TSearchAnswer answer;
  answer.x = state.ExtremumX;
  answer.value = value;
  answer.end = end;
  answer.marks = MarksOf(state);
  written.Leave(answer);
  answer.lowBound = state.VarValues[LowBoundVar];
  answer.highBound = state.VarValues[HighBoundVar];
  answer.lastLowBound = state.LastLowBound;
  answer.lastHighBound = state.LastHighBound;
  // usedFrom is clamped to both list lengths so the iterator offsets stay in range; usedFrom 5
  // with 3 names gives 3 and empty lists.
  const auto from = static_cast<std::ptrdiff_t>(
      std::min({usedFrom, state.UsedVarNames.size(), state.UsedVarValues.size()}));
  answer.usedNames.assign(state.UsedVarNames.begin() + from, state.UsedVarNames.end());
  answer.usedValues.assign(state.UsedVarValues.begin() + from, state.UsedVarValues.end());
  return answer;
}

void RememberPass(int start, const TSearchPass& pass)
{
  // Does nothing where no memory exists for this start in the text under evaluation.
  if (TSearchMemory* const memory = FoundSearch(CurrentState(), start)) {
    memory->last = pass;
    // A new pass without an answer clears answered, so the older answer is not replayed for it.
    memory->answered = false;
  }
}

void RememberAnswer(int start, const TSearchPass& pass, TSearchInputs inputs, TSearchAnswer answer)
{
  if (TSearchMemory* const memory = FoundSearch(CurrentState(), start)) {
    memory->last = pass;
    memory->answered = true;
    memory->inputs = std::move(inputs);
    memory->answer = std::move(answer);
  }
}

}  // namespace engine
