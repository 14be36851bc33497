#pragma once
// The factors of the built-in unit conversions: each unit's legal definition (the international yard
// and pound of 1959, the US liquid gallon of 231 cubic inches, the imperial gallon of 1985). A
// conversion multiplies by its factor and its reverse divides by the same one.

#include "engine/number/Extended.h"

namespace engine {

inline constexpr Extended MetresPerInch = 0.0254L;
inline constexpr Extended MetresPerFoot = 0.3048L;
inline constexpr Extended MetresPerYard = 0.9144L;
inline constexpr Extended KilometresPerMile = 1.609344L;
inline constexpr Extended GramsPerPound = 453.59237L;
inline constexpr Extended GramsPerOunce = 28.349523125L;  // a sixteenth of the pound
inline constexpr Extended LitresPerUsGallon = 3.785411784L;
inline constexpr Extended LitresPerUsPint = 0.473176473L;  // an eighth of the US gallon
inline constexpr Extended CubicMetresPerUsGallon = 0.003785411784L;
inline constexpr Extended CubicMetresPerImperialGallon = 0.00454609L;
// No unit of this size is defined; the factor is the calculator's own of old.
inline constexpr Extended LitresPerBarrel = 123.02224999999351L;

}  // namespace engine
