#include "engine/evaluator/KeptTrial.h"

#include "engine/state/ErrorCodes.h"
#include "engine/evaluator/Evaluator.h"

namespace engine {

// The state is the current context's: the break is read and recorded through its names.
void TKeptTrial::Leave()
{
  const bool keepsBefore = leaves_ == Leaves::StateBefore;
  if (passes_) {
    if (keepsBefore)
      state_.LastResult = lastResult_;
    return;
  }
  const bool broke = FailedByBreak();
  if (!keepsBefore) {
    if (state_.ErrorFlag && !broke)
      ClearError();
    return;
  }
  state_.ErrorFlag = flag_;
  state_.ErrorCode = code_;
  state_.ErrorPos = pos_;
  state_.ErrorSpan = span_;
  state_.LastResult = lastResult_;
  // Put back over the state before, the break ends the construct at once; a break the state before
  // holds already stays where it was recorded.
  if (broke && !(flag_ && code_ == ecUserBreak))
    RecordUserBreak();
}

Tried TKeptTrial::Outcome() const
{
  if (!state_.ErrorFlag)
    return Tried::Value;
  return FailedByBreak() ? Tried::Stopped : Tried::NoValue;
}

}  // namespace engine
