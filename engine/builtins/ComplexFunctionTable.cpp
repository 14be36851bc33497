// The names of complex mode (their entries in ComplexNames.h), found by code, and the routines they
// need beyond the complex library.

#include "engine/builtins/ComplexFunctionTable.h"

#include "engine/builtins/ComplexMath.h"
#include "engine/builtins/ComplexNames.h"
#include "engine/builtins/ComplexRoutines.h"
#include "engine/number/MathConstants.h"
#include "engine/state/RandomSource.h"
#include "engine/state/StateName.h"

#include <algorithm>
#include <array>
#include <random>

namespace engine {

namespace {

// One past the largest Code in ComplexNames, so that the array below has a slot for every code; a
// largest code of 40 gives 41.
constexpr int ComplexCodeLimit = [] {
  int limit = 0;
  for (const TComplexEntry& entry : ComplexNames)
    limit = std::max(limit, entry.Code + 1);
  return limit;
}();

// Built at compile time. Slots of codes without an entry stay nullptr from the {} initialiser, and
// if two entries shared a code the later one would fill the slot.
constexpr std::array<const TComplexEntry*, ComplexCodeLimit> ComplexEntryByCode = [] {
  std::array<const TComplexEntry*, ComplexCodeLimit> byCode{};
  for (const TComplexEntry& entry : ComplexNames)
    byCode[static_cast<std::size_t>(entry.Code)] = &entry;
  return byCode;
}();

}  // namespace

// The argument is ignored. The real part is drawn before the imaginary part from the shared
// generator, each in [0, 1).
TComplex RandomComplex(const TComplex&)
{
  std::mt19937_64& generator = RandomGenerator();
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  const Extended re = uniform(generator);
  const Extended im = uniform(generator);
  return {cfRectangular, re, im};
}

TComplex ComplexPi(const TComplex&) { return {cfRectangular, Pi, 0}; }
TComplex ComplexE(const TComplex&) { return {cfRectangular, 2.7182818284590452354L, 0}; }
// The modulus becomes a value in the state's current form with second part 0, which is real in
// either form.
TComplex ComplexModulus(const TComplex& z) { return MakeComplex(CurrentState().ComplexForm, ComplexAbs(z), 0); }
TComplex ComplexSquare(const TComplex& z) { return ComplexIntPower(z, 2); }

std::span<const TComplexEntry> ComplexFunctionTable()
{
  return ComplexNames;
}

const TComplexEntry* ComplexEntryOfCode(int code)
{
  // A negative or past-the-end code returns before the array is read; a code in range without an
  // entry reads its nullptr slot.
  if (code < 0 || code >= ComplexCodeLimit)
    return nullptr;
  return ComplexEntryByCode[static_cast<std::size_t>(code)];
}

TComplexRoutine ComplexRoutineOf(int code)
{
  const TComplexEntry* entry = ComplexEntryOfCode(code);
  // comp( has no routine (Computes is left default), so it gives nullptr here just as an unknown
  // code does.
  return entry != nullptr ? entry->Computes.Routine : nullptr;
}

std::string_view ComplexHints(int code)
{
  const TComplexEntry* entry = ComplexEntryOfCode(code);
  return entry != nullptr ? entry->Hint : std::string_view();
}

}  // namespace engine
