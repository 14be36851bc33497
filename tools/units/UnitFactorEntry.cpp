/*
 * Reads the text of a factor cell and writes factor values back as cell text. Read takes an empty
 * cell as 0 and refuses control characters. It takes a plain number directly and evaluates
 * anything else in a scoped copy of the current context. Usable then turns -0 into 0 and refuses
 * what IsUsableFactor rejects. GeneralText writes the printf general form and rewrites its
 * exponent.
 */
#include "tools/units/UnitFactorEntry.h"

#include "engine/evaluator/Calculation.h"
#include "engine/evaluator/EvalContext.h"
#include "tools/units/UnitConversion.h"

#include <cmath>
#include <cstdio>
#include <memory>

namespace tools {
namespace {

bool HoldsControlCharacter(std::string_view text)
{
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 32 || code == 127)
      return true;
  }
  return false;
}

std::optional<engine::Extended> Usable(std::optional<engine::Extended> value)
{
  // 0 is let through before IsUsableFactor, which would refuse it, because 0 marks a factor not
  // known.
  if (value && *value == 0)
    return 0;  // no "-0"
  if (!value || !IsUsableFactor(*value))
    return std::nullopt;
  return value;
}

// "%.*LG" with the exponent as the runtime's general form writes it: no plus sign, no leading zeros.
std::string GeneralText(long double value, int digits)
{
  char text[64];
  std::snprintf(text, sizeof text, "%.*LG", digits, value);
  std::string out(text);
  const auto e = out.find('E');
  if (e == std::string::npos)
    return out;
  std::string exponent = out.substr(e + 1);
  const bool negative = !exponent.empty() && exponent.front() == '-';
  if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+'))
    exponent.erase(0, 1);
  // Example: "1.5E+05" becomes "1.5E5" and "1E-05" becomes "1E-5".
  while (exponent.size() > 1 && exponent.front() == '0')
    exponent.erase(0, 1);
  return out.substr(0, e + 1) + (negative ? "-" : "") + exponent;
}

}  // namespace

std::optional<engine::Extended> TFactorReader::Read(std::string_view text)
{
  if (text.empty())
    return 0;
  if (HoldsControlCharacter(text))
    return std::nullopt;
  if (const auto number = ReadTypedValue(text))
    return Usable(number);
  return Usable(Evaluate(std::string(text)));
}

std::optional<engine::Extended> TFactorReader::Evaluate(const std::string& text)
{
  // The copy lives only for this call and is current while scope lives; the result is not kept in
  // it.
  const std::unique_ptr<engine::TEvalContext> apart = engine::TEvalContext::CopyOfCurrent();
  const engine::TContextScope scope(*apart);
  engine::SetHost(&quietHost_);
  const engine::TCalculation calculation = engine::Calculate(text, {.KeepsResult = false});
  if (calculation.Failed)
    return std::nullopt;
  return calculation.Value;
}

std::string ReciprocalText(engine::Extended x) { return GeneralText(1 / x, 16); }

std::string FactorCellText(long double value) { return GeneralText(value, kFactorDigits); }

}  // namespace tools
