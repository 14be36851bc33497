#pragma once
// Bounds of a compiled program's value where one variable runs over an interval: interval arithmetic
// over the same instructions, each enclosing every value its run could give there, rounding and all.

#include "engine/number/Extended.h"

namespace engine {

struct TCompiledProgram;
struct TContextState;

struct TValueRange {
  Extended least = 0;
  Extended most = 0;
};

// The least and the most value a run of the program gives where `variable` is anywhere in [lo, hi]
// and the rest of the state is as it stands; a place where the run fails adds nothing. False where the
// program holds an operation bounded only at points, or an operand not usable as a run needs it.
// The error state is left as it was.
bool BoundProgram(const TCompiledProgram& program, TContextState& state, int variable, Extended lo, Extended hi,
                  TValueRange& range);

}  // namespace engine
