#pragma once
// Stopping long calculations, as the folders above the engine ask for it.

namespace engine {

// The stop button: the calculation under way asks whether to stop at its next step.
void RequestStop();
// No stop pending (the question answered No, or a new run of calculations begins).
void ClearStopRequest();
// One step of a long calculation: pumps events when the pump interval has passed since the last
// pump, then CheckUserBreak (UserBreak.h): after the stop button it asks, and on Yes records error
// 22 and returns true.
bool PumpAndCheckBreak();
// The next step pumps at once: each evaluation that starts outside any other begins so.
void ResetPumpClock();

}  // namespace engine
