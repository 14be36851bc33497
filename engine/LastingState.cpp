/*
 * Setters for values kept between calculations: the last real and complex results, and the
 * extremum searches' records, which ForgetExtremumSearch empties.
 */
#include "engine/LastingState.h"

#include "engine/ComplexEvaluator.h"
#include "engine/Constructs.h"
#include "engine/EngineState.h"

namespace engine {

void SetLastResult(Extended value)
{
  LastResult = value;
}

void SetLastComplexResult(const TComplex& value)
{
  ComplexResult = value;
}

void ForgetExtremumSearch()
{
  ExtremumSearches->clear();
}

}  // namespace engine
