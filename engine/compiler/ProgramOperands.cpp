#include "engine/compiler/ProgramOperands.h"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

namespace {

// How many operands an instruction takes through Left and Right.
int OperandCount(const TInstruction& instruction)
{
  switch (instruction.Op) {
  case TOp::Add:
  case TOp::Subtract:
  case TOp::Multiply:
  case TOp::Divide:
  case TOp::Percent:
  case TOp::Power:
  case TOp::TimesPower:
  case TOp::Search:
    return 2;
  case TOp::Call:
    return instruction.Arguments;
  case TOp::SineOfVariable:
  case TOp::CosineOfVariable:
    return 0;
  case TOp::Negate:
  case TOp::WholePower:
  case TOp::Square:
  case TOp::Root:
  case TOp::Cube:
  case TOp::Direct:
  case TOp::Assign:
    return 1;
  }
  return 1;
}

bool Reads(const TInstruction& instruction, int slot)
{
  const int count = OperandCount(instruction);
  return (count > 0 && instruction.Left == slot) || (count > 1 && instruction.Right == slot);
}

// Whether the value of instruction i, an intermediate result, is read by no instruction after
// instruction i + 1 and is not the program's value.
bool ReadOnlyByTheNext(const TCompiledProgram& program, std::size_t i)
{
  const int slot = program.Code[i].Target;
  if (program.Code[i + 1].Target == slot)
    return true;
  for (std::size_t j = i + 2; j < program.Code.size(); ++j) {
    if (Reads(program.Code[j], slot))
      return false;
    if (program.Code[j].Target == slot)
      return true;
  }
  return program.Result != slot;
}

// x^n * c and the like: a whole power (2..4) of a variable or a constant that the next
// instruction, a multiplication, takes as one of its operands, and nothing else reads.
void JoinPowerProducts(TCompiledProgram& program)
{
  std::vector<TInstruction>& code = program.Code;
  std::vector<TInstruction> joined;
  joined.reserve(code.size());
  for (std::size_t i = 0; i < code.size(); ++i) {
    const TInstruction& power = code[i];
    if (i + 1 < code.size() && power.Op == TOp::WholePower && power.Index >= 2 && power.Index <= 4 &&
        power.Left >= MaxProgramStack) {
      const TInstruction& product = code[i + 1];
      const bool left = product.Left == power.Target;
      if (product.Op == TOp::Multiply && left != (product.Right == power.Target) && ReadOnlyByTheNext(program, i)) {
        TInstruction fused = product;
        fused.Op = TOp::TimesPower;
        fused.Left = left ? product.Right : product.Left;
        fused.Right = power.Left;
        fused.Index = power.Index;
        joined.push_back(fused);
        ++i;
        continue;
      }
    }
    joined.push_back(power);
  }
  code = std::move(joined);
}

// A read of an intermediate result from elsewhere than the accumulator: by instruction Reader, as
// its left operand or its right.
struct TSlotRead {
  std::size_t Reader = 0;
  bool Left = false;
};

// Where each operand comes from, the accumulator or elsewhere; the reads from elsewhere by the
// instruction that wrote the value.
std::vector<std::vector<TSlotRead>> PlaceAccumulator(TCompiledProgram& program)
{
  std::vector<TInstruction>& code = program.Code;
  std::vector<std::vector<TSlotRead>> reads(code.size());
  std::array<int, MaxProgramStack> writer;  // the instruction that wrote each intermediate slot last
  writer.fill(-1);
  auto elsewhere = [&](int slot, std::size_t reader, bool left) {
    if (slot < MaxProgramStack && writer[slot] >= 0)
      reads[static_cast<std::size_t>(writer[slot])].push_back({reader, left});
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
        elsewhere(instruction.Left, i, true);
    } else if (instruction.Left == held) {
      instruction.Operands = TOperands::AccumulatorSlot;
      elsewhere(instruction.Right, i, false);
    } else if (instruction.Right == held) {
      instruction.Operands = TOperands::SlotAccumulator;
      elsewhere(instruction.Left, i, true);
    } else {
      instruction.Operands = TOperands::SlotSlot;
      elsewhere(instruction.Left, i, true);
      elsewhere(instruction.Right, i, false);
    }
    writer[instruction.Target] = static_cast<int>(i);
  }
  program.ResultInAccumulator = !code.empty() && program.Result == code.back().Target;
  if (!program.ResultInAccumulator && program.Result < MaxProgramStack && writer[program.Result] >= 0)
    code[static_cast<std::size_t>(writer[program.Result])].Store = true;
  return reads;
}

bool IsArithmetic(TOp op)
{
  return op == TOp::Add || op == TOp::Subtract || op == TOp::Multiply || op == TOp::Divide;
}

// A value read once, by + - * / whose other operand is the accumulator, goes through the auxiliary
// register while that holds nothing still to be read; every other one through its slot.
void PlaceAuxiliary(std::vector<TInstruction>& code, const std::vector<std::vector<TSlotRead>>& reads)
{
  std::size_t freeFrom = 0;  // the instruction from which on the register holds nothing to be read
  for (std::size_t i = 0; i < code.size(); ++i) {
    if (reads[i].empty())
      continue;
    const TSlotRead read = reads[i].front();
    TInstruction& reader = code[read.Reader];
    const TOperands other = read.Left ? TOperands::SlotAccumulator : TOperands::AccumulatorSlot;
    if (reads[i].size() == 1 && i >= freeFrom && IsArithmetic(reader.Op) && reader.Operands == other) {
      code[i].ToAuxiliary = true;
      reader.Operands = read.Left ? TOperands::AuxiliaryAccumulator : TOperands::AccumulatorAuxiliary;
      freeFrom = read.Reader;
    } else {
      code[i].Store = true;
    }
  }
}

