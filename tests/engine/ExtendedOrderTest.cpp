// The keys read from an Extended's bits order values as the floating unit does: across signs and
// zeros, subnormal and normal, neighbouring numbers and infinities; a NaN has none.
#include "engine/number/ExtendedOrder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace engine {
namespace extended_order {

TEST(ExtendedOrderTest, KeysCompareAsTheValues)
{
  using Limits = std::numeric_limits<Extended>;
  const Extended one = 1;
  const std::vector<Extended> values = {-Limits::infinity(), -Limits::max(), -1E300L, -2, std::nextafter(-one, Extended(0)),
                                        -one, std::nextafter(-one, Extended(-2)), -Limits::min(), -Limits::denorm_min(),
                                        -0.0L, 0.0L, Limits::denorm_min(), 2 * Limits::denorm_min(), Limits::min(),
                                        std::nextafter(Limits::min(), Extended(0)), 0.5L, one, std::nextafter(one, Extended(2)),
                                        1E4000L, Limits::max(), Limits::infinity()};
  for (std::size_t i = 0; i < values.size(); ++i) {
    for (std::size_t j = 0; j < values.size(); ++j) {
      TOrderKey a;
      TOrderKey b;
      ASSERT_TRUE(OrderKeyOf(values[i], a));
      ASSERT_TRUE(OrderKeyOf(values[j], b));
      EXPECT_EQ(a < b, values[i] < values[j]) << i << " " << j;
      EXPECT_EQ(a == b, values[i] == values[j]) << i << " " << j;
    }
  }
  TOrderKey key;
  EXPECT_FALSE(OrderKeyOf(Limits::quiet_NaN(), key));
  EXPECT_FALSE(OrderKeyOf(-Limits::quiet_NaN(), key));
  EXPECT_FALSE(OrderKeyOf(Limits::signaling_NaN(), key));
}

}  // namespace extended_order
}  // namespace engine
