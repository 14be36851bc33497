#include "engine/evaluator/KeptTrial.h"

#include "engine/state/ErrorCodes.h"
#include "engine/evaluator/Evaluator.h"

namespace engine {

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
  // Put back over the state before, the break ends the construct at once; a break the state before
  // holds already stays where it was recorded.
  if (broke && !(flag_ && code_ == ecUserBreak))
    RecordUserBreak();
}

Tried TKeptTrial::Outcome() const
{
  if (!ErrorFlag)
    return Tried::Value;
  return FailedByBreak() ? Tried::Stopped : Tried::NoValue;
}

}  // namespace engine
