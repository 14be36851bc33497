#include "chart/editor/EditorPage.h"

#include <QShowEvent>

namespace chart {

TEditorPage::TEditorPage(QWidget* owner) : QWidget(owner)
{
  setWindowFlags(Qt::Widget);
}

void TEditorPage::showEvent(QShowEvent* event)
{
  QWidget::showEvent(event);
  if (event->spontaneous()) return;  // the window coming back from minimised: nothing changed
  FormShow();
  creating_ = false;
}

}  // namespace chart
