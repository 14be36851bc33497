// The cost of reaching a built-in from its code, measured on functions whose own work is a few
// instructions: one call over 1024 arguments, a text of such calls, and a compiled text at the
// points of a grid, each beside the same arithmetic done natively.
#include "engine/builtins/BuiltinFunctions.h"
#include "engine/constructs/Engine.h"
#include "engine/builtins/FunctionTable.h"
#include "engine/compiler/PointEvaluation.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace {

using engine::Extended;

// Names are written as the function table spells them, with the opening parenthesis except for pi;
// each index is one run of BM_CheapCall.
constexpr const char* CheapNames[] = {"sqr(", "abs(", "frac(", "ceil(", "round(", "ft_m(", "sign(", "pi"};

// A linear search of the table that returns -1 when no entry has the name.
int CodeOf(const std::string& name)
{
  for (const auto& entry : engine::FunctionTable())
    if (entry.Name == name)
      return entry.Code;
  return -1;
}

// Returns the midpoints of 1024 equal cells on [-50, 50]; i = 0 gives about -49.95, and neither
// end is reached.
std::vector<Extended> Arguments()
{
  constexpr int Count = 1024;
  std::vector<Extended> arguments(Count);
  for (int i = 0; i < Count; ++i)
    arguments[static_cast<std::size_t>(i)] = -50 + 100 * (i + 0.5L) / Count;
  return arguments;
}

void BM_CheapCall(benchmark::State& state)
{
  const char* name = CheapNames[state.range(0)];
  const int code = CodeOf(name);
  const std::vector<Extended> arguments = Arguments();
  std::size_t k = 0;
  for (auto _ : state) {
    // k cycles through the arguments, so consecutive calls never see the same value.
    Extended x = arguments[k++ % arguments.size()];
    // The second argument is UndefinedValue, which is passed for these one-argument calls.
    benchmark::DoNotOptimize(engine::CallBuiltinFunction(code, x, engine::UndefinedValue));
  }
  state.SetLabel(name);
}

// The floor of BM_CheapCall: a native frac over the same arguments.
void BM_CheapNative(benchmark::State& state)
{
  const std::vector<Extended> arguments = Arguments();
  std::size_t k = 0;
  for (auto _ : state) {
    const Extended x = arguments[k++ % arguments.size()];
    benchmark::DoNotOptimize(x - std::trunc(x));
  }
}

constexpr const char* CheapText = "frac(x)*ceil(y)+sign(x-y)-sqr(y)+ft_m(x)";

Extended CheapNativeText(Extended x, Extended y)
{
  // Computes the same terms as CheapText natively: sign is written as comparisons, and ft_m is a
  // multiplication by the constant shown.
  return (x - std::trunc(x)) * std::ceil(y) + (x > y ? 1 : x < y ? -1 : 0) - y * y + x * 0.30480000000122L;
}

// Walks a 500 × 500 grid on [-3, 3]² in steps of 6/499, with the row k/500 % 500 in VarValues[1]
// and the column k % 500 in VarValues[2]; k = 501 gives about -2.988 for both, and the walk
// repeats every 250000 calls.
void SetPoint(long k)
{
  constexpr int GridSize = 500;
  engine::VarValues[1] = -3 + static_cast<int>(k / GridSize % GridSize) * (6.0L / (GridSize - 1));
  engine::VarValues[2] = -3 + static_cast<int>(k % GridSize) * (6.0L / (GridSize - 1));
}

void BM_CheapTextAtPoints(benchmark::State& state)
{
  const std::string text = CheapText;
  Extended value = 0;
  long k = 0;
  for (auto _ : state) {
    SetPoint(k++);
    engine::EvalTypedText(text, value);
    benchmark::DoNotOptimize(value);
    // Both used-variable lists are emptied after each evaluation, so every iteration starts with
    // them empty.
    engine::UsedVarNames->clear();
    engine::UsedVarValues->clear();
  }
}

void BM_CheapCompiledAtPoints(benchmark::State& state)
{
  // The text is compiled once outside the loop; the label then records whether compilation
  // succeeded, which tells which path was timed.
  const engine::TPointEvaluation evaluation(CheapText);
  Extended value = 0;
  long k = 0;
  for (auto _ : state) {
    SetPoint(k++);
    evaluation.Evaluate(value);
    benchmark::DoNotOptimize(value);
    engine::UsedVarNames->clear();
    engine::UsedVarValues->clear();
  }
  state.SetLabel(evaluation.Compiled() ? "compiled" : "not compiled");
}

void BM_CheapNativeAtPoints(benchmark::State& state)
{
  long k = 0;
  for (auto _ : state) {
    SetPoint(k++);
    benchmark::DoNotOptimize(CheapNativeText(engine::VarValues[1], engine::VarValues[2]));
  }
}

}  // namespace

// One run for each index of CheapNames.
BENCHMARK(BM_CheapCall)->DenseRange(0, static_cast<int>(std::size(CheapNames)) - 1);
BENCHMARK(BM_CheapNative);
BENCHMARK(BM_CheapTextAtPoints);
BENCHMARK(BM_CheapCompiledAtPoints);
BENCHMARK(BM_CheapNativeAtPoints);
