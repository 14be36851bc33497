#include "EngineFixture.h"

#include "engine/evaluator/Calculation.h"
#include "engine/builtins/Constructs.h"

namespace engine {
namespace {

// Answers the stop question, with the stop button pressed at the first pump.
class StoppingHost : public EngineHost {
public:
  bool stopAtPump = true;
  void PumpMessages() override
  {
    if (stopAtPump)
      StopFlag = 1;
  }
  std::chrono::milliseconds PumpInterval() const override { return {}; }
};

class CalculationTest : public EngineFixture {
protected:
  void TearDown() override
  {
    ComplexResult = ComplexZero;  // the fixture leaves it alone
    EngineFixture::TearDown();
  }
};

TEST_F(CalculationTest, ValuesAndErrorsArePlacedOnTheTypedText)
{
  struct Case {
    const char* typed;
    TCalculationModes modes;
    const char* text;  // the result text; nullptr for an error
    int code;          // of an error, placed on the typed text
    int pos;
    int span;
  };
  const Case cases[] = {
      {" 1 + 2 ", {.Digits = 12}, "3.0E+0", 0, 0, 0},
      {"comp(1, 1) * comp(1, -1)", {.Complex = true, .Digits = 12}, "2.0E+0+0.0E+0i", 0, 0, 0},
      // The "* *" is a syntax error at the second "*", counted with the blanks before it.
      {"2 * * 3", {.Digits = 12}, nullptr, ecSyntax, 5, 1},
      {" (1 + 2", {.Digits = 12}, nullptr, ecMissingCloseParen, 7, 1},
      {"comp(1,2) )", {.Complex = true, .Digits = 12}, nullptr, ecTooManyCloseParens, 11, 1},
      // A character that is never part of an expression, before the parentheses are checked.
      {"1 +\x1A (", {.Digits = 12}, nullptr, ecSyntax, 4, 1},
      {"1 +\t2", {.Complex = true, .Digits = 12}, nullptr, ecSyntax, 4, 1},
      {"comp(1,0) / comp(0, 0)", {.Complex = true, .Digits = 12}, nullptr, ecDivisionByZero, 13, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    LastResult = 7;
    ComplexResult = ComplexOne;
    const TCalculation result = Calculate(c.typed, c.modes);
    const bool failed = c.text == nullptr;
    EXPECT_EQ(result.Failed, failed);
    EXPECT_FALSE(ErrorFlag);
    EXPECT_FALSE(result.Stopped);
    if (failed) {
      EXPECT_EQ(result.ErrorCode, c.code);
      EXPECT_EQ(result.ErrorPos, c.pos);
      EXPECT_EQ(result.ErrorSpan, c.span);
      EXPECT_EQ(result.Text, "");
    } else {
      EXPECT_EQ(result.Text, c.text);
      EXPECT_EQ(c.modes.Complex ? ComplexResult->X : LastResult, c.modes.Complex ? 2 : 3);
    }
  }
}

TEST_F(CalculationTest, AValueTheBaseCannotShowIsAnErrorOverTheWholeText)
{
  SetNumberBase(nbHexadecimal);
  LastResult = 5;
  const TCalculation result = Calculate(" 2^40 ", {.Digits = 12});
  EXPECT_TRUE(result.Failed);
  EXPECT_EQ(result.ErrorCode, ecOverflow);
  EXPECT_EQ(result.ErrorPos, 2);
  EXPECT_EQ(result.ErrorSpan, 4);
  EXPECT_EQ(LastResult, 5);
  // Without a result text the value stands.
  const TCalculation value = Calculate(" 2^40 ", {.KeepsResult = false});
  EXPECT_FALSE(value.Failed);
  EXPECT_EQ(value.Value, 1099511627776.0L);
  EXPECT_EQ(LastResult, 5);
}

// Only a success that keeps its result changes "?": a failure, whatever the evaluation did on its way,
// and a calculation that keeps nothing leave it as it was.
TEST_F(CalculationTest, OnlyASuccessThatKeepsItsResultChangesTheLastResult)
{
  struct Case {
    const char* typed;
    TCalculationModes modes;
    int notation;
  };
  VarValues[7] = 1;
  VarValues[8] = 3;
  VarValues[9] = 1;
  const Case cases[] = {
      {"ln(0)", {.Digits = 12}, nmScn},
      {"1/0", {.Digits = 12}, nmScn},
      {"sqrt(-1)+1", {.Digits = 12}, nmScn},
      {"3E9", {.Digits = 12}, nmSxg},                      // a value Sxg cannot show
      {"forJtoKstepMdo(?+1)", {.KeepsResult = false}, nmScn},  // "?" of the loop, no result kept
      {"ln(0)", {.Complex = true, .Digits = 12}, nmScn},
      {"comp(1,0)/comp(0,0)", {.Complex = true, .Digits = 12}, nmScn},
      {"comp(1,2)", {.Complex = true, .KeepsResult = false}, nmScn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    NotationMode = c.notation;
    LastResult = 1.5L;
    ComplexResult = TComplex{cfRectangular, 2, 3};
    Calculate(c.typed, c.modes);
    EXPECT_EQ(LastResult, 1.5L);
    EXPECT_EQ(ComplexResult->X, 2);
    EXPECT_EQ(ComplexResult->Y, 3);
  }
  NotationMode = nmScn;
}

TEST_F(CalculationTest, AStopEndsTheCalculationAndANewOneStartsWithoutIt)
{
  StoppingHost host;
  SetHost(&host);
  VarValues[7] = 1;
  VarValues[8] = 1e9L;
  VarValues[9] = 1;
  const TCalculation stopped = Calculate("forJtoKstepMdo(J)");
  EXPECT_TRUE(stopped.Failed);
  EXPECT_TRUE(stopped.Stopped);
  EXPECT_EQ(stopped.ErrorCode, ecUserBreak);
  EXPECT_EQ(StopFlag, StopConfirmed);  // the Yes stands until the next calculation starts
  // A variable's question cancelled is error 22 too, but no stop.
  VarValues[8] = 3;
  host.stopAtPump = false;
  const TCalculation asked = Calculate("forJtoKstepMdo(J)+Z");
  EXPECT_TRUE(asked.Failed);
  EXPECT_EQ(asked.ErrorCode, ecUserBreak);
  EXPECT_FALSE(asked.Stopped);
  EXPECT_EQ(StopFlag, StopNone);
  SetHost(nullptr);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A number typed alone reads as the calculator reads it, to the bit, in the number base of the context;
// an expression, a name or a literal beyond the range is no number, and reading leaves the engine's
// state as it was.
TEST_F(CalculationTest, ATypedNumberReadsAsTheCalculatorReadsItAndNothingElse)
{
  struct Case {
    const char* typed;
    int base;
    bool number;
  };
  const Case cases[] = {
      {"1E-4935", nbDecimal, true},   {"3.6E-4951", nbDecimal, true}, {"1E-5000", nbDecimal, true},
      {"1.1897E4932", nbDecimal, true}, {"$FF", nbDecimal, true},     {"#101", nbDecimal, true},
      {"1:30:30", nbDecimal, true},   {" - 40 ", nbDecimal, true},    {"+.5", nbDecimal, true},
      {"1 000", nbDecimal, true},     {"#1.1E2", nbDecimal, true},    {"1.8", nbHexadecimal, true},
      {"1E5000", nbDecimal, false},   {"1E4933", nbDecimal, false},   {"2*3", nbDecimal, false},
      {"1-2", nbDecimal, false},      {"--1", nbDecimal, false},      {"+-1", nbDecimal, false},
      {"pi", nbDecimal, false},       {"?", nbDecimal, false},        {"5!", nbDecimal, false},
      {"(1)", nbDecimal, false},      {"1e3", nbDecimal, false},      {"0x10", nbDecimal, false},
      {"1E", nbDecimal, false},       {"$", nbDecimal, false},        {"1\t", nbDecimal, false},
      {"", nbDecimal, false},         {"-", nbDecimal, false},        {"FF", nbHexadecimal, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    SetNumberBase(c.base);
    ExprString = "sin(1)";
    ExprPos = 3;
    ErrorFlag = true;
    ErrorCode = ecSingularity;
    ErrorPos = 2;
    Extended value = 7;
    EXPECT_EQ(ReadTypedNumber(c.typed, value), c.number);
    EXPECT_EQ(*ExprString, "sin(1)");
    EXPECT_EQ(ExprPos, 3);
    EXPECT_TRUE(ErrorFlag);
    EXPECT_EQ(ErrorCode, ecSingularity);
    EXPECT_EQ(ErrorPos, 2);
    ClearError();
    if (c.number) {
      const TCalculation calculated = Calculate(c.typed, {.KeepsResult = false});
      ASSERT_FALSE(calculated.Failed);
      EXPECT_EQ(value, calculated.Value);
    } else {
      EXPECT_EQ(value, 0.0L);
    }
  }
  SetNumberBase(nbDecimal);
}

}  // namespace
}  // namespace engine
