/*
 * Runs a compiled straight-line program over an array of Extended slots. Variable values from the
 * context state are copied into their slots and the constants after FirstConstantSlot. Each
 * instruction then leaves its value in an accumulator and may also store it in a target slot.
 * Plain arithmetic and small whole powers are dispatched inline in RunProgram, and every other
 * operation goes through CallingStep. Any failing step ends the run with false and leaves the
 * output value untouched.
 */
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

// The operands of any instruction, wherever they come from.
Extended LeftOperand(const TInstruction& instruction, Extended accumulator, const Extended* slots)
{
  // The Accumulator and AccumulatorSlot operand forms take the accumulator as their left operand;
  // every other form reads the slot numbered Left.
  const TOperands operands = instruction.Operands;
  return operands == TOperands::Accumulator || operands == TOperands::AccumulatorSlot ? accumulator
                                                                                      : slots[instruction.Left];
}

Extended RightOperand(const TInstruction& instruction, Extended accumulator, const Extended* slots)
{
  // Only the SlotAccumulator form takes the accumulator on the right; the others read the slot
  // numbered Right.
  return instruction.Operands == TOperands::SlotAccumulator ? accumulator : slots[instruction.Right];
}

template <TOp Op>
bool ArithmeticStep(Extended a, Extended b, bool checked, Extended& accumulator)
{
  // When Arithmetic fails, the accumulator keeps its old value. An out-of-range result on a
  // checked step is still stored, but the step fails.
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

// Where the multiplications leave the normal range, EvalWholePower decides; out of line, so that the
// fast path keeps its operand in a register.
[[gnu::noinline]] Extended WholePowerByEvaluator(Extended base, int n)
{
  return EvalWholePower(base, n);
}

template <int N>
bool WholePowerStep(Extended base, const TContextState& state, Extended& accumulator)
{
  Extended power = 0;
  // The plain multiplication path is tried first; only when it cannot keep the result in the
  // normal range does the evaluator compute the power and set any error.
  if (MultipliedWholePower<N>(base, power)) {
    accumulator = power;
    return true;
  }
  accumulator = WholePowerByEvaluator(base, N);
  return !state.ErrorFlag;
}

// The same for a base in a slot, whose exponent is read without the floating-point unit.
template <int N>
bool WholePowerOfSlot(const Extended& base, const TContextState& state, Extended& accumulator)
{
  // Bases that WholePowerSafeBase rejects fall back to the checked path; safe bases are multiplied
  // out with no error check.
  if (!WholePowerSafeBase(base))
    return WholePowerStep<N>(base, state, accumulator);
  accumulator = WholePowerProduct<N>(base);
  return true;
}

template <int N>
bool SlotTimesPower(Extended factor, const Extended& base, bool checked, const TContextState& state,
                    Extended& accumulator)
{
  Extended power = 0;
  // Computes factor * base^N. For example, a factor of 3 and a base of 2 with N = 3 give 3 * 8 =
  // 24, with the range check of the multiplication applied.
  return WholePowerOfSlot<N>(base, state, power) && ArithmeticStep<TOp::Multiply>(factor, power, checked, accumulator);
}

// The sines and cosines of the variables computed so far in a run, by variable.
struct TCircularValues {
  std::array<Extended, VariableCount + 1> Sines;
  std::array<Extended, VariableCount + 1> Cosines;
  // Bit i is set once the sine and cosine of variable i have both been computed, so the second
  // request for either is read from the arrays.
  unsigned Done = 0;
};

// The operations that call out, the percentage, the root and the other whole powers. The
// accumulator comes by value: its address taken would keep it in memory throughout the run.
bool CallingStep(const TInstruction& instruction, Extended accumulator, const Extended* slots,
                 TContextState& state, TCircularValues& circular, Extended& result)
{
  // Instructions without operands still pass through here, with 0 as a placeholder left operand.
  const Extended a = instruction.Operands == TOperands::None ? 0 : LeftOperand(instruction, accumulator, slots);
  switch (instruction.Op) {
  case TOp::Power:
    result = EvalPower(a, RightOperand(instruction, accumulator, slots));
    return !state.ErrorFlag;
  case TOp::Call: {
    Extended x = a;
    // A single-argument call passes UndefinedValue, which two-argument codes turn into a
    // missing-comma error.
    const Extended y = instruction.Arguments > 1 ? RightOperand(instruction, accumulator, slots) : UndefinedValue;
    result = CallBuiltinFunction(instruction.Index, x, y);
    return !state.ErrorFlag;
  }
  case TOp::Direct:
    // Direct functions report errors through ErrorCode, so it is cleared before the call and
    // checked afterwards, together with the range of the result.
    state.ErrorCode = 0;
    result = instruction.Function(a);
    return !state.ErrorFlag && InRange(result);
  case TOp::SineOfVariable:
  case TOp::CosineOfVariable: {
    const int i = instruction.Index;
    state.ErrorCode = 0;
    // The first request for either function of a variable computes both in one reduction. When
    // that fails, the bit stays clear and the run stops.
    if ((circular.Done & (1u << i)) == 0) {
      SineAndCosine(slots[VariableSlot(i)], circular.Sines[i], circular.Cosines[i]);
      if (state.ErrorFlag)
        return false;
      circular.Done |= 1u << i;
    }
    result = instruction.Op == TOp::SineOfVariable ? circular.Sines[i] : circular.Cosines[i];
    return true;
  }
  case TOp::Percent:
    return ArithmeticStep<TOp::Percent>(a, RightOperand(instruction, accumulator, slots), instruction.Checked,
                                        result);
  case TOp::Root:
    return PostfixStep<TOp::Root>(a, false, result);
  case TOp::WholePower:
    // Whole powers other than the squares, cubes and fourth powers handled inline use the exponent
    // in Index.
    result = EvalWholePower(a, instruction.Index);
    return !state.ErrorFlag;
  default:  // the arithmetic dispatched in RunProgram
    return false;
  }
}

}  // namespace

