/*
 * Reads and sets the single-letter variables kept in VarValues and VarExprs, indexed from 1, whose
 * letters sit in VarNames at i - 1. Reading a variable that is still UndefinedValue first
 * evaluates its defining expression through the host, or asks the user when it has none. Each
 * value that is read or assigned is appended to UsedVarNames and UsedVarValues, and every change
 * is counted in StateWrites.
 */
#include "engine/evaluator/Variables.h"

#include "engine/evaluator/Calculation.h"
#include "engine/builtins/Constructs.h"
#include "engine/state/EngineState.h"
#include "engine/state/ErrorCodes.h"
#include "engine/evaluator/EvaluateApart.h"
#include "engine/evaluator/Evaluator.h"
#include "engine/evaluator/Host.h"
#include "engine/evaluator/ResultText.h"
#include "engine/state/ScannerState.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {

class EvaluatingMark {
public:
  // Marks variable i as under evaluation for the mark's lifetime, and the destructor clears the
  // mark on every way out.
  explicit EvaluatingMark(int i) : i_(i) { DefiningVariables[i_] = true; }
  ~EvaluatingMark() { DefiningVariables[i_] = false; }
  EvaluatingMark(const EvaluatingMark&) = delete;
  EvaluatingMark& operator=(const EvaluatingMark&) = delete;

private:
  int i_;
};

// Obtains a value for an undefined variable: from its defining expression, or from the user.
bool DefineVariable(int i, int pos)
{
  if (VarExprs[i].empty()) {
    if (AskVariableValue(i))
      return true;
    SetEvalErrorAt(ecUserBreak, pos);
    return false;
  }
  // Variable i is already being defined further out, so its definition reads itself, directly or
  // through other variables, and would recurse without end.
  if (DefiningVariables[i]) {
    SetEvalErrorAt(ecStackOverflow, pos);
    return false;
  }
  std::optional<int> failure;
  {
    const EvaluatingMark mark(i);
    ++StateWrites;
    failure = Host().EvalVariableEdit(i);
  }
  // Success is judged by the value the edit left, not by failure.
  if (VarValues[i] != UndefinedValue)
    return true;
  // The defining expression failed: so does the evaluation that needed it, by the same error (a
  // definition that reads itself, through others too, by the stack overflow).
  SetEvalErrorAt(failure.value_or(ecSyntax), pos);
  return false;
}

}  // namespace

void RecordUsedVariable(std::string_view name, Extended value)
{
  UsedVarNames->emplace_back(name);
  UsedVarValues->push_back(value);
}

std::string UsedValueText(Extended value)
{
  return ShownValueText(ValueDigits, value);
}

void ReadVariable(int i, int pos, Extended& value)
{
  if (VarValues[i] == UndefinedValue && !DefineVariable(i, pos))
    return;
  value = VarValues[i];
  RecordUsedVariable(std::string_view(&VarNames[i - 1], 1), value);
  CheckAfterOperand();
}

void AssignVariableInExpression(int i, int letterPos, Extended& value)
{
  // letterPos is 1-based, so index letterPos - 2 is the character just before the letter, which
  // must be "(". A letter at position 1 has no such character.
  if (letterPos < 2 || ExprString[letterPos - 2] != '(') {
    SetEvalErrorAt(ecMissingOpenParen, letterPos);
    return;
  }
  ReadChar();
  TArgumentCut argument;
  Extended assigned = 0;
  if (!CutArgumentHere(argument) || !EvaluateArgument(argument, assigned))
    return;
  VarValues[i] = assigned;
  // The argument's text becomes the variable's definition along with its value.
  VarExprs[i] = argument.text;
  ++StateWrites;
  RecordUsedVariable(std::string_view(&VarNames[i - 1], 1), assigned);
  value = assigned;
  ExprPos = argument.end;
  // The scanner resumes at the argument's end: ExprChar is the character at 1-based position
  // argument.end.
  ExprChar = static_cast<unsigned char>(ExprString[argument.end - 1]);
}

void SetVariableValue(int i, Extended value)
{
  VarValues[i] = value;
  ++StateWrites;
}

void SetVariableDefinition(int i, std::string expression)
{
  VarExprs[i] = std::move(expression);
  ++StateWrites;
}

void ClearVariables()
{
  for (int i = 1; i <= VariableCount; ++i) {
    VarValues[i] = UndefinedValue;
    VarExprs[i].clear();
  }
  LastLowBound = UndefinedValue;
  LastHighBound = UndefinedValue;
  ++StateWrites;
}

bool AskVariableValue(int i)
{
  ErrorFlag = false;
  ++StateWrites;
  const ScannerState outer;
  if (Host().AskVariableValue(i))
    return true;
  ErrorCode = ecUserBreak;
  ErrorFlag = true;
  return false;
}

bool EvalVariableText(int i, const std::string& typed)
{
  ErrorFlag = false;
  if (const int at = FirstNotAllowed(typed); at >= 0) {
    // FirstNotAllowed gives a 0-based index, so 1 is added to make an error position.
    SetEvalErrorAt(ecSyntax, at + 1);
    return false;
  }
  // The typed text is stored before it is evaluated, so it stays as the definition even when the
  // evaluation fails. On success it is replaced by the blank-free form.
  VarExprs[i] = typed;
  ++StateWrites;
  std::string stripped = typed;
  std::erase(stripped, ' ');
  if (stripped.empty()) {
    ErrorPos = 1;
    // Text of only blanks returns false with ErrorFlag still cleared and ErrorPos set to 1.
    return false;
  }
  Extended value = 0;
  if (!EvalTypedText(typed, value))
    return false;
  VarValues[i] = value;
  VarExprs[i] = stripped;
  ++StateWrites;
  return true;
}

bool EvaluateVariableDefinition(int i)
{
  const ScannerState outer;
  Extended value = 0;
  // An empty definition returns false and records no error.
  if (VarExprs[i].empty() || !EvalTypedText(VarExprs[i], value))
    return false;
  VarValues[i] = value;
  ++StateWrites;
  return true;
}

}  // namespace engine
