/*
 * Runs a compiled program over the current state and gives its value, or returns false so that the
 * run is dropped. RunProgram first checks that the loaded variables and the named user variables
 * are usable, then walks the instructions with an accumulator and an auxiliary register. Plain
 * arithmetic, squares, cubes, small whole powers and direct built-ins are dispatched inline, and
 * everything else goes through CallingStep. After each instruction the result may be combined with
 * the auxiliary register, stored to an intermediate slot, or copied to the auxiliary register.
 * Assignments are gathered in TRunMemory and reach the user variables only after every instruction
 * has succeeded.
 */
#include "engine/compiler/CompiledProgram.h"

#include "engine/builtins/BuiltinFunctions.h"
#include "engine/state/EngineState.h"
#include "engine/evaluator/Evaluator.h"
#include "engine/evaluator/Host.h"
#include "engine/compiler/ProgramOperations.h"
#include "engine/state/UserVariableList.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace engine {

namespace {

// The memory of a run: the intermediate results, the variables' values and the constants, where
// they are, none copied; and the named user variables' values, copied once (the list moves them).
class TRunMemory {
public:
  // At indexes regions_ by the integer value of a TRegion, so this order (intermediate, variable,
  // constant, named) is the region numbering. The program must outlive the memory, because the
  // searches are held by reference. named_ is pointed to here but filled later by TakeNamed.
  TRunMemory(const TContextState& state, const TCompiledProgram& program)
      : regions_{intermediate_.data(), state.VarValues.data(), program.Constants.data(), named_.data()},
        searches_(program.Searches)
  {
  }

  // The values of the named user variables the program reads; false where one is gone or its value
  // is not usable (the text evaluator then reads it).
  bool TakeNamed(const TContextState& state, const std::vector<int>& codes)
  {
    // Code k's value goes to named slot k, so the order of the program's Named list fixes the
    // slots it reads. That list may hold at most MaxProgramNamed codes.
    for (std::size_t k = 0; k < codes.size(); ++k) {
      const TUserVariable* variable = state.UserVariables.ByCode(codes[k]);
      // The first missing or unusable variable ends the copy, and the caller abandons the run.
      if (variable == nullptr || !UsableValue(variable->Value))
        return false;
      named_[k] = variable->Value;
    }
    return true;
  }

  const Extended& Left(const TInstruction& instruction) const { return At(instruction.LeftRegion, instruction.Left); }
  const Extended& Right(const TInstruction& instruction) const
  {
    return At(instruction.RightRegion, instruction.Right);
  }
  // No bounds check: slot must lie within the region's array.
  const Extended& At(TRegion region, int slot) const { return regions_[static_cast<int>(region)][slot]; }
  void Store(int slot, Extended value) { intermediate_[slot] = value; }
  const TSearchCall& Search(int index) const { return searches_[static_cast<std::size_t>(index)]; }
  // A value recorded here reaches no user variable until MakeAssignments runs at the end of a
  // successful run.
  void Assign(int index, Extended value) { assigned_[static_cast<std::size_t>(index)] = value; }

