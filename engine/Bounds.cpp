// The two bound arguments of solve(, integral(, min( and max(.
#include "engine/Constructs.h"
#include "engine/EngineState.h"
#include "engine/ErrorCodes.h"
#include "engine/EvaluateApart.h"
#include "engine/Evaluator.h"

namespace engine {

namespace {

// One bound up to its ","; the scanner ends on the character after the ",".
bool ReadBound(Extended& value)
{
  TArgumentCut argument;
  if (!CutArgumentHere(argument))
    return false;
  if (ExprChar != ',') {
    SetEvalErrorAt(ecSyntax, argument.end);
    return false;
  }
  if (!EvaluateArgument(argument, value))
    return false;
  ReadChar();
  return true;
}

}  // namespace

bool ReadBounds(Extended& low, Extended& up)
{
  return ReadBound(low) && ReadBound(up);
}

}  // namespace engine
