#pragma once
// A result cut to the digits its error leaves.

#include "engine/Extended.h"

namespace engine {

// The value rounded to the decimal place that the error reaches, so that it shows no digit beyond
// what is known; the value itself when the error is within Extended's rounding.
Extended RoundToKnownDigits(Extended value, Extended error);
// The same where the error leaves at least the leading digit; otherwise the value itself, which a
// rounding above all of its digits would replace by a value that has nothing of it (1 by 0).
Extended RoundToLeadingKnownDigits(Extended value, Extended error);
// The value cut to the digits that its argument's reading leaves known, where that is fewer than the
// widest display shows: sensitivity is |x f'(x)|, how far the value moves for a relative change of its
// argument x, which reading a typed decimal into Extended changes by up to half a unit of its last place.
// The digits kept are those on which every value within that reading error agrees.
Extended CutToArgumentReading(Extended value, Extended sensitivity);

}  // namespace engine
