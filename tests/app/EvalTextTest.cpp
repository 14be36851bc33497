/*
 * Checks EvalLines, which goes through a text item by item, replaces each item that reads as an
 * expression with its value in the given TEvalFormat, and keeps every other item, blank and line
 * end. Table cases go through ExpectOutputs, which also checks that the engine's global error
 * state is clear after each call. The later tests set engine globals such as ComplexForm and the
 * complex last result directly, so each one saves what it changes and restores it before ending.
 */
#include "app/EvalText.h"

#include "engine/evaluator/ComplexEvaluator.h"
#include "engine/constructs/Engine.h"

#include <gtest/gtest.h>

namespace app {
namespace EvalTextTest {

// One table row: name labels a failure through SCOPED_TRACE, format is parsed by TEvalFormat, and
// output is the exact text EvalLines must return for source.
struct TCase {
  const char* name;
  std::string format, source, output;
};

// Every row must end with TEvalEnd::Done under the default output limit; a failing row is reported
// under its name, and the loop goes on to the next row.
void ExpectOutputs(const std::vector<TCase>& cases)
{
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A nonzero code set beforehand, so the checks below pass only if EvalLines clears the error
    // state itself rather than finding it already clear.
    engine::ErrorCode = 3;
    const TEvalOutcome outcome = EvalLines(c.source, TEvalFormat(c.format));
    EXPECT_EQ(outcome.End, TEvalEnd::Done);
    EXPECT_EQ(outcome.Text, c.output);
    // The engine's error state is clear afterwards, whatever the items did.
    EXPECT_FALSE(engine::ErrorFlag);
    EXPECT_EQ(engine::ErrorCode, 0);
    EXPECT_EQ(engine::ErrorPos, 0);
  }
}

}  // namespace EvalTextTest

