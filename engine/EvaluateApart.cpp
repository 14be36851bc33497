/*
 * Evaluates a piece of text as an expression of its own, then maps any error back into the
 * enclosing text. ScannerState holds the outer scan while EvaluateApart runs. CutArgumentHere and
 * EvaluateArgument use it to cut an argument at the scan position and compute it apart.
 */
#include "engine/EvaluateApart.h"

#include "engine/CutArgument.h"
#include "engine/EngineState.h"
#include "engine/ErrorCodes.h"
#include "engine/Evaluator.h"
#include "engine/ScannerState.h"

namespace engine {

Extended EvaluateApart(const std::string& text)
{
  const ScannerState outer;
  ExprString = text;
  ArgListDepth = 0;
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
  // The argument's start is kept so the error is reported against the outer text. An error at the
  // argument's first character, ErrorPos 1, lands at argument.start.
  PlaceRecordedError(ErrorPos + argument.start - 1, ErrorSpan);
  return false;
}

}  // namespace engine
