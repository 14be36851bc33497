#pragma once
// The calculation engine in one include, for its tests and benchmarks. The folders above the engine
// include its public headers one by one (docs/ARCHITECTURE.md lists them).

#include "engine/evaluator/Calculation.h"
#include "engine/evaluator/ComplexEvaluator.h"
#include "engine/builtins/ComplexFunctionTable.h"
#include "engine/builtins/ComplexMath.h"
#include "engine/builtins/Constructs.h"
#include "engine/state/EngineState.h"
#include "engine/state/ErrorCodes.h"
#include "engine/state/ErrorText.h"
#include "engine/evaluator/Evaluator.h"
#include "engine/number/Extended.h"
#include "engine/builtins/FunctionHints.h"
#include "engine/builtins/FunctionTable.h"
#include "engine/evaluator/Host.h"
#include "engine/evaluator/LastingState.h"
#include "engine/evaluator/Modes.h"
#include "engine/evaluator/ResultText.h"
#include "engine/evaluator/UserBreak.h"
#include "engine/evaluator/UserFunctions.h"
#include "engine/evaluator/UserVariables.h"
#include "engine/evaluator/Variables.h"
