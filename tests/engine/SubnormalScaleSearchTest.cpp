// min( and max( at the scale of the subnormal numbers and below the floor the search keeps near 0: a
// bracket of one sign is searched at its own scale, down to the least subnormal number. The extrema
// are closed forms: |x - c| and (x - c)^2 are least (0) at c as read, 1/(1 + ((x - c)/w)^2) greatest
// (1) there.
#include "EngineFixture.h"

#include "engine/evaluator/Calculation.h"
#include "engine/builtins/Constructs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace subnormal_scale_search {

class SubnormalScaleSearchTest : public EngineFixture {
protected:
  void SetUp() override
  {
    EngineFixture::SetUp();
    ExtremumSearches->clear();
  }
};

// A number as the calculator reads it.
Extended Read(const std::string& text)
{
  return Calculate(text).Value;
}

// "m E-k" as typed, or the least subnormal number where that is below it.
std::string Power(int mantissa, int exponent)
{
  if (exponent > 4950)
    return "4E-4951";
  return std::to_string(mantissa) + "E-" + std::to_string(exponent);
}

struct Row {
  std::string text;
  Extended value;     // the extremum
  Extended abscissa;  // minx or maxx
};

// Each text calculated afresh: its extremum exactly, and its abscissa exactly, or for the smooth bump
// to 1E-12 of itself (exactly where c has fewer digits, deep among the subnormal numbers).
void ExpectRows(const std::vector<Row>& rows)
{
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    ExtremumSearches->clear();
    const TCalculation result = Calculate(row.text, {.Digits = 18});
    ASSERT_FALSE(result.Failed) << "error " << result.ErrorCode << " at " << result.ErrorPos;
    EXPECT_EQ(result.Value, row.value);
    const bool smooth = row.text.find("1/(1+") != std::string::npos;
    const Extended off = std::fabs(ExtremumX - row.abscissa);
    EXPECT_LE(off, smooth ? 1E-12L * std::fabs(row.abscissa) : 0) << static_cast<double>(off / row.abscissa);
  }
}

// min(1E-4950,1E-4940,abs(x-1E-4945)) was 5.2589E-4946: the bracket lay wholly below the floor near 0,
// and its first point counted as the extremum.
TEST_F(SubnormalScaleSearchTest, AnExtremumAtEveryScaleDownToTheSubnormalNumbers)
{
  std::vector<int> exponents{2000, 2400, 3000};
  for (int e = 4930; e <= 4950; ++e)
    exponents.push_back(e);
  std::vector<Row> rows;
  for (const int e : exponents) {
    const std::string c = "1E-" + std::to_string(e);
    const std::string w = Power(3, e + 1);
    const Extended at = Read(c);
    // Orders of magnitude wide, and within a factor of 2 or 3 of c; above 0 and below it.
    for (const auto& [lo, hi] : {std::pair{Power(1, e + 5), Power(1, e - 5)}, std::pair{Power(5, e + 1), Power(2, e)}}) {
      for (const int side : {1, -1}) {
        const std::string bracket = side > 0 ? lo + "," + hi : "-" + hi + ",-" + lo;
        const std::string shift = side > 0 ? "x-" + c : "x+" + c;
        rows.push_back({"min(" + bracket + ",abs(" + shift + "))", 0, side * at});
        // The squares of c's neighbours do not underflow.
        if (e <= 2400)
          rows.push_back({"min(" + bracket + ",(" + shift + ")^2)", 0, side * at});
        rows.push_back({"max(" + bracket + ",1/(1+((" + shift + ")/" + w + ")^2))", 1, side * at});
      }
    }
  }
  ExpectRows(rows);
}

// The places at every scale and the search beside an end reach the subnormal numbers in the widest
// brackets of one sign, the numbers next to an end among them; and the smallest normal number and its
// neighbours are places like any other.
TEST_F(SubnormalScaleSearchTest, WideBracketsAndTheEdgeOfTheNormalNumbers)
{
  const Extended c = Read("1E-4945");
  const Extended least = std::numeric_limits<Extended>::denorm_min();
  const Extended normal = std::numeric_limits<Extended>::min();
  ExpectRows({
      {"min(1E-4950,1,abs(x-1E-4945))", 0, c},
      {"min(1E-4950,1E4000,abs(x-1E-4945))", 0, c},
      {"min(-1,-1E-4950,abs(x+1E-4945))", 0, -c},
      {"max(1E-4950,1E-4000,-abs(x-1E-4945))", 0, c},
      // Three units from the end: f better only there.
      {"min(4E-4951,1E-4940,abs(x-1E-4950))", 0, 3 * least},
      {"min(4E-4951,1,abs(x-1E-4950))", 0, 3 * least},
      {"max(4E-4951,1E-4945,1/(1+((x-1E-4950)/3E-4951)^2))", 1, 3 * least},
      {"min(1E-4935,1E-4928,abs(x-3.3621031431120935063E-4932))", 0, normal},
      {"min(1E-4935,1E-4928,abs(x-3.3621031431120935059E-4932))", 0, normal - least},
      {"min(1E-4935,1E-4928,abs(x-3.3621031431120935067E-4932))", 0, normal + least},
      {"max(1E-4935,1E-4928,1/(1+((x-3.3621031431120935063E-4932)/1E-4933)^2))", 1, normal},
  });
}

