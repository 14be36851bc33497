#pragma once
// Decides where the instructions of a compiled program take their operands. A whole power of a
// variable or a constant that the next instruction multiplies joins that instruction. An operand
// that the instruction before computed comes from the accumulator; one read once, by + - * / with
// the accumulator as the other operand, from the auxiliary register where that is free; any other
// from its slot, which its instruction then also stores.

#include "engine/compiler/CompiledProgram.h"

namespace engine {

void PlaceOperands(TCompiledProgram& program);

}  // namespace engine
