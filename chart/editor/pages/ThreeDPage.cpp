#include "chart/editor/pages/ThreeDPage.h"

namespace chart {

TFormTee3D::TFormTee3D(QWidget* owner, TCustomChart& chart) : TEditorPage(owner), chart_(chart) {}

void TFormTee3D::FormShow() {}

}  // namespace chart
