#pragma once
// Keeping the window live during long calculations, and stopping them. The folders above the engine
// use UserBreakSeam.h.

#include "engine/state/UserBreakSeam.h"

namespace engine {

// Lets the main window process its pending events.
void PumpMessages();
// Asks "Do you really want to stop the calculation?"; true for Yes.
bool ConfirmStop();
// After the stop button: asks, and on Yes records error 22 and returns true. On No the question
// comes again at the next step, unless the host cleared the stop request (as the main window does).
bool CheckUserBreak();
// The calculation ends at its next step unasked: the stop was confirmed, or the program is closing.
bool BreakStands();
// Records the user break at the scanner's place.
void RecordUserBreak();

// PumpAndCheckBreak for steps that cost less than the check (its clock read costs more than an
// evaluation of a compiled f): the first step checks, then every StepsPerCheck-th. A stop lands a
// few steps later; what the steps compute is the same.
class TPacedBreakCheck {
public:
  static constexpr int StepsPerCheck = 16;

  // True where the calculation ends here (PumpAndCheckBreak).
  bool operator()()
  {
    if (skipped_ > 0) {
      --skipped_;
      return false;
    }
    skipped_ = StepsPerCheck - 1;
    return PumpAndCheckBreak();
  }

private:
  int skipped_ = 0;
};

}  // namespace engine
