#pragma once
// The small tool buttons the tool windows put beside their grids.

#include <QString>

class QToolButton;
class QWidget;

namespace tools {

// A tool button named for the tests and scripts, showing caption, with hint as its tool tip.
QToolButton* ToolButton(QWidget* parent, const char* name, const QString& caption, const QString& hint);

}  // namespace tools
