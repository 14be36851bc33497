// pstud, pkhi and psned as the result line shows them, against values computed apart for the arguments
// as read (the nearest Extended values): every digit shown is right, up to the widest display.
#include "DataLines.h"
#include "EngineFixture.h"

#include "engine/evaluator/Calculation.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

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

// pkhi and psned as typed, and differences after them (data/distribution-references.txt, written by
// data/make-distribution-references.py at the arguments as read).
struct ReferenceRow {
  std::string kind;  // "table" or "sweep"
  std::string text;
  Extended reference = 0;
  Extended scale = 0;  // the magnitude whose last place in Extended bounds the value's error
};

std::vector<ReferenceRow> ReadReferenceRows(const std::string& kind)
{
  std::vector<ReferenceRow> rows;
  for (const std::string& line : DataLines("distribution-references.txt")) {
    std::istringstream fields(line);
    ReferenceRow row;
    std::string reference;
    std::string scale;
    fields >> row.kind >> row.text >> reference >> scale;
    row.reference = std::strtold(reference.c_str(), nullptr);
    row.scale = std::strtold(scale.c_str(), nullptr);
    if (row.kind == kind)
      rows.push_back(row);
  }
  return rows;
}

// A unit of the last place of Extended at a magnitude.
Extended UnitOfExtended(Extended magnitude)
{
  return std::ldexp(Extended(1), std::ilogb(magnitude) - 63);
}

// The shown text lies within half a unit of its last digit of the reference, give or take as many units
// of Extended's last place at the row's scale as the value itself may be off (and one of the reference's
// own reading): the digits shown are those of the value at the arguments as read, whatever the width.
testing::AssertionResult ShowsTheValueAsRead(const std::string& shown, const ReferenceRow& row, Extended unitsOff)
{
  const auto e = shown.find('E');
  const auto point = shown.find('.');
  if (point == std::string::npos)
    return testing::AssertionFailure() << "no point in " << shown;
  const int exponent = e == std::string::npos ? 0 : std::stoi(shown.substr(e + 1));
  const int places = static_cast<int>((e == std::string::npos ? shown.size() : e) - point - 1);
  const Extended digit = std::pow(Extended(10), static_cast<Extended>(exponent - places));
  const Extended allowed = digit / 2 + unitsOff * UnitOfExtended(row.scale) + UnitOfExtended(row.reference);
  const Extended off = std::fabs(std::strtold(shown.c_str(), nullptr) - row.reference);
  if (off <= allowed)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << shown << " is off by " << static_cast<double>(off / digit)
                                     << " units of its last digit, " << static_cast<double>(off / UnitOfExtended(row.scale))
                                     << " of Extended's, from " << static_cast<double>(row.reference);
}

std::string ShownText(const std::string& text, int notation, int digits)
{
  NotationMode = notation;
  const TCalculation result = Calculate(text, {.Digits = digits});
  EXPECT_FALSE(result.Failed) << text << ": error " << result.ErrorCode << " at " << result.ErrorPos;
  return result.Text;
}

// Near the narrow bulk of large degrees of freedom the tail moves thousands of times faster than its
// argument; the value is the one at the argument as read, as for every other function, and every
// notation shows its digits: pkhi(591592,592701) is 1.5397830212989E-1 at 14 digits, and what follows
// a difference after it is the value's, not a cut's.
TEST_F(DistributionDigitsTest, TypedTextsShowTheValueAtTheArgumentsAsRead)
{
  const std::vector<ReferenceRow> rows = ReadReferenceRows("table");
  ASSERT_GE(rows.size(), 15u);
  struct Setting {
    int notation;
    int digits;
  };
  for (const Setting setting : {Setting{nmScn, 18}, Setting{nmFix, 16}, Setting{nmFix, 25}}) {
    for (const ReferenceRow& row : rows) {
      SCOPED_TRACE(testing::Message() << row.text << " at " << (setting.notation == nmFix ? "Fix " : "Digits ")
                                      << setting.digits);
      // The methods' own error stays within 64 units of Extended's last place here (3.5E-18 of the
      // value); the cut put thousands between the value and the one shown.
      EXPECT_TRUE(ShowsTheValueAsRead(ShownText(row.text, setting.notation, setting.digits), row, 64));
    }
  }
  EXPECT_EQ(ShownText("pkhi(591592,592701)", nmScn, 18), "1.5397830212989E-1");
  EXPECT_EQ(ShownText("psned(7098577,4564,1)", nmScn, 18), "5.0278107804762E-1");
  EXPECT_EQ(ShownText("psned(3,7,2.5)", nmScn, 21), "1.4350945627893922E-1");
  EXPECT_EQ(ShownText("psned(100000000,100000000,1.001)", nmScn, 21), "2.9038936209617232E-7");
}

// Random typed cases within a few widths of the bulk, degrees of freedom over every binary order up to
// 2^31 - 1: at 14 digits no last digit is wrong.
TEST_F(DistributionDigitsTest, SweepOfTypedCasesShowsNoWrongLastDigit)
{
  const std::vector<ReferenceRow> rows = ReadReferenceRows("sweep");
  ASSERT_GE(rows.size(), 300u);
  int wrong = 0;
  for (const ReferenceRow& row : rows) {
    SCOPED_TRACE(row.text);
    const testing::AssertionResult right = ShowsTheValueAsRead(ShownText(row.text, nmScn, 18), row, 0);
    EXPECT_TRUE(right);
    wrong += right ? 0 : 1;
  }
  RecordProperty("cases", static_cast<int>(rows.size()));
  RecordProperty("wrong", wrong);
}

}  // namespace distribution_digits
}  // namespace engine
