#pragma once
// What lasts from one calculation to the next, as the windows set it: the last results that "?" reads
// and the memory of the last extremum search.

#include "engine/state/ComplexNumber.h"
#include "engine/number/Extended.h"

namespace engine {

// The last real result (LastResult), as a calculation that keeps its result leaves it.
void SetLastResult(Extended value);
// The last complex result (ComplexResult).
void SetLastComplexResult(const TComplex& value);
// The next min( or max( starts afresh: it is not taken as a repeat of the last search.
void ForgetExtremumSearch();

}  // namespace engine
