#include "chart/editor/pages/PagingPage.h"

namespace chart {

TFormTeePage::TFormTeePage(QWidget* owner, TCustomChart& chart) : TEditorPage(owner), chart_(chart) {}

void TFormTeePage::FormShow() {}

}  // namespace chart
