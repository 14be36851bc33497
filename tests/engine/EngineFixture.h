#pragma once
// Puts the engine's modes, variables, user variables and user functions back to their start state.

#include "engine/builtins/BuiltinFunctions.h"
#include "engine/constructs/Engine.h"
#include "engine/evaluator/UserFunctions.h"
#include "engine/evaluator/UserVariables.h"
#include "engine/evaluator/Variables.h"
#include "engine/state/ErrorCodes.h"
#include "engine/state/LibraryRounding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

namespace engine {

// A text that must fail: the error's code, its position (from 1) and the length of text it marks.
struct ErrorCase {
  const char* text;
  int code;
  int pos;
  int span;
};

inline void ExpectEvalError(const ErrorCase& c)
{
  EvalText(c.text);
  EXPECT_TRUE(ErrorFlag) << c.text;
  EXPECT_EQ(ErrorCode, c.code) << c.text;
  EXPECT_EQ(ErrorPos, c.pos) << c.text;
  EXPECT_EQ(ErrorSpan, c.span) << c.text;
}

// An error state work may begin in: none, an error, a user break recorded.
struct ErrorStateBefore {
  bool flag;
  int code;
  int pos;
  int span;

  void Set() const
  {
    ErrorFlag = flag;
    ErrorCode = code;
    ErrorPos = pos;
    ErrorSpan = span;
  }
  bool HoldsBreak() const { return flag && code == ecUserBreak; }
};
inline constexpr ErrorStateBefore ErrorStatesBefore[] = {
    {false, 99, 77, 55}, {true, ecOverflow, 3, 2}, {true, ecUserBreak, 5, 1}};

class EngineFixture : public testing::Test {
protected:
  void SetUp() override { ResetEngine(); }
  void TearDown() override { ResetEngine(); }

  // VEXAL_LIBRARY_SEED runs the tests with the C library's results moved in their last places, as
  // another processor may round them (0 or none: as they are).
  static std::uint64_t LibrarySeedOfTheRun()
  {
    const char* seed = std::getenv("VEXAL_LIBRARY_SEED");
    return seed == nullptr ? 0 : std::strtoull(seed, nullptr, 10);
  }

  static void ResetEngine()
  {
    SetHost(nullptr);
    AngleMode = 0;
    NotationMode = nmScn;
    SetNumberBase(nbDecimal);
    LastResult = 0;
    ErrorFlag = false;
    ErrorCode = 0;
    StopFlag = 0;
    LibraryRoundingSeed = LibrarySeedOfTheRun();
    VarValues->fill(UndefinedValue);
    VarExprs->fill({});
    UsedVarNames->clear();
    UsedVarValues->clear();
    UserVariables->Clear();
    UserFunctions->Clear();
  }

  // The value of a text that must evaluate without an error.
  static Extended Value(const std::string& text)
  {
    const Extended value = EvalText(text);
    EXPECT_FALSE(ErrorFlag) << text << ": " << ErrorText(ErrorCode) << " at " << ErrorPos;
    return value;
  }

  // The error code of a text that must fail.
  static int Error(const std::string& text)
  {
    EvalText(text);
    EXPECT_TRUE(ErrorFlag) << text;
    return ErrorFlag ? ErrorCode : -1;
  }
};

}  // namespace engine
