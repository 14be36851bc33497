#include "chart/editor/EditDialogs.h"

#include "platform/Font.h"

namespace chart {

platform::TColor EditColor(QWidget*, platform::TColor color) { return color; }
platform::TFont& EditFont(QWidget*, platform::TFont& font) { return font; }
void EditChartPen(QWidget*, platform::TPen&) {}
void EditChartBrush(QWidget*, platform::TBrush&) {}

}  // namespace chart
