/*
 * Out-of-line helpers of the plot walks: writing the end point into variables 1 (X) and 2 (Y),
 * evaluating a grid node in complex mode, and converting a line walk's expression to engine text.
 */
#include "tools/plots/PlotWalk.h"

#include "tools/EngineText.h"

#include "engine/state/ComplexEvaluatorSeam.h"

namespace tools {

void LeaveInCalculator(engine::Extended x) { engine::SetVariableValue(1, x); }

void LeaveInCalculator(engine::Extended x, engine::Extended y)
{
  engine::SetVariableValue(1, x);
  engine::SetVariableValue(2, y);
}

bool EvaluateComplexPoint(const std::string& text, engine::Extended& value)
{
  engine::TComplex result = engine::ComplexZero;
  const bool ok = engine::EvaluateComplexKeepingError(text, result);
  value = result.X;
  return ok;
}

std::string TLineWalk::ToEngineTextOf(const QString& expression) { return ToEngineText(expression).Text; }

}  // namespace tools
