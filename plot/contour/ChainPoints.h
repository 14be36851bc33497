#pragma once
// The points of one contour chain: a stretch of a buffer that the chains of a level share, so a
// level allocates its points once however many chains it has. A chain made by hand owns a buffer
// of its own.

#include "plot/contour/HugePages.h"
#include "plot/support/FloatGeometry.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace plot {

class TChainPoints {
public:
  using TBuffer = std::vector<TFloatPoint, THugePageAllocator<TFloatPoint>>;
  using value_type = TFloatPoint;
  using const_iterator = const TFloatPoint*;

  TChainPoints() = default;
  TChainPoints(std::initializer_list<TFloatPoint> points)
      : TChainPoints(std::make_shared<const TBuffer>(points), 0, points.size())
  {
  }
  // count points of the buffer from first on; a buffer holds fewer than 2^32 points.
  TChainPoints(std::shared_ptr<const TBuffer> buffer, std::size_t first, std::size_t count)
      : buffer_(std::move(buffer)), first_(static_cast<std::uint32_t>(first)), count_(static_cast<std::uint32_t>(count))
  {
  }

  const TFloatPoint* begin() const { return buffer_ ? buffer_->data() + first_ : nullptr; }
  const TFloatPoint* end() const { return begin() + count_; }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const TFloatPoint& operator[](std::size_t i) const { return begin()[i]; }
  const TFloatPoint& front() const { return begin()[0]; }
  const TFloatPoint& back() const { return begin()[count_ - 1]; }

  friend bool operator==(const TChainPoints& a, const TChainPoints& b)
  {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

private:
  // Offsets rather than a pointer: a chain fits a list node of 128 bytes.
  std::shared_ptr<const TBuffer> buffer_;
  std::uint32_t first_ = 0;
  std::uint32_t count_ = 0;
};

}  // namespace plot
