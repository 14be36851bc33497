#pragma once
// A flat program of an expression over the variables, run at many points. Each instruction takes its
// operands from the accumulator (the result of the instruction before), from the auxiliary register
// (a result kept for one later instruction) or from slots: the intermediate results, the variables,
// the constants and the named user variables read. Its result goes to the accumulator and, where a later instruction reads it from
// elsewhere, to the auxiliary register or its slot: a value stored and read back at once from memory
// costs far more than the arithmetic. An instruction that would record an error makes the run fail;
// the caller then evaluates the text to obtain the error exactly.

#include "engine/builtins/BuiltinFunctions.h"
#include "engine/builtins/Constructs.h"
#include "engine/number/Extended.h"
#include "engine/state/VariableSlots.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class TOp : std::uint8_t {
  Negate,  // a sign: Left * -1
  Add,
  Subtract,
  Multiply,
  Divide,
  Percent,  // Left * Right / 100
  Power,
  WholePower,  // Left to the whole power Index (SmallWholeExponent), the exponent a constant
  Square,
  Root,
  Cube,
  Call,    // built-in Index with Arguments (0, 1 or 2) values: Left, Right
  Direct,  // built-in Index of Left through Function
  SineOfVariable,    // sin of variable Index; its cosine is kept for a CosineOfVariable
  CosineOfVariable,  // the same for cos
  TimesPower,        // Left times Right to the whole power Index (2..4): a WholePower and its product
  // The answer of the min( or max( Searches[Index] over [Left, Right], given again from its memory
  // (ReplayedSearch); the run fails where the call would search.
  Search,
  // "(name=Left)": Left, and Assignments[Index] takes it once the whole run has succeeded.
  Assign,
};

// Where an instruction's operands come from: the accumulator, the auxiliary register or the slots
// Left and Right.
enum class TOperands : std::uint8_t {
  None,
  Accumulator,
  Slot,
  AccumulatorSlot,
  SlotAccumulator,
  SlotSlot,
  AuxiliaryAccumulator,
  AccumulatorAuxiliary,
};

// The memory a slot lies in: Left and Right count from its start.
enum class TRegion : std::uint8_t {
  Intermediate,
  Variable,  // the variables' values, by variable
  Constant,
  Named,     // the named user variables' values, taken at the start of a run
};

// What the run does for an instruction: the arithmetic for each place of its operands, spelled out so
// that the accumulator stays in a register, and the rest (Other).
enum class TDispatch : std::uint8_t {
  Other,
  AddAccumulatorSlot,
  AddSlotAccumulator,
  AddSlotSlot,
  AddAuxiliaryAccumulator,
  AddAccumulatorAuxiliary,
  SubtractAccumulatorSlot,
  SubtractSlotAccumulator,
  SubtractSlotSlot,
  SubtractAuxiliaryAccumulator,
  SubtractAccumulatorAuxiliary,
  MultiplyAccumulatorSlot,
  MultiplySlotAccumulator,
  MultiplySlotSlot,
  MultiplyAuxiliaryAccumulator,
  MultiplyAccumulatorAuxiliary,
  DivideAccumulatorSlot,
  DivideSlotAccumulator,
  DivideSlotSlot,
  DivideAuxiliaryAccumulator,
  DivideAccumulatorAuxiliary,
  NegateAccumulator,
  NegateSlot,
  SquareAccumulator,
  SquareSlot,
  CubeAccumulator,
  CubeSlot,
  Power2Accumulator,
  Power2Slot,
  Power3Accumulator,
  Power3Slot,
  Power4Accumulator,
  Power4Slot,
  DirectAccumulator,
  DirectSlot,
  AccumulatorTimesPower2,
  SlotTimesPower2,
  AccumulatorTimesPower3,
  SlotTimesPower3,
  AccumulatorTimesPower4,
  SlotTimesPower4,
};

// An addition or a subtraction with the auxiliary register joined to the instruction before it: done
// on that instruction's result, in the order of the operands as written.
enum class TCombine : std::uint8_t {
  None,
  AuxiliaryPlus,   // auxiliary + result
  PlusAuxiliary,   // result + auxiliary
  AuxiliaryMinus,  // auxiliary - result
  MinusAuxiliary,  // result - auxiliary
};

struct TInstruction {
  TOp Op = TOp::Negate;
  std::uint8_t Arguments = 0;
  std::uint16_t Target = 0;
  std::uint16_t Left = 0;
  std::uint16_t Right = 0;
  // + - * / % ² ³: the result is checked for the Extended range. Only where it meets an operation
  // that could lose a NaN or an infinity: the others carry it on to a check further on.
  bool Checked = false;
  TOperands Operands = TOperands::None;
  bool Store = false;      // the result also goes to slot Target
  bool ToAuxiliary = false; // the result also goes to the auxiliary register
  TDispatch Dispatch = TDispatch::Other;
  TRegion LeftRegion = TRegion::Intermediate;
  TRegion RightRegion = TRegion::Intermediate;
  TCombine Combine = TCombine::None;
  int Index = 0;
  bool CombineChecked = false;  // the joined result is checked as Checked says for the others
  TDirectFunction Function = nullptr;
};

// The slots: intermediate results, then the variables 1..VariableCount, then the constants, then the
// named user variables.
inline constexpr int MaxProgramStack = 64;
inline constexpr int MaxProgramConstants = 256;
inline constexpr int MaxProgramNamed = 16;
inline constexpr int MaxProgramAssignments = 16;
inline constexpr int VariableSlot(int variable) { return MaxProgramStack + variable; }
inline constexpr int FirstConstantSlot = VariableSlot(VariableCount + 1);
inline constexpr int FirstNamedSlot = FirstConstantSlot + MaxProgramConstants;

struct TCompiledProgram {
  std::vector<TInstruction> Code;
  std::vector<Extended> Constants;  // the slots from FirstConstantSlot on
  std::vector<int> Loaded;          // the variables read, each once
  std::vector<int> Named;           // the named user variables read, each once, by code: their slots
  std::uint16_t Result = 0;         // the slot of the value
  TRegion ResultRegion = TRegion::Intermediate;
  bool ResultInAccumulator = false; // the value is the last instruction's result
  // In reading order, as the text evaluator records them: a variable (1..VariableCount) or a named
  // user variable's code (TUserVariables::FirstCode on).
  std::vector<int> VariableReads;
  std::string ReadNames;            // the names of the variables 1..VariableCount read, a letter each
  int LastVariableRead = 0;         // of the variables 1..VariableCount, or 0
  int CallDepth = 0;                // the deepest user-function call compiled in
  std::vector<TSearchCall> Searches; // of the Search instructions
  std::vector<std::string> Assignments;  // the names of the Assign instructions, as typed
};

// Runs the program at the variable values of the state, the current context's. False when an
// instruction fails (an undefined variable, a named one gone or not usable, an arithmetic or function
// error); the error state may then hold a partial record. The assignments are made at the end, in
// order, as the text makes them (through the host), and only where every instruction succeeded.
bool RunProgram(const TCompiledProgram& program, TContextState& state, Extended& value);

}  // namespace engine
