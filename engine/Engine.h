#pragma once
// The calculation engine in one include, for its tests and benchmarks. The folders above the engine
// include its public headers one by one (docs/ARCHITECTURE.md lists them).

#include "engine/Calculation.h"
#include "engine/ComplexEvaluator.h"
#include "engine/ComplexFunctionTable.h"
#include "engine/ComplexMath.h"
#include "engine/Constructs.h"
#include "engine/EngineState.h"
#include "engine/ErrorCodes.h"
#include "engine/ErrorText.h"
#include "engine/Evaluator.h"
#include "engine/Extended.h"
#include "engine/FunctionHints.h"
#include "engine/FunctionTable.h"
#include "engine/Host.h"
#include "engine/LastingState.h"
#include "engine/Modes.h"
#include "engine/ResultText.h"
#include "engine/UserBreak.h"
#include "engine/UserFunctions.h"
#include "engine/UserVariables.h"
#include "engine/Variables.h"
