#include "engine/compiler/PointEvaluation.h"

#include "engine/compiler/CompiledProgram.h"
#include "engine/state/EngineState.h"
#include "engine/evaluator/Evaluator.h"
#include "engine/evaluator/KeptTrial.h"
#include "engine/compiler/ExpressionCompiler.h"
#include "engine/compiler/ProgramBounds.h"
#include "engine/compiler/ProgramOperations.h"
#include "engine/evaluator/UserFunctions.h"
#include "engine/evaluator/Variables.h"
#include "engine/state/UserVariableList.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Whether the recorded list ends with the names read, a letter each.
bool EndsWithNames(const std::vector<std::string>& recorded, const std::string& letters)
{
  if (recorded.size() < letters.size())
    return false;
  auto name = recorded.end() - static_cast<std::ptrdiff_t>(letters.size());
  for (const char letter : letters) {
    if (name->size() != 1 || name->front() != letter)
      return false;
    ++name;
  }
  return true;
}

// A new record of the names a program reads at the end of the list; where its values go. Out of
// line: at most points the record of the point before takes the values.
[[gnu::noinline]] std::size_t AppendRecord(const TCompiledProgram& program, TContextState& state)
{
  const std::size_t at = state.UsedVarValues.size();
  for (const char letter : program.ReadNames)
    state.UsedVarNames.emplace_back(1, letter);
  state.UsedVarValues.resize(at + program.VariableReads.size());
  return at;
}

// The name and value of a program's read as the text evaluator records them: a variable's letter, or
// a named user variable's name as the list spells it (a run found it there).
std::string_view ReadRecord(int read, const TContextState& state, Extended& value)
{
  if (read >= TUserVariables::FirstCode) {
    const TUserVariable* variable = state.UserVariables.ByCode(read);
    CopyValue(value, variable->Value);
    return variable->Name;
  }
  CopyValue(value, state.VarValues[read]);
  return {&VarNames[read - 1], 1};
}

// RecordReads of a program that reads named user variables.
[[gnu::noinline]] void RecordNamedReads(const TCompiledProgram& program, TContextState& state)
{
  const std::vector<int>& reads = program.VariableReads;
  std::vector<std::string>& names = state.UsedVarNames;
  std::vector<Extended>& values = state.UsedVarValues;
  Extended value = 0;
  bool same = names.size() == values.size() && names.size() >= reads.size();
  const std::size_t tail = same ? names.size() - reads.size() : 0;
  for (std::size_t k = 0; same && k < reads.size(); ++k)
    same = names[tail + k] == ReadRecord(reads[k], state, value);
  const std::size_t at = same ? tail : values.size();
  if (!same) {
    for (const int read : reads)
      names.emplace_back(ReadRecord(read, state, value));
    values.resize(at + reads.size());
  }
  for (std::size_t k = 0; k < reads.size(); ++k)
    ReadRecord(reads[k], state, values[at + k]);
}

// The variables a program read, as RecordUsedVariable at each read; a record of the same names at
// the end of the list, the one of the point before, takes the new values instead.
void RecordReads(const TCompiledProgram& program, TContextState& state)
{
  const std::size_t count = program.VariableReads.size();
  if (count == 0)
    return;
  if (!program.Named.empty())
    return RecordNamedReads(program, state);
  const std::vector<std::string>& names = state.UsedVarNames;
  std::size_t at = state.UsedVarValues.size() - count;
  if (names.size() != state.UsedVarValues.size() || !EndsWithNames(names, program.ReadNames)) [[unlikely]]
    at = AppendRecord(program, state);
  Extended* value = state.UsedVarValues.data() + at;
  const Extended* current = state.VarValues.data();
  for (const int i : program.VariableReads)
    CopyValue(*value++, current[i]);
}

// After the text evaluator recorded from start on: a record of the same names just before, the one
// of the point before, goes.
void DropRecordBefore(std::size_t start)
{
  std::vector<std::string>& names = UsedVarNames;
  std::vector<Extended>& values = UsedVarValues;
  if (names.size() != values.size() || start > names.size())
    return;
  const std::size_t length = names.size() - start;
  if (length == 0 || length > start)
    return;
  const auto first = names.begin() + static_cast<std::ptrdiff_t>(start - length);
  const auto record = names.begin() + static_cast<std::ptrdiff_t>(start);
  if (!std::equal(first, record, record))
    return;
  names.erase(first, record);
  const auto firstValue = values.begin() + static_cast<std::ptrdiff_t>(start - length);
  values.erase(firstValue, firstValue + static_cast<std::ptrdiff_t>(length));
}

// Where the text evaluator would stop at a limit (the depth of calls or operands) or at the stop
// button in a user function, it evaluates the text itself.
bool WithinLimits(const TCompiledProgram& program, const TContextState& state)
{
  return state.NestingDepth + MaxCompiledNesting <= MaxNestingDepth &&
         (program.CallDepth == 0 || (state.CallDepth + program.CallDepth <= MaxUserFunctionDepth && state.StopFlag == 0));
}

}  // namespace

TPointEvaluation::TPointEvaluation(std::string text) : text_(std::move(text))
{
  std::string stripped = text_;
  std::erase(stripped, ' ');
  auto program = std::make_shared<TCompiledProgram>();
  compiled_ = CompileExpression(stripped, *program);
  program_ = std::move(program);
}

TPointEvaluation::TPointEvaluation(std::string text, int offset) : text_(std::move(text))
{
  std::string stripped = text_;
  std::erase(stripped, ' ');
  // Without blanks, the places in the text are those in the text under evaluation.
  std::optional<int> searchOffset;
  if (stripped.size() == text_.size())
    searchOffset = offset;
  auto program = std::make_shared<TCompiledProgram>();
  compiled_ = CompileExpression(stripped, *program, searchOffset);
  program_ = std::move(program);
}


bool TPointEvaluation::EvaluateText(Extended& value) const
{
  const std::size_t recorded = UsedVarNames->size();
  const bool evaluated = EvalTypedText(text_, value);
  DropRecordBefore(recorded);
  return evaluated;
}

bool TPointEvaluation::Evaluate(Extended& value) const
{
  // The state of the current context, fetched once for the whole point.
  // The text records what it assigns among its reads; a program that assigns is left to the text.
  TContextState& state = CurrentState();
  if (!program_->Assignments.empty() || !Run(state, value))
    return EvaluateText(value);
  state.ErrorPos = 0;
  RecordReads(*program_, state);
  return true;
}

bool TPointEvaluation::EvaluateCompiled(Extended& value) const
{
  return Run(CurrentState(), value);
}

bool TPointEvaluation::Bounds(int variable, Extended lo, Extended hi, TValueRange& range) const
{
  TContextState& state = CurrentState();
  // In another base the text reads its numbers otherwise than the program holds them.
  return compiled_ && state.NumberBase == nbDecimal && BoundProgram(*program_, state, variable, lo, hi, range);
}

// The program at the state's variables, where it was compiled and the limits leave it to run. A run
// begins without an error; a failed one puts the error state and "?" back, but for a user break, which
// stays recorded (an error while the break stands is the break).
bool TPointEvaluation::Run(TContextState& state, Extended& value) const
{
  const TCompiledProgram& program = *program_;
  if (!compiled_ || state.NumberBase != nbDecimal || !WithinLimits(program, state))
    return false;
  TKeptTrial run(state);
  if (!RunProgram(program, state, value))
    return false;
  run.Gave();
  if (program.LastVariableRead != 0)
    state.CurrentVarIndex = program.LastVariableRead;
  return true;
}

}  // namespace engine
