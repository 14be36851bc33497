#include "engine/CompiledProgram.h"

#include "engine/BuiltinFunctions.h"
#include "engine/EngineState.h"
#include "engine/Evaluator.h"
#include "engine/ProgramOperations.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr int Key(TOp op, TOperands operands)
{
  return static_cast<int>(op) * 8 + static_cast<int>(operands);
}

// The operands of any instruction, wherever they come from.
Extended LeftOperand(const TInstruction& instruction, Extended accumulator, const Extended* slots)
{
  const TOperands operands = instruction.Operands;
  return operands == TOperands::Accumulator || operands == TOperands::AccumulatorSlot ? accumulator
                                                                                      : slots[instruction.Left];
}

Extended RightOperand(const TInstruction& instruction, Extended accumulator, const Extended* slots)
{
  return instruction.Operands == TOperands::SlotAccumulator ? accumulator : slots[instruction.Right];
}

template <TOp Op>
bool ArithmeticStep(Extended a, Extended b, bool checked, Extended& accumulator)
{
  Extended result = 0;
  if (!Arithmetic(Op, a, b, result))
    return false;
  accumulator = result;
  return !checked || InRange(result);
}

template <TOp Op>
bool PostfixStep(Extended a, bool checked, Extended& accumulator)
{
  Extended result = 0;
  if (!Postfix(Op, a, result))
    return false;
  accumulator = result;
  return !checked || InRange(result);
}

bool WholePowerStep(Extended base, int n, const TContextState& state, Extended& accumulator)
{
  if (MultipliedWholePower(base, n, accumulator))
    return true;
  accumulator = EvalWholePower(base, n);
  return !state.ErrorFlag;
}

// The sines and cosines of the variables computed so far in a run, by variable.
struct TCircularValues {
  std::array<Extended, VariableCount + 1> Sines;
  std::array<Extended, VariableCount + 1> Cosines;
  unsigned Done = 0;
};

// The operations that call out (where the accumulator is spilled anyway) and the root.
bool CallingStep(const TInstruction& instruction, const Extended* slots, TContextState& state,
                 TCircularValues& circular, Extended& accumulator)
{
  const Extended a = instruction.Operands == TOperands::None ? 0 : LeftOperand(instruction, accumulator, slots);
  switch (instruction.Op) {
  case TOp::Power:
    accumulator = EvalPower(a, RightOperand(instruction, accumulator, slots));
    return !state.ErrorFlag;
  case TOp::Call: {
    Extended x = a;
    const Extended y = instruction.Arguments > 1 ? RightOperand(instruction, accumulator, slots) : UndefinedValue;
    accumulator = CallBuiltinFunction(instruction.Index, x, y);
    return !state.ErrorFlag;
  }
  case TOp::Direct:
    state.ErrorCode = 0;
    accumulator = instruction.Function(a);
    return !state.ErrorFlag && InRange(accumulator);
  case TOp::SineOfVariable:
  case TOp::CosineOfVariable: {
    const int i = instruction.Index;
    state.ErrorCode = 0;
    if ((circular.Done & (1u << i)) == 0) {
      SineAndCosine(slots[VariableSlot(i)], circular.Sines[i], circular.Cosines[i]);
      if (state.ErrorFlag)
        return false;
      circular.Done |= 1u << i;
    }
    accumulator = instruction.Op == TOp::SineOfVariable ? circular.Sines[i] : circular.Cosines[i];
    return true;
  }
  case TOp::Root:
    return PostfixStep<TOp::Root>(a, false, accumulator);
  case TOp::WholePower:
    return WholePowerStep(a, instruction.Index, state, accumulator);
  default:
    return PostfixStep<TOp::Negate>(a, false, accumulator);
  }
}

}  // namespace

