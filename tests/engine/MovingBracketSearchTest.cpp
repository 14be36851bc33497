// A search whose bracket moves with x: the kink of |x - c| anywhere in the bracket [y-1, y+1], also
// at its ends, a number or two inside them, at and beside its samples, and where the kink falls
// between two numbers, gives the least value f takes there, as the closed form does; and a search
// around such a search finds its extremum.
#include "EngineFixture.h"

#include "engine/builtins/Constructs.h"
#include "engine/evaluator/Calculation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace engine {
namespace moving_bracket_search {

// A kink in x for a constant c, written as the engine reads it ("C" stands for c) and computed with
// the engine's own operations on Extended; `place` is where it lies, to a few numbers.
struct Kink {
  const char* text;
  Extended (*at)(Extended x, Extended c);
  Extended (*place)(Extended c);
};

const Kink kinks[] = {
    // At c itself.
    {"abs(x-(C))", [](Extended x, Extended c) { return std::fabs(x - c); }, [](Extended c) { return c; }},
    // Between two numbers, on steps of the sum's rounding: x - c is coarser than x near c + 1.5.
    {"abs(x-(C)-1.5)", [](Extended x, Extended c) { return std::fabs(x - c - 1.5L); },
     [](Extended c) { return c + 1.5L; }},
    {"abs(3*x-(C))", [](Extended x, Extended c) { return std::fabs(3 * x - c); }, [](Extended c) { return c / 3; }},
};

// The decimal texts of c: a double's exact value (the issue's -1.35), decimals no binary number
// holds, and numbers of other scales.
const char* const constants[] = {"-1.350000000000000088817841970012523233890533447265625", "-1.35", "0.15",
                                 "0.3333333333333333333333", "-123.456", "7.1E-3"};

std::string Replaced(std::string text, const std::string& c)
{
  text.replace(text.find('C'), 1, c);
  return text;
}

Extended Stepped(Extended x, int numbers)
{
  for (; numbers > 0; --numbers)
    x = std::nextafter(x, HUGE_VALL);
  for (; numbers < 0; ++numbers)
    x = std::nextafter(x, -HUGE_VALL);
  return x;
}

// The least of the kink over [lo, hi]: f falls to its least near the place and rises on either side,
// so the ends and the numbers around the place hold it.
Extended Least(const Kink& kink, Extended c, Extended lo, Extended hi)
{
  constexpr int Around = 64;
  Extended least = std::min(kink.at(lo, c), kink.at(hi, c));
  for (Extended x = Stepped(kink.place(c), -Around), last = Stepped(kink.place(c), Around); x <= last;
       x = std::nextafter(x, HUGE_VALL)) {
    if (x >= lo && x <= hi)
      least = std::min(least, kink.at(x, c));
  }
  return least;
}

class MovingBracketSearchTest : public EngineFixture {
protected:
  // The inner search alone over [y-1, y+1] (Y holds y), of either kind, against the closed form.
  static void ExpectInner(const Kink& kink, const char* cText, Extended y, bool isMax)
  {
    const Extended c = std::strtold(cText, nullptr);
    const std::string f = Replaced(kink.text, cText);
    const std::string text = isMax ? "max(y-1,y+1,-" + f + ")" : "min(y-1,y+1," + f + ")";
    const Extended least = Least(kink, c, y - 1, y + 1);
    ExtremumSearches->clear();
    VarValues[2] = y;
    const Extended value = EvalText(text);
    EXPECT_FALSE(ErrorFlag) << text << " at y = " << static_cast<double>(y) << ": error " << ErrorCode;
    EXPECT_EQ(value, isMax ? -least : least) << text << " at y = " << static_cast<double>(y);
    ErrorFlag = false;
  }
};

// The bracket's ends crossing the kink number by number, the kink at and beside each of the inner
// search's samples, and the bracket swept across the kink: the least value there, of either kind.
TEST_F(MovingBracketSearchTest, TheInnerSearchFindsTheKinkAnywhereInItsBracket)
{
  constexpr int EndNumbers = 12;
  constexpr int SampleNumbers = 3;
  constexpr int Samples = 40;
  constexpr int Sweep = 100;
  bool isMax = true;
  for (const Kink& kink : kinks) {
    for (const char* cText : constants) {
      SCOPED_TRACE(Replaced(kink.text, cText));
      const Extended place = kink.place(std::strtold(cText, nullptr));
      isMax = !isMax;
      for (int k = -EndNumbers; k <= EndNumbers; ++k) {
        ExpectInner(kink, cText, Stepped(place - 1, k), isMax);
        ExpectInner(kink, cText, Stepped(place + 1, k), isMax);
      }
      for (int sample = 1; sample < Samples; ++sample) {
        for (int k = -SampleNumbers; k <= SampleNumbers; ++k)
          ExpectInner(kink, cText, Stepped(place + 1 - sample * (2.0L / Samples), k), isMax);
      }
      for (int i = 0; i <= Sweep; ++i)
        ExpectInner(kink, cText, place - 1.2L + i * (2.4L / Sweep), isMax);
    }
  }
}

// The outer search over an inner one whose bracket moves with its x: the extremum at an end of the
// outer bracket, where the inner bracket lies wholly beside the kink.
TEST_F(MovingBracketSearchTest, ASearchAroundAMovingBracketFindsItsExtremum)
{
  const auto at = [](Extended x, Extended c) { return std::fabs(x - c - 1.5L); };
  struct Case {
    const char* c;
    bool isMax;  // the outer kind
  };
  const Case cases[] = {
      {"-1.350000000000000088817841970012523233890533447265625", false},  // was error 6
      {"-1.35", false},
      {"0.15", true},
      {"-0.3333333333333333333333", true},
  };
  for (const Case& c : cases) {
    const std::string inner = Replaced("abs(x-(C)-1.5)", c.c);
    const std::string text = c.isMax ? "max(-10,10,min(x-1,x+1," + inner + "))"
                                     : "min(-10,10,max(x-1,x+1,-" + inner + "))";
    const Extended constant = std::strtold(c.c, nullptr);
    // The kink lies well inside [-9, 9]: the inner extremum at the end nearest it, the outer one at
    // the end farthest from it.
    const Extended farthest = std::max(at(Extended(-10) + 1, constant), at(Extended(10) - 1, constant));
    ExtremumSearches->clear();
    const TCalculation result = Calculate(text, {.Digits = 18});
    EXPECT_FALSE(result.Failed) << text << ": error " << result.ErrorCode << " at " << result.ErrorPos;
    EXPECT_EQ(result.Value, c.isMax ? farthest : -farthest) << text;
  }
}

// The contour of such a user function over [-3, 3] in 40 steps stopped at three nodes with error 6;
// their values, as the function gives them.
TEST_F(MovingBracketSearchTest, AUserFunctionOverAMovingBracketGivesTheExtremumAtTheNodesThatFailed)
{
  ASSERT_TRUE(UserFunctions->Add("G(s,t)=min(-10,10,max(x-1,x+1,-abs(x-s-t)))"));
  const struct {
    double s, t;
  } nodes[] = {{-3 + 11 * 0.15, -3 + 30 * 0.15}, {-3 + 30 * 0.15, -3 + 11 * 0.15}, {-3 + 14 * 0.15, -3 + 27 * 0.15}};
  for (const auto& node : nodes) {
    const auto at = [&](Extended x) { return std::fabs(x - node.s - node.t); };
    VarValues[2] = node.s;
    VarValues[3] = node.t;
    ExtremumSearches->clear();
    const Extended value = EvalText("G(y,z)");
    EXPECT_FALSE(ErrorFlag) << node.s << ", " << node.t << ": error " << ErrorCode;
    EXPECT_EQ(value, -std::max(at(Extended(-10) + 1), at(Extended(10) - 1))) << node.s << ", " << node.t;
    ErrorFlag = false;
  }
}

// The exact decimals of the doubles beside c, `count` on either side, and c itself.
std::vector<std::string> DoublesBeside(double c, int count)
{
  double x = c;
  for (int k = 0; k < count; ++k)
    x = std::nextafter(x, -HUGE_VAL);
  std::vector<std::string> texts;
  for (int k = -count; k <= count; ++k, x = std::nextafter(x, HUGE_VAL)) {
    char text[1100] = {};
    const std::to_chars_result written = std::to_chars(text, text + sizeof text - 1, x, std::chars_format::fixed, 1074);
    std::string exact(text, written.ptr);
    exact.erase(exact.find_last_not_of('0') + 1);
    texts.push_back(exact);
  }
  return texts;
}

// Kinks of |x - c - d| with c a double beside -d: x - c rounds to steps of its last place (2.7E-20 near
// 0.3), far wider than the numbers near the kink (5E-35 at 3E-16), so f is a staircase there.
const Kink besideTenths{"abs(x-(C)-0.3)", [](Extended x, Extended c) { return std::fabs(x - c - 0.3L); },
                        [](Extended c) { return c + 0.3L; }};
const Kink& besideOneAndAHalf = kinks[1];

// The offset stepped through the doubles beside -d: the inner search with the kink anywhere in its
// bracket gives the kink's least value there to the last bit (it ended on a step 2 or 4 units above
// the least at some of them).
TEST_F(MovingBracketSearchTest, AnOffsetSteppedThroughTheDoublesBesideAConstant)
{
  struct Offset {
    const Kink& kink;
    double c;
    int beside;  // the doubles on either side of c
  };
  bool isMax = false;
  for (const Offset& offset : {Offset{besideTenths, -0.3, 8}, Offset{besideOneAndAHalf, -1.5, 4},
                               Offset{besideOneAndAHalf, -2.85, 4}}) {
    for (const std::string& c : DoublesBeside(offset.c, offset.beside)) {
      SCOPED_TRACE(Replaced(offset.kink.text, c));
      const Extended place = offset.kink.place(std::strtold(c.c_str(), nullptr));
      for (int k = -10; k <= 10; k += 2) {
        isMax = !isMax;
        ExpectInner(offset.kink, c.c_str(), place + k / 10.0L, isMax);
      }
    }
  }
}

// A search around such an inner one: these two ended in error 6 (the inner values' last places
// ran up and down with x). The inner extremum moves monotonically with x, so the outer one lies at an
// end: the least of the inner extremum over the bracket around either end.
TEST_F(MovingBracketSearchTest, ASearchAroundAnOffsetBesideAConstantFindsItsExtremum)
{
  struct Case {
    const char* text;
    const char* c;
    int lo;
    int hi;
  };
  const Case cases[] = {
      {"min(-3,1,max(x-1,x+1,-abs(x-(C)-0.3)))", "-0.299999999999999766853164828717126511037349700927734375", -3, 1},
      {"min(-1,1,max(x-1,x+1,-abs(x-(C)-0.3)))", "-0.300000000000000321964677141295396722853183746337890625", -1, 1},
  };
  for (const Case& c : cases) {
    const std::string text = Replaced(c.text, c.c);
    const Extended constant = std::strtold(c.c, nullptr);
    const Extended atLow = Least(besideTenths, constant, Extended(c.lo) - 1, Extended(c.lo) + 1);
    const Extended atHigh = Least(besideTenths, constant, Extended(c.hi) - 1, Extended(c.hi) + 1);
    ExtremumSearches->clear();
    const TCalculation result = Calculate(text, {.Digits = 18});
    EXPECT_FALSE(result.Failed) << text << ": error " << result.ErrorCode;
    EXPECT_EQ(result.Value, -std::max(atLow, atHigh)) << text;
  }
}

}  // namespace moving_bracket_search
}  // namespace engine
