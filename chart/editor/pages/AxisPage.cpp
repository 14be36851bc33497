#include "chart/editor/pages/AxisPage.h"

namespace chart {

TFormTeeAxis::TFormTeeAxis(QWidget* owner, TChartAxis& axis) : TEditorPage(owner), axis_(axis) {}

void TFormTeeAxis::FormShow() {}

}  // namespace chart
