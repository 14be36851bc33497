#pragma once
// A text evaluated at many points, as the plot loops do: compiled once, where its meaning allows,
// into a flat program; each point runs the program, or the text evaluator when the text could not
// be compiled or the program fails at that point (so errors come out exactly as the text gives them).

#include "engine/number/Extended.h"

#include <memory>
#include <string>

namespace engine {

struct TCompiledProgram;
struct TContextState;
struct TValueRange;

class TPointEvaluation {
public:
  explicit TPointEvaluation(std::string text);
  // A text that stands in the text under evaluation from position offset + 1 on (an extremum search's
  // function text): its min( and max( take their answers from memory where they stand (the program
  // runs only where the text under evaluation is that one).
  TPointEvaluation(std::string text, int offset);

  // Evaluates the text at the current values of the variables as EvalTypedText does: the same
  // value, error state and recorded variables. False when an error was recorded. Over many points
  // the recorded list does not grow: a point's record replaces a record of the same names that
  // ends the list (the point before's).
  bool Evaluate(Extended& value) const;
  // The program alone, for a caller that evaluates the text itself where this fails: true with the
  // value where the text was compiled and the program runs, false where not (the error state and "?"
  // as they were, but where it failed while a user break stands: the break, recorded, as TKeptTrial
  // leaves it). It records no variable read: a caller evaluating one text at many places records them
  // once. It makes the text's assignments, where its program holds them (see CompileExpression).
  bool EvaluateCompiled(Extended& value) const;

  // Bounds of the text's value where `variable` runs over [lo, hi] and the rest stays as it is (see
  // BoundProgram): false where the text was not compiled or its program cannot bound it.
  bool Bounds(int variable, Extended lo, Extended hi, TValueRange& range) const;

  bool Compiled() const { return compiled_; }
  const std::string& Text() const { return text_; }

private:
  // The text evaluator's way, where the program does not run or fails.
  bool EvaluateText(Extended& value) const;
  bool Run(TContextState& state, Extended& value) const;

  std::string text_;
  std::shared_ptr<const TCompiledProgram> program_;  // made once, shared by copies
  bool compiled_ = false;
};

}  // namespace engine
