#pragma once
// What computes the names of complex mode beyond the complex library, and the routine of a code.

#include "engine/builtins/ComplexFunctionTable.h"
#include "engine/state/ComplexNumber.h"

namespace engine {

// comp(Real, Image): its two parts are real expressions, which the complex evaluator hands over itself.
inline constexpr int ccComp = 17;

// Two successive values of the context's generator in [0, 1): the real part, then the imaginary.
TComplex RandomComplex(const TComplex&);
TComplex ComplexPi(const TComplex&);
TComplex ComplexE(const TComplex&);
// The modulus, in the display form.
TComplex ComplexModulus(const TComplex& z);
TComplex ComplexSquare(const TComplex& z);

// The routine of a code; nullptr for a code without one (comp(, a code without a complex name), which
// the evaluator reports as ecUndefinedFunction.
TComplexRoutine ComplexRoutineOf(int code);

}  // namespace engine
