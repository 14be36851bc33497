// Results rounded to the digits their error leaves, at every magnitude and for values and errors that
// are not finite.
#include "engine/number/KnownDigits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>

namespace engine {
namespace known_digits {

constexpr Extended Inf = std::numeric_limits<Extended>::infinity();
constexpr Extended NaN = std::numeric_limits<Extended>::quiet_NaN();

struct Case {
  Extended value;
  Extended error;
  Extended rounded;
};

void ExpectRounded(Extended (*round)(Extended, Extended), std::initializer_list<Case> cases)
{
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<double>(c.value) << " with error " << static_cast<double>(c.error));
    const Extended rounded = round(c.value, c.error);
    if (std::isnan(c.rounded))
      EXPECT_TRUE(std::isnan(rounded));
    else if (std::isinf(c.rounded))
      EXPECT_EQ(rounded, c.rounded);
    else
      EXPECT_LE(std::fabs(rounded - c.rounded), 1E-18L * std::fabs(c.rounded)) << static_cast<double>(rounded);
  }
}

TEST(KnownDigitsTest, RoundsToThePlaceTheErrorReachesAtEveryMagnitude)
{
  ExpectRounded(RoundToKnownDigits, {
      {3.14159265L, 0.001L, 3.142L},
      {-2.718281828L, 0.00004L, -2.7183L},
      {1.2345678E4931L, 3E4926L, 1.2346E4931L},
      {1.23456789E-4900L, 3E-4905L, 1.2346E-4900L},
      {1.5L, 1E-30L, 1.5L},    // within Extended's rounding: kept
      {1.5L, 0, 1.5L},
      {4.0L, 30, 0},           // the error above the value's leading digit
      {5.0L, 1E4900L, 0},      // a place beyond the range
  });
  ExpectRounded(RoundToLeadingKnownDigits, {
      {123.456L, 0.01L, 123.46L},
      {1.0L, 10, 1.0L},
      {5.0L, 1E4900L, 5.0L},
  });
}

// Neither routine may take the decimal exponent of a value that is not finite or of an infinite
// error: a NaN, an infinity or a place beyond int is no number of digits.
TEST(KnownDigitsTest, ValuesAndErrorsThatAreNotFinite)
{
  ExpectRounded(RoundToKnownDigits, {
      {NaN, 1, NaN},
      {NaN, NaN, NaN},
      {Inf, 1, Inf},
      {-Inf, 1E-3L, -Inf},
      {Inf, Inf, Inf},
      {1.5L, NaN, 1.5L},
      {1.5L, Inf, 0},  // no digit known, as for an error whose place lies beyond the range
  });
  ExpectRounded(RoundToLeadingKnownDigits, {
      {NaN, 1, NaN},
      {Inf, 1, Inf},
      {-Inf, 1E-3L, -Inf},
      {1.5L, Inf, 1.5L},
      {1.5L, NaN, 1.5L},
  });
}

}  // namespace known_digits
}  // namespace engine
