// The chi-square and Snedecor tails over 256 arguments within a few widths of the bulk, for small and
// large degrees of freedom, beside lgamma over as many arguments as the native reference: the time per
// iteration is the time per call.
#include "engine/transcendental/Distributions.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <iterator>
#include <vector>

namespace {

struct Case {
  const char* label;
  bool snedecor;
  int nu1;
  int nu2;  // psned only
};

const Case Cases[] = {
    {"pkhi(10,x)", false, 10, 0},
    {"pkhi(1000000,x)", false, 1000000, 0},
    {"psned(3,7,f)", true, 3, 7},
    {"psned(100000000,100000000,f)", true, 100000000, 100000000},
};

constexpr int Count = 256;

// The arguments from 3 widths below the bulk to 3 above.
std::vector<engine::Extended> Arguments(const Case& c)
{
  std::vector<engine::Extended> arguments(Count);
  const engine::Extended centre = c.snedecor ? 1 : c.nu1;
  const engine::Extended width =
      c.snedecor ? std::sqrt(2.0L / c.nu1 + 2.0L / c.nu2) : std::sqrt(2.0L * c.nu1);
  for (int i = 0; i < Count; ++i)
    arguments[i] = std::fabs(centre + width * (6.0L * (i + 0.5L) / Count - 3));
  return arguments;
}

void BM_Distribution(benchmark::State& state)
{
  const Case& c = Cases[state.range(0)];
  const std::vector<engine::Extended> arguments = Arguments(c);
  long k = 0;
  for (auto _ : state) {
    const engine::Extended x = arguments[k++ % Count];
    benchmark::DoNotOptimize(c.snedecor ? engine::PSnedecor(c.nu1, c.nu2, x) : engine::PKhi2(c.nu1, x));
  }
  state.SetLabel(c.label);
}

void BM_NativeLgamma(benchmark::State& state)
{
  std::vector<long double> arguments(Count);
  for (int i = 0; i < Count; ++i)
    arguments[i] = 0.5L + 100.0L * i / Count;
  long k = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(std::lgamma(arguments[k++ % Count]));
}

}  // namespace

BENCHMARK(BM_Distribution)->DenseRange(0, static_cast<int>(std::size(Cases)) - 1);
BENCHMARK(BM_NativeLgamma);
