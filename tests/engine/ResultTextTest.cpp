/*
 * Tests that turn Extended values into result text: each decimal notation, hexadecimal and binary
 * grouped by the host's digit group, the step functions the formatting is built from, values that
 * are no finite number, and what happens when a format cannot show a value. FormatResult reads the
 * global NotationMode and NumberBase and may set ErrorFlag, ErrorCode and ErrorPos, so each test
 * sets the modes before calling it. The fixture resets modes and error state before and after
 * every test and drops any host, so a TestHost or GroupHost set in a test is not left behind.
 * ShownValueText and FormatNumber are checked to leave modes, error state and LastResult as they
 * found them.
 */
#include "engine/constructs/Engine.h"
#include "engine/number/NumberBases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

namespace engine {
namespace {

class ResultTextTest : public testing::Test {
protected:
  void SetUp() override { Reset(); }
  void TearDown() override
  {
    Reset();
    SetHost(nullptr);
  }
  // Scientific decimal with no error pending, and a three-character expression text that the error
  // positions expected below are measured against.
  static void Reset()
  {
    NotationMode = nmScn;
    NumberBase = nbDecimal;
    ErrorFlag = false;
    ErrorCode = 0;
    ExprString = "1+2";
  }
};

struct FormatCase {
  int notation;
  Extended value;
  const char* text;
};

TEST_F(ResultTextTest, DecimalNotations)
{
  // At a setting of 12 digits, scientific shows eight significant digits (123456789 becomes
  // 1.2345679E+8). Fixed switches to exponent form for 1e8 and 0.00001. Sexagesimal rounds to
  // whole seconds, so 1.51 hours is 1:30:36.
  const FormatCase cases[] = {
      {nmScn, 5, "5.0E+0"},          {nmScn, 123456789, "1.2345679E+8"}, {nmScn, -0.5L, "-5.0E-1"},
      {nmScn, 0, "0.0E+0"},          {nmScn, 1e300L, "1.0E+300"},      {nmScn, -1e-4000L, "-1.0E-4000"},
      {nmFix, 5, "5.0"},             {nmFix, 2.5L, "2.5"},             {nmFix, 0.25L, "0.25"},
      {nmFix, -5, "-5.0"},           {nmFix, 1e8L, "1.0E+8"},          {nmFix, 0, "0.0"},
      {nmFix, 0.00001L, "1.0E-5"},   {nmFix, 1234.5L, "1234.5"},       {nmFix, -0.75L, "-0.75"},
      {nmEng, 12345, "12.345E+3"},   {nmEng, 0.0001234L, "123.4E-6"},  {nmEng, 5, "5.0E+0"},
      {nmEng, 100000, "100.0E+3"},   {nmEng, -0.05L, "-50.0E-3"},
      {nmSxg, 1.5L, "1:30:0"},       {nmSxg, -2.25L, "-2:15:0"},       {nmSxg, 12.3456L, "12:20:44"},
      {nmSxg, 1.51L, "1:30:36"},     {nmSxg, 3.3L, "3:18:0"},
  };
  for (const auto& c : cases) {
    NotationMode = c.notation;
    // The notation is set before each call because FormatResult takes it from NotationMode.
    EXPECT_EQ(FormatResult(12, c.value), c.text) << "notation " << c.notation;
    EXPECT_FALSE(ErrorFlag);
  }
}

TEST_F(ResultTextTest, ExtendedPrecisionShowsThrough)
{
  // At 21 digits, 1/3 shows seventeen threes, while 0.1+0.2 still reads 3.0E-1 with no stray
  // digits at its end.
  EXPECT_EQ(FormatResult(21, EvalText("0.1+0.2")), "3.0E-1");
  EXPECT_EQ(FormatResult(21, EvalText("1/3")), "3.3333333333333333E-1");
  EXPECT_EQ(FormatResult(12, EvalText("2/3")), "6.6666667E-1");
}

TEST_F(ResultTextTest, FixWithFewDigitsDoesNotGoNegative)
{
  NotationMode = nmFix;
  // At 2 digits fixed shows 5 with no point; at 0 digits the half rounds to even, so 0.5 gives 0.
  EXPECT_EQ(FormatResult(2, 5), "5");
  EXPECT_EQ(FormatResult(0, 0.5L), "0");  // rounds to even
}

TEST_F(ResultTextTest, SexagesimalLimit)
{
  NotationMode = nmSxg;
  // LastResult is set beforehand to show that a failed format keeps it. The shown text is 0:0:0,
  // and ErrorPos is expected at 4, one past the three characters of "1+2".
  LastResult = 7;
  EXPECT_EQ(FormatResult(12, 1e10L), "0:0:0");
  EXPECT_TRUE(ErrorFlag);
  EXPECT_EQ(ErrorCode, ecChangeNotation);
  EXPECT_EQ(ErrorPos, 4);
  EXPECT_EQ(LastResult, 7);
}

// A value shown outside a calculation leaves the error state and "?" as they were; a value the format
// cannot show is shown by the calculator's message for it.
TEST_F(ResultTextTest, AShownValueLeavesTheLastResultAndShowsWhatTheFormatCannotShowByItsMessage)
{
  struct Case {
    int notation;
    int base;
    Extended value;
    const char* text;  // of the two-argument form
    int code;          // the three-argument form's error
  };
  const Case cases[] = {
      {nmSxg, nbDecimal, 3e9L, "Change notation", ecChangeNotation},
      {nmSxg, nbDecimal, -3e9L, "Change notation", ecChangeNotation},
      {nmSxg, nbDecimal, 1.5L, "1:30:0", 0},
      {nmScn, nbHexadecimal, 1e10L, "Overflow", ecOverflow},
      {nmScn, nbBinary, -1e10L, "Overflow", ecOverflow},
      {nmScn, nbHexadecimal, 255, "FF", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    NotationMode = c.notation;
    NumberBase = c.base;
    // Each case runs once with no error pending and once with one, and both forms must restore
    // flag, code, position and LastResult exactly.
    for (const bool pending : {false, true}) {
      LastResult = 7;
      ErrorFlag = pending;
      ErrorCode = ecDivisionByZero;
      ErrorPos = 3;
      EXPECT_EQ(ShownValueText(12, c.value), c.text);
      // In the three-argument form the code is 0 when the value is shown; its text is compared
      // only then.
      int code = -1;
      const std::string text = ShownValueText(12, c.value, code);
      EXPECT_EQ(code, c.code);
      if (c.code == 0) {
        EXPECT_EQ(text, c.text);
      }
      EXPECT_EQ(LastResult, 7);
      EXPECT_EQ(ErrorFlag, pending);
      EXPECT_EQ(ErrorCode, ecDivisionByZero);
      EXPECT_EQ(ErrorPos, 3);
    }
  }
}

// The digits of an engineering text are the value's own, rounded: never a zero put in to fill a place.
// Expected texts: mpmath at 40 digits, rounded to the digits shown.
TEST_F(ResultTextTest, EngineeringAtFewDigitsShowsOnlyTheValuesDigits)
{
  struct EngCase {
    int digits;
    Extended value;
    const char* text;
  };
  const EngCase cases[] = {
      {5, -596523.24L, "-596.5E+3"},
      {6, -93940170185.0L, "-93.9E+9"},
      {8, 4.1191098044737222366E+3355L, "41.2E+3354"},
      {9, -1.0223041336575795437E+3031L, "-10.2E+3030"},
      {1, 0.0123456L, "12.3E-3"},
      {3, 999999.5L, "1.0E+6"},
  };
  NotationMode = nmEng;
  // At 5 digits -596523.24 shows -596.5E+3, four significant digits with no padding zero. 999999.5
  // at 3 digits rounds up to 1.0E+6, carrying into the next group of three.
  for (const auto& c : cases)
    EXPECT_EQ(FormatResult(c.digits, c.value), c.text) << "digits " << c.digits;
}

// Over many values and every digit setting, the mantissa's digits equal the value rounded to that
// many significant digits by the C library.
TEST_F(ResultTextTest, EngineeringDigitsAreTheValuesRoundedDigits)
{
  NotationMode = nmEng;
  Extended value = 1.2345678901234567891L;
  // Each pass multiplies by -7.318, so the sign alternates and the magnitude grows. Past 1E100 it
  // is scaled by 1E-180, so over 400 passes the values span magnitudes far above and below 1.
  for (int i = 0; i < 400; ++i) {
    value *= -7.318L;
    if (std::fabs(value) > 1E100L)
      value *= 1E-180L;
    for (int digits = 1; digits <= 18; ++digits) {
      const std::string text = FormatResult(digits, value);
      // The mantissa's digits are what comes before the E, without the point, the sign and leading
      // zeros. At least one digit is kept, so a zero mantissa stays "0".
      std::string shown = text.substr(0, text.find('E'));
      shown.erase(shown.find('.'), 1);
      if (shown[0] == '-')
        shown.erase(0, 1);
      shown.erase(0, std::min(shown.find_first_not_of('0'), shown.size() - 1));
      char rounded[64];
      // A precision of one less than the digit count makes %Le give the same number of significant
      // digits. Then only what comes before 'e' is kept and the point is removed; the min covers a
      // text with no point, which happens at precision 0.
      std::snprintf(rounded, sizeof rounded, "%.*Le", static_cast<int>(shown.size()) - 1, std::fabs(value));
      std::string expected = rounded;
      expected = expected.substr(0, expected.find('e'));
      expected.erase(std::min(expected.find('.'), expected.size()), 1);
      ASSERT_EQ(shown, expected) << text << " at " << digits;
    }
  }
}

// The group is a public field so a test can change the binary grouping between calls.
class TestHost : public EngineHost {
public:
  int group = 8;
  int DigitGroup() const override { return group; }
};

TEST_F(ResultTextTest, HexadecimalAndBinary)
{
  NumberBase = nbHexadecimal;
  EXPECT_EQ(FormatResult(12, 255), "FF");
  // The fraction is dropped, so 255.9 shows as FF like 255.
  EXPECT_EQ(FormatResult(12, 255.9L), "FF");
  EXPECT_EQ(FormatResult(12, -16), "-10");
  EXPECT_EQ(FormatResult(12, 0), "0");
  EXPECT_EQ(FormatResult(12, 2147483647), "7FFFFFFF");
  EXPECT_FALSE(ErrorFlag);
  // One past 7FFFFFFF fails with overflow and shows 0.0 rather than digits.
  EXPECT_EQ(FormatResult(12, 2147483648.0L), "0.0");
  EXPECT_TRUE(ErrorFlag);
  EXPECT_EQ(ErrorCode, ecOverflow);
  EXPECT_EQ(ErrorPos, 4);

  TestHost host;
  SetHost(&host);
  NumberBase = nbBinary;
  // With a group of 8, 5 is padded to eight binary digits followed by a space, and 256 takes two
  // groups.
  EXPECT_EQ(FormatResult(12, 5), "00000101 ");
  EXPECT_EQ(FormatResult(12, 13), "00001101 ");
  EXPECT_EQ(FormatResult(12, 256), "00000001 00000000 ");
  EXPECT_EQ(FormatResult(12, -3), "-00000011 ");
  host.group = 32;
  // With a group of 32, the value 1 becomes 31 zeros, a 1 and the trailing space.
  EXPECT_EQ(FormatResult(12, 1), std::string(31, '0') + "1 ");
}

TEST_F(ResultTextTest, ExactNumberTextReadsBackExactly)
{
  EXPECT_EQ(ExactNumberText(0.05L), "5.0E-2");
  EXPECT_EQ(ExactNumberText(-2), "-2.0E+0");
  EXPECT_EQ(ExactNumberText(0), "0.0E+0");
  EXPECT_EQ(ExactNumberText(UndefinedValue), "1.23454321E-1");
  for (const Extended value : {1.0L / 3, -2.0L / 3 * 1e-4000L, 1e4932L, 123456789.123456789L, 0.1L + 0.2L}) {
    const std::string text = ExactNumberText(value);
    // A text starting with '-' gets a leading 0 before evaluation, so it is read as a subtraction
    // from zero.
    EXPECT_EQ(EvalText(text[0] == '-' ? "0" + text : text), value) << text;
  }
}

TEST_F(ResultTextTest, Steps)
{
  // SciText right-aligns in the given width with a four-digit exponent: 1234.6 at width 12 gives "
  // 1.235E+0003".
  EXPECT_EQ(SciText(1234.6L, 12), " 1.235E+0003");
  EXPECT_EQ(SciText(0, 10), " 0.0E+0000");
  EXPECT_EQ(SciText(1, 30), "     1.00000000000000000E+0000");
  EXPECT_EQ(FixedText(2.5L, 8, 3), "   2.500");
  EXPECT_EQ(ToEngineering("1.234E+0004"), "12.34E+0003");
  EXPECT_EQ(ToEngineering("1.234E-0004"), "123.4E-0006");
  EXPECT_EQ(ToEngineering("1.2E+0005"), "120.0E+0003");
  EXPECT_EQ(IntToBaseText(0, 2), "0");
  EXPECT_EQ(IntToBaseText(255, 16), "FF");
  std::string text = "  2.500";
  EXPECT_EQ(TrimNumberText(text, nmScn), 2);
  EXPECT_EQ(text, "2.5");
  text = "2.0";
  // One zero after the point is kept, so 2.0 stays as it is.
  TrimNumberText(text, nmScn);
  EXPECT_EQ(text, "2.0");
  // The notation comes with the call, whatever the modes say.
  NotationMode = nmScn;
  text = "1.50000E+0000";
  TrimNumberText(text, nmFix);
  EXPECT_EQ(text, "1.5");
  NotationMode = nmFix;
  text = "1.50000E+0000";
  TrimNumberText(text, nmScn);
  EXPECT_EQ(text, "1.5E+0000");
  EXPECT_EQ(MagnitudeText(12345.678L, TNumberFormat{nmEng, nbDecimal, 12}, 0, false), "12.34568E+3");
  std::string hours;
  ErrorFlag = false;
  EXPECT_TRUE(ToSexagesimal(1.5L, hours));
  EXPECT_EQ(hours, "1:30:0");
  // At 1e6 hours ToSexagesimal fails and leaves 0:0:0, yet, unlike FormatResult, it sets no error
  // flag.
  EXPECT_FALSE(ToSexagesimal(1e6L, hours));
  EXPECT_EQ(hours, "0:0:0");
  EXPECT_FALSE(ErrorFlag);
}

// No formatting step may read past its text for a value that is not a number: every notation, base
// and step shows such a value as NAN or INF.
TEST_F(ResultTextTest, NonFiniteValuesInEveryNotationAndBase)
{
  constexpr Extended Inf = std::numeric_limits<Extended>::infinity();
  constexpr Extended NaN = std::numeric_limits<Extended>::quiet_NaN();
  const std::pair<Extended, const char*> values[] = {{NaN, "NAN"}, {Inf, "INF"}, {-Inf, "-INF"}};
  for (const auto& [value, text] : values) {
    for (const int notation : {nmScn, nmFix, nmEng, nmSxg}) {
      for (int base = 0; base < static_cast<int>(NumberBases.size()); ++base) {
        // The state is reset in each pass so an error from one base or notation cannot carry into
        // the next.
        Reset();
        NotationMode = notation;
        NumberBase = base;
        EXPECT_EQ(FormatResult(12, value), text) << "notation " << notation << ", base " << base;
      }
      NumberBase = nbDecimal;
      EXPECT_EQ(MagnitudeText(value, TNumberFormat{notation, nbDecimal, 12}, 0, notation == nmFix), text);
      // Only the leading part is compared, since the imaginary part follows it in the complex
      // text.
      EXPECT_EQ(ComplexToText({cfRectangular, value, 1}, 12).substr(0, std::string(text).size()), text);
    }
    EXPECT_EQ(SciText(value, 12), text);
    EXPECT_EQ(FixedText(value, 12, 3), text);
    std::string hours;
    EXPECT_FALSE(ToSexagesimal(value, hours));
    EXPECT_EQ(hours, "0:0:0");
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The digit group of binary results that the main window chose.
class GroupHost : public EngineHost {
public:
  // A fixed group of 4 matches the group passed as the fourth field of the format below, so both
  // paths group binary digits alike.
  int DigitGroup() const override { return 4; }
};

TEST_F(ResultTextTest, AFormatOfItsOwnTouchesNeitherTheModesNorTheErrorState)
{
  GroupHost host;
  SetHost(&host);
  const Extended values[] = {0, 5, -2.5L, 1234.5678L, 0.000123L, 1e300L, -7e-40L, 3e9L, 1.51L, -0.25L};
  for (int base = 0; base < static_cast<int>(NumberBases.size()); ++base) {
    for (int notation : {nmScn, nmFix, nmEng, nmSxg}) {
      for (int digits : {6, 12, 18}) {
        for (const Extended value : values) {
          // FormatResult under these modes ...
          NotationMode = notation;
          NumberBase = base;
          ErrorFlag = false;
          const std::string expected = FormatResult(digits, value);
          const bool expectedError = ErrorFlag;
          const int expectedCode = ErrorCode;
          // ... is what the format gives while the modes and the error state are others.
          NotationMode = (notation + 1) % 4;
          NumberBase = (base + 1) % static_cast<int>(NumberBases.size());
          ErrorFlag = false;
          // 99 is a marker value that must still be there after the call.
          ErrorCode = 99;
          std::string text;
          int code = 0;
          const bool shown = FormatNumber(TNumberFormat{notation, base, digits, 4}, value, text, code);
          EXPECT_EQ(text, expected) << base << ' ' << notation << ' ' << digits << ' ' << static_cast<double>(value);
          // FormatNumber reports success exactly when FormatResult under the same modes set no
          // error.
          EXPECT_EQ(shown, !expectedError);
          if (expectedError) {
            EXPECT_EQ(code, expectedCode);
          }
          EXPECT_EQ(NotationMode, (notation + 1) % 4);
          EXPECT_EQ(NumberBase, (base + 1) % static_cast<int>(NumberBases.size()));
          EXPECT_FALSE(ErrorFlag);
          EXPECT_EQ(ErrorCode, 99);
        }
      }
    }
  }
}

}  // namespace
}  // namespace engine
