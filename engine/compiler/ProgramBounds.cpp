// The arithmetic rounds to nearest, which never reverses an order: where the exact operation is
// monotone in each operand over the ranges, the rounded results at the ranges' corners enclose every
// rounded result inside. So + - * / and the squares and cubes are bounded by their corners, exactly.
// The built-ins and the general power come from the library, whose rounding need not keep an order
// to the last places: they are bounded by their values at the ends of stretches where they are
// monotone, widened by far more than their error. A built-in's shape, which says where it is
// monotone, is its function table entry's.
#include "engine/compiler/ProgramBounds.h"

#include "engine/builtins/BuiltinFunctions.h"
#include "engine/builtins/FunctionTable.h"
#include "engine/compiler/CompiledProgram.h"
#include "engine/compiler/ProgramOperations.h"
#include "engine/evaluator/Evaluator.h"
#include "engine/number/MathConstants.h"
#include "engine/state/EngineState.h"
#include "engine/evaluator/KeptTrial.h"
#include "engine/state/UserVariableList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <limits>

namespace engine {

namespace {

constexpr Extended Unbounded = std::numeric_limits<Extended>::infinity();
// A library result is widened by this part of its size (some 8,000 units of its last place) and the
// least normal number.
constexpr Extended LibraryMargin = 8.8817841970012523234E-16L;  // 2^-50

struct TRange {
  Extended least;
  Extended most;

