#include "chart/editor/pages/WallPage.h"

namespace chart {

TFormTeeWall::TFormTeeWall(QWidget* owner, TChartWall& wall) : TEditorPage(owner), wall_(wall) {}

void TFormTeeWall::FormShow() {}

}  // namespace chart