bool RunProgram(const TCompiledProgram& program, Extended& value)
{
  std::array<Extended, ProgramSlotCount> slots;
  // The state of the current context, fetched once for the whole program.
  TContextState& state = CurrentState();
  for (const int i : program.Loaded) {
    if (!UsableValue(state.VarValues[i]))
      return false;
    CopyValue(slots[VariableSlot(i)], state.VarValues[i]);
  }
  Extended* constant = slots.data() + FirstConstantSlot;
  for (const Extended& c : program.Constants)
    CopyValue(*constant++, c);
  TCircularValues circular;
  Extended accumulator = 0;
  // The arithmetic is spelled out for each place of its operands, so that the accumulator stays in
  // a register; the rest goes through CallingStep.
  for (const TInstruction& in : program.Code) {
    bool done = true;
    switch (Key(in.Op, in.Operands)) {
    case Key(TOp::Add, TOperands::AccumulatorSlot):
      done = ArithmeticStep<TOp::Add>(accumulator, slots[in.Right], in.Checked, accumulator);
      break;
    case Key(TOp::Add, TOperands::SlotAccumulator):
      done = ArithmeticStep<TOp::Add>(slots[in.Left], accumulator, in.Checked, accumulator);
      break;
    case Key(TOp::Add, TOperands::SlotSlot):
      done = ArithmeticStep<TOp::Add>(slots[in.Left], slots[in.Right], in.Checked, accumulator);
      break;
    case Key(TOp::Subtract, TOperands::AccumulatorSlot):
      done = ArithmeticStep<TOp::Subtract>(accumulator, slots[in.Right], in.Checked, accumulator);
      break;
    case Key(TOp::Subtract, TOperands::SlotAccumulator):
      done = ArithmeticStep<TOp::Subtract>(slots[in.Left], accumulator, in.Checked, accumulator);
      break;
    case Key(TOp::Subtract, TOperands::SlotSlot):
      done = ArithmeticStep<TOp::Subtract>(slots[in.Left], slots[in.Right], in.Checked, accumulator);
      break;
    case Key(TOp::Multiply, TOperands::AccumulatorSlot):
      done = ArithmeticStep<TOp::Multiply>(accumulator, slots[in.Right], in.Checked, accumulator);
      break;
    case Key(TOp::Multiply, TOperands::SlotAccumulator):
      done = ArithmeticStep<TOp::Multiply>(slots[in.Left], accumulator, in.Checked, accumulator);
      break;
    case Key(TOp::Multiply, TOperands::SlotSlot):
      done = ArithmeticStep<TOp::Multiply>(slots[in.Left], slots[in.Right], in.Checked, accumulator);
      break;
    case Key(TOp::Divide, TOperands::AccumulatorSlot):
      done = ArithmeticStep<TOp::Divide>(accumulator, slots[in.Right], in.Checked, accumulator);
      break;
    case Key(TOp::Divide, TOperands::SlotAccumulator):
      done = ArithmeticStep<TOp::Divide>(slots[in.Left], accumulator, in.Checked, accumulator);
      break;
    case Key(TOp::Divide, TOperands::SlotSlot):
      done = ArithmeticStep<TOp::Divide>(slots[in.Left], slots[in.Right], in.Checked, accumulator);
      break;
    case Key(TOp::Percent, TOperands::AccumulatorSlot):
    case Key(TOp::Percent, TOperands::SlotAccumulator):
    case Key(TOp::Percent, TOperands::SlotSlot):
      done = ArithmeticStep<TOp::Percent>(LeftOperand(in, accumulator, slots.data()),
                                          RightOperand(in, accumulator, slots.data()), in.Checked, accumulator);
      break;
    case Key(TOp::Negate, TOperands::Accumulator):
      accumulator *= -1;
      break;
    case Key(TOp::Negate, TOperands::Slot):
      accumulator = slots[in.Left] * -1;
      break;
    case Key(TOp::Square, TOperands::Accumulator):
      done = PostfixStep<TOp::Square>(accumulator, in.Checked, accumulator);
      break;
    case Key(TOp::Square, TOperands::Slot):
      done = PostfixStep<TOp::Square>(slots[in.Left], in.Checked, accumulator);
      break;
    case Key(TOp::Cube, TOperands::Accumulator):
      done = PostfixStep<TOp::Cube>(accumulator, in.Checked, accumulator);
      break;
    case Key(TOp::Cube, TOperands::Slot):
      done = PostfixStep<TOp::Cube>(slots[in.Left], in.Checked, accumulator);
      break;
    case Key(TOp::WholePower, TOperands::Accumulator):
      done = WholePowerStep(accumulator, in.Index, state, accumulator);
      break;
    case Key(TOp::WholePower, TOperands::Slot):
      done = WholePowerStep(slots[in.Left], in.Index, state, accumulator);
      break;
    default:
      done = CallingStep(in, slots.data(), state, circular, accumulator);
      break;
    }
    if (!done)
      return false;
    if (in.Store)
      slots[in.Target] = accumulator;
  }
  value = program.ResultInAccumulator ? accumulator : slots[program.Result];
  return true;
}

}  // namespace engine
