#pragma once
// Large tracing buffers on huge pages where the system allows: a trace into fresh memory then takes
// one page fault per 2 MB rather than per 4 kB. Only a hint; where it is refused nothing changes.

#include <cstddef>
#include <vector>

namespace plot {

// Asks for huge pages under the whole 2 MB pages within bytes from data, best before they are written.
void AdviseHugePages(const void* data, std::size_t bytes);

template <typename T>
void AdviseHugePages(const std::vector<T>& buffer)
{
  AdviseHugePages(buffer.data(), buffer.capacity() * sizeof(T));
}

}  // namespace plot
