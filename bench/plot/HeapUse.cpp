/*
 * Counts the bytes the program holds in one atomic total, `inUse`, with a high-water mark, `peak`.
 * The global operator new and delete (plain, array, sized and aligned) go through `Take` and
 * `Give`, which add and subtract each block's usable size. The interposed `mmap` and `munmap` add
 * and subtract anonymous mappings, kept as page-rounded ranges in a table guarded by a mutex.
 * `bench::ResetHeapPeak` sets the mark to the current total, so `HeapPeak()` minus an earlier
 * `HeapInUse()` is the most that a stretch of code took.
 */
#include "HeapUse.h"

#include <dlfcn.h>
#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>

namespace {

std::atomic<std::size_t> inUse{0};
std::atomic<std::size_t> peak{0};

// Raises `peak` to `now`. A failed `compare_exchange_weak` reloads `most`, so the loop ends once
// `peak` is at least `now`, even when another thread raised it first.
void Held(std::size_t now)
{
  std::size_t most = peak.load(std::memory_order_relaxed);
  while (now > most && !peak.compare_exchange_weak(most, now, std::memory_order_relaxed)) {
  }
}

// A zero size asks malloc for 1 byte. The aligned path rounds the size up, e.g. 100 bytes at
// alignment 64 gives (100 + 63) / 64 * 64 = 128.
void* Take(std::size_t size, std::size_t alignment = 0)
{
  // aligned_alloc wants a multiple of the alignment.
  void* block = alignment == 0 ? std::malloc(size == 0 ? 1 : size)
                               : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
  if (!block)
    throw std::bad_alloc();
  // The usable size can exceed the size asked for; `Give` subtracts the same measure, so the total
  // balances.
  Held(inUse += malloc_usable_size(block));
  return block;
}

void Give(void* block)
{
  if (!block)
    return;
  inUse -= malloc_usable_size(block);
  std::free(block);
}

}  // namespace

// Every form routes to `Take` and `Give`. The sized deletes ignore the size, because the usable
// size is what was counted.
void* operator new(std::size_t size) { return Take(size); }
void* operator new[](std::size_t size) { return Take(size); }
void operator delete(void* block) noexcept { Give(block); }
void operator delete[](void* block) noexcept { Give(block); }
void operator delete(void* block, std::size_t) noexcept { Give(block); }
void operator delete[](void* block, std::size_t) noexcept { Give(block); }
// The pools of the contour layer's chains take their blocks aligned.
void* operator new(std::size_t size, std::align_val_t alignment) { return Take(size, static_cast<std::size_t>(alignment)); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return Take(size, static_cast<std::size_t>(alignment)); }
void operator delete(void* block, std::align_val_t) noexcept { Give(block); }
void operator delete[](void* block, std::align_val_t) noexcept { Give(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { Give(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { Give(block); }

// The anonymous mappings the program makes itself (the contour layer's large buffers) are heap too;
// those the allocator makes inside the C library are counted above. A mapping unmapped in part counts
// for what is left of it.
namespace {

// A half-open range [From, To). From == To marks a free slot, so the zero-initialised table starts
// all free.
struct TMapped {
  std::uintptr_t From = 0, To = 0;
};
std::mutex mappedLock;
std::array<TMapped, 4096> mapped;

// Rounds the length up to whole 4096-byte pages, e.g. from 0x1000 with length 5000 gives 8192,
// ending at 0x3000.
std::uintptr_t PageEnd(std::uintptr_t from, std::size_t length) { return from + ((length + 4095) & ~std::size_t{4095}); }

void Mapped(std::uintptr_t from, std::uintptr_t to)
{
  const std::lock_guard hold(mappedLock);
  const auto slot = std::find_if(mapped.begin(), mapped.end(), [](const TMapped& m) { return m.From == m.To; });
  if (slot == mapped.end())
    std::abort();  // more mappings than a benchmark makes
  *slot = {from, to};
  Held(inUse += to - from);
}

// Subtracts each recorded range's overlap with [from, to), keeping the pieces either side. E.g.
// [0x1000, 0x5000) cut by [0x2000, 0x3000) removes 0x1000 bytes, leaves [0x1000, 0x2000) in the
// slot and puts [0x3000, 0x5000) in a free one.
void Unmapped(std::uintptr_t from, std::uintptr_t to)
{
  const std::lock_guard hold(mappedLock);
  for (TMapped& m : mapped) {
    const std::uintptr_t cutFrom = std::max(m.From, from), cutTo = std::min(m.To, to);
    if (cutFrom >= cutTo)
      continue;
    inUse -= cutTo - cutFrom;
    const TMapped after{cutTo, m.To};
    m.To = cutFrom;
    if (m.From == m.To)
      m = after;
    else if (after.From < after.To) {
      const auto slot = std::find_if(mapped.begin(), mapped.end(), [](const TMapped& s) { return s.From == s.To; });
      if (slot == mapped.end())
        std::abort();
      *slot = after;
    }
  }
}

}  // namespace

extern "C" void* mmap(void* address, std::size_t length, int protection, int flags, int file, off_t offset) noexcept
{
  using TMmap = void* (*)(void*, std::size_t, int, int, int, off_t);
  // The next `mmap` in lookup order is found once and kept in the static.
  static const auto next = reinterpret_cast<TMmap>(dlsym(RTLD_NEXT, "mmap"));
  void* const block = next(address, length, protection, flags, file, offset);
  // Only successful anonymous mappings count; file mappings are passed through.
  if (block != MAP_FAILED && (flags & MAP_ANONYMOUS) != 0) {
    const auto from = reinterpret_cast<std::uintptr_t>(block);
    Mapped(from, PageEnd(from, length));
  }
  return block;
}

extern "C" int munmap(void* address, std::size_t length) noexcept
{
  using TMunmap = int (*)(void*, std::size_t);
  static const auto next = reinterpret_cast<TMunmap>(dlsym(RTLD_NEXT, "munmap"));
  const int result = next(address, length);
  // Ranges never recorded, such as file mappings, overlap nothing in the table and change no
  // count.
  if (result == 0) {
    const auto from = reinterpret_cast<std::uintptr_t>(address);
    Unmapped(from, PageEnd(from, length));
  }
  return result;
}

namespace bench {

std::size_t HeapInUse() { return inUse.load(); }
std::size_t HeapPeak() { return peak.load(); }
void ResetHeapPeak() { peak.store(inUse.load()); }

}  // namespace bench
