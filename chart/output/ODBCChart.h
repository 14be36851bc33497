#pragma once
// A chart fed from a database query; here a plain chart, known to the stream by its class name.

#include "chart/panel/Chart.h"

namespace chart {

class TODBCChart : public TCustomChart {
public:
  using TCustomChart::TCustomChart;
};

}  // namespace chart
