/*
 * Builds a compiled program from a postfix walk of a text. Each push of a constant, variable or
 * named variable puts an operand on a stack, and each operation takes its operands from the top
 * and pushes the slot it writes. Operations on constants alone are folded into a new constant
 * where the fold gives no error. Results go to the lowest free intermediate slot, and each slot
 * remembers the instruction that wrote it, so a later reader can mark that instruction Checked.
 * Finish needs a single operand left, then joins sin and cos pairs and places the operands.
 */
#include "engine/compiler/ProgramBuilder.h"

#include "engine/state/EngineState.h"
#include "engine/evaluator/Evaluator.h"
#include "engine/builtins/FunctionTable.h"
#include "engine/compiler/ProgramOperands.h"
#include "engine/compiler/ProgramOperations.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace engine {

namespace {

// Far beyond any text typed, so that the programs stay small.
constexpr std::size_t MaxProgramLength = 4096;

bool SameBits(Extended a, Extended b)
{
  // Compares stored bytes, not values, so a NaN, which == never matches, can still share an entry
  // holding the same bytes.
  return std::memcmp(&a, &b, 10) == 0;
}

bool IsVariableSlot(int slot)
{
  return slot >= VariableSlot(1) && slot <= VariableSlot(VariableCount);
}

// The variable whose sin or cos this instruction takes, or 0.
int CircularVariable(const TInstruction& instruction, int code)
{
  // Only a Direct call of the given code whose operand is a variable slot counts; the result is
  // that slot's distance from VariableSlot(0).
  if (instruction.Op != TOp::Direct || instruction.Index != code || !IsVariableSlot(instruction.Left))
    return 0;
  return instruction.Left - VariableSlot(0);
}

// sin(v) and cos(v) of the same variable, both in one program: each such pair of instructions
// computes both at once.
void JoinSineAndCosine(std::vector<TInstruction>& code)
{
  // One bit per variable index; bit 0 is masked off because 0 means no such call. Example: sin and
  // cos of variable 2 set bit 2 in both masks, so both instructions are rewritten, while a lone
  // sin of variable 3 stays a Direct call.
  unsigned withSine = 0;
  unsigned withCosine = 0;
  for (const TInstruction& instruction : code) {
    withSine |= (1u << CircularVariable(instruction, fcSin)) & ~1u;
    withCosine |= (1u << CircularVariable(instruction, fcCos)) & ~1u;
  }
  const unsigned both = withSine & withCosine;
  for (TInstruction& instruction : code) {
    const int sine = CircularVariable(instruction, fcSin);
    const int variable = sine != 0 ? sine : CircularVariable(instruction, fcCos);
    if (variable == 0 || (both & (1u << variable)) == 0)
      continue;
    instruction.Op = sine != 0 ? TOp::SineOfVariable : TOp::CosineOfVariable;
    // Index now names the variable, no longer the function code.
    instruction.Index = variable;
  }
}

}  // namespace

bool TProgramBuilder::Constant(Extended value)
{
  std::vector<Extended>& constants = program_.Constants;
  // Each distinct constant is stored once; a repeat pushes the slot of its first copy, and a new
  // one beyond MaxProgramConstants fails the build.
  const auto found = std::find_if(constants.begin(), constants.end(), [value](Extended c) { return SameBits(c, value); });
  const auto index = static_cast<std::size_t>(found - constants.begin());
  if (found == constants.end()) {
    if (constants.size() == MaxProgramConstants)
      return false;
    constants.push_back(value);
  }
  // Unowned: constant slots never enter the busy mask.
  stack_.push_back({static_cast<std::uint16_t>(FirstConstantSlot + index), false});
  return true;
}

void TProgramBuilder::Variable(int index)
{
  stack_.push_back({static_cast<std::uint16_t>(VariableSlot(index)), false});
  // Loaded lists each variable once, in first-read order, while VariableReads keeps every read,
  // repeats included.
  if (std::find(program_.Loaded.begin(), program_.Loaded.end(), index) == program_.Loaded.end())
    program_.Loaded.push_back(index);
  program_.VariableReads.push_back(index);
  program_.LastVariableRead = index;
  program_.ReadNames += VarName(index);
}

