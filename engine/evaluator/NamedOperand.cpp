/*
 * Resolves an operand that starts with a letter and evaluates it. ParseName collects the
 * upper-cased name and maps it to a code, trying constructs, built-in functions, user functions,
 * an assignment and then user variables, in that order. ParseNamedOperand dispatches on that code
 * to a user function's value, a user variable, a numbered variable, a construct or a built-in
 * call. Every path reads the shared scanner position, and errors are recorded over the name's
 * start and span. UserFunctionNameRefusal follows the same lookup order to tell whether a user
 * function name can be reached.
 */
#include "engine/evaluator/NamedOperand.h"

#include "engine/builtins/BuiltinFunctions.h"
#include "engine/builtins/ConstructTable.h"
#include "engine/number/CharClasses.h"
#include "engine/state/EngineState.h"
#include "engine/state/ErrorCodes.h"
#include "engine/state/ScannerPlace.h"
#include "engine/evaluator/Evaluator.h"
#include "engine/builtins/FunctionTable.h"
#include "engine/evaluator/Host.h"
#include "engine/evaluator/ListFunctions.h"
#include "engine/evaluator/UserFunctions.h"
#include "engine/evaluator/UserVariables.h"
#include "engine/evaluator/Variables.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {

// ParseNamedOperand takes this code to mean that a user function's value waits on the
// UserFunctions stack.
constexpr int UserFunctionCode = 999;

// The span of a name from its start, without its terminator.
int OperandNameSpan(int nameStart)
{
  // Example: a name starting at 1 and ended by "(" at 3 spans 2; on the end marker the span grows
  // by one.
  return ExprPos - nameStart + (ExprChar == EndMarker ? 1 : 0);
}

// The name as typed, without its terminator.
std::string_view TypedName(int nameStart)
{
  return std::string_view(*ExprString).substr(static_cast<std::size_t>(nameStart - 1), static_cast<std::size_t>(OperandNameSpan(nameStart)));
}

// "(name=expression)": stores a user variable; returns its code.
int AssignUserVariable(int nameStart)
{
  // Copied now, because the span is measured from the scanner position, which reading the
  // expression moves.
  const std::string name(TypedName(nameStart));
  ReadChar();
  Extended value = 0;
  ParseExpression(value);
  if (ErrorFlag)
    return NoNameCode;
  // The variable is stored before the closing ")" is checked, so it stays set even when that check
  // records an error.
  ++StateWrites;
  const int code = Host().SetUserVariable(name, value);
  if (ExprChar != ')') {
    SetEvalErrorAt(ecSyntax, nameStart, static_cast<int>(name.size()));
    return NoNameCode;
  }
  return code;
}

// Reads an argument after "(" or ",".
Extended ReadArgument()
{
  ReadChar();
  Extended value = 0;
  ParseExpression(value);
  return value;
}

// A comma after the first argument is refused for kinds below akTwo, and after the second for
// akTwo itself; arguments not written keep the caller's values.
void ReadArguments(int kind, Extended& x, Extended& y, Extended& z)
{
  x = ReadArgument();
  if (ErrorFlag || ExprChar != ',')
    return;
  if (kind < akTwo) {
    SetEvalError(ecSyntax);
    return;
  }
  y = ReadArgument();
  if (ErrorFlag || ExprChar != ',')
    return;
  if (kind == akTwo) {
    SetEvalError(ecSyntax);
    return;
  }
  z = ReadArgument();
}

// After a construct: the scanner is on its closing parenthesis.
void FinishConstruct()
{
  if (ErrorFlag)
    return;
  // The end marker is accepted in place of ")".
  if (ExprChar != ')' && ExprChar != EndMarker) {
    SetEvalError(ecSyntax);
    return;
  }
  ReadChar();
  CheckAfterOperand();
}

// The construct whose name starts at nameStart, from its name's terminator on, as its form reads it.
Extended EvaluateConstruct(const TConstruct& construct, int nameStart)
{
  const int nameSpan = OperandNameSpan(nameStart);
  Extended value = 0;
  // Condition and Loop read from the name's terminator themselves; Bounded first steps past it
  // inside a list level.
  switch (construct.Form) {
  case TConstructForm::Condition:
  case TConstructForm::Loop:
    value = construct.Evaluate(nameStart, nameSpan);
    break;
  case TConstructForm::Bounded: {
    const ArgumentListLevel list(ArgumentListLevel::List);
    ReadChar();
    value = construct.Evaluate(nameStart, nameSpan);
    break;
  }
  }
  FinishConstruct();
  return value;
}

void CallFunction(int code, int kind, int nameStart, Extended& value)
{
  // List functions read their own parenthesis and elements, so only the step past ")" is left
  // here.
  if (IsListFunction(code)) {
    value = EvaluateListFunction(code);
    if (ErrorFlag) {
      WidenErrorToCall(nameStart);
      return;
    }
    ReadChar();
    CheckAfterOperand();
    return;
  }
  Extended x = 0;
  // UndefinedValue marks an argument that was not written, which lets akList demand all three.
  Extended y = UndefinedValue;
  Extended z = UndefinedValue;
  {
    const ArgumentListLevel list(ArgumentListLevel::List);
    ReadArguments(kind, x, y, z);
  }
  if (!ErrorFlag && ExprChar != ')' && ExprChar != EndMarker)
    SetEvalError(ecSyntax);
  if (!ErrorFlag && kind == akList && (y == UndefinedValue || z == UndefinedValue))
    SetEvalError(ecCommaExpected);
  if (!ErrorFlag)
    value = CallBuiltinFunction(code, x, y, z);
  if (ErrorFlag) {
    WidenErrorToCall(nameStart);
    return;
  }
  ReadChar();
  CheckAfterOperand();
}

}  // namespace