  bool Point() const { return least == most; }
  bool HoldsZero() const { return least <= 0 && most >= 0; }
};

// The range of values, none a NaN: false where one is.
bool Enclosing(std::initializer_list<Extended> values, TRange& range)
{
  range = {Unbounded, -Unbounded};
  for (const Extended value : values) {
    if (std::isnan(value))
      return false;
    range.least = std::min(range.least, value);
    range.most = std::max(range.most, value);
  }
  return true;
}

TRange Widened(TRange range)
{
  constexpr Extended Tiny = std::numeric_limits<Extended>::min();
  range.least -= std::fabs(range.least) * LibraryMargin + Tiny;
  range.most += std::fabs(range.most) * LibraryMargin + Tiny;
  return range;
}

// A library function at x: its value, or, where it records an error or gives none, `otherwise`
// (the side's infinity: nothing bounds that side). The text evaluator never passes it an infinity.
template <class Function>
Extended Side(Function function, Extended x, Extended otherwise)
{
  if (!std::isfinite(x))
    return otherwise;
  const TKeptTrial kept;
  const Extended value = function(x);
  return ErrorFlag || std::isnan(value) ? otherwise : value;
}

// A function increasing over [least, most], or one of them failing there.
template <class Function>
TRange Increasing(Function function, const TRange& x)
{
  return Widened({Side(function, x.least, -Unbounded), Side(function, x.most, Unbounded)});
}

// A function monotone over [least, most], either way: with no value at an end, nothing bounds it.
template <class Function>
TRange Monotone(Function function, const TRange& x)
{
  const Extended a = Side(function, x.least, std::numeric_limits<Extended>::quiet_NaN());
  const Extended b = Side(function, x.most, std::numeric_limits<Extended>::quiet_NaN());
  if (std::isnan(a) || std::isnan(b))
    return {-Unbounded, Unbounded};
  return Widened({std::min(a, b), std::max(a, b)});
}

// An even function increasing with |x|.
template <class Function>
TRange Even(Function function, const TRange& x)
{
  const Extended most = std::max(Side(function, x.least, Unbounded), Side(function, x.most, Unbounded));
  const Extended nearest = x.HoldsZero() ? 0 : (x.least > 0 ? x.least : x.most);
  return Widened({Side(function, nearest, -Unbounded), most});
}

// base^n, n = 2, 3, 4: the products EvalPower takes where they are normal numbers, rising with the
// base (odd n) or its size (even n); elsewhere 0 or no value.
bool MultipliedRange(const TRange& base, int n, TRange& range)
{
  const auto power = [n](Extended b) {
    const Extended square = b * b;
    return n == 2 ? square : n == 3 ? b * square : square * square;
  };
  if (!Enclosing({power(base.least), power(base.most)}, range))
    return false;
  if (n != 3 && base.HoldsZero())
    range.least = 0;
  constexpr Extended Tiny = std::numeric_limits<Extended>::min();
  range = {range.least - Tiny, range.most + Tiny};
  return true;
}

// base^exponent as EvalPower gives it, over a range of one and a point of the other, or of both where
// the base is positive.
bool PowerRange(const TRange& base, const TRange& exponent, TRange& range)
{
  if (exponent.Point()) {
    const Extended e = exponent.least;
    if (e == 2 || e == 3 || e == 4)
      return MultipliedRange(base, static_cast<int>(e), range);
    const auto power = [e](Extended b) { return EvalPower(b, e); };
    if (std::trunc(e) == e) {
      // A whole exponent: monotone on each side of 0, even or odd.
      if (e < 0 && base.HoldsZero())
        return false;
      if (e > 0 && base.HoldsZero() && std::fmod(e, Extended(2)) == 0) {
        range = Widened({0, std::max(Side(power, base.least, Unbounded), Side(power, base.most, Unbounded))});
        return true;
      }
      range = Monotone(power, base);
      return true;
    }
    // A negative base has no such power, 0 has 0 for a positive exponent.
    if (base.most < 0 || (e < 0 && base.least <= 0))
      return false;
    range = Monotone(power, {std::max(base.least, Extended(0)), base.most});
    return true;
  }
  if (!(base.least > 0))
    return false;
  if (base.Point()) {
    const Extended b = base.least;
    range = Monotone([b](Extended e) { return EvalPower(b, e); }, exponent);
    return true;
  }
  // Both ranging (x^x): a positive base's power is monotone in each operand while the other stays (in
  // the base as the exponent's sign says, in the exponent as the base's side of 1), so its least and
  // most lie at corners: where the base lies on one side of 1 and the exponent on one side of 0, at
  // two known ones; elsewhere at any of the four. With no value at a corner, nothing bounds it.
  const Extended none = std::numeric_limits<Extended>::quiet_NaN();
  const auto corner = [none](Extended b, Extended e) {
    return Side([e](Extended x) { return EvalPower(x, e); }, b, none);
  };
  const bool baseOneSide = base.most <= 1 || base.least >= 1;
  const bool exponentOneSide = exponent.least >= 0 || exponent.most <= 0;
  std::array<Extended, 4> corners{};
  std::size_t count = 0;
  if (baseOneSide && exponentOneSide) {
    const bool risingInBase = exponent.least >= 0;
    const bool risingInExponent = base.least >= 1;
    corners[count++] = corner(risingInBase ? base.least : base.most, risingInExponent ? exponent.least : exponent.most);
    corners[count++] = corner(risingInBase ? base.most : base.least, risingInExponent ? exponent.most : exponent.least);
  } else {
    for (const Extended b : {base.least, base.most}) {
      for (const Extended e : {exponent.least, exponent.most})
        corners[count++] = corner(b, e);
    }
  }
  range = {Unbounded, -Unbounded};
  for (std::size_t k = 0; k < count; ++k) {
    if (std::isnan(corners[k])) {
      range = {-Unbounded, Unbounded};
      return true;
    }
    range = {std::min(range.least, corners[k]), std::max(range.most, corners[k])};
  }
  range = Widened(range);
  return true;
}

// Whether [least, most] lies inside one branch of a function with poles at the odd quarter turns, and
// farther from them than the rounding of the angle's turns: the branch of each end is its nearest
// whole number of half turns, and both ends' agree. (Far out the angle's turns keep too few digits.)
bool WithinOneBranch(const TRange& x)
{
  constexpr Extended Reach = 1E12L;
  constexpr Extended Margin = 1E-6L;  // of a half turn
  if (!(std::fabs(x.least) < Reach && std::fabs(x.most) < Reach))
    return false;
  const Extended halfTurn = AngleMode == 0 ? Pi : 180;
  const Extended a = x.least / halfTurn + 0.5L;
  const Extended b = x.most / halfTurn + 0.5L;
  const Extended branch = std::floor(a);
  return std::floor(b) == branch && a - branch > Margin && branch + 1 - b > Margin;
}

// A function above 0 that falls to its least at an abscissa within [lowTurn, highTurn] and rises
// beyond: monotone on either side, and where the range holds the turn, no less than at the turn.
template <class Function>
bool DipRange(Function function, Extended lowTurn, Extended highTurn, const TRange& x, TRange& range)
{
  if (!(x.least > 0))
    return false;
  if (x.most <= lowTurn || x.least >= highTurn) {
    range = Monotone(function, x);
    return true;
  }
  const Extended least = std::min(Side(function, lowTurn, -Unbounded), Side(function, highTurn, -Unbounded));
  const Extended most = std::max(Side(function, x.least, Unbounded), Side(function, x.most, Unbounded));
  range = Widened({least, most});
  return true;
}

// x^x for x over a range above 0, as EvalPower gives it: falling to its least at 1/e and rising beyond
// (its logarithm x ln x turns there).
bool SelfPowerRange(const TRange& x, TRange& range)
{
  const auto power = [](Extended v) { return EvalPower(v, v); };
  return DipRange(power, 0.36787944117144232L, 0.36787944117144234L, x, range);
}

bool BuiltinRange(int code, const TRange& x, TRange& range)
{
  const TFunctionEntry* entry = FunctionEntryOfCode(code);
  if (entry == nullptr)
    return false;
  const auto builtin = [code](Extended value) { return CallBuiltinFunction(code, value, UndefinedValue); };
  switch (entry->Shape) {
  case TFunctionShape::WithinOne:
    range = Widened({-1, 1});
    return true;
  case TFunctionShape::Increasing:
    range = Increasing(builtin, x);
    return true;
  case TFunctionShape::IncreasingFromZero:
    if (x.most < 0)
      return false;
    range = Increasing(builtin, {std::max(x.least, Extended(0)), x.most});
    return true;
  case TFunctionShape::IncreasingAboveZero:
    if (!(x.most > 0))
      return false;
    range = Increasing(builtin, x.least > 0 ? x : TRange{x.most, x.most});
    if (!(x.least > 0))
      range.least = -Unbounded;  // (ln's values as x comes to 0)
    return true;
  case TFunctionShape::EvenIncreasing:
    range = Even(builtin, x);
    return true;
  case TFunctionShape::IncreasingByBranch:
    // Beyond one branch a pole may lie inside: nothing bounds the values.
    range = WithinOneBranch(x) ? Increasing(builtin, x) : TRange{-Unbounded, Unbounded};
    return true;
  case TFunctionShape::GammaDipAboveZero:
    // A range that holds a pole (0, -1, -2, ...): nothing bounds the values. Between two poles there
    // are no bounds.
    if (!(x.least > 0)) {
      if (!(std::floor(std::min(x.most, Extended(0))) >= x.least))
        return false;
      range = {-Unbounded, Unbounded};
      return true;
    }
    // gamma's least lies at 1.46163214496836234126...
    return DipRange(builtin, 1.4616321449683622L, 1.4616321449683625L, x, range);
  case TFunctionShape::None:
    break;
  }
  return false;
}

// a / b where b holds 0 (the run fails at 0 itself): the quotients at b's ends off 0, 0 where a holds
// it, and beside b's 0 they grow without bound, the way the signs of a's values and of b's side of 0
// give. False where b is 0 alone.
bool DivisorHoldingZero(const TRange& a, const TRange& b, TRange& range)
{
  if (b.least == 0 && b.most == 0)
    return false;
  Extended values[8] = {};
  std::size_t count = 0;
  for (const Extended end : {b.least, b.most}) {
    if (end != 0) {
      values[count++] = a.least / end;
      values[count++] = a.most / end;
    }
  }
  if (a.HoldsZero())
    values[count++] = 0;
  const bool above = b.most > 0;  // b comes to 0 from above
  const bool below = b.least < 0;
  if ((above && a.most > 0) || (below && a.least < 0))
    values[count++] = Unbounded;
  if ((above && a.least < 0) || (below && a.most > 0))
    values[count++] = -Unbounded;
  range = {Unbounded, -Unbounded};
  for (std::size_t i = 0; i < count; ++i) {
    if (std::isnan(values[i]))
      return false;
    range.least = std::min(range.least, values[i]);
    range.most = std::max(range.most, values[i]);
  }
  return true;
}

bool RangeArithmetic(TOp op, const TRange& a, const TRange& b, TRange& range)
{
  switch (op) {
  case TOp::Add:
    return Enclosing({a.least + b.least, a.most + b.most}, range);
  case TOp::Subtract:
    return Enclosing({a.least - b.most, a.most - b.least}, range);
  case TOp::Multiply:
    return Enclosing({a.least * b.least, a.least * b.most, a.most * b.least, a.most * b.most}, range);
  case TOp::Divide:
    if (b.HoldsZero())
      return DivisorHoldingZero(a, b, range);
    return Enclosing({a.least / b.least, a.least / b.most, a.most / b.least, a.most / b.most}, range);
  case TOp::Percent: {  // the product, then / 100
    TRange product{};
    return Enclosing({a.least * b.least, a.least * b.most, a.most * b.least, a.most * b.most}, product) &&
           Enclosing({product.least / 100, product.most / 100}, range);
  }
  default:
    return false;  // none of the five: no bounds
  }
}

// A run over ranges: the same operands as RunProgram takes, each a range.
class TBoundsRun {
public:
  TBoundsRun(const TCompiledProgram& program, TContextState& state, int variable, TRange x)
      : program_(program), state_(state), variable_(variable), x_(x)
  {
  }

