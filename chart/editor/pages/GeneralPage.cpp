#include "chart/editor/pages/GeneralPage.h"

namespace chart {

TFormTeeGeneral::TFormTeeGeneral(QWidget* owner, TCustomChart& chart) : TEditorPage(owner), chart_(chart) {}

void TFormTeeGeneral::FormShow() {}

}  // namespace chart
