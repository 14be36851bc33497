/*
 * Tests the expression evaluator through the globals it shares with the tests. EvalText sets
 * ErrorFlag, ErrorCode, ErrorPos and LastResult, and SetNumberBase changes how literals are read.
 * The fixture resets the base to decimal and zeroes LastResult and ErrorCode around every test, so
 * no test inherits another's state. The cases cover operator binding, literal forms, error codes
 * with positions, error texts, both other entry points, every number base, and nesting that must
 * end in ecStackOverflow.
 */
#include "EngineFixture.h"

#include "engine/number/CharSet.h"
#include "engine/number/NumberBases.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace engine {
namespace evaluator_test {

class EvaluatorTest : public testing::Test {
protected:
  void SetUp() override
  {
    SetNumberBase(nbDecimal);
    LastResult = 0;
    ErrorCode = 0;
  }
  // Repeating SetUp here keeps a base or error left by this test, such as hexadecimal, from
  // reaching later tests.
  void TearDown() override { SetUp(); }
};

struct ValueCase {
  const char* text;
  Extended value;
};

TEST_F(EvaluatorTest, Values)
{
  // 2^3^2 is 2^9 = 512, so ^ groups to the right, and -2^2 is -4, so the sign applies after the
  // power. 8/2/2 is 2, so / groups to the left. 1:30:36 is 1 + 30/60 + 36/3600 = 1.51. 2.9|0 and
  // -2.9|0 cut bitwise operands toward zero, and 2^32&2^32 = 0 beside (2^32-1)&(2^32-1) = -1 shows
  // results kept to 32 signed bits.
  const ValueCase cases[] = {
      {"2^3^2", 512},          {"-2^2", -4},          {"2^-1", 0.5L},         {"2^-3", 0.125L},
      {"8/2/2", 2},            {"5%20", 1},           {"6&3", 2},             {"6|3", 7},
      {"6\\3", 5},             {"-1&5", 5},           {"2.9|0", 2},           {"-2.9|0", -2},
      {"4294967296&4294967296", 0}, {"4294967295&4294967295", -1}, {"1+2&3", 3},
      {"$FF", 255},            {"#101", 5},           {"1:30", 1.5L},         {"1:30:36", 1.51L},
      {".5", 0.5L},            {"1E3", 1000},         {"1E-2", 0.01L},        {"1E0", 1},
      {"1E+2", 100},           {"2*(-3)", -6},        {"3\xB2", 9},           {"3\xB3", 27},
      {"9\xBD", 3},            {"-9\xBD", -3},        {"2^2\xB2", 16},        {"(2+3)*4", 20},
      {"1 + 2 * 3", 7},        {"((1))", 1},          {"-(2)", -2},           {"1E-5000", 0},
      {"9007199254740993-9007199254740992", 1},
      {"\xB6*2", 6.283185307179586476925286766559L},
  };
  for (const auto& c : cases) {
    const Extended value = EvalText(c.text);
    EXPECT_FALSE(ErrorFlag) << c.text << ": error " << ErrorCode << " at " << ErrorPos;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

TEST_F(EvaluatorTest, LastResultIsReadByQuestionMark)
{
  EvalText("6*7");
  EXPECT_EQ(LastResult, 42);
  EXPECT_EQ(EvalText("?+1"), 43);
  // "?+1" stored 43 in LastResult, so ? is 43 here and the expected value is 2^-43, written as 0.5
  // / 2^42.
  EXPECT_EQ(EvalText("2^-?"), 0.5L / (1LL << 42));
}

TEST_F(EvaluatorTest, Errors)
{
  // A minus sign is taken only at a start or right after ^: 2^-1 and 2*(-3) work, while 2*-3 and
  // 2+-3 fail. The exponent letter must be upper case, and 0^0 counts as division by zero.
  const ErrorCase cases[] = {
      {"2+-3", ecSyntax, 3, 1},
      {"2^-*3", ecSyntax, 4, 1},
      {"2^-", ecSyntax, 3, 1},
      {"2^+", ecSyntax, 3, 1},
      {"2*-3", ecSyntax, 3, 1},
      {"--3", ecSyntax, 2, 1},
      {"*2", ecSyntax, 1, 1},
      {"%2", ecSyntax, 1, 1},
      {"2X", ecSyntax, 2, 1},
      {"1e3", ecSyntax, 2, 1},
      {"1:30.5", ecSyntax, 5, 1},
      {"1E", ecSyntax, 2, 1},
      {"1E+", ecSyntax, 3, 1},
      {"1E3.5", ecSyntax, 4, 1},
      {"$", ecSyntax, 1, 1},
      {"$G", ecSyntax, 2, 1},
      {"1/0", ecDivisionByZero, 3, 1},
      {"1/0+1", ecDivisionByZero, 3, 1},
      {"1/(2-2)", ecDivisionByZero, 3, 5},
      {"1/(2-2)*3", ecDivisionByZero, 3, 5},
      {"1 / 0", ecDivisionByZero, 5, 1},
      {"(1))", ecTooManyCloseParens, 4, 1},
      {")(", ecSyntax, 1, 1},
      {"(2+3", ecMissingCloseParen, 4, 1},
      {"(0-9)\xBD", ecArgumentNegative, 6, 1},
      {"0^0", ecDivisionByZero, 2, 1},
      {"0^-1", ecDivisionByZero, 2, 1},
      {"(0-2)^0.5", ecArgumentNegative, 6, 1},
      {"10^5000", ecOverflow, 3, 1},
      {"1E4000*1E4000", ecOverflow, 7, 1},
      {"1E4932+1E4932", ecOverflow, 7, 1},
      {"1E999999999", ecOverflow, 1, 11},
      {"1E4000\xB2", ecOverflow, 7, 1},
      {"1E20|0", ecOverflow, 5, 1},
      {"1E19&1", ecOverflow, 5, 1},
      {"abc+1", ecSyntax, 1, 3},
      {"2+abc", ecSyntax, 3, 3},
  };
  for (const auto& c : cases) {
    ExpectEvalError(c);
    EXPECT_EQ(ErrorText(ErrorCode).empty(), false);
  }
}

TEST_F(EvaluatorTest, ErrorTexts)
{
  EXPECT_EQ(ErrorText(0), "Syntax error");
  EXPECT_EQ(ErrorText(13), "Division by zero");
  EXPECT_EQ(ErrorText(16), "Too many \")\"");
  EXPECT_EQ(ErrorText(20), "\",\" expected");
  EXPECT_EQ(ErrorText(1), "Undefined");
  EXPECT_EQ(ErrorText(5), "Undefined");
  EXPECT_EQ(ErrorText(99), "Undefined");
  // Code 27 builds its text from UserFuncErrorCode and UserFuncErrorPos, so both are set first.
  UserFuncErrorCode = 13;
  UserFuncErrorPos = 4;
  EXPECT_EQ(ErrorText(27), "User Function Error \"Division by zero position: 4\" ");
}

TEST_F(EvaluatorTest, EvalExpressionChecksNoParenthesesAndKeepsStateForEmptyText)
{
  // EvalExpression does not check parentheses: "(2+3" gives 5 without error, where EvalText
  // reports ecMissingCloseParen.
  ExprString = "(2+3";
  EXPECT_EQ(EvalExpression(ExprString), 5);
  EXPECT_FALSE(ErrorFlag);

  EvalText("1/0");
  // Empty text returns 0 and leaves the previous call's division-by-zero error in place.
  ExprString->clear();
  EXPECT_EQ(EvalExpression(ExprString), 0);
  EXPECT_TRUE(ErrorFlag);
  EXPECT_EQ(ErrorCode, ecDivisionByZero);
}

TEST_F(EvaluatorTest, EvalSubExpressionReportsThroughItsArguments)
{
  bool failed = false;
  int pos = -1;
  int span = -1;
  EXPECT_EQ(EvalSubExpression("2*3", failed, pos, span), 6);
  EXPECT_FALSE(failed);
  // Position 3 and span 5 arrive through the arguments, the same as the 1/(2-2) row of the error
  // table.
  EvalSubExpression("1/(1-1)", failed, pos, span);
  EXPECT_TRUE(failed);
  EXPECT_EQ(pos, 3);
  EXPECT_EQ(span, 5);
  failed = true;
  // An empty text does not clear failed.
  EvalSubExpression("", failed, pos, span);
  EXPECT_TRUE(failed);
}

TEST_F(EvaluatorTest, NumberBases)
{
  SetNumberBase(nbHexadecimal);
  EXPECT_EQ(EvalText("10"), 10);
  // In hexadecimal E still marks an exponent that scales by the radix: 1E2 is 16^2 = 256, 8E-1 is
  // 8/16, and 1.8 is 1 + 8/16.
  EXPECT_EQ(EvalText("1E2"), 256);
  EXPECT_EQ(EvalText("8E-1"), 0.5L);
  EXPECT_EQ(EvalText("1.8"), 1.5L);
  EXPECT_EQ(EvalText("$1F"), 31);
  SetNumberBase(nbBinary);
  // In binary 1E3 is 2^3 = 8, and 1.1E-2 is 1.5 * 2^-2 = 0.375.
  EXPECT_EQ(EvalText("1E3"), 8);
  EXPECT_EQ(EvalText("1.1E-2"), 0.375L);
  EXPECT_EQ(EvalText("1.1"), 1.5L);
  EvalText("1.2");  // 2 is no binary digit
  EXPECT_TRUE(ErrorFlag);
  EXPECT_EQ(ErrorCode, ecSyntax);
}

// Each base of the table reads exponents in its radix and shows its radix in its own digits; a number
// outside the table is no base: refused, and the base, with the characters that start a number, stays.
TEST_F(EvaluatorTest, EveryBaseOfTheTableAndNoOther)
{
  for (const TNumberBase& base : NumberBases) {
    SetNumberBase(static_cast<int>(&base - NumberBases.data()));
    EXPECT_EQ(EvalText("1E1"), base.Radix) << base.Name;
    std::string text;
    int code = 0;
    ASSERT_TRUE(FormatNumber({nmScn, NumberBase, 12, 8}, base.Radix, text, code)) << base.Name;
    EXPECT_TRUE(text.starts_with(base.Radix == 10 ? "1.0E+1" : base.Radix == 2 ? "00000010" : "10")) << text;
  }
  SetNumberBase(nbHexadecimal);
  // -1 and the table's size are the nearest indexes outside it on either side.
  for (const int outside : {-1, static_cast<int>(NumberBases.size())}) {
    EXPECT_THROW(SetNumberBase(outside), std::out_of_range) << outside;
    EXPECT_EQ(NumberBase, nbHexadecimal);
    EXPECT_EQ(*NumberChars, CharSet(NumberBases[nbHexadecimal].NumberStart));
    std::string text;
    int code = 0;
    EXPECT_THROW(FormatNumber({nmScn, outside, 12}, 1, text, code), std::out_of_range) << outside;
  }
}

TEST_F(EvaluatorTest, DeepNestingIsAnErrorNotACrash)
{
  const int depth = 100000;
  const std::string nested = std::string(depth, '(') + "1" + std::string(depth, ')');
  // 100000 nested parentheses, and 100000 right-grouped ^1 terms, must each stop with
  // ecStackOverflow, while 500 levels still give 1.
  EvalText(nested);
  EXPECT_TRUE(ErrorFlag);
  EXPECT_EQ(ErrorCode, ecStackOverflow);

  std::string chain = "2";
  for (int i = 0; i < depth; ++i)
    chain += "^1";
  EvalText(chain);
  EXPECT_EQ(ErrorCode, ecStackOverflow);

  const std::string moderate = std::string(500, '(') + "1" + std::string(500, ')');
  EXPECT_EQ(EvalText(moderate), 1);
  EXPECT_FALSE(ErrorFlag);
}

}  // namespace evaluator_test
}  // namespace engine