// Around 0 the floor stands for 0's neighbourhood, down to a part of a bracket too small for it: a
// feature at 1E-4945 is found in a bracket of 1E-4940 that holds 0 or ends there. In a bracket of 1 it
// lies below the floor, and f there is 0 to the digits f's scale leaves.
TEST_F(SubnormalScaleSearchTest, AroundZeroTheFloorScalesWithATinyBracket)
{
  const Extended c = Read("1E-4945");
  ExpectRows({
      {"min(-1E-4940,1E-4940,abs(x-1E-4945))", 0, c},
      {"min(0,1E-4940,abs(x-1E-4945))", 0, c},
      {"min(-1E-4940,0,abs(x+1E-4945))", 0, -c},
      {"max(-1E-4940,1E-4940,1/(1+((x-1E-4945)/3E-4946)^2))", 1, c},
  });
  ExtremumSearches->clear();
  EXPECT_EQ(Calculate("min(-1,1,abs(x-1E-4945))", {.Digits = 18}).Text, "0.0E+0");
}

// k times the least subnormal number, as typed.
std::string Units(int k)
{
  char text[64] = {};
  const Extended x = k * std::numeric_limits<Extended>::denorm_min();
  const std::to_chars_result written = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific, 24);
  std::string typed(text, written.ptr);
  std::replace(typed.begin(), typed.end(), 'e', 'E');
  return typed;
}

// Brackets of a few subnormal numbers, where the samples' spacing rounded to nothing (the lower end was
// shown, though the kink lay a number inside it), and of some dozens, where it rounded up (samples
// beyond the upper end gave a place outside the bracket): the kink at each number of the bracket and a
// few beyond its ends gives the least of the bracket's numbers, of either kind.
TEST_F(SubnormalScaleSearchTest, BracketsOfAFewSubnormalNumbers)
{
  struct Bracket {
    int lo;
    int hi;
    int stride;  // of the kink's places
  };
  const Extended unit = std::numeric_limits<Extended>::denorm_min();
  std::vector<Row> rows;
  bool isMax = false;
  for (const Bracket& b : {Bracket{5, 13, 1}, Bracket{1, 2, 1}, Bracket{0, 9, 1}, Bracket{3, 44, 2}, Bracket{5, 65, 3},
                           Bracket{5, 145, 7}, Bracket{100, 900, 37}}) {
    for (int k = std::max(0, b.lo - 3); k <= b.hi + 3; k += std::min(b.stride, std::max(1, b.hi + 3 - k))) {
      for (const int side : {1, -1}) {
        const int nearest = std::clamp(k, b.lo, b.hi);
        const std::string f = "abs(x" + std::string(side > 0 ? "-" : "+") + Units(k) + ")";
        const std::string bracket =
            side > 0 ? Units(b.lo) + "," + Units(b.hi) + "," : "-" + Units(b.hi) + ",-" + Units(b.lo) + ",";
        const Extended least = std::abs(nearest - k) * unit;
        isMax = !isMax;
        rows.push_back({isMax ? "max(" + bracket + "-" + f + ")" : "min(" + bracket + f + ")",
                        isMax ? -least : least, side * nearest * unit});
      }
    }
  }
  // As typed: the ends and the kink round to 5, 13 or 12, and 6 units.
  rows.push_back({"min(2E-4950,4.56E-4950,5*abs((x-(2.16246E-4950))/1E-4950)+(7.07))", Read("7.07"), 6 * unit});
  ExpectRows(rows);
}

// Smooth extrema in brackets of a few subnormal numbers, of widths from about 3 numbers to some
// thousands: the distance at which f moves rounds its sharpening's spacing to nothing (a NaN was cast
// to an integer there), or to whole numbers. The extremum lies on a number of the bracket, the least
// subnormal number's multiple typed: f is 2.5 or 7.07 (as read) there, and minx or maxx that number.
TEST_F(SubnormalScaleSearchTest, SmoothExtremaInBracketsOfAFewSubnormalNumbers)
{
  struct Bracket {
    int lo;
    int hi;
  };
  const Extended unit = std::numeric_limits<Extended>::denorm_min();
  std::vector<Row> rows;
  bool isMax = false;
  for (const Bracket& b : {Bracket{4000, 4100}, Bracket{5, 13}, Bracket{0, 9}, Bracket{1, 2}, Bracket{100, 900}}) {
    for (const int k : {b.lo, b.lo + 1, (b.lo + b.hi) / 2, b.hi}) {
      for (const std::string width : {"1E-4950", "1E-4949", "3E-4948"}) {
        isMax = !isMax;
        const std::string u = "((x-(" + Units(k) + "))/" + width + ")^2";
        const std::string bracket = Units(b.lo) + "," + Units(b.hi) + ",";
        rows.push_back({isMax ? "max(" + bracket + "-3*" + u + "+(2.5))" : "min(" + bracket + "3*" + u + "+(7.07))",
                        isMax ? Extended(2.5L) : Read("7.07"), k * unit});
      }
    }
  }
  ExpectRows(rows);
}

}  // namespace subnormal_scale_search
}  // namespace engine