namespace {

using EvalTextTest::ExpectOutputs;
using EvalTextTest::TCase;

TEST(EvalText, ItemsThatAreExpressionsBecomeTheirValues)
{
  const std::vector<TCase> cases = {
      {"width form", "10:3", "total 1+2", "total      3.000"},
      {"blanks in the format", " 10 : 3 ", "1+2", "     3.000"},
      {"blanks and tabs kept", "4:1", "a \t 2*3  b", "a \t  6.0  b"},
      {"empty lines stay, no end after the last", "1:0", "1\r\n\r\n2\r\n", "1\r\n\r\n2"},
      {"lone line feeds", "1:0", "1\n2", "1\r\n2"},
      {"kind fixed", "ffFixed,6,2", "1/4", "0.25"},
      {"kind general", "FFGENERAL,7,0", "1/4", "0.25"},
      {"kind with one number is the default form", "ffFixed,6", "1/4", "  2.500000000000000E-01"},
      {"unknown kind is the default form", "ffOther,6,2", "1", "  1.000000000000000E+00"},
      {"the marker value is still a value", "1:0", "-1234567890", "-1234567890"},
      {"no expression", "5:1", "hello (", "hello ("},
      {"the end marker is no expression", "1:0", "1\x7f+5 2+2 3\x01", "1\x7f+5 4 3\x01"},
      {"number: thousands", "ffNumber,9,2", "1234567.891 -1234.5 12", "1,234,567.89 -1,234.50 12.00"},
      {"number: rounding makes a thousand", "ffNumber,4,0", "999.9", "1,000"},
      {"currency", "ffCurrency,9,2", "1234.5 -0.5 1E6", "$1,234.50 -$0.50 $1,000,000.00"},
      {"fixed: precision digits, then zeros", "ffFixed,3,5", "3.14159265", "3.14000"},
      {"fixed: a whole part beyond the precision", "ffFixed,6,2", "1234567 -2E20", "1.23457E+06 -2E+20"},
      {"fixed: small values keep their digits", "ffFixed,18,18", "1/3", "0.333333333333333333"},
      {"commas that end an item stay after its value", "1:0", "rent 12*850, food 1/4,,", "rent 10200, food 0,,"},
      {"a comma inside an item: no expression", "1:0", "12/4,5 2*sin(1),5 1/3,x 3+4", "12/4,5 2*sin(1),5 1/3,x 7"},
      {"commas of an argument list", "3:1", "mean(2*3,5), sum(1*2,3*4,5)", "5.5, 19.0"},
      {"commas alone", "1:0", ", ,,", ", ,,"},
      {"the code page's operators", "1:0", "6\xD7" "7 8\xF7" "2 3\xB2 \xD7 2\xF7", "42 4 9 \xD7 2\xF7"},
      {"pilcrow and one half are prose, not pi and the root sign", "1:0", "\xB6 2*\xB6 9\xBD \xB6. 1+1\xBD",
       "\xB6 2*\xB6 9\xBD \xB6. 1+1\xBD"},
  };
  ExpectOutputs(cases);
}

TEST(EvalText, PunctuationAfterAnExpressionStaysAfterItsValue)
{
  const std::vector<TCase> cases = {
      {"a full stop after a number is punctuation", "10:3", "food 3*75.", "food    225.000."},
      {"each mark", "1:0", "rent 1+1, food 1+2. gas 1+3; tax 1+4: fee 1+5! sum 1+6?",
       "rent 2, food 3. gas 4; tax 5: fee 6! sum 7?"},
      {"after parentheses and argument lists", "3:1", "(6/2). mean(2*3,5). sin(0)!", "3.0. 5.5. 0.0!"},
      {"several marks", "1:0", "3*4?! 3*4... 3*4,. 2*3;,", "12?! 12... 12,. 6;,"},
      {"names, literals and h:m", "5:1", "pi. $FF; 1E3! 1:30.", "  3.1. 255.0; 1000.0!   1.5."},
      {"marks alone are punctuation", "1:0", ". ... ?! ; : !", ". ... ?! ; : !"},
      {"a lone full stop after a word", "1:0", "1.234,50 EUR .", "1.234,50 EUR ."},
      {"words keep their marks", "1:0", "hello, world. Why? Yes!", "hello, world. Why? Yes!"},
      {"a mark inside an item: no expression", "1:0", "3.4.5 1,5. 3*4). 3*4..5", "3.4.5 1,5. 3*4). 3*4..5"},
      {"the last result as an operand", "1:0", "6 2*? 2*?. -?! 2*??", "6 12 24. -24! -48?"},
      {"not an operand after a value", "1:0", "6 word? (1+2)? 3*?", "6 word? 3? 9"},
      {"the last result alone, and with commas", "1:0", "6 ? ?, 7 ?,, ?? ?.", "6 6 6, 7 7,, ?? ?."},
  };
  ExpectOutputs(cases);
}

TEST(EvalText, AnOutputBeyondTheLimitIsNotBuilt)
{
  // 3 items of 1000 characters each, and their line ends, pass a limit of 2500 characters.
  const std::string source = "1 2\r\n3\r\n";
  // With "1000:2" each of the three values takes 1000 characters, and the last line end is not
  // kept, so the output is 1000 + 1 blank + 1000 + "\r\n" + 1000 = 3003 characters, more than
  // 2500.
  EXPECT_EQ(EvalLines(source, TEvalFormat("1000:2"), 2500).End, TEvalEnd::TooLarge);
  const TEvalOutcome fits = EvalLines(source, TEvalFormat("1000:2"), 3003);
  EXPECT_EQ(fits.End, TEvalEnd::Done);
  EXPECT_EQ(fits.Text.size(), 3003u);
  // A value of thousands of digits in the width form is measured before it is printed.
  EXPECT_EQ(EvalLines("2^6000", TEvalFormat("1:0"), 1000).End, TEvalEnd::TooLarge);
  // The limit applies to kept text too: "word" is four characters, one more than the limit of 3.
  EXPECT_EQ(EvalLines("word", TEvalFormat("1:0"), 3).End, TEvalEnd::TooLarge);
}

// An item that fails is retried as a complex expression, with "?" the value of the item before it;
// the complex last result is as it was afterwards.
TEST(EvalText, TheComplexRetryReadsTheLastRealResult)
{
  // The complex last result is set to 5+7i so the checks below can show that it is neither read
  // nor changed.
  const engine::TComplex keptResult = engine::ComplexResult;
  const std::uint8_t keptForm = engine::ComplexForm;
  engine::ComplexForm = engine::cfRectangular;
  engine::SetLastComplexResult({engine::cfRectangular, 5, 7});
  // sqrt(-4) fails as a real, so it is retried as complex with ? = -4, giving 0+2i; the third item
  // ? is still -4, because the complex value does not become the real last result.
  EXPECT_EQ(EvalLines("-4 sqrt(?) ?", TEvalFormat("1:0")).Text, "-4 0+i*(2) -4");
  // sqrt(-9) gives 3i, and adding ? = -9 gives -9+3i; afterwards LastResult stays -9.
  EXPECT_EQ(EvalLines("-9 sqrt(?)+?", TEvalFormat("1:0")).Text, "-9 -9+i*(3)");
  EXPECT_EQ(engine::LastResult, -9);
  EXPECT_EQ(engine::ComplexResult->X, 5);
  EXPECT_EQ(engine::ComplexResult->Y, 7);
  engine::SetLastComplexResult(keptResult);
  engine::ComplexForm = keptForm;
}

TEST(EvalText, AComplexItemIsWrittenInTheCurrentForm)
{
  const std::uint8_t kept = engine::ComplexForm;
  engine::ComplexForm = engine::cfRectangular;
  // (1+2i)(3+4i) = 3+4i+6i+8i² = -5+10i, written in the rectangular form set above.
  EXPECT_EQ(EvalLines("z comp(1,2)*comp(3,4)", TEvalFormat("1:0")).Text, "z -5+i*(10)");
  EXPECT_EQ(EvalLines("z comp(1,2)*comp(3,4)", TEvalFormat("ffNumber,6,1")).Text, "z -5.0+i*(10.0)");
  // The comma that ends the complex item stays after its value, while pi*e,e has a comma inside it
  // and so is kept as text.
  EXPECT_EQ(EvalLines("z comp(1,2)*comp(3,4), pi*e,e", TEvalFormat("1:0")).Text, "z -5+i*(10), pi*e,e");
  EXPECT_EQ(EvalLines("z comp(1,2)*comp(3,4).", TEvalFormat("1:0")).Text, "z -5+i*(10).");
  engine::ComplexForm = kept;
}

}  // namespace
}  // namespace app
