/*
 * Each builder creates a Qt control owned by parent, sets its object name from a Latin-1 name and
 * returns it.
 */
#include "plotui/dialogs/NamedControls.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace plotui {

QPushButton* NamedPushButton(QWidget* parent, const char* name, const QString& caption)
{
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  return button;
}

QCheckBox* NamedCheck(QWidget* parent, const char* name, const QString& caption, bool checked)
{
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QLatin1String(name));
  // The state is set right after construction, before any caller can connect to the box's toggled
  // signal.
  box->setChecked(checked);
  return box;
}

QLineEdit* NamedEdit(QWidget* parent, const char* name, const QString& text)
{
  auto* edit = new QLineEdit(text, parent);
  edit->setObjectName(QLatin1String(name));
  return edit;
}

}  // namespace plotui
