#include "chart/editor/pages/LegendPage.h"

namespace chart {

TFormTeeLegend::TFormTeeLegend(QWidget* owner, TChartLegend& legend) : TEditorPage(owner), legend_(legend) {}

void TFormTeeLegend::FormShow() {}

}  // namespace chart
