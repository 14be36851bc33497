#pragma once
// The heap the program holds, counted by the global operator new and delete of the plot benchmarks and
// by the anonymous mappings the program makes itself.

#include <cstddef>

namespace bench {

// Bytes held now, and the most held since the last ResetHeapPeak.
std::size_t HeapInUse();
std::size_t HeapPeak();
void ResetHeapPeak();

}  // namespace bench
