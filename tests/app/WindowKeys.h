#pragma once
// Keys as the window system hands them to a window: the shortcut map sees them before the widget with the
// focus does, so they reach the widget a user's keys would.

#include <QString>
#include <QTest>
#include <QWidget>

namespace app::testing {

inline void PressInWindow(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                          const QString& text = {})
{
  QTest::sendKeyEvent(QTest::Click, window.windowHandle(), key, text, modifiers);
}

// Ctrl with a letter, with the control character a keyboard gives as its text.
inline void PressCtrl(QWidget& window, Qt::Key key, Qt::KeyboardModifiers more = Qt::NoModifier)
{
  PressInWindow(window, key, Qt::ControlModifier | more, QString(QChar(key - Qt::Key_A + 1)));
}

// Each character as the key that types it.
inline void TypeInWindow(QWidget& window, const QString& text)
{
  for (const QChar c : text)
    PressInWindow(window, Qt::Key(c.toUpper().unicode()), Qt::NoModifier, QString(c));
}

}  // namespace app::testing
