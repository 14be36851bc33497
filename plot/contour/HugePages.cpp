/*
 * Serves allocations of a megabyte or more from anonymous mappings of their own, and anything
 * smaller from operator new. Each large mapping is one huge page longer than needed, so the block
 * can be slid to start on a 2 MB boundary. FreeOnHugePages works out the mapped length again from
 * the byte count alone, so a block must be freed with the size it was allocated with.
 * THugePageResource sends only large requests whose alignment a 2 MB boundary meets down this
 * path.
 */
#include "plot/contour/HugePages.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace plot {

namespace {

constexpr std::size_t kSmallPage = 4096;
constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kOnHugePages = std::size_t{1} << 20;

bool OnHugePages(std::size_t bytes) { return bytes >= kOnHugePages; }

// Whole pages of the size holding bytes; sizes past the largest whole number of pages saturate there,
// as no such size can be had anyway.
std::size_t WholePages(std::size_t bytes, std::size_t page)
{
  // Rounds up to a multiple of page, a power of two. The guard keeps bytes + page - 1 from
  // wrapping: SIZE_MAX gives the largest multiple rather than zero.
  return bytes > SIZE_MAX - page ? SIZE_MAX & ~(page - 1) : (bytes + page - 1) & ~(page - 1);
}
std::size_t WholeHugePages(std::size_t bytes) { return WholePages(bytes, kHugePage); }
std::size_t SmallPages(std::size_t bytes) { return WholePages(bytes, kSmallPage); }

}  // namespace

std::size_t WholeHugePagesFor(std::size_t bytes) { return OnHugePages(bytes) ? WholeHugePages(bytes) : bytes; }

std::size_t AllocatedBytes(std::size_t bytes)
{
  if (!OnHugePages(bytes))
    return bytes;
  const std::size_t whole = WholeHugePages(bytes);
  // Whole huge pages are used only when the padding is at most an eighth. For 1.5 MB the padding
  // of 0.5 MB exceeds 0.1875 MB, so the size stays 1.5 MB; 3.9 MB becomes 4 MB. The first test
  // rejects a saturated result.
  return whole >= bytes && whole - bytes <= bytes / 8 ? whole : bytes;
}

// A large block is a mapping of its own, cut to start on a huge page: none of it is slack.
void* AllocateOnHugePages(std::size_t bytes)
{
  if (!OnHugePages(bytes))
    return ::operator new(bytes);
  // The length is rounded to small pages, the unit munmap works in. The extra huge page in the
  // span gives room to reach a boundary.
  const std::size_t length = SmallPages(AllocatedBytes(bytes));
  if (length > SIZE_MAX - kHugePage)
    throw std::bad_alloc();
  const std::size_t span = length + kHugePage;
  void* mapped = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED)
    throw std::bad_alloc();
  auto* const first = static_cast<char*>(mapped);
  // The distance to the next 2 MB boundary is zero when the mapping is already aligned. The head
  // before start and the tail after start + length are unmapped, so exactly length bytes stay
  // mapped.
  char* const start = first + ((kHugePage - reinterpret_cast<std::uintptr_t>(first) % kHugePage) % kHugePage);
  if (start != first)
    munmap(first, static_cast<std::size_t>(start - first));
  if (start + length != first + span)
    munmap(start + length, static_cast<std::size_t>(first + span - (start + length)));
  // Only the whole huge pages are advised; a tail shorter than 2 MB stays on small pages.
  madvise(start, length & ~(kHugePage - 1), MADV_HUGEPAGE);
  return start;
}

void FreeOnHugePages(void* block, std::size_t bytes) noexcept
{
  // Uses the same threshold as allocation, so each block goes back the way it came.
  if (!OnHugePages(bytes))
    ::operator delete(block, bytes);
  else if (block != nullptr)
    munmap(block, SmallPages(AllocatedBytes(bytes)));
}

void* THugePageResource::do_allocate(std::size_t bytes, std::size_t alignment)
{
  // Any alignment up to 2 MB is met by the huge-page start; a larger one falls back to the heap.
  if (OnHugePages(bytes) && alignment <= kHugePage)
    return AllocateOnHugePages(bytes);
  return std::pmr::new_delete_resource()->allocate(bytes, alignment);
}

void THugePageResource::do_deallocate(void* block, std::size_t bytes, std::size_t alignment)
{
  if (OnHugePages(bytes) && alignment <= kHugePage)
    FreeOnHugePages(block, bytes);
  else
    std::pmr::new_delete_resource()->deallocate(block, bytes, alignment);
}

}  // namespace plot
