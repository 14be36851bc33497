// Preparing a long user-function row (a *.FNC line of many bytes), beside the floor: one native pass over
// the same bytes. The argument is the row's length; the time per iteration is the time per row, so the
// ratio to the floor at each length shows whether the work grows as the row does.
#include "engine/state/UserFunctionList.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

// A body of many uses of two parameters, one of them longer than a character.
std::string LongRow(std::size_t length, const std::string& head)
{
  const std::string term = "x*yy+sin(x)-yy/2+";
  std::string row = head;
  while (row.size() + term.size() < length)
    row += term;
  row += "x+yy";
  return row;
}

void Prepare(benchmark::State& state, const std::string& head, bool valid)
{
  const std::string row = LongRow(static_cast<std::size_t>(state.range(0)), head);
  for (auto _ : state) {
    const engine::TUserFunc entry(row);
    if (entry.Valid != valid)
      state.SkipWithError("the row was not taken as expected");
    benchmark::DoNotOptimize(entry.WorkBody.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<long>(row.size()));
}

void BM_PrepareRow(benchmark::State& state) { Prepare(state, "F(x,yy)=", true); }
// Refused after the body is read: a parameter the body never uses.
void BM_PrepareRefusedRow(benchmark::State& state) { Prepare(state, "F(x,yy,z)=", false); }

// The floor: the row's bytes read once, natively (a copy and a count of the parameter's letter).
void BM_NativePass(benchmark::State& state)
{
  const std::string row = LongRow(static_cast<std::size_t>(state.range(0)), "F(x,yy)=");
  for (auto _ : state) {
    const std::string copy = row;
    benchmark::DoNotOptimize(std::count(copy.begin(), copy.end(), 'x'));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<long>(row.size()));
}

}  // namespace

BENCHMARK(BM_NativePass)->RangeMultiplier(4)->Range(1 << 14, 1 << 22)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrepareRow)->RangeMultiplier(4)->Range(1 << 14, 1 << 22)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrepareRefusedRow)->RangeMultiplier(4)->Range(1 << 14, 1 << 22)->Unit(benchmark::kMillisecond);
