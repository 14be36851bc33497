/*
 * PlaceOperands walks a compiled program once. For each instruction it compares the operand slots
 * with the target of the instruction before, picks the operand form and the dispatch, and flags
 * the writer of any slot read from memory to store. The writer array remembers, per slot, the
 * latest instruction that targeted it, so only a value some later instruction reads from its slot
 * is stored. A final pass then merges a slot's whole power with the multiplication after it.
 */
#include "engine/ProgramOperands.h"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

namespace {

// How many operands an instruction takes through Left and Right.
int OperandCount(const TInstruction& instruction)
{
  // Call takes its count from the instruction; the sine and cosine of a variable use neither Left
  // nor Right. Every other op, such as Negate or Root, takes one.
  switch (instruction.Op) {
  case TOp::Add:
  case TOp::Subtract:
  case TOp::Multiply:
  case TOp::Divide:
  case TOp::Percent:
  case TOp::Power:
    return 2;
  case TOp::Call:
    return instruction.Arguments;
  case TOp::SineOfVariable:
  case TOp::CosineOfVariable:
    return 0;
  default:
    return 1;
  }
}

// The dispatch of + - * / with their operands in these places.
TDispatch ArithmeticDispatch(TDispatch first, TOperands operands)
{
  // Relies on each operation's three dispatches being consecutive in TDispatch: AccumulatorSlot,
  // SlotAccumulator, SlotSlot. Subtract with SlotAccumulator gives SubtractAccumulatorSlot + 1;
  // any other form counts as SlotSlot, + 2.
  const int place = operands == TOperands::AccumulatorSlot ? 0 : operands == TOperands::SlotAccumulator ? 1 : 2;
  return static_cast<TDispatch>(static_cast<int>(first) + place);
}

// The dispatch of an operation of one operand, in the accumulator or in a slot.
TDispatch UnaryDispatch(TDispatch first, TOperands operands)
{
  // The accumulator form comes first and the slot form next, so a slot operand adds 1.
  return static_cast<TDispatch>(static_cast<int>(first) + (operands == TOperands::Accumulator ? 0 : 1));
}

TDispatch DispatchOf(const TInstruction& instruction)
{
  const TOperands operands = instruction.Operands;
  switch (instruction.Op) {
  case TOp::Add:
    return ArithmeticDispatch(TDispatch::AddAccumulatorSlot, operands);
  case TOp::Subtract:
    return ArithmeticDispatch(TDispatch::SubtractAccumulatorSlot, operands);
  case TOp::Multiply:
    return ArithmeticDispatch(TDispatch::MultiplyAccumulatorSlot, operands);
  case TOp::Divide:
    return ArithmeticDispatch(TDispatch::DivideAccumulatorSlot, operands);
  case TOp::Negate:
    return UnaryDispatch(TDispatch::NegateAccumulator, operands);
  case TOp::Square:
    return UnaryDispatch(TDispatch::SquareAccumulator, operands);
  case TOp::Cube:
    return UnaryDispatch(TDispatch::CubeAccumulator, operands);
  case TOp::WholePower:
    // Only exponents 2, 3 and 4 have their own dispatches; any other whole power, like every op
    // not listed, gets Other.
    if (instruction.Index == 2)
      return UnaryDispatch(TDispatch::Power2Accumulator, operands);
    if (instruction.Index == 3)
      return UnaryDispatch(TDispatch::Power3Accumulator, operands);
    if (instruction.Index == 4)
      return UnaryDispatch(TDispatch::Power4Accumulator, operands);
    return TDispatch::Other;
  default:
    return TDispatch::Other;
  }
}

bool IsPowerOfSlot(const TInstruction& instruction)
{
  const TDispatch dispatch = instruction.Dispatch;
  // Only powers of a slot qualify; a power of the accumulator is never joined.
  return dispatch == TDispatch::Power2Slot || dispatch == TDispatch::Power3Slot || dispatch == TDispatch::Power4Slot;
}

// power, a whole power of a slot, and product, its multiplication from the accumulator, as one
// instruction: Left the other factor's slot, Right the base's.
TInstruction PowerProduct(const TInstruction& power, const TInstruction& product)
{
  // Starts from the multiply, so the joined instruction keeps its target and its store flag.
  TInstruction joined = product;
  // With AccumulatorSlot the power's result was the multiply's Left, so the other factor is Right;
  // with SlotAccumulator it is the reverse. A square of slot 3 followed by a multiply with Right 5
  // becomes Left 5, Right 3.
  joined.Left = product.Operands == TOperands::AccumulatorSlot ? product.Right : product.Left;
  joined.Right = power.Left;
  joined.Index = power.Index;
  joined.Operands = TOperands::SlotSlot;
  // The SlotTimesPower dispatches are consecutive from exponent 2, so Index 3 gives
  // SlotTimesPower2 + 1.
  joined.Dispatch = static_cast<TDispatch>(static_cast<int>(TDispatch::SlotTimesPower2) + power.Index - 2);
  return joined;
}

void JoinPowerProducts(std::vector<TInstruction>& code)
{
  std::vector<TInstruction> joined;
  joined.reserve(code.size());
  for (std::size_t i = 0; i < code.size(); ++i) {
    const TInstruction& instruction = code[i];
    // A power whose slot is stored is left alone: a later instruction reads that slot, and the
    // joined instruction would never write it.
    if (i + 1 < code.size() && IsPowerOfSlot(instruction) && !instruction.Store) {
      const TInstruction& next = code[i + 1];
      // A SlotSlot multiply does not take the power's result from the accumulator, so it cannot
      // absorb it.
      if (next.Op == TOp::Multiply &&
          (next.Operands == TOperands::AccumulatorSlot || next.Operands == TOperands::SlotAccumulator)) {
        joined.push_back(PowerProduct(instruction, next));
        // The multiply is consumed by the join.
        ++i;
        continue;
      }
    }
    joined.push_back(instruction);
  }
  code = std::move(joined);
}

}  // namespace

