#pragma once
// The colour, font, pen and brush editing entry points the editor's pages and forms share. Each runs
// one modal dialog with the calling form as owner.

#include "platform/Color.h"

class QWidget;

namespace platform {
class TBrush;
class TFont;
class TPen;
}  // namespace platform

namespace chart {

class TChartPen;

// The colour chosen in the colour dialog preset to color; color itself when cancelled.
platform::TColor EditColor(QWidget* owner, platform::TColor color);
// Runs the font dialog preset from font; on OK the choice is assigned to font. Returns font.
platform::TFont& EditFont(QWidget* owner, platform::TFont& font);
// The pen dialog ("Border Color Editor") on a platform pen or a chart pen; Cancel restores it.
void EditChartPen(QWidget* owner, platform::TPen& pen);
// The same on a chart pen: its visibility and small dots too (the shape series' editor uses it).
void EditChartPen(QWidget* owner, TChartPen& pen);
// The brush dialog ("Pattern Color Editor"); Cancel restores it.
void EditChartBrush(QWidget* owner, platform::TBrush& brush);

}  // namespace chart
