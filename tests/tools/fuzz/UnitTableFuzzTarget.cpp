/*
 * Fuzz target for the unit-table reader and for the converter's typed-value reader. The bytes are
 * copied into a heap buffer of exactly their size, with no terminator or slack after the last
 * byte, and both readers see only that view. The table read from it is then checked: damage must
 * name what was left out, and the left-out and unknown lists stay within their limits. Each kept
 * category must have one factor row per unit, the rows must form a square table, and each factor
 * must be 0 or usable.
 */
#include "tests/tools/fuzz/UnitTableFuzzTarget.h"

#include "tests/support/FuzzCheck.h"
#include "tools/units/UnitConversion.h"
#include "tools/units/UnitTable.h"

#include <algorithm>
#include <memory>

namespace fuzz {

using testsupport::Require;

void UnitTableTarget(std::string_view bytes)
{
  const auto exact = std::make_unique<char[]>(bytes.size());
  std::copy(bytes.begin(), bytes.end(), exact.get());
  const std::string_view held(exact.get(), bytes.size());
  const tools::TUnitTableRead read = tools::ReadUnitTable(held);
  Require(!read.Damaged || !read.Table.LeftOut.empty(), "damage is named");
  Require(read.Table.LeftOut.size() <= tools::kMaxLeftOutNamed + 2, "what is left out is named within the limit");
  Require(read.Table.NotKnown.size() <= tools::kMaxLeftOutNamed + 1, "unknown factors are named within the limit");
  for (const tools::TUnitCategory& category : read.Table.Categories) {
    const std::size_t units = category.Units.size();
    Require(category.Factors.size() == units, "a factor row per unit");
    for (const auto& row : category.Factors) {
      Require(row.size() == units, "a square table of factors");
      for (const long double factor : row)
        Require(factor == 0 || tools::IsUsableFactor(factor), "every factor converts or is not known");
    }
  }
  // A value compares unequal to itself only when it is NaN, so this rejects a typed value that
  // reads as NaN.
  if (const auto value = tools::ReadTypedValue(held))
    Require(*value == *value, "a typed value is a number");
}

}  // namespace fuzz
