#pragma once
// A series' InterpolateY for many places at once: the records sorted by the left end of their X
// span, so a place visits only the spans that can reach it instead of every record.

#include <vector>

namespace plotui {

class TSeries;

class TSeriesInterpolation {
public:
  // The series must keep its points, style and axes while this lives.
  explicit TSeriesInterpolation(TSeries& series);

  // The value TSeries::InterpolateY gives.
  double InterpolateY(double x, double y) const;

private:
  struct TSpan {
    double Lo, Hi;
    int Index;  // of the record
  };
  TSeries& series_;
  bool yLog_;
  std::vector<TSpan> spans_;   // ascending by Lo
  std::vector<double> reach_;  // reach_[k]: the largest Hi of spans_[0..k]
};

}  // namespace plotui
