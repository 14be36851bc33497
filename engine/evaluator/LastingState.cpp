/*
 * Stores the last real and complex results, each counting one state write; forgetting the extremum
 * searches clears them without counting one.
 */
#include "engine/evaluator/LastingState.h"

#include "engine/evaluator/ComplexEvaluator.h"
#include "engine/builtins/Constructs.h"
#include "engine/state/EngineState.h"

namespace engine {

void SetLastResult(Extended value)
{
  LastResult = value;
  ++StateWrites;
}

void SetLastComplexResult(const TComplex& value)
{
  ComplexResult = value;
  ++StateWrites;
}

void ForgetExtremumSearch()
{
  ExtremumSearches->clear();
}

}  // namespace engine