  // The assignments of a run that succeeded, as the text evaluator makes each: a write, then the
  // user variable set through the host. False where the list then holds no variable of the code
  // the host gives (the text evaluator then gives its error).
  bool MakeAssignments(const std::vector<std::string>& names, TContextState& state) const
  {
    for (std::size_t k = 0; k < names.size(); ++k) {
      // The write is counted before the variable is set, so an assignment that then fails is still
      // counted.
      ++state.StateWrites;
      // Assignments go in order, so those before a failing one stay set.
      if (state.UserVariables.ByCode(Host().SetUserVariable(names[k], assigned_[k])) == nullptr)
        return false;
    }
    return true;
  }

private:
  // Sized by the program limits. Store and At take slots within them unchecked.
  std::array<Extended, MaxProgramStack> intermediate_;
  std::array<Extended, MaxProgramNamed> named_;
  std::array<Extended, MaxProgramAssignments> assigned_;
  std::array<const Extended*, 4> regions_;
  const std::vector<TSearchCall>& searches_;
};

// The operands of the instructions that are not spelled out in RunProgram.
Extended LeftOperand(const TInstruction& instruction, Extended accumulator, const TRunMemory& memory)
{
  // Both accumulator-first forms take the accumulator as the left operand. Every other form reads
  // the left slot.
  const TOperands operands = instruction.Operands;
  return operands == TOperands::Accumulator || operands == TOperands::AccumulatorSlot ? accumulator
                                                                                      : memory.Left(instruction);
}

Extended RightOperand(const TInstruction& instruction, Extended accumulator, const TRunMemory& memory)
{
  // Only SlotAccumulator takes the accumulator on the right. Every other form reads the right
  // slot.
  return instruction.Operands == TOperands::SlotAccumulator ? accumulator : memory.Right(instruction);
}

template <TOp Op>
bool ArithmeticStep(Extended a, Extended b, bool checked, Extended& accumulator)
{
  Extended result = 0;
  // A failed operation leaves the accumulator as it was.
  if (!Arithmetic(Op, a, b, result))
    return false;
  // The accumulator is written before the range test, so an out-of-range result is kept even
  // though the step fails. The test runs only on a checked instruction.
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
  // The plain product is used when MultipliedWholePower accepts it. Otherwise the evaluator
  // computes the power and reports failure through ErrorFlag.
  if (MultipliedWholePower<N>(base, power)) {
    accumulator = power;
    return true;
  }
  accumulator = WholePowerByEvaluator(base, N);
  return !state.ErrorFlag;
}

// The same for a base in memory, whose exponent is read without the floating-point unit.
template <int N>
bool WholePowerInMemory(const Extended& base, const TContextState& state, Extended& accumulator)
{
  // A base that WholePowerSafeBase rejects takes the checked way of WholePowerStep. A base it
  // accepts is multiplied out with no test on the result.
  if (!WholePowerSafeBase(base))
    return WholePowerStep<N>(base, state, accumulator);
  accumulator = WholePowerProduct<N>(base);
  return true;
}

template <int N>
bool TimesPower(Extended factor, const Extended& base, bool checked, const TContextState& state,
                Extended& accumulator)
{
  // The power is formed in a local first, so a failing power leaves the accumulator untouched. For
  // example, factor 2 and base 5 with N = 3 give 2 × 125 = 250.
  Extended power = 0;
  return WholePowerInMemory<N>(base, state, power) &&
         ArithmeticStep<TOp::Multiply>(factor, power, checked, accumulator);
}

// The addition or subtraction with the auxiliary register joined to an instruction, on its result.
bool CombineStep(const TInstruction& instruction, Extended auxiliary, Extended& accumulator)
{
  // The combine applies to the instruction's own result. With auxiliary 10 and result 3,
  // AuxiliaryMinus gives 7 and MinusAuxiliary gives -7.
  const bool checked = instruction.CombineChecked;
  switch (instruction.Combine) {
  case TCombine::AuxiliaryPlus:
    return ArithmeticStep<TOp::Add>(auxiliary, accumulator, checked, accumulator);
  case TCombine::PlusAuxiliary:
    return ArithmeticStep<TOp::Add>(accumulator, auxiliary, checked, accumulator);
  case TCombine::AuxiliaryMinus:
    return ArithmeticStep<TOp::Subtract>(auxiliary, accumulator, checked, accumulator);
  case TCombine::MinusAuxiliary:
    return ArithmeticStep<TOp::Subtract>(accumulator, auxiliary, checked, accumulator);
  case TCombine::None:
    break;
  }
  return true;
}

// A built-in of one value called straight; ErrorCode is cleared as the text evaluator's call does.
bool DirectStep(const TInstruction& instruction, Extended x, TContextState& state, Extended& accumulator)
{
  state.ErrorCode = 0;
  // The result is kept in the accumulator even when the step fails.
  const Extended result = instruction.Function(x);
  accumulator = result;
  // Unlike ArithmeticStep, the range test here is made whether or not the instruction is checked.
  return !state.ErrorFlag && InRange(result);
}

// The sines and cosines of the variables computed so far in a run, by variable.
struct TCircularValues {
  // Indexed by variable number. Sines[i] and Cosines[i] are valid only once bit i of Done is set.
  std::array<Extended, VariableCount + 1> Sines;
  std::array<Extended, VariableCount + 1> Cosines;
  // A run starts with no bits set, so each variable's pair is computed at most once per run,
  // whichever of sine or cosine is asked for first.
  unsigned Done = 0;
};

// The other operations: the calls but the direct ones, the percentage, the root, the other whole
// powers. The
// accumulator comes by value: its address taken would keep it in memory throughout the run.
bool CallingStep(const TInstruction& instruction, Extended accumulator, TRunMemory& memory,
                 TContextState& state, TCircularValues& circular, Extended& result)
{
  // An instruction with no operands, such as a built-in of no argument, gets 0 as its left value.
  const Extended a = instruction.Operands == TOperands::None ? 0 : LeftOperand(instruction, accumulator, memory);
  switch (instruction.Op) {
  case TOp::Power:
    result = EvalPower(a, RightOperand(instruction, accumulator, memory));
    return !state.ErrorFlag;
  case TOp::Call: {
    Extended x = a;
    // A call of one argument passes UndefinedValue as its second.
    const Extended y = instruction.Arguments > 1 ? RightOperand(instruction, accumulator, memory) : UndefinedValue;
    result = CallBuiltinFunction(instruction.Index, x, y);
    return !state.ErrorFlag;
  }
  case TOp::Search:
    // ReplayedSearch decides success itself; ErrorFlag is not consulted here.
    return ReplayedSearch(memory.Search(instruction.Index), a, RightOperand(instruction, accumulator, memory),
                          result);
  case TOp::SineOfVariable:
  case TOp::CosineOfVariable: {
    const int i = instruction.Index;
    // Cleared even when the cached pair is used, as a text call would clear it.
    state.ErrorCode = 0;
    if ((circular.Done & (1u << i)) == 0) {
      // A failing computation leaves the bit unset, so the run stops without caching the pair.
      SineAndCosine(memory.At(TRegion::Variable, i), circular.Sines[i], circular.Cosines[i]);
      if (state.ErrorFlag)
        return false;
      circular.Done |= 1u << i;
    }
    result = instruction.Op == TOp::SineOfVariable ? circular.Sines[i] : circular.Cosines[i];
    return true;
  }
  case TOp::Percent:
    return ArithmeticStep<TOp::Percent>(a, RightOperand(instruction, accumulator, memory), instruction.Checked,
                                        result);
  case TOp::Root:
    // The root is never range-checked.
    return PostfixStep<TOp::Root>(a, false, result);
  case TOp::WholePower:
    // For this operation Index holds the exponent.
    result = EvalWholePower(a, instruction.Index);
    return !state.ErrorFlag;
  case TOp::Assign:
    // The assigned value is also the instruction's result, so the expression goes on with it.
    memory.Assign(instruction.Index, a);
    result = a;
    return true;
  // An arithmetic operation routed here by mistake fails the run instead of computing.
  default:  // the arithmetic dispatched in RunProgram
    return false;
  }
}

}  // namespace

