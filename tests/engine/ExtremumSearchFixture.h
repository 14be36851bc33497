#pragma once
// A fixture for the tests of min and max: every test, and every search it runs, starts with no search
// remembered.

#include "EngineFixture.h"

#include "engine/evaluator/Calculation.h"
#include "engine/evaluator/LastingState.h"

#include <cstdint>
#include <string>

namespace engine {

class ExtremumSearchFixture : public EngineFixture {
protected:
  void SetUp() override
  {
    EngineFixture::SetUp();
    ForgetExtremumSearch();
  }

  // The seeds that move the C library's results as other processors may round them (0: as they are).
  static constexpr std::uint64_t LibrarySeeds[] = {0, 1, 2, 3, 4};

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
