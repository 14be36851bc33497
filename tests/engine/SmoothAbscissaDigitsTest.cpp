// minx and maxx of a smooth extremum on a constant that leaves f level to its last place over a
// stretch around it (data/extremum-smooth-digits.txt, written by data/make-extremum-smooth-digits.py):
// parabolas, cosh and Gaussian bumps at long constants, scaled by 1 to 1E-10, at offsets 0 to 1E6. The
// abscissa is the one f'' pins, never the stretch's shortest decimal (2.7183 for e at a scale of
// 1E-10), and no farther from the true one than an earlier engine had it, also with the C library's
// results moved in their last places as another processor may round them.
#include "DataLines.h"
#include "ExtremumSearchFixture.h"

#include "engine/evaluator/Calculation.h"
#include "engine/builtins/Constructs.h"

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace engine {
namespace smooth_abscissa_digits {

struct Row {
  std::string kind;
  std::string lo;
  std::string hi;
  std::string function;
  Extended abscissa = 0;  // the true one
  Extended before = 0;    // an earlier engine's
};

std::vector<Row> ReadRows()
{
  std::vector<Row> rows;
  for (const std::string& line : DataLines("extremum-smooth-digits.txt")) {
    std::istringstream fields(line);
    Row row;
    std::string abscissa;
    std::string before;
    fields >> row.kind >> row.lo >> row.hi >> row.function >> abscissa >> before;
    row.abscissa = std::stold(abscissa);
    row.before = std::stold(before);
    rows.push_back(row);
  }
  return rows;
}

class SmoothAbscissaDigitsTest : public ExtremumSearchFixture {};

TEST_F(SmoothAbscissaDigitsTest, ASmoothExtremumKeepsItsDigitsOnALevelStretch)
{
  const std::vector<Row> rows = ReadRows();
  ASSERT_GE(rows.size(), 90U);
  for (const std::uint64_t seed : LibrarySeeds) {
    LibraryRoundingSeed = seed;
    for (const Row& row : rows) {
      const std::string text = row.kind + "(" + row.lo + "," + row.hi + "," + row.function + ")";
      SCOPED_TRACE(text + " seed " + std::to_string(seed));
      Extended x = 0;
      const TCalculation result = Search(text, x);
      ASSERT_FALSE(result.Failed) << "error " << result.ErrorCode;
      const Extended off = std::fabs(x - row.abscissa);
      const Extended allowed = std::fabs(row.before - row.abscissa) + 1E-12L * std::fabs(row.abscissa);
      EXPECT_LE(off, allowed) << static_cast<double>(x) << " off by " << static_cast<double>(off / row.abscissa);
    }
  }
}

// As shown: the search had found the constant exactly, and the sharpening confirmed it.
TEST_F(SmoothAbscissaDigitsTest, AnAbscissaFoundExactlyShowsAllItsDigits)
{
  Extended x = 0;
  ASSERT_FALSE(Search("max(0,10,-(x-3.14159265358979)^2+100)", x).Failed);
  EXPECT_EQ(Calculate("maxx", {.Digits = 18}).Text, "3.1415926535898E+0");
  ASSERT_FALSE(Search("min(0,10,1E-10*(x-2.718281828459045)^2+1)", x).Failed);
  EXPECT_NEAR(static_cast<double>(x), 2.718281828459045, 2E-9);
}

}  // namespace smooth_abscissa_digits
}  // namespace engine
