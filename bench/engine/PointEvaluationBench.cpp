// The plot loops' point evaluation beside the floor: each expression over a 500 x 500 grid of
// (x, y) in [-3, 3] x [-3, 3], through the text evaluator, through the compiled program and as the
// same formula compiled natively in Extended. The time per iteration is the time per point.
#include "engine/constructs/Engine.h"
#include "engine/compiler/PointEvaluation.h"
#include "engine/evaluator/UserFunctions.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

using engine::Extended;

constexpr int GridSize = 500;
constexpr const char* UserFunction = "UF(a,b)=a*exp(-(a^2+b^2)/4)+cos(a*b)";

Extended SineCosine(Extended x, Extended y) { return sinl(x) * cosl(y); }
Extended Gaussian(Extended x, Extended y) { return expl(-(x * x + y * y)); }
Extended Polynomial(Extended x, Extended y) { return x * x * x - 3 * x * y * y + 0.5L * x * x * y * y - 2 * y + 1; }
Extended UserBody(Extended a, Extended b) { return a * expl(-(a * a + b * b) / 4) + cosl(a * b); }

struct TRow {
  const char* Text;
  Extended (*Native)(Extended, Extended);
};

constexpr TRow Rows[] = {
    {"sin(x)*cos(y)", SineCosine},
    {"exp(-(x^2+y^2))", Gaussian},
    {"x^3-3*x*y^2+0.5*x^2*y^2-2*y+1", Polynomial},
    {"UF(x,y)", UserBody},
    {"x*exp(-(x^2+y^2)/4)+cos(x*y)", UserBody},  // UF's body typed inline
};

// Sets X and Y to point k of the grid, X varying slowest.
void SetPoint(long k)
{
  const int i = static_cast<int>(k / GridSize % GridSize);
  const int j = static_cast<int>(k % GridSize);
  engine::VarValues[1] = -3 + i * (6.0L / (GridSize - 1));
  engine::VarValues[2] = -3 + j * (6.0L / (GridSize - 1));
}

// The user function defined and the recorded variables cleared for the length of a benchmark.
class TGridSetup {
public:
  TGridSetup()
  {
    engine::UserFunctions->Clear();
    engine::UserFunctions->Add(UserFunction);
    ClearRecord();
  }
  ~TGridSetup() { engine::UserFunctions->Clear(); }
  TGridSetup(const TGridSetup&) = delete;
  TGridSetup& operator=(const TGridSetup&) = delete;

  // The launchers collect the variables once per plot; the record is kept from growing without
  // bound over millions of iterations.
  static void ClearRecord()
  {
    engine::UsedVarNames->clear();
    engine::UsedVarValues->clear();
  }
};

void BM_PointText(benchmark::State& state)
{
  const TGridSetup setup;
  const std::string text = Rows[state.range(0)].Text;
  Extended value = 0;
  bool failed = false;
  long k = 0;
  for (auto _ : state) {
    SetPoint(k++);
    failed |= !engine::EvalTypedText(text, value);
    benchmark::DoNotOptimize(value);
    if (k % GridSize == 0)
      TGridSetup::ClearRecord();
  }
  if (failed)
    state.SkipWithError(("error in " + text).c_str());
  state.SetLabel(text);
}

void BM_PointCompiled(benchmark::State& state)
{
  const TGridSetup setup;
  const std::string text = Rows[state.range(0)].Text;
  const engine::TPointEvaluation evaluation(text);
  Extended value = 0;
  bool failed = false;
  long k = 0;
  for (auto _ : state) {
    SetPoint(k++);
    failed |= !evaluation.Evaluate(value);
    benchmark::DoNotOptimize(value);
    if (k % GridSize == 0)
      TGridSetup::ClearRecord();
  }
  if (failed)
    state.SkipWithError(("error in " + text).c_str());
  state.SetLabel(text + (evaluation.Compiled() ? "" : " (not compiled)"));
}

template <int Row>
void BM_PointNative(benchmark::State& state)
{
  long k = 0;
  for (auto _ : state) {
    SetPoint(k++);
    benchmark::DoNotOptimize(Rows[Row].Native(engine::VarValues[1], engine::VarValues[2]));
  }
  state.SetLabel(Rows[Row].Text);
}

}  // namespace

BENCHMARK(BM_PointText)->DenseRange(0, 4);
BENCHMARK(BM_PointCompiled)->DenseRange(0, 4);
BENCHMARK_TEMPLATE(BM_PointNative, 0);
BENCHMARK_TEMPLATE(BM_PointNative, 1);
BENCHMARK_TEMPLATE(BM_PointNative, 2);
BENCHMARK_TEMPLATE(BM_PointNative, 3);
