#pragma once
// The series gallery: the user picks a series kind (or a function) from pages of live sample charts.

#include "chart/model/SeriesRegistry.h"

#include <QString>

class QWidget;

namespace chart {

class TChartSeries;
class TCustomChart;
class TSeriesOwner;

// Shows the gallery modally; true with the chosen classes and 3-D state (view3D in and out) on OK.
bool RunSeriesGallery(QWidget* owner, const TChartSeries* currentSeries, bool allowFunctions, bool& view3D,
                      TSeriesClass& seriesClass, TFunctionClass& functionClass);
// Runs the gallery for chart and adds a new series of the chosen kind owned by owner; null when none.
TChartSeries* AddSeriesFromGallery(TSeriesOwner& owner, const TChartSeries* currentSeries, TCustomChart& chart,
                                   bool allowFunctions);
// Runs the gallery in change-kind mode; when a kind is chosen series is replaced and updated.
void ChangeSeriesKindFromGallery(TSeriesOwner& owner, TChartSeries*& series);
// The registry's description of the series' kind (no function), else the series' class name.
QString SeriesKindDescription(const TChartSeries& series);

}  // namespace chart