// The joined form of an addition or a subtraction of the auxiliary register and the accumulator;
// None for any other instruction.
TCombine CombineOf(const TInstruction& instruction)
{
  const bool auxiliaryFirst = instruction.Operands == TOperands::AuxiliaryAccumulator;
  if (!auxiliaryFirst && instruction.Operands != TOperands::AccumulatorAuxiliary)
    return TCombine::None;
  if (instruction.Op == TOp::Add)
    return auxiliaryFirst ? TCombine::AuxiliaryPlus : TCombine::PlusAuxiliary;
  if (instruction.Op == TOp::Subtract)
    return auxiliaryFirst ? TCombine::AuxiliaryMinus : TCombine::MinusAuxiliary;
  return TCombine::None;
}

// An addition or a subtraction of the auxiliary register and the accumulator joins the instruction
// before it, whose result it takes from the accumulator: a dispatch fewer, as for a multiply-add.
void JoinAuxiliarySums(std::vector<TInstruction>& code)
{
  std::vector<TInstruction> joined;
  joined.reserve(code.size());
  for (std::size_t i = 0; i < code.size(); ++i) {
    const TInstruction& first = code[i];
    const TCombine combine = i + 1 < code.size() ? CombineOf(code[i + 1]) : TCombine::None;
    if (combine == TCombine::None || first.Combine != TCombine::None || first.Store || first.ToAuxiliary) {
      joined.push_back(first);
      continue;
    }
    const TInstruction& sum = code[i + 1];
    TInstruction fused = first;
    fused.Combine = combine;
    fused.CombineChecked = sum.Checked;
    fused.Target = sum.Target;
    fused.Store = sum.Store;
    fused.ToAuxiliary = sum.ToAuxiliary;
    joined.push_back(fused);
    ++i;
  }
  code = std::move(joined);
}

// A slot as its memory and the place in it.
void SetRegion(std::uint16_t& slot, TRegion& region)
{
  if (slot < MaxProgramStack) {
    region = TRegion::Intermediate;
  } else if (slot < FirstConstantSlot) {
    region = TRegion::Variable;
    slot = static_cast<std::uint16_t>(slot - VariableSlot(0));
  } else if (slot < FirstNamedSlot) {
    region = TRegion::Constant;
    slot = static_cast<std::uint16_t>(slot - FirstConstantSlot);
  } else {
    region = TRegion::Named;
    slot = static_cast<std::uint16_t>(slot - FirstNamedSlot);
  }
}

TDispatch Offset(TDispatch first, int by)
{
  return static_cast<TDispatch>(static_cast<int>(first) + by);
}

// The dispatch of + - * / with their operands in these places.
TDispatch ArithmeticDispatch(TDispatch first, TOperands operands)
{
  switch (operands) {
  case TOperands::AccumulatorSlot:
    return first;
  case TOperands::SlotAccumulator:
    return Offset(first, 1);
  case TOperands::SlotSlot:
    return Offset(first, 2);
  case TOperands::AuxiliaryAccumulator:
    return Offset(first, 3);
  case TOperands::AccumulatorAuxiliary:
    return Offset(first, 4);
  case TOperands::None:
  case TOperands::Accumulator:
  case TOperands::Slot:
    break;  // no places of two operands: the general run
  }
  return TDispatch::Other;
}

// The dispatch of an operation on the accumulator, or on a slot at the next place.
TDispatch UnaryDispatch(TDispatch first, bool accumulator)
{
  return Offset(first, accumulator ? 0 : 1);
}

TDispatch DispatchOf(const TInstruction& instruction)
{
  const TOperands operands = instruction.Operands;
  const bool accumulator = operands == TOperands::Accumulator || operands == TOperands::AccumulatorSlot;
  const int n = instruction.Index;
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
    return UnaryDispatch(TDispatch::NegateAccumulator, accumulator);
  case TOp::Square:
    return UnaryDispatch(TDispatch::SquareAccumulator, accumulator);
  case TOp::Cube:
    return UnaryDispatch(TDispatch::CubeAccumulator, accumulator);
  case TOp::WholePower:
    return n >= 2 && n <= 4 ? UnaryDispatch(Offset(TDispatch::Power2Accumulator, 2 * (n - 2)), accumulator)
                            : TDispatch::Other;
  case TOp::Direct:
    return UnaryDispatch(TDispatch::DirectAccumulator, accumulator);
  case TOp::TimesPower:
    return UnaryDispatch(Offset(TDispatch::AccumulatorTimesPower2, 2 * (n - 2)), accumulator);
  default:
    return TDispatch::Other;
  }
}

}  // namespace

void PlaceOperands(TCompiledProgram& program)
{
  JoinPowerProducts(program);
  PlaceAuxiliary(program.Code, PlaceAccumulator(program));
  JoinAuxiliarySums(program.Code);
  for (TInstruction& instruction : program.Code) {
    SetRegion(instruction.Left, instruction.LeftRegion);
    SetRegion(instruction.Right, instruction.RightRegion);
    instruction.Dispatch = DispatchOf(instruction);
  }
  SetRegion(program.Result, program.ResultRegion);
}

}  // namespace engine
