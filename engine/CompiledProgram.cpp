#include "engine/CompiledProgram.h"

#include "engine/BuiltinFunctions.h"
#include "engine/EngineState.h"
#include "engine/Evaluator.h"
#include "engine/ProgramOperations.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

bool RunProgram(const TCompiledProgram& program, Extended& value)
{
  std::array<Extended, ProgramSlotCount> slots;
  // The state of the current context, fetched once for the whole program.
  TContextState& state = CurrentState();
  for (const int i : program.Loaded) {
    if (state.VarValues[i] == UndefinedValue)
      return false;
    slots[VariableSlot(i)] = state.VarValues[i];
  }
  std::copy(program.Constants.begin(), program.Constants.end(), slots.begin() + FirstConstantSlot);
  // sin and cos of the variables computed so far, by variable.
  std::array<Extended, VariableCount + 1> sines;
  std::array<Extended, VariableCount + 1> cosines;
  unsigned circularDone = 0;
  for (const TInstruction& instruction : program.Code) {
    Extended& result = slots[instruction.Target];
    switch (instruction.Op) {
    case TOp::Add:
    case TOp::Subtract:
    case TOp::Multiply:
    case TOp::Divide:
    case TOp::Percent:
      if (!Arithmetic(instruction.Op, slots[instruction.Left], slots[instruction.Right], result))
        return false;
      break;
    case TOp::Negate:
    case TOp::Square:
    case TOp::Root:
    case TOp::Cube:
      if (!Postfix(instruction.Op, slots[instruction.Left], result))
        return false;
      break;
    case TOp::Power:
      result = EvalPower(slots[instruction.Left], slots[instruction.Right]);
      if (state.ErrorFlag)
        return false;
      break;
    case TOp::WholePower: {
      const Extended base = slots[instruction.Left];
      if (!MultipliedWholePower(base, instruction.Index, result)) {
        result = EvalWholePower(base, instruction.Index);
        if (state.ErrorFlag)
          return false;
      }
      break;
    }
    case TOp::Call: {
      Extended x = instruction.Arguments > 0 ? slots[instruction.Left] : 0;
      const Extended y = instruction.Arguments > 1 ? slots[instruction.Right] : UndefinedValue;
      result = CallBuiltinFunction(instruction.Index, x, y);
      if (state.ErrorFlag)
        return false;
      break;
    }
    case TOp::SineOfVariable:
    case TOp::CosineOfVariable: {
      const int i = instruction.Index;
      state.ErrorCode = 0;
      if ((circularDone & (1u << i)) == 0) {
        SineAndCosine(slots[VariableSlot(i)], sines[i], cosines[i]);
        if (state.ErrorFlag)
          return false;
        circularDone |= 1u << i;
      }
      result = instruction.Op == TOp::SineOfVariable ? sines[i] : cosines[i];
      break;
    }
    case TOp::Direct:
      state.ErrorCode = 0;
      result = instruction.Function(slots[instruction.Left]);
      if (state.ErrorFlag || !InRange(result))
        return false;
      break;
    }
  }
  value = slots[program.Result];
  return true;
}

}  // namespace engine
