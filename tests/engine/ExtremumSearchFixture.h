#pragma once
// A fixture for the tests of min and max: every test, and every search it runs, starts with no search
// remembered.

#include "EngineFixture.h"

#include "engine/evaluator/Calculation.h"
#include "engine/evaluator/LastingState.h"

#include <string>

namespace engine {

class ExtremumSearchFixture : public EngineFixture {
protected:
  void SetUp() override
  {
    EngineFixture::SetUp();
    ForgetExtremumSearch();
  }

  // The search calculated afresh, and its abscissa.
  static TCalculation Search(const std::string& text, Extended& abscissa)
  {
    ForgetExtremumSearch();
    const TCalculation result = Calculate(text, {.Digits = 18});
    abscissa = ExtremumX;
    return result;
  }
};

}  // namespace engine
