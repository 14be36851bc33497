// pstud and psned as the result line shows them, against values computed apart at 60 digits for the
// arguments as read (the nearest Extended values): every digit shown is right, up to the widest display.
#include "EngineFixture.h"

#include "engine/Calculation.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {
namespace distribution_digits {

using DistributionDigitsTest = EngineFixture;

// The shown text is the reference rounded to the digits it shows: within half a unit of its last one.
testing::AssertionResult EveryDigitRight(const std::string& shown, const char* reference)
{
  const auto e = shown.find('E');
  if (e == std::string::npos)
    return testing::AssertionFailure() << "no exponent in " << shown;
  int digits = 0;
  for (std::size_t i = 0; i < e; ++i)
    digits += shown[i] >= '0' && shown[i] <= '9' ? 1 : 0;
  const int exponent = std::stoi(shown.substr(e + 1));
  const Extended unit = std::pow(Extended(10), static_cast<Extended>(exponent - digits + 1));
  const Extended off = std::fabs(std::strtold(shown.c_str(), nullptr) - std::strtold(reference, nullptr));
  if (off <= unit / 2)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << shown << " is off by " << static_cast<double>(off / unit)
                                     << " units of its last digit from " << reference;
}

TEST_F(DistributionDigitsTest, EveryShownDigitIsRight)
{
  struct Case {
    const char* text;
    const char* reference;
  };
  const Case cases[] = {
      // Large degrees of freedom, where t or f puts the tail past the bulk: the continued fraction
      // at a ratio near 1 lost up to three digits (4.9995818025301E-2 for the first).
      {"pstud(10000000,1.96)", "4.9995818025314188138253377997E-2"},
      {"pstud(117707078,2.635)", "8.41372941732181563799774647254E-3"},
      {"pstud(146048967,3.708)", "2.0890273354233084622089042676E-4"},
      {"pstud(6611635,5.01)", "5.44314338787486491619927471615E-7"},
      {"pstud(26604653,14.0553)", "7.15048516341840293641365361378E-45"},
      {"pstud(2147483647,2)", "4.55002640220659293345084845802E-2"},
      {"psned(4241060,1,0.15)", "9.90176692278675596462350348782E-1"},
      {"psned(9538502,5,0.5)", "9.24764649884398177593056271837E-1"},
      {"psned(1,2147483647,3.84)", "5.00435213778614519864777180285E-2"},
      // Both large, away from the bulk: the gamma logarithms of the prefactor, each about a ln a,
      // lost up to four digits.
      {"psned(288,5011239,1.58)", "1.20151788609179747452037260075E-9"},
      {"psned(1683,4628407,1.8383)", "2.52783942312140987929056507386E-86"},
      {"psned(8111982,1702,3.1899)", "2.12136443361759020297059493056E-177"},
      // Both large, near the bulk: the roundings of n1 f and of n2 + n1 f moved the result in its
      // fifteenth or sixteenth digit (2.9038936209617273E-7 for the first).
      {"psned(100000000,100000000,1.001)", "2.90389362096172322364828620142E-7"},
      {"psned(50000000,200000000,1.0005)", "1.26868417260932950535808683177E-2"},
      {"psned(2000000,2000000,1.004)", "2.38043159550253880791096122678E-3"},
      {"psned(100000000,100000000,0.999)", "9.99999717044366940911904548373E-1"},
      // Right before and kept.
      {"pstud(2147483647,0.5)", "6.17075077503206040643970906408E-1"},
      {"pstud(10,2.228)", "5.00117718171113825340287673376E-2"},
      {"pstud(3,0.5)", "6.51447964848150994435071282291E-1"},
      {"psned(3,7,2.5)", "1.43509456278939221720624898264E-1"},
  };
  // 14 significant digits, and the widest scientific display, 17.
  for (const int width : {18, 21}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.text << " at " << width);
      const TCalculation result = Calculate(c.text, {.Digits = width});
      ASSERT_FALSE(result.Failed) << "error " << result.ErrorCode;
      EXPECT_TRUE(EveryDigitRight(result.Text, c.reference));
    }
  }
}

// Near the narrow bulk of large degrees of freedom the tail moves thousands of times faster than its
// argument, so the argument's reading into Extended reaches the sixteenth digit: the digits shown are those
// the typed decimal fixes, right against the references for the decimals as typed.
TEST_F(DistributionDigitsTest, DigitsTheTypedArgumentLeavesUnknownAreNotShown)
{
  struct Case {
    const char* text;
    const char* reference;
  };
  const Case cases[] = {
      {"psned(100000000,100000000,1.001)", "2.903893620961724789E-7"},
      {"pkhi(100000000,100070000.3)", "3.736281732178608184072651E-7"},
      {"pkhi(1000000,1007000.7)", "3.922009323581912388840051E-7"},
      {"pkhi(100000000,99990000.1)", "7.602404188174644836093575E-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const TCalculation result = Calculate(c.text, {.Digits = 21});
    ASSERT_FALSE(result.Failed) << "error " << result.ErrorCode << " stopped " << result.Stopped << " at " << result.ErrorPos;
    EXPECT_TRUE(EveryDigitRight(result.Text, c.reference));
  }
  // A well-conditioned tail keeps every digit the widest display shows.
  EXPECT_EQ(Calculate("psned(3,7,2.5)", {.Digits = 21}).Text, "1.4350945627893922E-1");
}

}  // namespace distribution_digits
}  // namespace engine
