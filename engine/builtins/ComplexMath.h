#pragma once
// The complex-number library of complex mode.

#include "engine/builtins/ComplexArithmetic.h"
#include "engine/builtins/ComplexFunctions.h"
#include "engine/builtins/ComplexGamma.h"
#include "engine/builtins/ComplexInverseFunctions.h"
#include "engine/state/ComplexNumber.h"
#include "engine/builtins/ComplexPowers.h"
