// search_trace: two Enters of each min or max text read, one a line: the error, or the value and the
// abscissa as their bits and the result text. The same texts traced before and after a change to the
// search show every answer it changed (search-texts.py writes texts that cover the search's paths).
#include "engine/builtins/Constructs.h"
#include "engine/evaluator/Calculation.h"
#include "engine/evaluator/LastingState.h"
#include "engine/evaluator/Variables.h"
#include "engine/state/EngineState.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

namespace engine {
namespace {

void PrintBits(Extended value)
{
  unsigned char bytes[10];
  std::memcpy(bytes, &value, sizeof bytes);
  for (int i = 9; i >= 0; --i)
    std::printf("%02x", bytes[i]);
}

int TraceSearches()
{
  VarValues->fill(UndefinedValue);
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.empty())
      continue;
    ForgetExtremumSearch();
    std::printf("%s", line.c_str());
    for (int enter = 0; enter < 2; ++enter) {
      ExtremumX = 0;
      const TCalculation result = Calculate(line, {.Digits = 18});
      if (result.Failed) {
        std::printf(" | err %d", result.ErrorCode);
        continue;
      }
      std::printf(" | ");
      PrintBits(result.Value);
      std::printf(" @ ");
      PrintBits(ExtremumX);
      std::printf(" %s", result.Text.c_str());
    }
    std::printf("\n");
  }
  std::fflush(stdout);
  return 0;
}

}  // namespace
}  // namespace engine

// The engine's state lives till the process ends: it leaves without tearing it down.
int main() { std::_Exit(engine::TraceSearches()); }
