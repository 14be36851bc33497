#pragma once
// Decides where the instructions of a compiled program take their operands: an operand that the
// instruction before computed comes from the accumulator; any other from its slot, which its
// instruction then also stores. A whole power of a slot that the next instruction multiplies joins
// that instruction.

#include "engine/CompiledProgram.h"

namespace engine {

void PlaceOperands(TCompiledProgram& program);

}  // namespace engine
