/*
 * Times whole-text evaluation through EvalText, from a lone number through sums, nested brackets,
 * built-in and user functions, searches, integrals and complex arithmetic. Runs that use min, max
 * or solve mostly go through SearchAfresh, which forgets the previous extremum search before each
 * pass; the others repeat the text unchanged. After the loop, each helper checks ErrorFlag once
 * and fails the run with the text. The registration list at the end, not the order of definition,
 * sets the run order.
 */
#include "engine/constructs/Engine.h"
#include "engine/evaluator/LastingState.h"
#include "engine/evaluator/UserFunctions.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// ErrorFlag is read only after the loop, so it reflects the final evaluation.
void EvaluateText(benchmark::State& state, const std::string& text)
{
  for (auto _ : state)
    benchmark::DoNotOptimize(engine::EvalText(text));
  if (engine::ErrorFlag)
    state.SkipWithError(("error in " + text).c_str());
}

void BM_Number(benchmark::State& state) { EvaluateText(state, "3.14159265358979"); }
void BM_SumOfTenTerms(benchmark::State& state) { EvaluateText(state, "1+2.5+3+4.25+5+6+7.75+8+9+10"); }
void BM_Nested60(benchmark::State& state)
{
  EvaluateText(state, "((1.5+2)*(3-4/5)^2-(6.25*(7+8)/(9-1.5)))/((2+3)*4-5^2+17.5)");
}

void BM_BuiltinFunctions(benchmark::State& state) { EvaluateText(state, "sin(0.5)+sqrt(2)*ln(3)-gamma(4.5)"); }
void BM_UserFunction(benchmark::State& state)
{
  // Clearing first makes HYP the only user function, and it stays defined after this run; HYP(3,4)
  // gives 5, so the text gives 6.
  engine::UserFunctions->Clear();
  engine::UserFunctions->Add("HYP(a,b)=sqrt(a^2+b^2)");
  EvaluateText(state, "HYP(3,4)+1");
}

// An extremum search afresh each time (a repeat of the same search would refine it).
void SearchAfresh(benchmark::State& state, const std::string& text)
{
  for (auto _ : state) {
    engine::ForgetExtremumSearch();
    benchmark::DoNotOptimize(engine::EvalText(text));
  }
  if (engine::ErrorFlag)
    state.SkipWithError(("error in " + text).c_str());
}

