#pragma once
// Large tracing buffers on huge pages where the system allows: a trace into fresh memory then takes
// one page fault per 2 MB rather than one per 4 kB, which on a virtual machine can cost as much as
// the tracing itself. A buffer of a megabyte or more starts on a 2 MB boundary; it is given whole
// huge pages when that wastes at most an eighth of it, else its tail stays on small pages. Smaller
// buffers come from the heap as usual. The advice is only a hint: where the system refuses it, the
// memory is the same, on small pages.

#include <cstddef>
#include <memory_resource>
#include <new>

namespace plot {

// The bytes an allocation of so many takes.
std::size_t AllocatedBytes(std::size_t bytes);
// The bytes of whole huge pages that hold so many, from a megabyte on; so many below that.
std::size_t WholeHugePagesFor(std::size_t bytes);

// Memory for bytes, on huge pages as above; freed by the same bytes.
void* AllocateOnHugePages(std::size_t bytes);
void FreeOnHugePages(void* block, std::size_t bytes) noexcept;

// For the containers of a trace.
template <typename T>
class THugePageAllocator {
public:
  using value_type = T;
  THugePageAllocator() = default;
  template <typename U>
  THugePageAllocator(const THugePageAllocator<U>&) noexcept
  {
  }
  // At least n, as many as whole huge pages hold: a buffer that later fills its room wastes none.
  static std::size_t WholePagesOf(std::size_t n)
  {
    return n == 0 ? 0 : WholeHugePagesFor(n * sizeof(T)) / sizeof(T);
  }
  T* allocate(std::size_t n)
  {
    if (n > static_cast<std::size_t>(-1) / sizeof(T))
      throw std::bad_array_new_length();
    return static_cast<T*>(AllocateOnHugePages(n * sizeof(T)));
  }
  void deallocate(T* block, std::size_t n) noexcept { FreeOnHugePages(block, n * sizeof(T)); }
  template <typename U>
  friend bool operator==(const THugePageAllocator&, const THugePageAllocator<U>&)
  {
    return true;
  }
};

// For the pools a trace takes many small blocks from: their large chunks on huge pages.
class THugePageResource : public std::pmr::memory_resource {
private:
  void* do_allocate(std::size_t bytes, std::size_t alignment) override;
  void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override;
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
};

}  // namespace plot