// Unlike Variable, this adds nothing to Loaded, LastVariableRead or ReadNames.
bool TProgramBuilder::NamedVariable(int code)
{
  std::vector<int>& named = program_.Named;
  const auto found = std::find(named.begin(), named.end(), code);
  const auto index = static_cast<std::size_t>(found - named.begin());
  if (found == named.end()) {
    if (named.size() == MaxProgramNamed)
      return false;
    named.push_back(code);
  }
  stack_.push_back({static_cast<std::uint16_t>(FirstNamedSlot + index), false});
  program_.VariableReads.push_back(code);
  return true;
}

bool TProgramBuilder::Unary(TOp op)
{
  if (TopIsConstant()) {
    Extended folded = 0;
    // Folding needs both a result and InRange; otherwise the operation is emitted.
    if (Postfix(op, TopConstant(), folded) && InRange(folded)) {
      stack_.pop_back();
      return Constant(folded);
    }
  }
  TInstruction instruction;
  instruction.Op = op;
  instruction.Left = stack_.back().Slot;
  return Emit(instruction);
}

bool TProgramBuilder::Binary(TOp op)
{
  const TOperand right = stack_.back();
  const TOperand left = stack_[stack_.size() - 2];
  if (IsConstant(left) && IsConstant(right)) {
    const Extended a = program_.Constants[left.Slot - FirstConstantSlot];
    const Extended b = program_.Constants[right.Slot - FirstConstantSlot];
    Extended folded = 0;
    bool done = false;
    if (op == TOp::Power) {
      // The flag is read and then cleared, so a failed fold leaves no error behind and the power
      // is emitted for the run to meet at each point.
      folded = EvalPower(a, b);
      done = !ErrorFlag;
      ErrorFlag = false;
    } else {
      done = Arithmetic(op, a, b, folded) && InRange(folded);
    }
    if (done) {
      stack_.resize(stack_.size() - 2);
      return Constant(folded);
    }
  }
  TInstruction instruction;
  instruction.Op = op;
  instruction.Left = left.Slot;
  instruction.Right = right.Slot;
  instruction.Arguments = 2;
  return Emit(instruction);
}

bool TProgramBuilder::WholePower(int n)
{
  if (TopIsConstant()) {
    const Extended folded = EvalWholePower(TopConstant(), n);
    const bool done = !ErrorFlag;
    ErrorFlag = false;
    if (done) {
      stack_.pop_back();
      return Constant(folded);
    }
  }
  TInstruction instruction;
  instruction.Op = TOp::WholePower;
  instruction.Left = stack_.back().Slot;
  instruction.Index = n;
  return Emit(instruction);
}

bool TProgramBuilder::Call(int code, int arguments, TDirectFunction function)
{
  TInstruction instruction;
  instruction.Op = function != nullptr ? TOp::Direct : TOp::Call;
  instruction.Index = code;
  instruction.Function = function;
  instruction.Arguments = static_cast<std::uint8_t>(arguments);
  // Left is the lowest of the arguments on the stack and Right the top; with two, the first and
  // the second. Emit takes all of them.
  if (arguments > 0)
    instruction.Left = stack_[stack_.size() - static_cast<std::size_t>(arguments)].Slot;
  if (arguments > 1)
    instruction.Right = stack_.back().Slot;
  return Emit(instruction);
}

bool TProgramBuilder::Search(const TSearchCall& call)
{
  TInstruction instruction;
  instruction.Op = TOp::Search;
  instruction.Index = static_cast<int>(program_.Searches.size());
  program_.Searches.push_back(call);
  // A run names last what the text does: the search's own last where it names one.
  if (call.namedLast != 0)
    program_.LastVariableRead = call.namedLast;
  instruction.Arguments = 2;
  instruction.Left = stack_[stack_.size() - 2].Slot;
  instruction.Right = stack_.back().Slot;
  return Emit(instruction);
}

