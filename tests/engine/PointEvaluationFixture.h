#pragma once
// Compares an evaluation at a point through the compiled program with the text evaluator's: the
// value bit for bit and everything else a caller can see.

#include "engine/compiler/PointEvaluation.h"

#include "EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace engine {

// Everything an evaluation at a point leaves behind that a caller can see.
struct TOutcome {
  bool Succeeded = false;
  Extended Value = 0;
  bool Flag = false;
  int Code = 0;
  int Pos = 0;
  int Span = 0;
  Extended Last = 0;
  int VarIndex = 0;
  std::vector<std::string> Names;
  std::vector<Extended> Values;
};

inline bool SameBits(Extended a, Extended b)
{
  return std::memcmp(&a, &b, 10) == 0;
}

inline bool SameOutcome(const TOutcome& a, const TOutcome& b)
{
  if (a.Succeeded != b.Succeeded || !SameBits(a.Value, b.Value) || a.Flag != b.Flag || a.Code != b.Code ||
      a.Pos != b.Pos || a.Span != b.Span || !SameBits(a.Last, b.Last) || a.VarIndex != b.VarIndex ||
      a.Names != b.Names || a.Values.size() != b.Values.size())
    return false;
  for (std::size_t i = 0; i < a.Values.size(); ++i) {
    if (!SameBits(a.Values[i], b.Values[i]))
      return false;
  }
  return true;
}

inline std::string Describe(const TOutcome& o)
{
  char value[64];
  std::snprintf(value, sizeof value, "%.21Lg", o.Value);
  return std::string(o.Succeeded ? "ok " : "failed ") + value + " error " + std::to_string(o.Code) + " at " +
         std::to_string(o.Pos) + "+" + std::to_string(o.Span) + (o.Flag ? " (set)" : "") + ", " +
         std::to_string(o.Names.size()) + " recorded";
}

class PointEvaluationTest : public EngineFixture {
protected:
  // The same starting state before each of the two evaluations that are compared.
  static void StartPoint(Extended x, Extended y)
  {
    VarValues[1] = x;
    VarValues[2] = y;
    VarValues[3] = 4;
    VarExprs->fill({});
    ErrorFlag = false;
    ErrorCode = 99;
    ErrorPos = 77;
    ErrorSpan = 55;
    LastResult = 2.5L;
    CurrentVarIndex = 0;
    UsedVarNames->clear();
    UsedVarValues->clear();
  }

  static TOutcome Finish(bool succeeded, Extended value)
  {
    return {succeeded, value, ErrorFlag, ErrorCode, ErrorPos, ErrorSpan, LastResult, CurrentVarIndex,
            UsedVarNames, UsedVarValues};
  }

  static TOutcome ByPoints(const TPointEvaluation& evaluation, Extended x, Extended y)
  {
    StartPoint(x, y);
    Extended value = 0;
    const bool succeeded = evaluation.Evaluate(value);
    return Finish(succeeded, value);
  }

  static TOutcome ByText(const std::string& text, Extended x, Extended y)
  {
    StartPoint(x, y);
    Extended value = 0;
    const bool succeeded = EvalTypedText(text, value);
    return Finish(succeeded, value);
  }

  // A compiled text at a point where the text fails fails there too, exactly as the text does.
  static void ExpectTheTextsFailure(const char* text, Extended x, Extended y)
  {
    const TPointEvaluation evaluation(text);
    ASSERT_TRUE(evaluation.Compiled()) << text;
    const TOutcome points = ByPoints(evaluation, x, y);
    const TOutcome typed = ByText(text, x, y);
    EXPECT_FALSE(typed.Succeeded) << text;
    EXPECT_TRUE(SameOutcome(points, typed)) << text << ": " << Describe(points) << " / " << Describe(typed);
  }
};

}  // namespace engine
