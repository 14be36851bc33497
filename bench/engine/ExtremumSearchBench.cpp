// Extremum searches, and the ordinary constructs beside them, each as a ratio to one native loop timed
// in the same run: the counter `per_native` is the time of one evaluation of the text divided by the
// time of the native loop (a thousand evaluations of two bumps in Extended), both in the thread's own
// processor time, so figures of runs on different machines or loads compare. Every search is afresh (a
// repeat of the same search would refine): warm in the one context of the thread, which keeps its
// buffers from one evaluation to the next, or cold in a fresh context for each evaluation.
#include "engine/constructs/Engine.h"
#include "engine/evaluator/EvalContext.h"
#include "engine/evaluator/LastingState.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>

namespace {

using engine::Extended;

constexpr int NativePoints = 1000;

// The bumps of the texts below, natively.
Extended TwoBumps(Extended x)
{
  const Extended narrow = (x - 15000) / 3600;
  const Extended broad = (x - 190000) / 350000;
  return 1.7L * std::exp(-narrow * narrow) + 4.4L * std::exp(-broad * broad);
}

// The native loop: the bumps at NativePoints places across [-2E5, 4E5] (where neither underflows).
Extended NativeLoop()
{
  Extended sum = 0;
  for (int i = 0; i < NativePoints; ++i) {
    Extended x = -2E5L + 6E5L * i / NativePoints;
    benchmark::DoNotOptimize(x);
    sum += TwoBumps(x);
  }
  return sum;
}

// The processor time this thread has used, in seconds.
double ThreadSeconds()
{
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1E-9;
}

// The native loop's time in seconds: the least of many runs.
double NativeLoopSeconds()
{
  static const double seconds = [] {
    double least = 1;
    for (int run = 0; run < 2000; ++run) {
      const double start = ThreadSeconds();
      benchmark::DoNotOptimize(NativeLoop());
      least = std::min(least, ThreadSeconds() - start);
    }
    return least;
  }();
  return seconds;
}

// The text evaluated over and over, each search afresh where `afresh`, with its time per evaluation
// over the native loop's.
void Evaluate(benchmark::State& state, const std::string& text, bool afresh)
{
  NativeLoopSeconds();
  const double start = ThreadSeconds();
  for (auto _ : state) {
    if (afresh)
      engine::ForgetExtremumSearch();
    benchmark::DoNotOptimize(engine::EvalText(text));
  }
  const double each = (ThreadSeconds() - start) / static_cast<double>(state.iterations());
  if (engine::ErrorFlag)
    state.SkipWithError(("error in " + text).c_str());
  state.counters["per_native"] = each / NativeLoopSeconds();
  state.SetLabel(text);
}

// The same, each evaluation in a fresh context of its own.
void EvaluateCold(benchmark::State& state, const std::string& text)
{
  NativeLoopSeconds();
  bool failed = false;
  const double start = ThreadSeconds();
  for (auto _ : state) {
    engine::TEvalContext context;
    const engine::TEvalOutcome outcome = engine::EvalText(context, text);
    benchmark::DoNotOptimize(outcome.Value);
    failed = failed || outcome.Failed;
  }
  const double each = (ThreadSeconds() - start) / static_cast<double>(state.iterations());
  if (failed)
    state.SkipWithError(("error in " + text).c_str());
  state.counters["per_native"] = each / NativeLoopSeconds();
  state.SetLabel(text);
}

void BM_ExtremumNativeLoop(benchmark::State& state)
{
  for (auto _ : state)
    benchmark::DoNotOptimize(NativeLoop());
}

// The ordinary brackets.
void BM_ExtremumOrdinaryMinimum(benchmark::State& state) { Evaluate(state, "min(-1,1,x^2)", true); }
void BM_ExtremumBesideAnEnd(benchmark::State& state) { Evaluate(state, "min(-150,1,x^2)", true); }
void BM_ExtremumOrdinarySolve(benchmark::State& state) { Evaluate(state, "solve(0,2,x^2-2)", true); }
void BM_ExtremumOrdinaryIntegral(benchmark::State& state) { Evaluate(state, "integral(0,1,x^2)", true); }
void BM_ExtremumOrdinaryMinimumCold(benchmark::State& state) { EvaluateCold(state, "min(-1,1,x^2)"); }

// Ordinary searches many times over: an outer search whose inner bracket moves with x, and a loop of
// 300 searches, each with a minimum of its own.
constexpr const char* OrdinaryNest = "min(-10,10,max(x-1,x+1,-(x-3)^2)+abs(x))";
constexpr const char* OrdinaryLoop = "(J=1)*0+(K=300)*0+(M=1)*0+forJtoKstepMdo(min(-1,1,(x-J/1000)^2))";
void BM_ExtremumOrdinaryNest(benchmark::State& state) { Evaluate(state, OrdinaryNest, true); }
void BM_ExtremumOrdinaryNestCold(benchmark::State& state) { EvaluateCold(state, OrdinaryNest); }
void BM_ExtremumOrdinaryLoop(benchmark::State& state) { Evaluate(state, OrdinaryLoop, true); }
void BM_ExtremumOrdinaryLoopCold(benchmark::State& state) { EvaluateCold(state, OrdinaryLoop); }

// A narrow bump beside a broad, higher one, in brackets from 1E6 to 1E2000 (wider, the squares overflow).
const char* const BumpTexts[] = {
    "max(-1E6,1E6,1.7*exp(-((x-15000)/3600)^2)+4.4*exp(-((x-190000)/350000)^2))",
    "max(-1E10,1E10,1.7*exp(-((x-15000)/3600)^2)+4.4*exp(-((x-190000)/350000)^2))",
    "max(-1E150,1E150,1.7*exp(-((x-15000)/3600)^2)+4.4*exp(-((x-190000)/350000)^2))",
    "max(-1E2000,1E2000,1.7*exp(-((x-15000)/3600)^2)+4.4*exp(-((x-190000)/350000)^2))",
};
void BM_ExtremumTwoBumps(benchmark::State& state) { Evaluate(state, BumpTexts[state.range(0)], true); }

// A steep bump on a power law, the bump the maximum.
const char* const SteepBumpTexts[] = {
    "max(-1E6,1E6,-5E-8*x^2+2E-3*exp(-((x-100)/25)^4))",
    "max(-1E10,1E10,-5E-14*x^2+2E-3*exp(-((x-1E5)/2.5E4)^6))",
};
void BM_ExtremumSteepBump(benchmark::State& state) { Evaluate(state, SteepBumpTexts[state.range(0)], true); }

// The widest brackets, the extremum at the scale of 1.
void BM_ExtremumWidest(benchmark::State& state) { Evaluate(state, "min(-1E4000,1E4000,abs(x)+1)", true); }
void BM_ExtremumWidestShifted(benchmark::State& state)
{
  Evaluate(state, "min(-1E4000,1E4000,abs(x-3.14159)-1)", true);
}
void BM_ExtremumWidestOneSided(benchmark::State& state) { Evaluate(state, "min(1E-10,1E3900,x*ln(x))", true); }
void BM_ExtremumWidestCold(benchmark::State& state) { EvaluateCold(state, "min(-1E4000,1E4000,abs(x)+1)"); }
void BM_ExtremumWidestOneSidedCold(benchmark::State& state) { EvaluateCold(state, "min(1E-10,1E3900,x*ln(x))"); }
// A bracket of a million each way, the minimum beside 0: ladders from 0 and from the ends at every scale.
void BM_ExtremumMillionKink(benchmark::State& state) { Evaluate(state, "min(-1E6,1E6,abs(x-3)+1)", true); }
void BM_ExtremumMillionKinkCold(benchmark::State& state) { EvaluateCold(state, "min(-1E6,1E6,abs(x-3)+1)"); }
// The same reading a named variable, and with a text the compiler leaves to the text evaluator (an
// inner search whose text assigns runs so at each call).
void BM_ExtremumWidestNamed(benchmark::State& state)
{
  engine::EvalText("(t=1)");
  Evaluate(state, "min(-1E4000,1E4000,abs(x)+t)", true);
}
void BM_ExtremumWidestByText(benchmark::State& state)
{
  Evaluate(state, "min(-1E4000,1E4000,(t=1)*0+abs(x)+1)", true);
}

// A search inside another: the inner search of a fixed text once, then from memory; and an inner
// search whose function changes with the outer x, searched anew at each of the outer's probes.
void BM_ExtremumNestedFixed(benchmark::State& state)
{
  Evaluate(state, "min(-10,10,max(-1E4000,1E4000,-abs(x-3)))", true);
}
void BM_ExtremumNestedFixedCold(benchmark::State& state)
{
  EvaluateCold(state, "min(-10,10,max(-1E4000,1E4000,-abs(x-3)))");
}
void BM_ExtremumNestedMoving(benchmark::State& state)
{
  Evaluate(state, "max(-3,3,(t=x)*0+min(-1E6,1E6,abs(x-t)+t^2))", true);
}

// An inner search whose text assigns what the outer text reads after it: searched anew at each call.
void BM_ExtremumNestedWriting(benchmark::State& state)
{
  Evaluate(state, "min(-1,1,(t=5)*0+min(-2,2,(t=7)*0+abs(x-0.3))+t)", true);
}
// The same with the letter Y: a named variable's assignment and its watch cost about as much.
void BM_ExtremumNestedWritingLetter(benchmark::State& state)
{
  Evaluate(state, "min(-1,1,(y=5)*0+min(-2,2,(y=7)*0+abs(x-0.3))+y)", true);
}
// An inner search over a bracket of many orders whose text assigns, run anew at each of the outer's
// probes (some five thousand), each on buffers of its own depth; and that inner search alone.
void BM_ExtremumNestedAnew(benchmark::State& state)
{
  Evaluate(state, "min(-1,1,(t=5)*0+min(0.25,1E7,(t=7)*0+abs(x-0.3))+t)", true);
}
void BM_ExtremumNestedAnewInner(benchmark::State& state)
{
  Evaluate(state, "min(0.25,1E7,(t=7)*0+abs(x-0.3))", true);
}

// Searches afresh in a running program, each text differing from the one before in a digit or so of
// its function (`#` stands for 1 to 999 in turn), warm in the thread's context or cold in a fresh one:
// no search is a repeat, nothing is recalled, and the buffers are those a running program has.
const char* const DifferingTexts[] = {
    "min(-1E6,1E6,abs(x-3.#)+1)",
    "min(0,1E6,abs(x-3.#)+1)",
    "min(-1,1,(x-0.#)^2)",
    "min(-150,1,(x-0.#)^2)",
    "max(-1E6,1E6,1.7*exp(-((x-15#)/3600)^2)+4.4*exp(-((x-190000)/350000)^2))",
    "max(-1E6,1E6,-5E-8*x^2+2E-3*exp(-((x-#)/25)^4))",
    "min(-1E4000,1E4000,abs(x-#)+1)",
    "min(1E-10,1E3900,x*ln(x)+#)",
    "min(-10,10,max(x-1,x+1,-(x-3.#)^2)+abs(x))",
};

// The text with its `#` replaced by the n-th of 1..999.
std::string Varied(const std::string& text, long n)
{
  std::string varied = text;
  varied.replace(varied.find('#'), 1, std::to_string(n % 999 + 1));
  return varied;
}

void EvaluateDiffering(benchmark::State& state, bool cold)
{
  NativeLoopSeconds();
  const std::string text = DifferingTexts[state.range(0)];
  bool failed = false;
  long n = 0;
  const double start = ThreadSeconds();
  for (auto _ : state) {
    const std::string varied = Varied(text, n++);
    if (cold) {
      engine::TEvalContext context;
      failed = engine::EvalText(context, varied).Failed || failed;
    } else {
      benchmark::DoNotOptimize(engine::EvalText(varied));
      failed = engine::ErrorFlag || failed;
    }
  }
  const double each = (ThreadSeconds() - start) / static_cast<double>(state.iterations());
  if (failed)
    state.SkipWithError(("error in " + text).c_str());
  state.counters["per_native"] = each / NativeLoopSeconds();
  state.SetLabel(text);
}
void BM_ExtremumDiffering(benchmark::State& state) { EvaluateDiffering(state, false); }
void BM_ExtremumDifferingCold(benchmark::State& state) { EvaluateDiffering(state, true); }

// Searches f's bounds do not cover (built-ins without a bound, x^x, a construct in f), warm and cold;
// the nest's inner search has one value over the whole outer bracket.
const char* const UncoveredTexts[] = {
    "max(-2,2,erf(x)-x^2/4)",
    "min(1,5,gamma(x))",
    "min(-1,1.5,tan(x)^2-x)",
    "min(0.1,1,x^x)",
    "min(-1,1,max(-2,2,-(x-0.5)^2)+x^2)",
};
void BM_ExtremumUncovered(benchmark::State& state) { Evaluate(state, UncoveredTexts[state.range(0)], true); }
void BM_ExtremumUncoveredCold(benchmark::State& state) { EvaluateCold(state, UncoveredTexts[state.range(0)]); }
// A nest whose inner text assigns: the inner search runs anew at each of the outer's places.
void BM_ExtremumNestedAssigning(benchmark::State& state)
{
  Evaluate(state, "max(-1,1,x*0+max(-3,3,(t=x)*0-abs(x-1)))", true);
}

// Searches over a singularity, each text differing as above: a pole near an end that a refinement
// fails at, one between two samples found by halving the bracket by its bounds, gamma's poles (each
// ending in an error), and tan's pole, which no number hits (f at the number beside it).
const struct {
  const char* text;
  bool singular;  // an error (12, or f's own where a sample lands on a pole), else a value
} SingularTexts[] = {
    {"max(0,1E4,1/abs(x-3.#))", true},
    {"max(0,1E4,1/abs(x-4#.73)+x)", true},
    {"min(2E-8,0.123987746,gamma((x-8.1825E-2)/7.#E-4))", true},
    {"max(0,3,tan(x)+0.#)", false},
};
void BM_ExtremumSingular(benchmark::State& state)
{
  NativeLoopSeconds();
  const auto& singular = SingularTexts[state.range(0)];
  bool unexpected = false;
  long n = 0;
  const double start = ThreadSeconds();
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::EvalText(Varied(singular.text, n++)));
    unexpected = unexpected || engine::ErrorFlag != singular.singular;
  }
  const double each = (ThreadSeconds() - start) / static_cast<double>(state.iterations());
  if (unexpected)
    state.SkipWithError((std::string("unexpected outcome of ") + singular.text).c_str());
  state.counters["per_native"] = each / NativeLoopSeconds();
  state.SetLabel(singular.text);
}

}  // namespace

BENCHMARK(BM_ExtremumNativeLoop);
BENCHMARK(BM_ExtremumOrdinaryMinimum);
BENCHMARK(BM_ExtremumBesideAnEnd);
BENCHMARK(BM_ExtremumOrdinarySolve);
BENCHMARK(BM_ExtremumOrdinaryIntegral);
BENCHMARK(BM_ExtremumOrdinaryMinimumCold);
BENCHMARK(BM_ExtremumOrdinaryNest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtremumOrdinaryNestCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtremumOrdinaryLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtremumOrdinaryLoopCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtremumSteepBump)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtremumTwoBumps)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtremumWidest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtremumWidestShifted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtremumWidestOneSided)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtremumWidestCold)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtremumWidestOneSidedCold)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtremumMillionKink)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtremumMillionKinkCold)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtremumWidestNamed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtremumWidestByText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtremumNestedFixed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtremumNestedFixedCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtremumNestedMoving)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtremumNestedWriting)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtremumNestedWritingLetter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtremumNestedAnew)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtremumNestedAnewInner)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtremumUncovered)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtremumUncoveredCold)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtremumNestedAssigning)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtremumDiffering)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtremumDifferingCold)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtremumSingular)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
