/*
 * Runs a text in a fresh context and writes, round by round, every value a user or a later text
 * could read as its exact bits, so that two traces differ whenever any state differs.
 * CalculatedTrace loads the start state, sets the three search switches, then calls Calculate once
 * per round and passes each result to WriteRound. TStepsHost is installed only when a step budget
 * is given; its Begin must run before each round, and Spent is checked after it to mark a stopped
 * round.
 */
#include "tests/engine/SearchMemoryTrace.h"

#include "engine/builtins/BuiltinFunctions.h"
#include "engine/builtins/Constructs.h"
#include "engine/evaluator/Calculation.h"
#include "engine/evaluator/EvalContext.h"
#include "engine/evaluator/Host.h"
#include "engine/evaluator/UserFunctions.h"
#include "engine/evaluator/UserVariables.h"
#include "engine/evaluator/Variables.h"
#include "engine/state/EngineState.h"
#include "engine/state/UserBreakSeam.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <sstream>

namespace engine::search_memory {

namespace {

// The 80 bits of an Extended, as hexadecimal digits.
std::string Bits(Extended value)
{
  // Only the 10 value bytes are read, so padding never enters the text. Bytes are printed from the
  // last to the first, most significant first on a little-endian layout: 1.0L gives
  // "3fff8000000000000000".
  unsigned char bytes[10] = {};
  std::memcpy(bytes, &value, sizeof bytes);
  std::string text;
  for (int i = 9; i >= 0; --i) {
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02x", bytes[i]);
    text += pair;
  }
  return text;
}

// The default host, but for a stop after so many steps of the constructs: each step pumps and counts.
class TStepsHost : public EngineHost {
public:
  explicit TStepsHost(std::uint64_t steps) : steps_(steps) {}
  void Begin() { left_ = steps_; }
  // Whether the calculation took all its steps (its stop may show as another error: one inside a user
  // function's argument is error 26).
  bool Spent() const { return steps_ > 0 && left_ == 0; }
  // A zero interval lets the stop follow a count of pumps rather than elapsed time, so a text
  // stops at the same step on every run.
  std::chrono::milliseconds PumpInterval() const override { return std::chrono::milliseconds(0); }
  void PumpMessages() override
  {
    // With a budget of 3, the third pump takes left_ from 1 to 0 and requests the stop. Later
    // pumps find left_ at 0 and do nothing, so the stop is requested only once per round. A zero
    // budget never stops.
    if (left_ > 0 && --left_ == 0)
      RequestStop();
  }

private:
  std::uint64_t steps_;
  std::uint64_t left_ = 0;
};

void WriteRound(std::ostringstream& out, const TCalculation& result)
{
  const TContextState& state = CurrentState();
  out << "failed " << result.Failed << " value " << Bits(result.Value) << " text \"" << result.Text << "\" error "
      << result.ErrorCode << " at " << result.ErrorPos << "+" << result.ErrorSpan << " stopped " << result.Stopped
      << "\nstate error " << state.ErrorCode << " at " << state.ErrorPos << "+" << state.ErrorSpan << ", in a function "
      << state.UserFuncErrorCode << " at " << state.UserFuncErrorPos << "\nvariables";
  for (int i = 1; i <= VariableCount; ++i)
    out << ' ' << VarName(i) << '=' << Bits(state.VarValues[i]) << " \"" << state.VarExprs[i] << '"';
  out << "\nnamed";
  for (const TUserVariable& variable : state.UserVariables.Items())
    out << ' ' << variable.Name << '#' << variable.Code << '=' << Bits(variable.Value);
  out << "\n? " << Bits(state.LastResult) << " minx " << Bits(state.ExtremumX) << " last bounds "
      << Bits(state.LastLowBound) << ' ' << Bits(state.LastHighBound) << " std " << Bits(state.StdDevStore)
      << " digits " << state.ProcDigits << " named last " << state.CurrentVarIndex << " next random "
      << (state.RandomSource ? std::mt19937_64(*state.RandomSource)() : 0) << "\nused";
  for (std::size_t i = 0; i < state.UsedVarNames.size(); ++i)
    out << ' ' << state.UsedVarNames[i] << '='
        << (i < state.UsedVarValues.size() ? Bits(state.UsedVarValues[i]) : std::string("none"));
  out << '\n';
}

}  // namespace

const TStartState& NestsStartState()
{
  static const TStartState start{
      {{2, 0.5L}, {3, -0.25L}, {7, 1}, {8, 2}, {9, 1}, {10, 0.125L}},
      {{4, "y/2"}},
      {{"t", 1}, {"cnt", 0}, {"s", 0.5L}},
      {"GT(a)=(t=a)*0+a", "CT(a)=(cnt=cnt+1)*0+a", "HS(a)=min(-1,1,(x-a)^2)+a", "RY(a)=a*y+t", "PR(a)=a+0*random",
       "HW(a)=max(-1,1,(t=a)*0-abs(x-a))", "RT(a)=sqrt(a-1E-9)",
       "HN(a)=min(-1,1,max(-2,2,-abs(x-a)*y)+x^2)"},
  };
  return start;
}

std::string CalculatedTrace(const std::string& text, const TStartState& start, bool recalled, int rounds,
                            std::uint64_t steps, bool compiled, bool bounded)
{
  TEvalContext context;
  const TContextScope scope(context);
  TStepsHost host(steps);
  // Without a budget the default host stays in place. Begin and Spent still run, but Spent stays
  // false because steps_ is 0.
  if (steps > 0)
    SetHost(&host);
  // Both traces of a comparison draw from a source seeded alike, so random numbers cannot make
  // them differ.
  CurrentState().RandomSource = std::make_unique<std::mt19937_64>(105);
  SearchAnswersRecalled = recalled;
  SearchesCompiled = compiled;
  SearchesBounded = bounded;
  for (const auto& [slot, value] : start.variables)
    SetVariableValue(slot, value);
  for (const auto& [slot, expression] : start.definitions)
    SetVariableDefinition(slot, expression);
  for (const auto& [name, value] : start.named)
    SetUserVariable(name, value);
  SetUserFunctions(start.functions);
  std::ostringstream out;
  for (int round = 1; round <= rounds; ++round) {
    out << "round " << round << ": ";
    // Each Enter gets the full budget again.
    host.Begin();
    WriteRound(out, Calculate(text, {.Digits = 14}));
    if (host.Spent())
      out << "steps spent\n";
  }
  // The host is a local object, so the pointer to it is cleared before it goes out of scope.
  SetHost(nullptr);
  return out.str();
}

const std::vector<std::string>& SearchesOfEveryKind()
{
  static const std::vector<std::string> texts = {
      "min(-1,1,x^2)",
      "max(0,10,-(x-3.14159265358979)^2+100)",
      "min(0,10,1E-10*(x-2.718281828459045)^2+1)",
      "min(0,3,abs(x-1.3)+1E10)",
      "min(-1,1,(x-0.3)^4+1)",
      "max(-1E6,1E6,-5E-8*x^2+2E-3*exp(-((x-100)/25)^4))",
      "max(-1E10,1E10,-5E-14*x^2+2E-3*exp(-((x-1E5)/2.5E4)^6))",
      "min(-1E300,1E300,(x-1E5)^2/1E10-exp(-((x-1E5)/2E4)^2))",
      "min(1E-10,1E3900,x*ln(x))",
      "max(1.458079812752989841011362E-4947,1.494531808071814587036646E-4947,"
      "-3*((x-(1.458079812752989841011362E-4947))/1E-4950)^2+(2.5))",
      "min(-10,10,max(x-1,x+1,-(x-3)^2)+abs(x))",
      "min(-1,1,sqrt(x))",
      "min(-2,2,1/x)",
      "arctan2(3*min(-1,1,abs(x)+1),2)",
      "min(-1,1,(t=x)*0+t^2+y)",
      "min(-1,1,HS(x/2)+x^2)",
      "(J=1)*0+(K=30)*0+(M=1)*0+forJtoKstepMdo(min(-1,1,(x-J/1000)^2))",
  };
  return texts;
}

bool TraceStopped(const std::string& trace)
{
  // The newlines around the marker keep it from matching the result text or a variable's
  // expression.
  return trace.find("\nsteps spent\n") != std::string::npos;
}

}  // namespace engine::search_memory
