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
  StopFlag = 1;
}

void ClearStopRequest()
{
  StopFlag = 0;
}

void ResetPumpClock()
{
  PumpDue = true;
}

bool PumpAndCheckBreak()
{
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
  if (!Host().QuitRequested() && (StopFlag == 0 || !ConfirmStop()))
    return false;
  SetEvalError(ecUserBreak);
  return true;
}

}  // namespace engine
