#pragma once
// f at one place, as every construct looks at it where f may fail without failing the construct: one
// outcome (`Tried`: a value, none, or the stop of the calculation) and one way to evaluate it. Where an
// error of f is the construct's own, the construct reads FunctionText::At and stops at the error.

#include "engine/evaluator/KeptTrial.h"
#include "engine/number/Extended.h"

#include <functional>

namespace engine {

class FunctionText;

// f at x as a construct's step asks for it: its value, none there, or the stop (a plain function of x,
// for tests, answers so too).
using PlaceProbe = std::function<Tried(Extended x, Extended& value)>;

// f at x with the engine's error state and "?" kept (TryKept): Value; NoValue where f fails there, its
// error dropped; Stopped on a user break, which stays recorded, and at once after one.
Tried TryPlace(FunctionText& f, Extended x, Extended& value);

}  // namespace engine
