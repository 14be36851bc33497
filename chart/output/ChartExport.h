#pragma once
// The export dialog as the chart editor opens it: one modal run on the chart, with the native-save hook
// set to the chart writer for the run and emptied afterwards on every path.

class QWidget;

namespace chart {

class TCustomChart;

void RunChartExportDialog(QWidget* owner, TCustomChart& chart);

}  // namespace chart
