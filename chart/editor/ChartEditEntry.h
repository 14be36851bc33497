#pragma once
// Opening the chart editor: on a chart (at a tab of its "Chart" page) or on one series. The series
// owner, when given, owns the series the editor makes and frees the ones it deletes.

#include <memory>

class QWidget;

namespace chart {

class TChartEditForm;
class TChartSeries;
class TCustomChart;
class TSeriesOwner;

// A new editor on chart, help set up from the machine's registry, not shown.
std::unique_ptr<TChartEditForm> CreateChartEditForm(TCustomChart& chart, TSeriesOwner* seriesOwner = nullptr);
// Runs the editor modally on chart at inner tab startPage (0..8; any other opens on the series list).
void EditChartPage(QWidget* owner, TCustomChart& chart, int startPage, TSeriesOwner* seriesOwner = nullptr);
// The editor on the series list.
void EditChart(QWidget* owner, TCustomChart& chart, TSeriesOwner* seriesOwner = nullptr);
// The editor on series' page; nothing when the series is on no chart.
void EditChartSeries(QWidget* owner, TChartSeries& series, TSeriesOwner* seriesOwner = nullptr);

}  // namespace chart