  bool Run(TRange& result)
  {
    for (const int i : program_.Loaded) {
      if (i != variable_ && !UsableValue(state_.VarValues[i]))
        return false;
    }
    for (std::size_t k = 0; k < program_.Named.size(); ++k) {
      const TUserVariable* named = state_.UserVariables.ByCode(program_.Named[k]);
      if (named == nullptr || !UsableValue(named->Value))
        return false;
      named_[k] = {named->Value, named->Value};
    }
    for (const TInstruction& in : program_.Code) {
      TRange value{};
      if (!Step(in, value))
        return false;
      if (in.Combine != TCombine::None && !Combined(in.Combine, value))
        return false;
      accumulator_ = value;
      if (in.Store)
        intermediate_[in.Target] = value;
      if (in.ToAuxiliary)
        auxiliary_ = value;
    }
    result = program_.ResultInAccumulator ? accumulator_ : At(program_.ResultRegion, program_.Result);
    return true;
  }

private:
  TRange At(TRegion region, int slot) const
  {
    switch (region) {
    case TRegion::Intermediate:
      return intermediate_[slot];
    case TRegion::Variable:
      return slot == variable_ ? x_ : TRange{state_.VarValues[slot], state_.VarValues[slot]};
    case TRegion::Constant:
      return {program_.Constants[slot], program_.Constants[slot]};
    case TRegion::Named:
      return named_[slot];
    }
    return {-Unbounded, Unbounded};  // no value of the enumeration: nothing bounds it
  }

