#include "engine/constructs/Engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>

namespace engine {
namespace {

class ResultTextReadingTest : public testing::Test {
protected:
  void TearDown() override
  {
    NotationMode = nmScn;
    NumberBase = nbDecimal;
    ComplexForm = cfRectangular;
  }
};

constexpr Extended Inf = std::numeric_limits<Extended>::infinity();
constexpr Extended Largest = std::numeric_limits<Extended>::max();

// Every text a format shows of a finite value reads back as a value that the same format shows with the
// same text; the text of a value that is no finite number reads as nothing.
TEST_F(ResultTextReadingTest, EveryShownTextReadsBackAsTheValueItShows)
{
  const TNumberFormat formats[] = {
      {nmScn, nbDecimal, 12}, {nmScn, nbDecimal, 8},  {nmFix, nbDecimal, 12}, {nmFix, nbDecimal, 3},
      {nmEng, nbDecimal, 12}, {nmSxg, nbDecimal, 12}, {nmScn, nbHexadecimal, 12}, {nmScn, nbBinary, 12, 32},
      {nmScn, nbBinary, 12, 4},
  };
  const Extended values[] = {0,      5,       -0.5L,   11.0L / 3, 1234.5L, 0.00001L, 255,  -16, 2147483647,
                             1e300L, -1e-4000L, 3.3L,  -2.25L,   1e4932L, Largest,  -Largest,
                             std::numeric_limits<Extended>::denorm_min(), Inf, -Inf,
                             std::numeric_limits<Extended>::quiet_NaN()};
  for (const TNumberFormat& format : formats) {
    for (const Extended value : values) {
      std::string shown;
      int errorCode = 0;
      if (!FormatNumber(format, value, shown, errorCode))
        continue;  // the format cannot show it
      if (format.Base == nbHexadecimal && shown.find_first_of("ABCDEF") == std::string::npos)
        continue;  // digits alone read as decimal (below)
      SCOPED_TRACE("notation " + std::to_string(format.Notation) + ", base " + std::to_string(format.Base) +
                   ": \"" + shown + "\"");
      Extended read = 0;
      if (!std::isfinite(value)) {
        EXPECT_FALSE(ReadResultText(shown, read));
        continue;
      }
      ASSERT_TRUE(ReadResultText(shown, read));
      if (read == 0 && value < 0)
        continue;  // a small negative value shown as zero ("-0", "-0:0:0") reads as zero, shown unsigned
      std::string again;
      FormatNumber(format, read, again, errorCode);
      EXPECT_EQ(again, shown);
    }
  }
}

TEST_F(ResultTextReadingTest, TextsOfEachFormAndTextsThatShowNoValue)
{
  const std::pair<const char*, Extended> read[] = {
      {"3.6666667E+0", 3.6666667L}, {"-0.25", -0.25L}, {"366.66667E-3", 0.36666667L},
      {"3:40:0", 13200.0L / 3600}, {"-0:0:36", -0.01L},
      {"FF", 255}, {"-10", -10},  // digits alone are decimal, as the calculator starts
      {"1E5", 0x1E5},             // a decimal exponent has its sign: hexadecimal
      {"00000101 ", 5}, {"0001 0000 ", 16}, {"-0011 ", -3},
      // the largest value, rounded up to the digits shown
      {"1.1897314954E+4932", Largest}, {"-1.1897314954E+4932", -Largest}, {"118.97314954E+4930", Largest},
      {"1.19E+4932", Largest}, {"1.18973149535723176502E+4932", Largest},
  };
  for (const auto& [text, value] : read) {
    Extended got = 0;
    EXPECT_TRUE(ReadResultText(text, got)) << text;
    EXPECT_EQ(got, value) << text;
  }
  const std::string longHex(5000, 'F');  // beyond the range in hexadecimal
  for (const char* text : {"", "-", "--1", "+1", "1.0E", "1.0E+", "1.0e+0", "1..2", ".", "1:2", "1:2:3:4", "1::3",
                           "-NAN", "nan", "inf", "INFINITY", "ff", "G", "1,5", " 1", "0101  ", " 0101 ", "1.5 ",
                           "0x10", "1.0E+0+2.0E+0i",
                           // no finite number: beyond the range at either end, or no number at all
                           "INF", "-INF", "NAN", "1.0E+99999", "-1.0E+99999", "1.0E-99999", "1.1897314955E+4932",
                           "1.2E+4933", "1.0E+99999999999999999999", longHex.c_str()}) {
    Extended got = 7;
    EXPECT_FALSE(ReadResultText(text, got)) << '"' << text << '"';
    EXPECT_EQ(got, 7) << text;
  }
}

TEST_F(ResultTextReadingTest, EveryComplexTextReadsBackAsTheValueItShows)
{
  const TComplex values[] = {{cfRectangular, 1, 2},       {cfRectangular, -5, 10},  {cfRectangular, 0, -2},
                             {cfRectangular, 11.0L / 3, -2.0L / 3}, {cfRectangular, 1e300L, -1e-300L},
                             {cfRectangular, 1.5L, -0.25L}, {cfRectangular, -Largest, Largest}, {cfPolar, 2, -3}};
  for (const std::uint8_t form : {cfRectangular, cfPolar}) {
    for (const int notation : {nmScn, nmFix, nmEng}) {
      for (const TComplex& value : values) {
        ComplexForm = form;
        NotationMode = notation;
        const std::string shown = ComplexToText(value, 12);
        SCOPED_TRACE(shown);
        TComplex read = ComplexZero;
        ASSERT_TRUE(ReadComplexResultText(shown, read));
        EXPECT_EQ(ComplexToText(read, 12), shown);
      }
    }
  }
  for (const char* text : {"", "i", "+i", "+i)", "1.0E+0", "1.0E+0i", "1.0E+0+i", "1.0E+0+-2.0E+0i",
                           "1.0E+0++2.0E+0i", "1.0E+0*exp(2.0E+0)", "*exp(1.0E+0i)", "1.0E+0*exp(i)",
                           "1.0E+0*exp(2.0E+0i)x", "x+2.0E+0i", "-INF+INFi", "1.0E+0+NANi", "1.0E+99999+0.0E+0i"}) {
    TComplex got{cfRectangular, 7, 7};
    EXPECT_FALSE(ReadComplexResultText(text, got)) << '"' << text << '"';
    EXPECT_EQ(got.X, 7) << text;
  }
}

// Whether a text is one the calculator shows for a value with a digit count, in any notation, base or form.
TEST_F(ResultTextReadingTest, ATextShowsAValueWithADigitCountOrNot)
{
  const std::tuple<const char*, Extended, bool> real[] = {
      {"4.2E+1", 42, true},     {"42.0", 42, true},        {"42.0E+0", 42, true},
      {"0:42:0", 0.7L, true},   {"2A", 42, true},          {"00101010 ", 42, true},
      {"3.3333333E-1", 1.0L / 3, true},  {"INF", Inf, true},
      {"0101010 ", 42, true},   {"0000000000101010 ", 42, true},  {"00000000000000000000000000101010 ", 42, true},
      {"000101010 ", 42, false},  // no group of nine
      {"2a", 42, false},        {"42.0", 42.5L, false},
      {"4.2E+1", 2, false},     {"", 42, false},           {"4.2E+1", 42.5L, false},  // 4.25E+1 at 12
      {"3.333333E-1", 1.0L / 3, false},  // another digit count
  };
  for (const auto& [text, value, shows] : real)
    EXPECT_EQ(ShowsValue(text, value, 12), shows) << text;
  const TComplex z{cfRectangular, 1, 2};
  EXPECT_TRUE(ShowsComplexValue("1.0E+0+2.0E+0i", z, 12));
  EXPECT_TRUE(ShowsComplexValue("1.0+2.0i", z, 12));
  EXPECT_TRUE(ShowsComplexValue(ComplexToText(TComplex{cfPolar, 2, 0.5L}, 12), TComplex{cfPolar, 2, 0.5L}, 12));
  EXPECT_FALSE(ShowsComplexValue("1.0E+0+3.0E+0i", z, 12));
  EXPECT_FALSE(ShowsComplexValue("1.0E+0", z, 12));
  EXPECT_EQ(ComplexForm, cfRectangular);  // the modes are left as they were
  EXPECT_EQ(NotationMode, nmScn);
}

}  // namespace
}  // namespace engine
