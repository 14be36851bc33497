#pragma once
// The program's start-up registration of the series functions and series kinds, in gallery order.

#include "chart/model/SeriesRegistry.h"
#include "chart/support/LibraryItems.h"

namespace chart {

// Registers the seven basic functions, then every series kind with its picture in images; again,
// it changes nothing.
void RegisterChartSeriesKinds(TTeeSeriesTypes& list = SeriesKindList(), TClassImages& images = ClassImageList());

}  // namespace chart