  // The operands as RunProgram reads them: the spelled-out arithmetic by its operands' places, the
  // rest as LeftOperand and RightOperand there.
  TRange Left(const TInstruction& in) const
  {
    switch (in.Operands) {
    case TOperands::Accumulator:
    case TOperands::AccumulatorSlot:
      return accumulator_;
    case TOperands::AccumulatorAuxiliary:
      return in.Dispatch == TDispatch::Other ? At(in.LeftRegion, in.Left) : accumulator_;
    case TOperands::AuxiliaryAccumulator:
      return in.Dispatch == TDispatch::Other ? At(in.LeftRegion, in.Left) : auxiliary_;
    case TOperands::None:
    case TOperands::Slot:
    case TOperands::SlotAccumulator:
    case TOperands::SlotSlot:
      return At(in.LeftRegion, in.Left);
    }
    return {-Unbounded, Unbounded};  // no value of the enumeration: nothing bounds it
  }
  TRange Right(const TInstruction& in) const
  {
    if (in.Dispatch == TDispatch::Other)
      return in.Operands == TOperands::SlotAccumulator ? accumulator_ : At(in.RightRegion, in.Right);
    switch (in.Operands) {
    case TOperands::SlotAccumulator:
    case TOperands::AuxiliaryAccumulator:
      return accumulator_;
    case TOperands::AccumulatorAuxiliary:
      return auxiliary_;
    case TOperands::None:
    case TOperands::Accumulator:
    case TOperands::Slot:
    case TOperands::AccumulatorSlot:
    case TOperands::SlotSlot:
      return At(in.RightRegion, in.Right);
    }
    return {-Unbounded, Unbounded};  // no value of the enumeration: nothing bounds it
  }

