/*
 * Creates a tool button with an object name, caption and tool tip, owned by its parent through
 * Qt's parent-child ownership.
 */
#include "tools/ToolButtons.h"

#include <QToolButton>

namespace tools {

QToolButton* ToolButton(QWidget* parent, const char* name, const QString& caption, const QString& hint)
{
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(caption);
  button->setToolTip(hint);
  return button;
}

}  // namespace tools