void PlaceOperands(TCompiledProgram& program)
{
  std::vector<TInstruction>& code = program.Code;
  // The instruction that wrote each intermediate slot last, or -1.
  std::array<int, MaxProgramStack> writer;
  // -1 marks a slot not yet written; reading such a slot flags nothing.
  writer.fill(-1);
  auto fromSlot = [&](int slot) {
    // Slot numbers beyond the array and slots never written are ignored.
    if (slot < MaxProgramStack && writer[slot] >= 0)
      code[static_cast<std::size_t>(writer[slot])].Store = true;
  };
  for (std::size_t i = 0; i < code.size(); ++i) {
    TInstruction& instruction = code[i];
    // The slot whose value the accumulator holds.
    const int held = i > 0 ? code[i - 1].Target : -1;
    const int count = OperandCount(instruction);
    if (count == 0) {
      instruction.Operands = TOperands::None;
    } else if (count == 1) {
      instruction.Operands = instruction.Left == held ? TOperands::Accumulator : TOperands::Slot;
      if (instruction.Left != held)
        fromSlot(instruction.Left);
    } else if (instruction.Left == held) {
      instruction.Operands = TOperands::AccumulatorSlot;
      fromSlot(instruction.Right);
    } else if (instruction.Right == held) {
      instruction.Operands = TOperands::SlotAccumulator;
      fromSlot(instruction.Left);
    } else {
      instruction.Operands = TOperands::SlotSlot;
      fromSlot(instruction.Left);
      fromSlot(instruction.Right);
    }
    instruction.Dispatch = DispatchOf(instruction);
    // Recorded after this instruction's operands are placed, so an instruction that reads its own
    // target slot still finds the earlier writer.
    writer[instruction.Target] = static_cast<int>(i);
  }
  // The result comes from the accumulator only if the last instruction targeted it; otherwise its
  // slot's writer must store. An empty program never has its result in the accumulator.
  program.ResultInAccumulator = !code.empty() && program.Result == code.back().Target;
  if (!program.ResultInAccumulator)
    fromSlot(program.Result);
  // Runs last, after all store flags are set, because joining removes instructions and so moves
  // the indices that writer refers to.
  JoinPowerProducts(code);
}

}  // namespace engine
