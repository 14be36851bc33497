#pragma once
// A reference to a series that its destruction clears: a window keeps the series it fills by one, so a
// series freed elsewhere (deleted or replaced in the chart editor) reads as gone instead of dangling.

#include "chart/model/ChartSeries.h"

#include <cstddef>
#include <memory>

namespace chart {

template <typename Series>
class TSeriesRef {
 public:
  TSeriesRef() = default;
  explicit TSeriesRef(Series* series) { Reset(series); }
  TSeriesRef& operator=(Series* series)
  {
    Reset(series);
    return *this;
  }

  void Reset(Series* series = nullptr)
  {
    series_ = series;
    token_ = series != nullptr ? series->LifeToken() : std::weak_ptr<const char>();
  }
  // The series, or null once it is destroyed.
  Series* Get() const { return token_.expired() ? nullptr : series_; }
  explicit operator bool() const { return Get() != nullptr; }
  Series* operator->() const { return Get(); }
  Series& operator*() const { return *Get(); }
  friend bool operator==(const TSeriesRef& ref, std::nullptr_t) { return ref.Get() == nullptr; }
  friend bool operator==(const TSeriesRef& ref, const Series* series) { return ref.Get() == series; }

 private:
  Series* series_ = nullptr;
  std::weak_ptr<const char> token_;
};

}  // namespace chart
