// The two bound arguments of solve(, integral(, min( and max(.
#include "engine/builtins/Constructs.h"
#include "engine/state/EngineState.h"
#include "engine/state/ErrorCodes.h"
#include "engine/evaluator/EvaluateApart.h"
#include "engine/evaluator/Evaluator.h"

namespace engine {

namespace {

// One bound up to its ","; the scanner ends on the character after the ",". A bound that fails on its
// own fails there first: "max(1,(2,3))" at the "," inside the parenthesis, not after it.
bool ReadBound(Extended& value)
{
  TArgumentCut argument;
  if (!CutArgumentHere(argument) || !EvaluateArgument(argument, value))
    return false;
  if (ExprChar != ',') {
    SetEvalErrorAt(ecSyntax, argument.end);
    return false;
  }
  ReadChar();
  return true;
}

}  // namespace

bool ReadBounds(Extended& low, Extended& up)
{
  return ReadBound(low) && ReadBound(up);
}

}  // namespace engine
