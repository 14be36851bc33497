/*
 * Puts a page into a scroll area that fills a tab sheet. The area is a direct child named
 * "ScrollArea", and ScrolledContent finds it again by that name.
 */
#include "chart/editor/ScrollingSheet.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace chart {

QScrollArea& AddScrollArea(QWidget& sheet)
{
  auto* area = new QScrollArea(&sheet);
  area->setObjectName(QStringLiteral("ScrollArea"));
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  QLayout* layout = sheet.layout();
  // A sheet without a layout gets a margin-free vertical one; an existing layout is reused as it
  // is.
  if (layout == nullptr) {
    layout = new QVBoxLayout(&sheet);
    layout->setContentsMargins(0, 0, 0, 0);
  }
  layout->addWidget(area);
  area->show();  // also when the sheet shows already
  return *area;
}

void PutScrolling(QWidget& sheet, QWidget& content) { AddScrollArea(sheet).setWidget(&content); }

QWidget* ScrolledContent(const QWidget& sheet)
{
  // Only direct children are searched, so a scroll area nested inside the page's own content is
  // not found.
  const auto* area = sheet.findChild<QScrollArea*>(QStringLiteral("ScrollArea"), Qt::FindDirectChildrenOnly);
  return area != nullptr ? area->widget() : nullptr;
}

}  // namespace chart
