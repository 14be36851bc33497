#include "chart/editor/pages/PanelPage.h"

namespace chart {

TFormTeePanel::TFormTeePanel(QWidget* owner, TCustomChart& chart) : TEditorPage(owner), chart_(chart) {}

void TFormTeePanel::FormShow() {}

}  // namespace chart
