#pragma once
// The main window's host with a pump at every step of a calculation, the pumps counted: a test acts at a
// chosen pump (a click of Stop, say), so the act lands at the same step of the calculation in every build
// and on every processor, however fast it runs.

#include "engine/evaluator/HostOver.h"

#include <chrono>
#include <functional>
#include <utility>

namespace app::testing {

// Whether a pump runs the window's events, as the window's own pumps do, before the act; or none (a
// test that looks at nothing of the window meanwhile counts hundreds of thousands of pumps cheaply).
enum class TWindowEvents { Run, Skipped };

class TCountedPumps : public engine::THostOver {
 public:
  // act runs at each pump, with its number (1 the first).
  explicit TCountedPumps(std::function<void(int pump)> act = {}, TWindowEvents events = TWindowEvents::Run)
      : act_(std::move(act)), events_(events)
  {
  }

  int Pumps() const { return pumps_; }

  void PumpMessages() override
  {
    if (events_ == TWindowEvents::Run)
      Outer().PumpMessages();
    ++pumps_;
    if (act_)
      act_(pumps_);
  }
  std::chrono::milliseconds PumpInterval() const override { return {}; }

 private:
  std::function<void(int)> act_;
  TWindowEvents events_;
  int pumps_ = 0;
};

}  // namespace app::testing
