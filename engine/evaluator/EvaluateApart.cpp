/*
 * Evaluates cut-out argument text in its own scanner state and shifts any error back onto
 * ExprString.
 */
#include "engine/evaluator/EvaluateApart.h"

#include "engine/evaluator/CutArgument.h"
#include "engine/state/EngineState.h"
#include "engine/state/ErrorCodes.h"
#include "engine/evaluator/Evaluator.h"
#include "engine/state/ScannerState.h"

namespace engine {

Extended EvaluateApart(const std::string& text)
{
  const ScannerState outer;
  ExprString = text;
  return EvalExpression(ExprString);
}

bool CutArgumentHere(TArgumentCut& argument)
{
  argument.start = ExprPos;
  if (CutArgument(argument.end, argument.text))
    return true;
  SetEvalErrorAt(ecSyntax, argument.start);
  return false;
}

bool EvaluateArgument(const TArgumentCut& argument, Extended& value)
{
  value = EvaluateApart(argument.text);
  if (!ErrorFlag)
    return true;
  // Error positions are 1-based in the argument text: an error at 2 in an argument starting at 5
  // lands at 6.
  PlaceRecordedError(ErrorPos + argument.start - 1, ErrorSpan);
  return false;
}

}  // namespace engine
