#pragma once
// Small helpers of the editor's pages: moving items between two lists, and one flag set on a group
// of controls.

#include <initializer_list>

class QCheckBox;
class QListWidget;
class QWidget;

namespace chart {

// Appends the selected items of from (text and data) to to, in list order, and removes them from from.
void MoveSelectedItems(QListWidget& from, QListWidget& to);
// Appends every item of from to to and empties from.
void MoveAllItems(QListWidget& from, QListWidget& to);

void ShowControls(bool visible, std::initializer_list<QWidget*> controls);
void EnableCheckBoxes(bool enabled, std::initializer_list<QCheckBox*> boxes);

}  // namespace chart
