#include "chart/editor/SeriesGallery.h"

#include "chart/model/ChartSeries.h"
#include "chart/model/SeriesCreation.h"

namespace chart {

bool RunSeriesGallery(QWidget*, const TChartSeries*, bool, bool&, TSeriesClass&, TFunctionClass&) { return false; }
TChartSeries* AddSeriesFromGallery(TSeriesOwner&, const TChartSeries*, TCustomChart&, bool) { return nullptr; }
void ChangeSeriesKindFromGallery(TSeriesOwner&, TChartSeries*&) {}
QString SeriesKindDescription(const TChartSeries& series) { return SeriesClassOf(series).ClassName; }

}  // namespace chart
