#include "engine/evaluator/UserBreak.h"

#include "engine/state/EngineState.h"
#include "engine/state/ErrorCodes.h"
#include "engine/evaluator/EvalContext.h"
#include "engine/evaluator/Evaluator.h"
#include "engine/evaluator/Host.h"

#include <chrono>

namespace engine {

// Both run window events, which may start an evaluation of their own: the one under way is put
// aside meanwhile.
void PumpMessages()
{
  const TEvaluationAside aside;
  Host().PumpMessages();
}

bool ConfirmStop()
{
  const TEvaluationAside aside;
  return Host().ConfirmStop();
}

void RequestStop()
{
  if (StopFlag == StopNone)
    StopFlag = StopRequested;
}

void ClearStopRequest()
{
  StopFlag = StopNone;
}

void ResetPumpClock()
{
  PumpDue = true;
}

bool PumpAndCheckBreak()
{
  // Once the break stands, the calculation only unwinds: no events run meanwhile.
  if (BreakStands())
    return CheckUserBreak();
  const auto now = std::chrono::steady_clock::now();
  if (PumpDue || now - *LastPump >= Host().PumpInterval()) {
    PumpDue = false;
    LastPump = now;
    PumpMessages();
  }
  return CheckUserBreak();
}

bool CheckUserBreak()
{
  // The question is asked once: a Yes stands for every step after it, in every construct around.
  if (StopFlag == StopRequested && !Host().QuitRequested()) {
    if (!ConfirmStop())
      return false;
    StopFlag = StopConfirmed;
  }
  if (!BreakStands())
    return false;
  RecordUserBreak();
  return true;
}

bool BreakStands()
{
  return StopFlag == StopConfirmed || Host().QuitRequested();
}

bool FailedByBreak()
{
  return ErrorFlag && (ErrorCode == ecUserBreak || BreakStands());
}

void RecordUserBreak()
{
  SetEvalError(ecUserBreak);
}

}  // namespace engine
