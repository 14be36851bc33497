#include "engine/evaluator/Calculation.h"

#include "engine/evaluator/ComplexEvaluator.h"
#include "engine/state/EngineState.h"
#include "engine/state/ErrorCodes.h"
#include "engine/evaluator/Evaluator.h"
#include "engine/evaluator/Host.h"
#include "engine/evaluator/ResultText.h"
#include "engine/state/UserBreakSeam.h"

#include <algorithm>

namespace engine {

namespace {

void RecordError(int code, int pos, int span)
{
  ErrorFlag = true;
  ErrorCode = code;
  ErrorPos = pos;
  ErrorSpan = span;
}

// An error placed on ExprString, the typed text without blanks, placed on the typed text.
void PlaceOnTyped(const std::string& typed)
{
  MapEvalErrorPosition(typed);
  ClampErrorPlace(static_cast<int>(typed.size()), ErrorPos, ErrorSpan);
}

void CalculateReal(const std::string& typed, const TCalculationModes& modes, TCalculation& out)
{
  if (!EvalTypedText(typed, out.Value) || modes.Digits <= 0)
    return;
  out.Text = FormatResult(modes.Digits, out.Value);
  // A value the number base or notation cannot show is an error over the whole text.
  if (ErrorFlag) {
    out.Text.clear();
    RecordError(ErrorCode, 1, static_cast<int>(ExprString->size()));
    PlaceOnTyped(typed);
  }
}

void CalculateComplex(const std::string& typed, const TCalculationModes& modes, TCalculation& out)
{
  ExprString = typed;
  StripAndCheckParentheses();
  if (!ErrorFlag) {
    const std::string stripped = ExprString;
    std::string text = stripped;
    bool failed = false;
    int pos = 0;
    int span = 0;
    EvaluateComplex(text, failed, pos, out.ComplexValue, span);
    // The parts of comp(,) leave their own text in ExprString; the error is placed on this one.
    ExprString = stripped;
    ErrorFlag = failed;
    ErrorPos = pos;
    ErrorSpan = span;
  }
  if (ErrorFlag)
    PlaceOnTyped(typed);
  else if (modes.Digits > 0)
    out.Text = ComplexToText(out.ComplexValue, modes.Digits);
}

}  // namespace

int FirstNotAllowed(const std::string& typed)
{
  const auto at = std::find_if(typed.begin(), typed.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 32 || byte == 127;
  });
  return at == typed.end() ? -1 : static_cast<int>(at - typed.begin());
}

TCalculation Calculate(const std::string& typed, const TCalculationModes& modes)
{
  TCalculation out;
  ClearError();
  if (typed.empty())
    return out;
  // A for loop's passes set "?" on the way; only a success that keeps its result changes it.
  const Extended keptResult = LastResult;
  const TComplex keptComplexResult = ComplexResult;
  if (NestingDepth == 0) {
    StopFlag = StopNone;
    UsedVarNames->clear();
    UsedVarValues->clear();
  }
  if (const int at = FirstNotAllowed(typed); at >= 0) {
    ExprString = typed;
    std::erase(*ExprString, ' ');
    RecordError(ecSyntax, at + 1, 1);
  } else if (modes.Complex) {
    CalculateComplex(typed, modes, out);
  } else {
    CalculateReal(typed, modes, out);
  }
  out.Failed = ErrorFlag;
  if (out.Failed) {
    out.ErrorCode = ErrorCode;
    out.ErrorPos = ErrorPos;
    out.ErrorSpan = ErrorSpan;
    out.Stopped = ErrorCode == ecUserBreak && (StopFlag != StopNone || Host().QuitRequested());
    ClearError();
  }
  LastResult = keptResult;
  ComplexResult = keptComplexResult;
  if (!out.Failed && modes.KeepsResult) {
    if (modes.Complex)
      ComplexResult = out.ComplexValue;
    else
      LastResult = out.Value;
  }
  return out;
}

}  // namespace engine
