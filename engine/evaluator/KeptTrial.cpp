#include "engine/evaluator/KeptTrial.h"

#include "engine/state/EngineState.h"
#include "engine/evaluator/Evaluator.h"

namespace engine {

TKeptTrial::TKeptTrial(Leaves leaves)
    : leaves_(leaves), flag_(ErrorFlag), code_(ErrorCode), pos_(ErrorPos), span_(ErrorSpan), lastResult_(LastResult)
{
  ErrorFlag = false;
}

TKeptTrial::~TKeptTrial()
{
  const bool keepsBefore = leaves_ == Leaves::StateBefore;
  if (passes_) {
    if (keepsBefore)
      LastResult = lastResult_;
    return;
  }
  const bool broke = FailedByBreak();
  if (!keepsBefore) {
    if (ErrorFlag && !broke)
      ClearError();
    return;
  }
  ErrorFlag = flag_;
  ErrorCode = code_;
  ErrorPos = pos_;
  ErrorSpan = span_;
  LastResult = lastResult_;
  // Put back over the state before, the break ends the construct at once.
  if (broke)
    RecordUserBreak();
}

Tried TKeptTrial::Outcome() const
{
  if (!ErrorFlag)
    return Tried::Value;
  return FailedByBreak() ? Tried::Stopped : Tried::NoValue;
}

}  // namespace engine
