#include "chart/output/ChartExport.h"

namespace chart {

void RunChartExportDialog(QWidget*, TCustomChart&) {}

}  // namespace chart
