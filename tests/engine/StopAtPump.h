#pragma once
// A host that sets the stop flag at a chosen pump, and pumps at every step (no interval between pumps);
// it counts the questions whether to stop and answers them, No clearing the stop as the main window does,
// and the user variables written after the first question: after a Yes no construct goes on.

#include "engine/state/EngineState.h"
#include "engine/evaluator/Host.h"
#include "engine/state/UserBreakSeam.h"

#include <chrono>
#include <string>

namespace engine {

class StopAtPump : public EngineHost {
public:
  void PumpMessages() override
  {
    if (++pumps == stopAt)
      StopFlag = StopRequested;
  }
  std::chrono::milliseconds PumpInterval() const override { return {}; }
  bool ConfirmStop() override
  {
    ++questions;
    if (!answer)
      StopFlag = StopNone;
    return answer;
  }
  int SetUserVariable(const std::string& name, Extended value) override
  {
    if (questions > 0)
      ++writesAfterQuestion;
    return EngineHost::SetUserVariable(name, value);
  }

  int pumps = 0;
  int stopAt = -1;  // the pump that sets the flag; -1: none
  int questions = 0;
  bool answer = true;
  int writesAfterQuestion = 0;
};

}  // namespace engine
