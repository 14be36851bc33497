#pragma once
// Input steps for the editor's dialogs and pages, as the user makes them.

#include "platform/RadioGroup.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QRadioButton>

namespace chart::testing {

// A click on the mark of a check box or radio button (the middle of a wide one may lie past its text).
inline void ClickMark(QAbstractButton& button) { testing_support::ClickAt(button, QPointF(6, button.height() / 2.0)); }

inline void ClickItem(platform::RadioGroup& group, int index) { ClickMark(*group.Button(index)); }

// Selects the edit's text and types over it.
inline void Retype(QLineEdit& edit, const QString& text)
{
  edit.selectAll();
  testing_support::PressKey(edit, Qt::Key_Delete);
  testing_support::TypeText(edit, text);
}

}  // namespace chart::testing
