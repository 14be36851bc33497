#pragma once
// What the pen, brush and font share: their values as one block of data, changed as a whole, with
// OnChange run after every change of a value.

#include <functional>
#include <utility>

namespace platform {

template <typename ToolData>
class TDrawingTool {
public:
  const ToolData& Data() const { return data_; }

  std::function<void()> OnChange;  // after every change of a value

protected:
  void Change(const ToolData& data)
  {
    if (data == data_)
      return;
    data_ = data;
    if (OnChange)
      OnChange();
  }

  // Changes one value of the data, the others kept.
  template <typename Value, typename Given>
  void ChangeValue(Value ToolData::*value, Given&& given)
  {
    ToolData d = data_;
    d.*value = std::forward<Given>(given);
    Change(d);
  }

  ToolData data_;
};

}  // namespace platform