  bool Step(const TInstruction& in, TRange& value) const
  {
    switch (in.Op) {
    case TOp::Negate: {
      const TRange a = Left(in);
      value = {-a.most, -a.least};
      return true;
    }
    case TOp::Add:
    case TOp::Subtract:
    case TOp::Multiply:
    case TOp::Divide:
    case TOp::Percent:
      return RangeArithmetic(in.Op, Left(in), Right(in), value);
    case TOp::Square: {
      const TRange a = Left(in);
      if (!Enclosing({a.least * a.least, a.most * a.most}, value))
        return false;
      if (a.HoldsZero())
        value.least = 0;
      return true;
    }
    case TOp::Cube: {  // a * a * a rises with a, rounded or not
      const TRange a = Left(in);
      return Enclosing({a.least * a.least * a.least, a.most * a.most * a.most}, value);
    }
    case TOp::Root: {
      const TRange a = Left(in);
      if (a.most < 0)
        return false;
      return Enclosing({std::sqrt(std::max(a.least, Extended(0))), std::sqrt(a.most)}, value);
    }
    case TOp::Power:
      // A value to its own power (x^x): one operand, not two ranging apart.
      if (in.Operands == TOperands::SlotSlot && in.LeftRegion == in.RightRegion && in.Left == in.Right &&
          in.LeftRegion != TRegion::Intermediate && SelfPowerRange(Left(in), value))
        return true;
      return PowerRange(Left(in), Right(in), value);
    case TOp::WholePower:
      return PowerRange(Left(in), {Extended(in.Index), Extended(in.Index)}, value);
    case TOp::TimesPower: {
      TRange power{};
      const Extended n = in.Index;
      return PowerRange(Right(in), {n, n}, power) && RangeArithmetic(TOp::Multiply, Left(in), power, value);
    }
    case TOp::Call:
    case TOp::Direct:
      return in.Arguments == 1 && BuiltinRange(in.Index, Left(in), value);
    case TOp::SineOfVariable:
    case TOp::CosineOfVariable:
      value = Widened({-1, 1});
      return true;
    case TOp::Search:
      return SearchRange(in, value);
    case TOp::Assign:
      return false;
    }
    return false;
  }

  // A search's answer over fixed bounds, where it stands at every point (SteadySearchAnswer): its
  // search's own variable is X, which the outer text's X does not reach.
  bool SearchRange(const TInstruction& in, TRange& value) const
  {
    const TRange low = Left(in);
    const TRange up = Right(in);
    Extended answer = 0;
    if (!(low.least == low.most && up.least == up.most) || variable_ != 1 ||
        !SteadySearchAnswer(program_.Searches[static_cast<std::size_t>(in.Index)], low.least, up.least, answer))
      return false;
    value = {answer, answer};
    return true;
  }

  bool Combined(TCombine combine, TRange& value) const
  {
    switch (combine) {
    case TCombine::AuxiliaryPlus:
    case TCombine::PlusAuxiliary:
      return RangeArithmetic(TOp::Add, auxiliary_, value, value);
    case TCombine::AuxiliaryMinus:
      return RangeArithmetic(TOp::Subtract, auxiliary_, value, value);
    case TCombine::MinusAuxiliary:
      return RangeArithmetic(TOp::Subtract, value, auxiliary_, value);
    case TCombine::None:
      break;
    }
    return true;
  }

  const TCompiledProgram& program_;
  TContextState& state_;
  int variable_;
  TRange x_;
  // (Left unset: a run writes each slot before it reads it.)
  std::array<TRange, MaxProgramStack> intermediate_;
  std::array<TRange, MaxProgramNamed> named_;
  TRange accumulator_{};
  TRange auxiliary_{};
};

}  // namespace

bool BoundProgram(const TCompiledProgram& program, TContextState& state, int variable, Extended lo, Extended hi,
                  TValueRange& range)
{
  // Spared places would leave out assignments the text makes there.
  if (!(lo <= hi) || !program.Assignments.empty())
    return false;
  const TKeptTrial kept;
  TRange result{};
  if (!TBoundsRun(program, state, variable, {lo, hi}).Run(result) || std::isnan(result.least) ||
      std::isnan(result.most))
    return false;
  range = {result.least, result.most};
  return true;
}

}  // namespace engine
