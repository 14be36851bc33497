/*
 * Keeps the expression line's state. Start restores the text and both modes' shown results,
 * Succeeded and Failed record a calculation through Calculated, and Holds tells whether that
 * success still matches the line.
 */
#include "app/LineRecord.h"

namespace app {

TShownResult TShownResult::Of(engine::Extended value)
{
  TShownResult shown;
  shown.HasValue = true;
  shown.Value = value;
  return shown;
}

TShownResult TShownResult::Of(const engine::TComplex& value)
{
  TShownResult shown;
  shown.HasValue = true;
  shown.ComplexValue = value;
  return shown;
}

void TLineRecord::Start(const QString& text, const TShownResult& real, const TShownResult& complex)
{
  shown_ = {real, complex};
  text_ = text;
  // If both modes show a value, real mode wins, so complex_ stays false.
  complex_ = !real.HasValue && complex.HasValue;
  state_ = real.HasValue || complex.HasValue ? TState::Calculated : TState::None;
}

void TLineRecord::Succeeded(const QString& text, int base, engine::Extended value)
{
  Calculated(text, base, false, TState::Calculated);
  // Only the real mode's shown result is replaced; the complex one keeps its value.
  shown_[0] = TShownResult::Of(value);
}

void TLineRecord::Succeeded(const QString& text, int base, const engine::TComplex& value)
{
  Calculated(text, base, true, TState::Calculated);
  shown_[1] = TShownResult::Of(value);
}

void TLineRecord::Failed(const QString& text, int base, bool complex)
{
  // A failure leaves both shown results as they were.
  Calculated(text, base, complex, TState::Failed);
}

void TLineRecord::Calculated(const QString& text, int base, bool complex, TState state)
{
  text_ = text;
  base_ = base;
  complex_ = complex;
  state_ = state;
}

bool TLineRecord::Holds(const QString& text, bool complex) const
{
  // A None or Failed state never holds, so a change of form then calculates again.
  return state_ == TState::Calculated && complex_ == complex && text_ == text;
}

}  // namespace app
