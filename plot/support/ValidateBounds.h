#pragma once
// The closed range a number field's validator checks against.

namespace plot {

// Each setter keeps Min <= Max by moving the other bound along.
template <typename T>
class TValidateBounds {
public:
  void SetMin(T value)
  {
    min_ = value;
    if (max_ < value)
      SetMax(value);
  }
  void SetMax(T value)
  {
    max_ = value;
    if (value < min_)
      SetMin(value);
  }
  void SetRange(T min, T max)
  {
    SetMin(min);
    SetMax(max);
  }
  T Min() const { return min_; }
  T Max() const { return max_; }
  bool Contains(T value) const { return min_ <= value && value <= max_; }

private:
  T min_{};
  T max_{};
};

}  // namespace plot
