#pragma once
// The evaluator of complex mode as the folders above the engine use it: the last complex result and
// the display form to read, a complex point's evaluation and the display text of complex values.

#include "engine/state/ComplexNumber.h"
#include "engine/state/StateView.h"

#include <span>
#include <string>
#include <string_view>

namespace engine_views {

// The last result, read by "?" (SetLastComplexResult), and the display form (SetComplexForm)
inline constexpr engine::TStateView<&engine::TContextState::ComplexResult> ComplexResult{};
inline constexpr engine::TStateView<&engine::TContextState::ComplexForm> ComplexForm{};

}  // namespace engine_views

namespace engine {

// Evaluates a copy of the text as it stands; a failure's place stays in ErrorPos and ErrorSpan, as the
// real evaluator leaves it (its code is in ErrorCode). False on an error.
bool EvaluateComplexKeepingError(const std::string& text, TComplex& value);
// The display text of a complex value in ComplexForm.
std::string ComplexToText(const TComplex& value, int digits);
// The value a text of ComplexToText shows, read back: "a+bi" (rectangular) or "r*exp(ti)" (polar, the
// angle in radians), each part as ReadResultText reads it. False for any other text.
bool ReadComplexResultText(std::string_view text, TComplex& value);
// Whether a text is one ComplexToText shows for the value with this digit count, in some form or notation.
bool ShowsComplexValue(std::string_view text, const TComplex& value, int digits);

// The lines of the complex-syntax message.
std::span<const std::string_view> ComplexSyntaxLines();

}  // namespace engine
