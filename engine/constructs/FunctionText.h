#pragma once
// The function text of a construct, evaluated in place with X (or another variable) set.

#include "engine/number/Extended.h"
#include "engine/state/ScannerState.h"

#include <cstddef>
#include <string>

namespace engine {

class TPointEvaluation;

class FunctionText {
public:
  // The text starts at ExprPos; the variable's value is saved and put back at the end, and without an
  // error recorded the scanner is left at the text's end, reading as it did at its start.
  explicit FunctionText(int variable = 1);
  ~FunctionText();
  FunctionText(const FunctionText&) = delete;
  FunctionText& operator=(const FunctionText&) = delete;

  // f(x): sets the variable and evaluates the text up to the construct's closing parenthesis; after
  // the first evaluation through the program given, where it runs (the same value), else the text.
  Extended At(Extended x);
  // The text compiled, for At (none: the text alone); it must outlive its use here.
  void UseProgram(const TPointEvaluation* program) { program_ = program; }
  // The text as it stands (the variable as it is).
  Extended Evaluate();

  int Start() const { return start_; }
  int Variable() const { return variable_; }
  // The text itself, once an evaluation ran to its end.
  std::string Text() const;
  int End() const { return end_; }  // the closing parenthesis, after an evaluation (a successful one, once any was)
  bool Ended() const { return ended_; }  // an evaluation ran to the text's end
  // The value the variable gets back.
  void SetSavedValue(Extended value) { saved_ = value; }

private:
  TScannerPlace outer_;  // the scanner at the text's start
  int start_;
  int end_ = 0;
  int variable_;
  Extended saved_;
  const TPointEvaluation* program_ = nullptr;
  std::size_t usedBefore_;
  std::size_t usedAfterFirst_ = 0;
  bool evaluated_ = false;
  bool ended_ = false;  // an evaluation ran to the text's end without an error
};

}  // namespace engine
