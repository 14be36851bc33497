#pragma once
// A host that sets the stop flag at a chosen pump, and pumps at every step (no interval between pumps).

#include "engine/state/EngineState.h"
#include "engine/evaluator/Host.h"

#include <chrono>

namespace engine {

class StopAtPump : public EngineHost {
public:
  void PumpMessages() override
  {
    if (++pumps == stopAt)
      StopFlag = 1;
  }
  std::chrono::milliseconds PumpInterval() const override { return {}; }

  int pumps = 0;
  int stopAt = -1;  // the pump that sets the flag; -1: none
};

}  // namespace engine
