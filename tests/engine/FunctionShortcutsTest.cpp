// The built-in functions' shortcuts (constants of the library taken once, x^y without the range checks'
// logarithm) give the bits of the long way: each text in a fresh context with the shortcuts on and off,
// under several library seeds and in both angle units, leaves the same value and error. A constant
// taken once under one context's seed, or a range too wide for the shortcut, shows here.
#include "engine/constructs/Engine.h"
#include "engine/evaluator/EvalContext.h"
#include "engine/state/EngineState.h"
#include "engine/state/FunctionShortcuts.h"
#include "engine/state/LibraryRounding.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace engine {
namespace function_shortcuts_test {

struct Outcome {
  std::array<unsigned char, 10> bits{};  // the value's bytes, without the padding
  bool failed = false;
  int code = 0;
  int pos = 0;

  bool operator==(const Outcome&) const = default;
};

Outcome Evaluate(const std::string& text, std::uint64_t seed, int angleMode, bool shortcuts)
{
  TEvalContext context;
  TContextScope scope(context);
  LibraryRoundingSeed = seed;
  AngleMode = angleMode;
  FunctionShortcuts = shortcuts;
  const TEvalOutcome outcome = EvalText(context, text);
  Outcome result;
  std::memcpy(result.bits.data(), &outcome.Value, result.bits.size());
  result.failed = outcome.Failed;
  result.code = outcome.ErrorCode;
  result.pos = outcome.ErrorPos;
  return result;
}

// Texts at the shortcuts: erf and erfc (ln gamma(1/2)), igamma and jgamma of 1/2, lgamma(0.5), gamma
// above and below 12 and its reflection, and powers at the edges of the range where x^y leaves out
// the logarithm (bases 2^-64 and 2^64, exponents 128) and beyond, towards overflow and underflow.
const char* const Texts[] = {
    "erf(0.3)",
    "erf(-1.2247448713915890491)",
    "erf(5.5)",
    "erf(1E-3000)",
    "erfc(0.7)",
    "erfc(-2)",
    "erfc(106.5)",
    "igamma(0.5,2.25)",
    "jgamma(0.5,0.01)",
    "lgamma(0.5)",
    "pnorm(1.5)",
    "gamma(2.5)",
    "gamma(3.1415926)",
    "gamma(11.999)",
    "gamma(12.5)",
    "gamma(170.6)",
    "gamma(1755.5)",
    "gamma(-3.7)",
    "gamma(-170.2)",
    "gamma(1E-20)",
    "0.37^0.37",
    "7.5^-20.25",
    "(2^64)^128",
    "(2^64)^-128",
    "(2^64+2)^128",
    "(2^-64)^128",
    "(2^-64)^-128.5",
    "(2^-64-2^-129)^128",
    "2^128.0000001",
    "1.5^-128",
    "(-1.5)^127",
    "(-2^64)^-128",
    "(-3)^-129",
    "(-0.7)^3.5",
    "10^4931.9",
    "10^-4950.5",
    "1E2000^5.6",
    "1E-2000^6",
    "max(-2,2,erf(x)-x^2/4)",
    "min(1,5,gamma(x))",
    "min(0.1,1,x^x)",
    "min(-1,1.5,tan(x)^2-x)",
    "max(-0.9,-0.1,gamma(x)+x)",
    "integral(0,3,erf(x))",
    "integral(-4,-3,gamma(x))",
    "integral(1,5,gamma(x))",
    "integral(12,20,gamma(x))",
    "integral(0.1,1,x^x)",
};

// The fixed texts and a run of points of each function: a constant moved by a unit of its last place
// shows in some of their last places.
std::vector<std::string> TextsToCompare()
{
  std::vector<std::string> texts(std::begin(Texts), std::end(Texts));
  for (int k = 0; k < 60; ++k) {
    const std::string n = std::to_string(k);
    texts.push_back("erf(" + n + "/13-2.3)");
    texts.push_back("erfc(" + n + "/7-1.1)");
    texts.push_back("gamma(1+" + n + "/15)");
    texts.push_back("gamma(12+" + n + "/11)");
    texts.push_back("gamma(-" + n + "/9-0.05)");
    texts.push_back("(" + n + "/37+0.1)^(" + n + "/41+0.1)");
    texts.push_back("(-" + n + "/3-0.5)^" + std::to_string(k % 9 - 4 + 5 * (k % 2)));
  }
  return texts;
}

TEST(FunctionShortcutsTest, TextsLeaveTheSameWithAndWithoutTheShortcuts)
{
  for (const std::string& text : TextsToCompare()) {
    for (const std::uint64_t seed : {0ULL, 3ULL, 11ULL, 12345ULL}) {
      for (const int angleMode : {0, 1}) {
        SCOPED_TRACE(text + " seed " + std::to_string(seed) + " angle mode " + std::to_string(angleMode));
        const Outcome longWay = Evaluate(text, seed, angleMode, false);
        EXPECT_EQ(Evaluate(text, seed, angleMode, true), longWay);
        EXPECT_EQ(Evaluate(text, seed, angleMode, false), longWay);
      }
    }
  }
}

}  // namespace function_shortcuts_test
}  // namespace engine
