#pragma once
// A sum of doubles that carries the low part each addition rounds away (Neumaier's compensation):
// 1E16 + 1 - 1E16 + 1 is 2, and a million times 0.1 is 100000 (not 100000.00000133288).

#include <cmath>

namespace chart {

class TCompensatedSum {
public:
  void Add(double value)
  {
    const double t = sum_ + value;
    if (std::fabs(sum_) >= std::fabs(value))
      low_ += (sum_ - t) + value;
    else
      low_ += (value - t) + sum_;
    sum_ = t;
  }
  // The sum; an overflow gives the infinity it reached.
  double Value() const { return std::isfinite(sum_) ? sum_ + low_ : sum_; }

private:
  double sum_ = 0;
  double low_ = 0;
};

}  // namespace chart