const TUserVariable* TypedUserVariable(int nameStart)
{
  return UserVariables->Find(TypedName(nameStart));
}

TCollectedName CollectName()
{
  TContextState& state = CurrentState();
  TCollectedName name;
  for (;;) {
    // Characters beyond Capacity are dropped, but reading goes on to the terminator, so the
    // scanner always ends on it.
    if (name.Length < TCollectedName::Capacity)
      name.Text[name.Length++] = static_cast<char>(ToUpperAscii(state.ExprChar));
    if (IsNameTerminator(state.ExprChar))
      return name;
    ReadChar();
  }
}

int ParseName(int& nameStart)
{
  nameStart = ExprPos;
  const TCollectedName collected = CollectName();
  const std::string_view name = collected.View();
  // Built-in names win over user functions and variables.
  if (const TConstruct* construct = FindConstruct(name))
    return construct->Code;
  if (const TFunctionEntry* entry = FindFunctionEntry(name))
    return entry->Code;
  int code = NoNameCode;
  if (ExpandUserFunction(name, nameStart, code))
    return code;
  // A user function lookup can fail with an error instead of just not matching.
  if (ErrorFlag)
    return NoNameCode;
  // "=" after an unknown name creates the variable rather than failing.
  if (ExprChar == '=')
    return AssignUserVariable(nameStart);
  if (const TUserVariable* variable = TypedUserVariable(nameStart))
    return variable->Code;
  SetEvalErrorAt(ecSyntax, nameStart, OperandNameSpan(nameStart));
  return NoNameCode;
}

void ParseNamedOperand(Extended& value, int sign)
{
  TContextState& state = CurrentState();
  int nameStart = 0;
  const int code = ParseName(nameStart);
  if (state.ErrorFlag)
    return;
  if (code == UserFunctionCode) {
    value = sign * state.UserFunctions.Pop();
    return;
  }
  // Codes from FirstCode up are user variables; a code with no variable behind it is a syntax
  // error over the name.
  if (code >= TUserVariables::FirstCode) {
    const TUserVariable* variable = state.UserVariables.ByCode(code);
    if (variable == nullptr) {
      SetEvalErrorAt(ecSyntax, nameStart, OperandNameSpan(nameStart));
      return;
    }
    RecordUsedVariable(variable->Name, variable->Value);
    value = sign * variable->Value;
    CheckAfterOperand();
    return;
  }
  if (code >= fcFirstVariable && code <= fcLastVariable) {
    // Numbered variables are 1-based: fcFirstVariable gives index 1.
    state.CurrentVarIndex = code - fcFirstVariable + 1;
    if (state.ExprChar == '=') {
      AssignVariableInExpression(state.CurrentVarIndex, nameStart, value);
      return;
    }
    ReadVariable(state.CurrentVarIndex, nameStart, value);
    value *= sign;
    return;
  }
  if (const TConstruct* construct = ConstructOfCode(code)) {
    value = sign * EvaluateConstruct(*construct, nameStart);
    return;
  }
  const int kind = ArgKindOf(code);
  // Without arguments there is no ")" to step past, so the operand check follows directly.
  if (kind == akNone) {
    Extended x = 0;
    value = sign * CallBuiltinFunction(code, x, UndefinedValue);
    if (state.ErrorFlag) {
      WidenErrorToCall(nameStart);
      return;
    }
    CheckAfterOperand();
    return;
  }
  CallFunction(code, kind, nameStart, value);
  value *= sign;
}

std::string UserFunctionNameRefusal(std::string_view name)
{
  // The last character is taken as the "(" of the call and left out of the written name.
  const std::string_view written = name.substr(0, name.empty() ? 0 : name.size() - 1);
  if (written.empty() || !StartsName(static_cast<unsigned char>(written.front())))
    return "a name starts with a letter";
  for (const char c : written)
    if (IsNameTerminator(static_cast<unsigned char>(c)))
      return std::string{'"', c} + "\" ends a name";
  // The name with its "(" must fit the collected capacity, so the written part is limited to
  // Capacity - 1 characters.
  if (name.size() > TCollectedName::Capacity)
    return "a name is read to " + std::to_string(TCollectedName::Capacity - 1) + " characters";
  std::string upper(name);
  for (char& c : upper)
    c = static_cast<char>(ToUpperAscii(static_cast<unsigned char>(c)));
  // Compared with the "(" included, as the scanner would collect it.
  if (upper == LoopKeyword)
    return "it reads as the for loop";
  if (FindConstruct(upper) != nullptr || FindFunctionEntry(upper) != nullptr)
    return std::string(written) + " is a built-in name";
  return {};
}

}  // namespace engine