// The root of x²−2 in [0, 2] is √2 ≈ 1.41421.
void BM_Solve(benchmark::State& state) { EvaluateText(state, "solve(0,2,x^2-2)"); }
void BM_Minimum(benchmark::State& state) { SearchAfresh(state, "min(-1,1,x^2)"); }
// Brackets far wider than the extremum's place.
void BM_MinimumWide(benchmark::State& state) { SearchAfresh(state, "min(-1E300,1E300,x*x)"); }
// The minimum is 1 at x = 0, with brackets far past double's range.
void BM_MinimumWidest(benchmark::State& state) { SearchAfresh(state, "min(-1E4000,1E4000,abs(x)+1)"); }
// A monotone function, whose end is searched beside, and a minimum between an end and its sample.
void BM_MinimumAtAnEnd(benchmark::State& state) { SearchAfresh(state, "min(0,1,x)"); }
// The minimum of x² is at 0, just inside the upper end 1.
void BM_MinimumBesideAnEnd(benchmark::State& state) { SearchAfresh(state, "min(-150,1,x^2)"); }
// x·x only touches zero at 0 and never changes sign.
void BM_SolveTouchingWide(benchmark::State& state) { SearchAfresh(state, "solve(-1E300,1E300,x*x)"); }
// The widest brackets with the extremum at the scale of 1: inside, beside an end at 0, beside an end
// next to a gap of 1E3900.
void BM_MinimumWidestShifted(benchmark::State& state) { SearchAfresh(state, "min(-1E4000,1E4000,abs(x-3.14159)-1)"); }
// The minimum is 1 at x = 0.5, next to the end at 0.
void BM_MinimumWidestEndAtZero(benchmark::State& state) { SearchAfresh(state, "min(0,1E4000,abs(x-0.5)+1)"); }
// x·ln x has its minimum −1/e at x = 1/e ≈ 0.3679, beside the lower end 1E-10.
void BM_MinimumWidestBesideAnEnd(benchmark::State& state) { SearchAfresh(state, "min(1E-10,1E3900,x*ln(x))"); }
// The root is x = 3.
void BM_SolveWidest(benchmark::State& state) { SearchAfresh(state, "solve(-1E4000,1E4000,x-3)"); }
// A search inside another: the inner one runs at each of the outer one's probes.
void BM_MinimumOfWidestMaximum(benchmark::State& state)
{
  // Each probe of the outer min runs a full inner max over the widest brackets, which is why these
  // runs are reported in milliseconds.
  SearchAfresh(state, "min(-10,10,max(-1E4000,1E4000,-abs(x-3)))");
}
void BM_WidestMinimumOfWidestMaximum(benchmark::State& state)
{
  SearchAfresh(state, "min(-1E4000,1E4000,max(-1E4000,1E4000,-abs(x-3)))");
}
void BM_SolveOfWidestMinimum(benchmark::State& state)
{
  SearchAfresh(state, "solve(-1E4000,1E4000,min(-1E4000,1E4000,abs(x-3)+2)-x)");
}
void BM_MaximumOfMinimum(benchmark::State& state) { SearchAfresh(state, "max(-10,10,min(-10,10,abs(x-3)+2)-abs(x))"); }
// Expected values: 1/3 here, 2 for sin over [0, π], 2 for 1/√x despite the infinite end at 0, and
// 4.5 for the ten floor steps.
void BM_IntegralSquare(benchmark::State& state) { EvaluateText(state, "integral(0,1,x^2)"); }
void BM_Integral(benchmark::State& state) { EvaluateText(state, "integral(0,pi,sin(x))"); }
void BM_IntegralEndSingularity(benchmark::State& state) { EvaluateText(state, "integral(0,1,1/sqrt(x))"); }
void BM_IntegralJumps(benchmark::State& state) { EvaluateText(state, "integral(0,1,floor(10*x))"); }
// The root lies at 300·ln 10 ≈ 690.78, near the top of exp's double range.
void BM_SolveSteep(benchmark::State& state) { EvaluateText(state, "solve(0,1000,exp(x)-1E300)"); }
void BM_ComplexExpression(benchmark::State& state)
{
  // The failure flag, position and span are set fresh each pass and never checked, so an error
  // does not fail this run.
  for (auto _ : state) {
    std::string text = "sin(comp(1+2/3,pi/4+ln(2)))*comp(1,2)^comp(2,0)";
    bool failed = false;
    int pos = 0;
    int span = 0;
    benchmark::DoNotOptimize(engine::EvaluateComplexChecked(text, failed, pos, span));
  }
}

}  // namespace

// These runs execute in the order listed here.
BENCHMARK(BM_Number);
BENCHMARK(BM_Solve);
BENCHMARK(BM_Minimum);
BENCHMARK(BM_MinimumWide);
BENCHMARK(BM_MinimumAtAnEnd);
BENCHMARK(BM_MinimumBesideAnEnd);
BENCHMARK(BM_MinimumWidest);
BENCHMARK(BM_SolveTouchingWide);
BENCHMARK(BM_MinimumWidestShifted);
BENCHMARK(BM_MinimumWidestEndAtZero);
BENCHMARK(BM_MinimumWidestBesideAnEnd);
BENCHMARK(BM_SolveWidest);
// The four nested searches are reported in milliseconds.
BENCHMARK(BM_MinimumOfWidestMaximum)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WidestMinimumOfWidestMaximum)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveOfWidestMinimum)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MaximumOfMinimum)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IntegralSquare);
BENCHMARK(BM_Integral);
BENCHMARK(BM_IntegralEndSingularity);
BENCHMARK(BM_IntegralJumps);
BENCHMARK(BM_SolveSteep);
BENCHMARK(BM_ComplexExpression);
BENCHMARK(BM_BuiltinFunctions);
BENCHMARK(BM_UserFunction);
BENCHMARK(BM_SumOfTenTerms);
BENCHMARK(BM_Nested60);
