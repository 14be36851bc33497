#pragma once
// The values of a chart value list, in order, for comparing with an expected vector.

#include "chart/model/ValueList.h"

#include <vector>

namespace chart::testing {

inline std::vector<double> ListValues(const TChartValueList& list)
{
  std::vector<double> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list.GetValue(i));
  return out;
}

}  // namespace chart::testing
