#pragma once
// A result cut to the digits its error leaves.

#include "engine/number/Extended.h"

namespace engine {

// The value rounded to the decimal place that the error reaches, so that it shows no digit beyond
// what is known; the value itself when the error is within Extended's rounding, and for a value that
// is not finite; 0 for an infinite error.
Extended RoundToKnownDigits(Extended value, Extended error);
// The same where the error leaves at least the leading digit; otherwise the value itself, which a
// rounding above all of its digits would replace by a value that has nothing of it (1 by 0).
Extended RoundToLeadingKnownDigits(Extended value, Extended error);

}  // namespace engine
