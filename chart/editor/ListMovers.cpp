/*
 * Moves items between two list widgets and sets one flag on a group of controls, skipping null
 * entries in the group.
 */
#include "chart/editor/ListMovers.h"

#include <QCheckBox>
#include <QListWidget>

namespace chart {

void MoveSelectedItems(QListWidget& from, QListWidget& to)
{
  // i advances only past unselected items, because takeItem shifts the next item into slot i.
  for (int i = 0; i < from.count();) {
    if (!from.item(i)->isSelected()) {
      ++i;
      continue;
    }
    QListWidgetItem* item = from.takeItem(i);
    // Moved items arrive unselected, so the target list's selection is not changed by the move.
    item->setSelected(false);
    to.addItem(item);
  }
}

void MoveAllItems(QListWidget& from, QListWidget& to)
{
  while (from.count() > 0) {
    QListWidgetItem* item = from.takeItem(0);
    item->setSelected(false);
    to.addItem(item);
  }
}

void ShowControls(bool visible, std::initializer_list<QWidget*> controls)
{
  for (QWidget* control : controls)
    if (control)
      control->setVisible(visible);
}

void EnableCheckBoxes(bool enabled, std::initializer_list<QCheckBox*> boxes)
{
  for (QCheckBox* box : boxes)
    if (box)
      box->setEnabled(enabled);
}

}  // namespace chart
