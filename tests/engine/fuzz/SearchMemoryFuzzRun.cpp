// A short, repeatable run of the search memory's fuzz target: texts of repeatable random bytes (the
// long run takes VEXAL_FUZZ_SCALE times as many).
#include "tests/engine/fuzz/SearchMemoryFuzzTarget.h"

#include "tests/support/HostileInputs.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

TEST(SearchMemoryFuzz, RandomNestsLeaveTheSameWithTheMemoryAsWithout)
{
  std::mt19937 random(105);
  const int texts = 30 * testsupport::FuzzScale();
  int compared = 0;
  for (int k = 0; k < texts; ++k) {
    std::vector<std::uint8_t> bytes(std::uniform_int_distribution<std::size_t>(0, 40)(random));
    for (std::uint8_t& byte : bytes)
      byte = static_cast<std::uint8_t>(random());
    SCOPED_TRACE(fuzz::NestedSearchText(bytes.data(), bytes.size()));
    compared += fuzz::SearchMemoryTarget(bytes.data(), bytes.size()) ? 1 : 0;
  }
  EXPECT_GT(compared, texts * 3 / 4);
}

}  // namespace
