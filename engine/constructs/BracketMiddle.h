#pragma once
// The middle a bisection of a bracket takes, over brackets of any width.

#include "engine/constructs/ExtremumScales.h"
#include "engine/number/Extended.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The middle of [lo, hi]; in a bracket of one sign (0 taken as the floor near it) whose ends are many
// orders apart, the middle of their exponents, which narrows it to one order in as many steps as the
// bracket's orders have binary digits.
inline Extended Middle(Extended lo, Extended hi, bool wide)
{
  constexpr Extended ManyOrders = 1048576;  // 2^20
  if (wide && (lo >= 0 || hi <= 0)) {
    const Extended inner = std::max(std::min(std::fabs(lo), std::fabs(hi)), AbscissaFloor);
    const Extended outer = std::max(std::fabs(lo), std::fabs(hi));
    if (outer >= ManyOrders * inner) {
      const Extended size = std::exp2(std::log2(inner) / 2 + std::log2(outer) / 2);
      return hi <= 0 ? -size : size;
    }
  }
  const Extended width = hi - lo;
  return std::isfinite(width) ? lo + width / 2 : lo / 2 + hi / 2;
}

}  // namespace engine
