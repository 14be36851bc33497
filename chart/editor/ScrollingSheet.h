#pragma once
// The editor's tab sheets hold their page in a scroll area that fills the sheet: the page grows with the
// window and scrolls when the window is smaller than the page needs, so every control stays in reach.

class QScrollArea;
class QWidget;

namespace chart {

// A borderless scroll area filling sheet; content set on it fills its width and height when it fits.
QScrollArea& AddScrollArea(QWidget& sheet);
// Puts content into a new scroll area filling sheet.
void PutScrolling(QWidget& sheet, QWidget& content);
// The content of the sheet's scroll area, or null.
QWidget* ScrolledContent(const QWidget& sheet);

}  // namespace chart
