// The large buffers of a trace: whole huge pages where that wastes little, writable to their last
// byte, and a size that cannot be had refused rather than taken short.
#include "plot/contour/HugePages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

namespace plot {
namespace {

// One mebibyte; huge pages here are 2 MB, so the cases below are given in halves and multiples of
// it.
constexpr std::size_t kMB = std::size_t{1} << 20;

TEST(HugePages, LargeBuffersTakeWholeHugePagesWhenLittleIsWasted)
{
  struct TCase {
    std::size_t Bytes, Allocated;
  };
  // Sizes under 1 MB and 2 MB + 1 stay as asked. 15 MB and 17 MB round up to 16 MB and 18 MB,
  // wasting one MB at most. 3.75 MB becomes 4 MB, but 3.5 MB stays, since rounding it would waste
  // half a megabyte of four.
  for (const TCase c : {TCase{1000, 1000}, TCase{kMB - 1, kMB - 1}, TCase{kMB, kMB},
                        TCase{2 * kMB, 2 * kMB}, TCase{2 * kMB + 1, 2 * kMB + 1}, TCase{15 * kMB, 16 * kMB},
                        TCase{17 * kMB, 18 * kMB}, TCase{3 * kMB + kMB / 2, 3 * kMB + kMB / 2},
                        TCase{3 * kMB + 3 * kMB / 4, 4 * kMB}})
    EXPECT_EQ(c.Allocated, AllocatedBytes(c.Bytes)) << c.Bytes;
  // WholeHugePagesFor rounds 1 MB up to one 2 MB page and leaves a size just under 1 MB alone.
  EXPECT_EQ(2 * kMB, WholeHugePagesFor(kMB));
  EXPECT_EQ(kMB - 1, WholeHugePagesFor(kMB - 1));
  // The count is in elements: 70000 × 16 bytes = 1,120,000 bytes, which rounds to 2,097,152 bytes,
  // or 131072 elements of 16 bytes.
  EXPECT_EQ(131072u, THugePageAllocator<std::int64_t[2]>::WholePagesOf(70000));
}

TEST(HugePages, BuffersStartOnAHugePageAndHoldWhatIsWritten)
{
  for (const std::size_t bytes : {std::size_t{4096}, kMB, 3 * kMB + 5, 16 * kMB}) {
    void* block = AllocateOnHugePages(bytes);
    ASSERT_NE(nullptr, block);
    if (bytes >= kMB) {
      EXPECT_EQ(0u, reinterpret_cast<std::uintptr_t>(block) % (2 * kMB)) << bytes;
    }
    auto* const bytesOf = static_cast<unsigned char*>(block);
    // Writing every byte and reading back the first and last shows the whole requested size is
    // usable, including the odd 3 MB + 5.
    std::memset(block, 0x5A, bytes);
    EXPECT_EQ(0x5A, bytesOf[0]);
    EXPECT_EQ(0x5A, bytesOf[bytes - 1]);
    FreeOnHugePages(block, bytes);
  }
  // A million doubles grown one at a time pass through the allocator's allocate and deallocate at
  // each reallocation.
  std::vector<double, THugePageAllocator<double>> values;
  for (int i = 0; i < 1000000; ++i)
    values.push_back(i);
  EXPECT_EQ(999999.0, values.back());
}

TEST(HugePages, ASizeBeyondTheMachineIsRefused)
{
  // These sizes must throw bad_alloc rather than return a shorter block.
  EXPECT_THROW(AllocateOnHugePages(std::numeric_limits<std::size_t>::max() - 4096), std::bad_alloc);
  EXPECT_THROW(AllocateOnHugePages(std::size_t{1} << 62), std::bad_alloc);
  THugePageAllocator<double> allocator;
  // max / 4 doubles need more than max bytes, so allocate reports a bad length instead of a failed
  // allocation.
  EXPECT_THROW(static_cast<void>(allocator.allocate(std::numeric_limits<std::size_t>::max() / 4)),
               std::bad_array_new_length);
}

}  // namespace
}  // namespace plot
