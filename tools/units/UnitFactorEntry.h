#pragma once
// Factor entries of the unit-table editor: the text of a factor cell read as a value, and the texts the
// editor writes into cells. No widgets.

#include "engine/number/Extended.h"
#include "engine/evaluator/Host.h"

#include <optional>
#include <string>
#include <string_view>

namespace tools {

// Reads factor cells. A plain number is taken as it stands; any other text is evaluated as an
// expression in a fresh copy of the current context, so an assignment changes nothing outside it and
// an unknown variable asks nobody. An empty cell and 0 give 0, a factor not known. A text that does
// not evaluate, a text holding a control character, and any other result that is no usable factor
// (negative, "nan", "inf") give none.
class TFactorReader {
public:
  std::optional<engine::Extended> Read(std::string_view text);

private:
  std::optional<engine::Extended> Evaluate(const std::string& text);

  engine::EngineHost quietHost_;  // answers Cancel to every question
};

// 1 / x in the general form with 16 significant digits ("0.1428571428571429", "3", "1E-20").
std::string ReciprocalText(engine::Extended x);

// A stored factor as a cell shows it: the general form with the table's 15 significant digits.
std::string FactorCellText(long double value);

}  // namespace tools
