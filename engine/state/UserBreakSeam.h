#pragma once
// Stopping long calculations, as the folders above the engine ask for it.

#include <cstdint>

namespace engine {

// The states of StopFlag: none; the stop button was pressed; the user answered Yes, so every step
// after ends the calculation unasked, until a new calculation starts.
inline constexpr std::uint8_t StopNone = 0;
inline constexpr std::uint8_t StopRequested = 1;
inline constexpr std::uint8_t StopConfirmed = 2;

// The stop button: the calculation under way asks whether to stop at its next step.
void RequestStop();
// No stop pending (the question answered No, or a new run of calculations begins).
void ClearStopRequest();
// One step of a long calculation: pumps events when the pump interval has passed since the last
// pump, then CheckUserBreak (UserBreak.h): after the stop button it asks once, and on Yes records
// error 22 and returns true, as every step after does without asking or pumping.
bool PumpAndCheckBreak();
// The error just recorded ends the calculation: a user break (a stop, a cancelled question), or any
// error once the break stands (a construct may have recorded its own over it).
bool FailedByBreak();
// The next step pumps at once: each evaluation that starts outside any other begins so.
void ResetPumpClock();

}  // namespace engine