bool RunProgram(const TCompiledProgram& program, TContextState& state, Extended& value)
{
  // Every loaded variable is checked before any instruction runs, so no step ever reads an
  // unusable value.
  for (const int i : program.Loaded) {
    if (!UsableValue(state.VarValues[i]))
      return false;
  }
  TRunMemory memory(state, program);
  // Named values are copied only when the program reads any.
  if (!program.Named.empty() && !memory.TakeNamed(state, program.Named))
    return false;
  // A fresh cache each run, so sines and cosines are never carried over from a previous state.
  TCircularValues circular;
  Extended accumulator = 0;
  Extended auxiliary = 0;
  for (const TInstruction& in : program.Code) {
    bool done = true;
    switch (in.Dispatch) {
    case TDispatch::AddAccumulatorSlot:
      done = ArithmeticStep<TOp::Add>(accumulator, memory.Right(in), in.Checked, accumulator);
      break;
    case TDispatch::AddSlotAccumulator:
      done = ArithmeticStep<TOp::Add>(memory.Left(in), accumulator, in.Checked, accumulator);
      break;
    case TDispatch::AddSlotSlot:
      done = ArithmeticStep<TOp::Add>(memory.Left(in), memory.Right(in), in.Checked, accumulator);
      break;
    case TDispatch::AddAuxiliaryAccumulator:
      done = ArithmeticStep<TOp::Add>(auxiliary, accumulator, in.Checked, accumulator);
      break;
    case TDispatch::AddAccumulatorAuxiliary:
      done = ArithmeticStep<TOp::Add>(accumulator, auxiliary, in.Checked, accumulator);
      break;
    case TDispatch::SubtractAccumulatorSlot:
      done = ArithmeticStep<TOp::Subtract>(accumulator, memory.Right(in), in.Checked, accumulator);
      break;
    case TDispatch::SubtractSlotAccumulator:
      done = ArithmeticStep<TOp::Subtract>(memory.Left(in), accumulator, in.Checked, accumulator);
      break;
    case TDispatch::SubtractSlotSlot:
      done = ArithmeticStep<TOp::Subtract>(memory.Left(in), memory.Right(in), in.Checked, accumulator);
      break;
    case TDispatch::SubtractAuxiliaryAccumulator:
      done = ArithmeticStep<TOp::Subtract>(auxiliary, accumulator, in.Checked, accumulator);
      break;
    case TDispatch::SubtractAccumulatorAuxiliary:
      done = ArithmeticStep<TOp::Subtract>(accumulator, auxiliary, in.Checked, accumulator);
      break;
    case TDispatch::MultiplyAccumulatorSlot:
      done = ArithmeticStep<TOp::Multiply>(accumulator, memory.Right(in), in.Checked, accumulator);
      break;
    case TDispatch::MultiplySlotAccumulator:
      done = ArithmeticStep<TOp::Multiply>(memory.Left(in), accumulator, in.Checked, accumulator);
      break;
    case TDispatch::MultiplySlotSlot:
      done = ArithmeticStep<TOp::Multiply>(memory.Left(in), memory.Right(in), in.Checked, accumulator);
      break;
    case TDispatch::MultiplyAuxiliaryAccumulator:
      done = ArithmeticStep<TOp::Multiply>(auxiliary, accumulator, in.Checked, accumulator);
      break;
    case TDispatch::MultiplyAccumulatorAuxiliary:
      done = ArithmeticStep<TOp::Multiply>(accumulator, auxiliary, in.Checked, accumulator);
      break;
    case TDispatch::DivideAccumulatorSlot:
      done = ArithmeticStep<TOp::Divide>(accumulator, memory.Right(in), in.Checked, accumulator);
      break;
    case TDispatch::DivideSlotAccumulator:
      done = ArithmeticStep<TOp::Divide>(memory.Left(in), accumulator, in.Checked, accumulator);
      break;
    case TDispatch::DivideSlotSlot:
      done = ArithmeticStep<TOp::Divide>(memory.Left(in), memory.Right(in), in.Checked, accumulator);
      break;
    case TDispatch::DivideAuxiliaryAccumulator:
      done = ArithmeticStep<TOp::Divide>(auxiliary, accumulator, in.Checked, accumulator);
      break;
    case TDispatch::DivideAccumulatorAuxiliary:
      done = ArithmeticStep<TOp::Divide>(accumulator, auxiliary, in.Checked, accumulator);
      break;
    case TDispatch::NegateAccumulator:
      // Negation is never checked and cannot fail.
      accumulator *= -1;
      break;
    case TDispatch::NegateSlot:
      accumulator = memory.Left(in) * -1;
      break;
    case TDispatch::SquareAccumulator:
      done = PostfixStep<TOp::Square>(accumulator, in.Checked, accumulator);
      break;
    case TDispatch::SquareSlot:
      done = PostfixStep<TOp::Square>(memory.Left(in), in.Checked, accumulator);
      break;
    case TDispatch::CubeAccumulator:
      done = PostfixStep<TOp::Cube>(accumulator, in.Checked, accumulator);
      break;
    case TDispatch::CubeSlot:
      done = PostfixStep<TOp::Cube>(memory.Left(in), in.Checked, accumulator);
      break;
    case TDispatch::Power2Accumulator:
      done = WholePowerStep<2>(accumulator, state, accumulator);
      break;
    case TDispatch::Power2Slot:
      done = WholePowerInMemory<2>(memory.Left(in), state, accumulator);
      break;
    case TDispatch::Power3Accumulator:
      done = WholePowerStep<3>(accumulator, state, accumulator);
      break;
    case TDispatch::Power3Slot:
      done = WholePowerInMemory<3>(memory.Left(in), state, accumulator);
      break;
    case TDispatch::Power4Accumulator:
      done = WholePowerStep<4>(accumulator, state, accumulator);
      break;
    case TDispatch::Power4Slot:
      done = WholePowerInMemory<4>(memory.Left(in), state, accumulator);
      break;
    case TDispatch::AccumulatorTimesPower2:
      done = TimesPower<2>(accumulator, memory.Right(in), in.Checked, state, accumulator);
      break;
    case TDispatch::SlotTimesPower2:
      done = TimesPower<2>(memory.Left(in), memory.Right(in), in.Checked, state, accumulator);
      break;
    case TDispatch::AccumulatorTimesPower3:
      done = TimesPower<3>(accumulator, memory.Right(in), in.Checked, state, accumulator);
      break;
    case TDispatch::SlotTimesPower3:
      done = TimesPower<3>(memory.Left(in), memory.Right(in), in.Checked, state, accumulator);
      break;
    case TDispatch::AccumulatorTimesPower4:
      done = TimesPower<4>(accumulator, memory.Right(in), in.Checked, state, accumulator);
      break;
    case TDispatch::SlotTimesPower4:
      done = TimesPower<4>(memory.Left(in), memory.Right(in), in.Checked, state, accumulator);
      break;
    case TDispatch::DirectAccumulator:
      done = DirectStep(in, accumulator, state, accumulator);
      break;
    case TDispatch::DirectSlot:
      done = DirectStep(in, memory.Left(in), state, accumulator);
      break;
    case TDispatch::Other: {
      Extended result = 0;
      done = CallingStep(in, accumulator, memory, state, circular, result);
      // The accumulator is overwritten even on failure; the run ends in that case anyway.
      accumulator = result;
      break;
    }
    }
    if (!done)
      return false;
    // The combine follows only a successful step, and its failure ends the run as well.
    if (in.Combine != TCombine::None && !CombineStep(in, auxiliary, accumulator))
      return false;
    // One test for both, so that the auxiliary register waits for no result it does not take.
    if (in.Store || in.ToAuxiliary) {
      // Both the store and the copy take the value after the combine.
      if (in.Store)
        memory.Store(in.Target, accumulator);
      if (in.ToAuxiliary)
        auxiliary = accumulator;
    }
  }
  // The result may lie in any region, including a constant or a variable read unchanged.
  value = program.ResultInAccumulator ? accumulator : memory.At(program.ResultRegion, program.Result);
  // User variables change only here, after every instruction has succeeded. A program without
  // assignments leaves the state untouched.
  return program.Assignments.empty() || memory.MakeAssignments(program.Assignments, state);
}

}  // namespace engine
