#include "engine/ProgramOperands.h"

#include <array>
#include <cstddef>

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

}  // namespace

void PlaceOperands(TCompiledProgram& program)
{
  std::vector<TInstruction>& code = program.Code;
  // The instruction that wrote each intermediate slot last, or -1.
  std::array<int, MaxProgramStack> writer;
  writer.fill(-1);
  auto fromSlot = [&](int slot) {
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
    writer[instruction.Target] = static_cast<int>(i);
  }
  program.ResultInAccumulator = !code.empty() && program.Result == code.back().Target;
  if (!program.ResultInAccumulator)
    fromSlot(program.Result);
}

}  // namespace engine
