#include "engine/constructs/FunctionText.h"

#include "engine/compiler/PointEvaluation.h"
#include "engine/state/EngineState.h"
#include "engine/evaluator/Evaluator.h"
#include "engine/evaluator/Variables.h"
#include "engine/state/ScannerPlace.h"

#include <string>

namespace engine {

FunctionText::FunctionText(int variable)
    : outer_(CurrentScannerPlace()), start_(ExprPos), variable_(variable), saved_(VarValues[variable]),
      usedBefore_(UsedVarNames->size())
{
}

FunctionText::~FunctionText()
{
  VarValues[variable_] = saved_;
  // The rest of the line is read from the text's end as the reading around the text stood: also
  // where the last evaluation failed and the construct kept its error away (a trial point where f
  // has no value), which left the scanner at the end of the line.
  if (ended_ && !ErrorFlag) {
    ReturnToScannerPlace(outer_);
    PlaceScanner(end_);
  }
}

std::string FunctionText::Text() const
{
  return ExprString->substr(static_cast<std::size_t>(start_ - 1), static_cast<std::size_t>(end_ - start_));
}

Extended FunctionText::At(Extended x)
{
  VarValues[variable_] = x;
  // The program records no variable read, as a later evaluation of the text keeps none, and leaves
  // the scanner where the text's end puts it at last.
  Extended value = 0;
  if (program_ && ended_ && !ErrorFlag) {
    if (program_->EvaluateCompiled(value))
      return value;
    // A run that failed while the break stands leaves the break recorded: the text is not read after it.
    if (ErrorFlag)
      return 0;
  }
  return Evaluate();
}

Extended FunctionText::Evaluate()
{
  // Each evaluation reads from the text's start as the first one did, whatever an evaluation before it
  // (one that failed, one inside it) left.
  ReturnToScannerPlace(outer_);
  PlaceScanner(start_);
  ExprStart = start_;
  Extended value = 0;
  ParseExpression(value);
  if (!ErrorFlag || !ended_)
    end_ = ExprPos;
  ended_ = ended_ || !ErrorFlag;
  // The construct's own variable only takes trial values: it is not recorded. The other variables
  // are recorded once, however often the text runs.
  const std::string own(1, VarName(variable_));
  for (std::size_t i = UsedVarNames->size(); i > usedBefore_; --i) {
    if (UsedVarNames[i - 1] == own) {
      UsedVarNames->erase(UsedVarNames->begin() + static_cast<std::ptrdiff_t>(i - 1));
      UsedVarValues->erase(UsedVarValues->begin() + static_cast<std::ptrdiff_t>(i - 1));
    }
  }
  if (!evaluated_) {
    usedAfterFirst_ = UsedVarNames->size();
    evaluated_ = true;
  } else if (UsedVarNames->size() > usedAfterFirst_) {
    UsedVarNames->resize(usedAfterFirst_);
    UsedVarValues->resize(usedAfterFirst_);
  }
  return value;
}

}  // namespace engine
