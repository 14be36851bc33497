#pragma once
// Builds a compiled program as the grammar walks the text: a stack of operands (slots), an instruction
// for each operation on them, the operations on constants done at once. Each method returns false
// when the program would outgrow its slots or its length; the text is then not compiled.

#include "engine/compiler/CompiledProgram.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// An operand on the stack: its slot, and whether it is an intermediate result the operation that
// takes it may overwrite (a bound parameter's is not: the body may read it again).
struct TOperand {
  std::uint16_t Slot = 0;
  bool Owned = false;
};

class TProgramBuilder {
public:
  explicit TProgramBuilder(TCompiledProgram& program) : program_(program) { source_.fill(-1); }

  bool Constant(Extended value);
  // A read of variable 1..VariableCount, recorded as the text evaluator records it.
  void Variable(int index);
  // A read of the named user variable of this code, the same; false past MaxProgramNamed of them.
  bool NamedVariable(int code);
  // The value of a parameter bound to an operand of the caller.
  void Parameter(TOperand operand) { stack_.push_back({operand.Slot, false}); }
  // Negate, Square, Root, Cube on the top operand.
  bool Unary(TOp op);
  // + - * / % and Power on the two top operands.
  bool Binary(TOp op);
  // The top operand to the power n of SmallWholeExponent.
  bool WholePower(int n);
  // Built-in code of 0, 1 or 2 top operands; Direct when function is given.
  bool Call(int code, int arguments, TDirectFunction function);
  // A Search of the call over the two top operands, its bounds.
  bool Search(const TSearchCall& call);
  // The top operand assigned to the named user variable (typed so); false past MaxProgramAssignments.
  bool Assign(std::string name);
  // A user function's value on top of its arguments: the arguments go, the value takes their place.
  bool EndUserCall(std::size_t arguments);
  // An operand nothing reads (an argument the body does not use): its source checks it all the same.
  void CheckUnread(const TOperand& operand) { CheckSource(operand.Slot); }

  std::size_t Depth() const { return stack_.size(); }
  const TOperand& Top() const { return stack_.back(); }
  bool TopIsConstant() const { return IsConstant(stack_.back()); }
  Extended TopConstant() const { return program_.Constants[stack_.back().Slot - FirstConstantSlot]; }
  void Pop() { Release(Take()); }

  // The program's value is the only operand left; sin and cos of one variable are joined.
  bool Finish();

private:
  static bool IsConstant(const TOperand& operand)
  {
    return operand.Slot >= FirstConstantSlot && operand.Slot < FirstNamedSlot;
  }
  TOperand Take();
  void Release(const TOperand& operand);
  bool Emit(TInstruction instruction);
  // The instruction whose check covers the value in a slot, or -1.
  int SourceOf(int slot) const { return slot < MaxProgramStack ? source_[slot] : -1; }
  // The value in a slot meets an operation that could lose a NaN or an infinity: its source checks it.
  void CheckSource(int slot);

  TCompiledProgram& program_;
  std::vector<TOperand> stack_;
  std::uint64_t busy_ = 0;  // the intermediate slots in use, a bit each
  std::array<int, MaxProgramStack> source_{};  // of each intermediate slot (SourceOf)
};

}  // namespace engine
