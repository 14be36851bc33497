#include "chart/editor/pages/TitlePage.h"

namespace chart {

TFormTeeTitle::TFormTeeTitle(QWidget* owner, TChartTitle& title) : TEditorPage(owner), title_(title) {}

void TFormTeeTitle::FormShow() {}

}  // namespace chart