bool TProgramBuilder::Assign(std::string name)
{
  if (program_.Assignments.size() == MaxProgramAssignments)
    return false;
  TInstruction instruction;
  instruction.Op = TOp::Assign;
  instruction.Index = static_cast<int>(program_.Assignments.size());
  instruction.Left = stack_.back().Slot;
  program_.Assignments.push_back(std::move(name));
  return Emit(instruction);
}

bool TProgramBuilder::EndUserCall(std::size_t arguments)
{
  // The body's value sits above its arguments, so it comes off first.
  TOperand value = Take();
  for (std::size_t k = 0; k < arguments; ++k) {
    const TOperand argument = Take();
    // Releasing an owned argument slot that also holds the body's value would free a slot still in
    // use, so the value takes over its ownership.
    if (argument.Owned && argument.Slot == value.Slot)
      value.Owned = true;  // the body's value is the argument itself
    else
      Release(argument);
  }
  stack_.push_back(value);
  return true;
}

bool TProgramBuilder::Finish()
{
  // A complete text leaves exactly one operand: its value.
  if (stack_.size() != 1)
    return false;
  program_.Result = stack_.back().Slot;
  // The result's maker is marked, as for any operand a checking operation reads.
  CheckSource(program_.Result);
  JoinSineAndCosine(program_.Code);
  PlaceOperands(program_);
  return true;
}

TOperand TProgramBuilder::Take()
{
  const TOperand operand = stack_.back();
  stack_.pop_back();
  return operand;
}

void TProgramBuilder::Release(const TOperand& operand)
{
  if (operand.Owned)
    busy_ &= ~(std::uint64_t{1} << operand.Slot);
}

void TProgramBuilder::CheckSource(int slot)
{
  // Slots at MaxProgramStack and above have no maker here, and a source of -1 marks a result with
  // none to mark.
  if (slot < MaxProgramStack && source_[slot] >= 0)
    program_.Code[static_cast<std::size_t>(source_[slot])].Checked = true;
}

// The instruction takes its operands (Arguments of them, one for the unary operations) and writes
// its result to a free intermediate slot, which may be one it took. A NaN or an infinity in an
// operand of + - * % ² ³ and the sign, or in the dividend, stays one in the result; every other
// operand has its source checked.
bool TProgramBuilder::Emit(TInstruction instruction)
{
  const TOp op = instruction.Op;
  // Call and Direct take exactly their argument count, possibly none; any other operation with
  // Arguments 0 takes one operand.
  const bool unary = op != TOp::Call && op != TOp::Direct && instruction.Arguments == 0;
  const std::size_t taken = unary ? 1 : instruction.Arguments;
  const bool carries = op == TOp::Add || op == TOp::Subtract || op == TOp::Multiply || op == TOp::Percent ||
                       op == TOp::Square || op == TOp::Cube || op == TOp::Negate;
  // A carrying operation's or a quotient's result records its own instruction as its source; a
  // negation passes its operand's source on, so a later check reaches through it.
  const bool checkable = (carries && op != TOp::Negate) || op == TOp::Divide;
  // Divide leaves its dividend unchecked; as it takes two, its divisor is checked on the next
  // test.
  if (!carries && taken > 0 && op != TOp::Divide)
    CheckSource(instruction.Left);
  if (!carries && taken > 1)
    CheckSource(instruction.Right);
  // Read before the operands are released, since the target may reuse the operand's slot.
  const int source = op == TOp::Negate ? SourceOf(instruction.Left) : -1;
  for (std::size_t k = 0; k < taken; ++k)
    Release(Take());
  // Fails when all 64 slots are busy or the code has reached MaxProgramLength.
  if (busy_ == ~std::uint64_t{0} || program_.Code.size() == MaxProgramLength)
    return false;
  // The lowest clear bit: busy_ = 0b1011 has two trailing ones, so slot 2 is taken.
  const int slot = std::countr_one(busy_);
  busy_ |= std::uint64_t{1} << slot;
  source_[slot] = checkable ? static_cast<int>(program_.Code.size()) : source;
  instruction.Target = static_cast<std::uint16_t>(slot);
  program_.Code.push_back(instruction);
  stack_.push_back({instruction.Target, true});
  return true;
}

}  // namespace engine
