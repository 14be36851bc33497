#pragma once
// The regularized incomplete beta ratio I_x(a, b).

#include "engine/number/Extended.h"

namespace engine {

// I_x(a, b) for a > 0, b > 0, 0 <= x <= 1 (else error 8).
Extended IBeta(Extended a, Extended b, Extended x);
// The same given x and y = 1 - x as the caller has them, each to its own last digit: near x = 1 the
// digits of y decide. xLow: what x lacks of the ratio it stands for, where the caller knows it; near
// the bulk of two large parameters the result turns on those digits.
Extended IBetaParts(Extended a, Extended b, Extended x, Extended y, Extended xLow = 0);
// Its continued fraction (modified Lentz); error 8 when it does not converge within MaxIterations.
Extended IBetaFraction(Extended a, Extended b, Extended x);

}  // namespace engine
