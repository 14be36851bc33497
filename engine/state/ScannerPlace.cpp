/*
 * Reads and restores the scanner's place as one record, and scopes the nesting levels of argument
 * lists.
 */
#include "engine/state/ScannerPlace.h"

#include "engine/state/EngineState.h"

namespace engine {

TScannerPlace CurrentScannerPlace()
{
  const TContextState& state = CurrentState();
  return {state.ExprChar, state.ExprPos, state.ExprStart, state.ArgListDepth};
}

void ReturnToScannerPlace(const TScannerPlace& place)
{
  TContextState& state = CurrentState();
  state.ExprChar = place.exprChar;
  state.ExprPos = place.exprPos;
  state.ExprStart = place.exprStart;
  state.ArgListDepth = place.argListDepth;
}

ArgumentListLevel::ArgumentListLevel(Kind kind) : outer_(ArgListDepth)
{
  // A parenthesis sets the depth to 0, so a "," inside it ends no operand even within an enclosing
  // list.
  ArgListDepth = kind == List ? outer_ + 1 : 0;
}

ArgumentListLevel::~ArgumentListLevel()
{
  ArgListDepth = outer_;
}

}  // namespace engine
