#pragma once
// The expression line's record: the text of the line's last calculation, what it gave (a value or a
// failure) and in which mode, the base the line's text is read in, and what the result line shows in each
// mode. A change of form asks it whether the line's value is shown anew or the line is calculated first.

#include "engine/state/ComplexNumber.h"
#include "engine/number/Extended.h"

#include <QString>
#include <array>

namespace app {

// What the result line shows in one mode: the value of the line's last success in that mode, or a result
// text as it was written (after a start), or nothing.
struct TShownResult {
  static TShownResult Of(engine::Extended value);
  static TShownResult Of(const engine::TComplex& value);

  bool HasValue = false;
  engine::Extended Value = 0;                          // real mode
  engine::TComplex ComplexValue = engine::ComplexZero;  // complex mode
  QString Written;                                     // without a value
};

class TLineRecord {
 public:
  enum class TState { None, Calculated, Failed };

  // After a start: the line holds the newest expression, and each mode shows what is given; the mode that
  // shows a value counts as the line's calculation (the real one where both do).
  void Start(const QString& text, const TShownResult& real, const TShownResult& complex);
  // The line's text was typed, edited, picked or put there while this base was shown.
  void Typed(int base) { base_ = base; }
  // A calculation of the text, read in this base, gave this value or failed.
  void Succeeded(const QString& text, int base, engine::Extended value);
  void Succeeded(const QString& text, int base, const engine::TComplex& value);
  void Failed(const QString& text, int base, bool complex);

  // Whether the line holding this text in this mode holds the text of its last calculation, and that
  // calculation was a success: a change of form then shows the value anew and calculates nothing.
  bool Holds(const QString& text, bool complex) const;
  TState State() const { return state_; }
  bool HasFailed() const { return state_ == TState::Failed; }
  const QString& Text() const { return text_; }
  bool Complex() const { return complex_; }
  // The base the line's text is read in by a change of form: the one shown when it was typed.
  int Base() const { return base_; }
  // What the result line shows in a mode.
  const TShownResult& Shown(bool complex) const { return shown_[complex ? 1 : 0]; }

 private:
  void Calculated(const QString& text, int base, bool complex, TState state);

  QString text_;
  TState state_ = TState::None;
  bool complex_ = false;
  int base_ = 0;
  std::array<TShownResult, 2> shown_;
};

}  // namespace app
