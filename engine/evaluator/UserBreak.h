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

}  // namespace engine
