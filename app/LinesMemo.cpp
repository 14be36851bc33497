#include "app/LinesMemo.h"

#include "platform/ClipboardText.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocumentFragment>

namespace app {

namespace {

enum class TUndoKey { None, Undo, Redo };

TUndoKey UndoKeyOf(const QKeyEvent& key)
{
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  if (key.key() == Qt::Key_Z && modifiers == Qt::ControlModifier)
    return TUndoKey::Undo;
  if ((key.key() == Qt::Key_Y && modifiers == Qt::ControlModifier) ||
      (key.key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier)))
    return TUndoKey::Redo;
  return TUndoKey::None;
}

}  // namespace

QString WithClipboardLineEnds(const QString& text)
{
  QString lines = text;
  return lines.replace(QLatin1Char('\n'), QLatin1String(platform::kClipboardLineEnd));
}

QString WithMemoLineEnds(const QString& text)
{
  QString lines = text;
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// The undo keys are the memo's: no shortcut of the window takes them.
bool TLinesMemo::event(QEvent* event)
{
  if (event->type() == QEvent::ShortcutOverride && !isReadOnly() &&
      UndoKeyOf(*static_cast<QKeyEvent*>(event)) != TUndoKey::None) {
    event->accept();
    return true;
  }
  return QPlainTextEdit::event(event);
}

// The desktop's scheme may know only one of the redo keys (Ctrl+Shift+Z on most, Ctrl+Y on others).
void TLinesMemo::keyPressEvent(QKeyEvent* event)
{
  const TUndoKey key = isReadOnly() ? TUndoKey::None : UndoKeyOf(*event);
  if (key == TUndoKey::None) {
    QPlainTextEdit::keyPressEvent(event);
    return;
  }
  if (key == TUndoKey::Undo)
    undo();
  else
    redo();
  ensureCursorVisible();
  event->accept();
}

QMimeData* TLinesMemo::createMimeDataFromSelection() const
{
  auto* data = new QMimeData;
  data->setText(WithClipboardLineEnds(textCursor().selection().toPlainText()));
  return data;
}

// An edit block of its own: the paste does not merge with the typing before or after it.
void TLinesMemo::insertFromMimeData(const QMimeData* source)
{
  if (!source || !source->hasText())
    return;
  QTextCursor step = textCursor();
  step.beginEditBlock();
  insertPlainText(WithMemoLineEnds(source->text()));
  step.endEditBlock();
}

}  // namespace app
