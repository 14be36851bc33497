#pragma once
// Builders of the controls the plot's windows name: tests and the windows' own code find a control
// by its object name.

#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace plotui {

QPushButton* NamedPushButton(QWidget* parent, const char* name, const QString& caption);
QCheckBox* NamedCheck(QWidget* parent, const char* name, const QString& caption, bool checked = false);
QLineEdit* NamedEdit(QWidget* parent, const char* name, const QString& text = {});

}  // namespace plotui