bool RunProgram(const TCompiledProgram& program, Extended& value)
{
  std::array<Extended, ProgramSlotCount> slots;
  // The state of the current context, fetched once for the whole program.
  TContextState& state = CurrentState();
  // Every variable the program reads must hold a usable value, or the run fails before any
  // instruction executes.
  for (const int i : program.Loaded) {
    if (!UsableValue(state.VarValues[i]))
      return false;
    CopyValue(slots[VariableSlot(i)], state.VarValues[i]);
  }
  // Constants fill consecutive slots from FirstConstantSlot, in the order of program.Constants.
  Extended* constant = slots.data() + FirstConstantSlot;
  for (const Extended& c : program.Constants)
    CopyValue(*constant++, c);
  // The cache is created fresh for each run, so a sine from an earlier run with other variable
  // values is never reused.
  TCircularValues circular;
  Extended accumulator = 0;
  for (const TInstruction& in : program.Code) {
    bool done = true;
    switch (in.Dispatch) {
    case TDispatch::AddAccumulatorSlot:
      done = ArithmeticStep<TOp::Add>(accumulator, slots[in.Right], in.Checked, accumulator);
      break;
    case TDispatch::AddSlotAccumulator:
      done = ArithmeticStep<TOp::Add>(slots[in.Left], accumulator, in.Checked, accumulator);
      break;
    case TDispatch::AddSlotSlot:
      done = ArithmeticStep<TOp::Add>(slots[in.Left], slots[in.Right], in.Checked, accumulator);
      break;
    case TDispatch::SubtractAccumulatorSlot:
      done = ArithmeticStep<TOp::Subtract>(accumulator, slots[in.Right], in.Checked, accumulator);
      break;
    case TDispatch::SubtractSlotAccumulator:
      done = ArithmeticStep<TOp::Subtract>(slots[in.Left], accumulator, in.Checked, accumulator);
      break;
    case TDispatch::SubtractSlotSlot:
      done = ArithmeticStep<TOp::Subtract>(slots[in.Left], slots[in.Right], in.Checked, accumulator);
      break;
    case TDispatch::MultiplyAccumulatorSlot:
      done = ArithmeticStep<TOp::Multiply>(accumulator, slots[in.Right], in.Checked, accumulator);
      break;
    case TDispatch::MultiplySlotAccumulator:
      done = ArithmeticStep<TOp::Multiply>(slots[in.Left], accumulator, in.Checked, accumulator);
      break;
    case TDispatch::MultiplySlotSlot:
      done = ArithmeticStep<TOp::Multiply>(slots[in.Left], slots[in.Right], in.Checked, accumulator);
      break;
    case TDispatch::DivideAccumulatorSlot:
      done = ArithmeticStep<TOp::Divide>(accumulator, slots[in.Right], in.Checked, accumulator);
      break;
    case TDispatch::DivideSlotAccumulator:
      done = ArithmeticStep<TOp::Divide>(slots[in.Left], accumulator, in.Checked, accumulator);
      break;
    case TDispatch::DivideSlotSlot:
      done = ArithmeticStep<TOp::Divide>(slots[in.Left], slots[in.Right], in.Checked, accumulator);
      break;
    case TDispatch::NegateAccumulator:
      accumulator *= -1;
      break;
    case TDispatch::NegateSlot:
      accumulator = slots[in.Left] * -1;
      break;
    case TDispatch::SquareAccumulator:
      done = PostfixStep<TOp::Square>(accumulator, in.Checked, accumulator);
      break;
    case TDispatch::SquareSlot:
      done = PostfixStep<TOp::Square>(slots[in.Left], in.Checked, accumulator);
      break;
    case TDispatch::CubeAccumulator:
      done = PostfixStep<TOp::Cube>(accumulator, in.Checked, accumulator);
      break;
    case TDispatch::CubeSlot:
      done = PostfixStep<TOp::Cube>(slots[in.Left], in.Checked, accumulator);
      break;
    case TDispatch::Power2Accumulator:
      done = WholePowerStep<2>(accumulator, state, accumulator);
      break;
    case TDispatch::Power2Slot:
      done = WholePowerOfSlot<2>(slots[in.Left], state, accumulator);
      break;
    case TDispatch::Power3Accumulator:
      done = WholePowerStep<3>(accumulator, state, accumulator);
      break;
    case TDispatch::Power3Slot:
      done = WholePowerOfSlot<3>(slots[in.Left], state, accumulator);
      break;
    case TDispatch::Power4Accumulator:
      done = WholePowerStep<4>(accumulator, state, accumulator);
      break;
    case TDispatch::Power4Slot:
      done = WholePowerOfSlot<4>(slots[in.Left], state, accumulator);
      break;
    case TDispatch::SlotTimesPower2:
      done = SlotTimesPower<2>(slots[in.Left], slots[in.Right], in.Checked, state, accumulator);
      break;
    case TDispatch::SlotTimesPower3:
      done = SlotTimesPower<3>(slots[in.Left], slots[in.Right], in.Checked, state, accumulator);
      break;
    case TDispatch::SlotTimesPower4:
      done = SlotTimesPower<4>(slots[in.Left], slots[in.Right], in.Checked, state, accumulator);
      break;
    case TDispatch::Other: {
      Extended result = 0;
      done = CallingStep(in, accumulator, slots.data(), state, circular, result);
      // The result is assigned even when the step failed, but the run then ends at once, so the
      // value is never used.
      accumulator = result;
      break;
    }
    }
    if (!done)
      return false;
    // A stored instruction keeps its value in a slot, so later instructions can read it after the
    // accumulator has moved on.
    if (in.Store)
      slots[in.Target] = accumulator;
  }
  // The final value is either the last accumulator or a named slot, as the compiled program chose.
  value = program.ResultInAccumulator ? accumulator : slots[program.Result];
  return true;
}

}  // namespace engine
