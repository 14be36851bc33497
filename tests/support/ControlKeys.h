#pragma once
// Keys whose text is a control character, sent as a keyboard sends them, and the control bytes they must
// not leave in a text.

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

namespace testing_support {

// A key whose text is a control character, as a keyboard reports it: Ctrl (and Ctrl+Shift) with each
// letter and with "[", "\\" and "]", and Delete, whose text is DEL on some systems.
struct ControlKey {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  QString text;
};

inline std::vector<ControlKey> ControlKeys()
{
  std::vector<ControlKey> keys;
  for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::ControlModifier),
                                                Qt::ControlModifier | Qt::ShiftModifier}) {
    for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key)
      keys.push_back({Qt::Key(key), modifiers, QString(QChar(key - Qt::Key_A + 1))});
    keys.push_back({Qt::Key_BracketLeft, modifiers, QStringLiteral("\x1B")});
    keys.push_back({Qt::Key_Backslash, modifiers, QStringLiteral("\x1C")});
    keys.push_back({Qt::Key_BracketRight, modifiers, QStringLiteral("\x1D")});
  }
  keys.push_back({Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7F")});
  return keys;
}

// The key sent the way a keyboard sends it, to the target or else the widget with the focus: a shortcut
// override first, then the press (unless the override took the key) and the release.
inline void PressLikeAKeyboard(const ControlKey& key, QWidget* target = nullptr)
{
  QPointer<QWidget> receiver = target ? target : QApplication::focusWidget();
  if (!receiver)
    return;
  QKeyEvent shortcut(QEvent::ShortcutOverride, key.key, key.modifiers, key.text);
  shortcut.ignore();
  QApplication::sendEvent(receiver, &shortcut);
  if (receiver && !shortcut.isAccepted()) {
    QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, key.text);
    QApplication::sendEvent(receiver, &press);
  }
  if (receiver) {
    QKeyEvent release(QEvent::KeyRelease, key.key, key.modifiers, key.text);
    QApplication::sendEvent(receiver, &release);
  }
}

// A description of the key for a failure's report.
inline std::string Described(const ControlKey& key)
{
  return QKeySequence(QKeyCombination(key.modifiers, key.key)).toString().toStdString();
}

// The first control byte (below 32, or DEL) of a text; -1 when none.
inline int FirstControlByte(const std::string& text)
{
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) == 127)
      return static_cast<unsigned char>(c);
  return -1;
}

}  // namespace testing_support
