#include "app/LinesMemo.h"

#include "platform/ClipboardText.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>
#include <cassert>
#include <utility>

namespace app {

namespace {

enum class TUndoKey { None, Undo, Redo };

// The format of a drag's data that names the memo it was dragged from.
constexpr char kDraggedFrom[] = "application/x-vexal-memo-selection";

QByteArray MemoName(const TLinesMemo& memo) { return QByteArray::number(quintptr(&memo)); }

TUndoKey UndoKeyOf(const QKeyEvent& key)
{
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  if ((key.key() == Qt::Key_Z && modifiers == Qt::ControlModifier) || key.matches(QKeySequence::Undo))
    return TUndoKey::Undo;
  if ((key.key() == Qt::Key_Y && modifiers == Qt::ControlModifier) ||
      (key.key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) ||
      key.matches(QKeySequence::Redo))
    return TUndoKey::Redo;
  return TUndoKey::None;
}

// The change from before to after, beginning at from at the latest (where the document says it began:
// of the equal changes of a repeated character, the one made), never inside a surrogate pair. Where the
// document's own account (removed characters from there replaced by added ones) is that change, its span:
// the one the user replaced, though the text taken out and the text put in end alike.
TMemoEdit Difference(const QString& before, const QString& after, qsizetype from, qsizetype removed, qsizetype added)
{
  const qsizetype shorter = std::min(before.size(), after.size());
  const qsizetype startLimit = std::clamp<qsizetype>(from, 0, shorter);
  qsizetype start = 0;
  while (start < startLimit && before[start] == after[start])
    ++start;
  if (start > 0 && before[start - 1].isHighSurrogate())
    --start;
  qsizetype end = 0;  // characters alike at the ends
  while (end < shorter - start && before[before.size() - 1 - end] == after[after.size() - 1 - end])
    ++end;
  if (end > 0 && before[before.size() - end].isLowSurrogate())
    --end;
  const qsizetype alikeAfterSpan = before.size() - from - removed;
  const bool changed = start + end < before.size() || start + end < after.size();
  if (changed && start == from && removed >= 0 && added >= 0 && alikeAfterSpan >= 0 && alikeAfterSpan <= end &&
      before.size() - removed == after.size() - added)
    return {from, before.mid(from, removed), after.mid(from, added)};
  return {start, before.mid(start, before.size() - start - end), after.mid(start, after.size() - start - end)};
}

// Typing and deleting a key at a time grow one step.
TMemoUndo::TKind KindOf(const TMemoEdit& edit, const QKeyEvent* key)
{
  if (!key)
    return TMemoUndo::TKind::Other;
  const QString typed = key->text();
  if (!typed.isEmpty() && typed.front().isPrint() && edit.Inserted == typed)
    return TMemoUndo::TKind::Typing;
  if (edit.Inserted.isEmpty() && (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete))
    return TMemoUndo::TKind::Deleting;
  return TMemoUndo::TKind::Other;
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

// The document keeps no history of its own: it would hold the program's lines too.
TLinesMemo::TLinesMemo(QWidget* parent) : QPlainTextEdit(parent)
{
  document()->setUndoRedoEnabled(false);
  connect(document(), &QTextDocument::contentsChange, this,
          [this](int from, int removed, int added) { ContentsChanged(from, removed, added); });
}

void TLinesMemo::ContentsChanged(int from, int removed, int added)
{
  const QString now = document()->toRawText();
  TMemoEdit edit = Difference(text_, now, from, removed, added);
  if (edit.Removed.isEmpty() && edit.Inserted.isEmpty()) {
    text_ = now;
    return;
  }
  if (applied_)
    ends_.Put(text_, *std::exchange(applied_, nullptr));
  else
    ends_.Change(text_, edit, givenEnds_ ? *std::exchange(givenEnds_, nullptr) : platform::TLineEnds{});
  text_ = now;
  assert(ends_.Ends().size() == std::size_t(text_.count(QChar::ParagraphSeparator)) + 1);
  if (!programChange_)
    undo_.Record(edit, movingIn_ ? TMemoUndo::TKind::Joined : KindOf(edit, key_));
}

void TLinesMemo::ReplaceLineEnds(platform::TLineEnd from, platform::TLineEnd to)
{
  ends_.Replace(from, to);
  undo_.ReplaceLineEnds(from, to);
}

// A memo left empty by the lines (one empty line) ends that line as given.
void TLinesMemo::AppendEndedLines(const QStringList& lines, const platform::TLineEnds& ends)
{
  assert(std::size_t(lines.size()) == ends.size());
  if (lines.isEmpty())
    return;
  {
    const QScopedValueRollback given(givenEnds_, &ends);
    appendPlainText(lines.join(QLatin1Char('\n')));
  }
  if (text_.isEmpty())
    ends_.SetFinal(ends.back());
}

// The steps learn the ends where the program's lines meet the text: of the program's last line before
// the text (where the text is empty, as that line broken at its end), and of its first line.
void TLinesMemo::InsertProgramLineAtTop(const QString& line)
{
  const qsizetype length = text_.size();
  const std::size_t textLines = length == 0 ? 0 : LineEnds().size();
  {
    const QScopedValueRollback program(programChange_, true);
    QTextCursor(document()).insertText(length == 0 ? line : line + QLatin1Char('\n'));
  }
  const std::size_t programLast = LineEnds().size() - textLines - 1;
  const platform::TLineEnd between = length == 0 ? ends_.PartEnd(programLast) : LineEnds()[programLast];
  undo_.ProgramTextAbove(text_.size() - length - (length == 0 ? 0 : 1), length, QChar::ParagraphSeparator,
                         {between, LineEnds().front()});
}

// The steps learn the ends where the text meets the program's lines: of the text's last line, as that line
// broken at its end, and of the program's first line.
void TLinesMemo::AppendProgramLines(const QString& lines)
{
  const qsizetype length = text_.size();
  const std::size_t textLines = length == 0 ? 0 : LineEnds().size();
  const platform::TLineEnd between = ends_.PartEnd(LineEnds().size() - 1);
  {
    const QScopedValueRollback program(programChange_, true);
    appendPlainText(lines);
  }
  undo_.ProgramTextBelow(length, QChar::ParagraphSeparator, {between, LineEnds()[textLines]});
}

void TLinesMemo::Undo()
{
  for (const TMemoEdit& edit : undo_.Undo())
    Apply(edit);
}

void TLinesMemo::Redo()
{
  for (const TMemoEdit& edit : undo_.Redo())
    Apply(edit);
}

// The caret goes after the text put in, as after the edit itself.
void TLinesMemo::Apply(const TMemoEdit& edit)
{
  assert(text_.mid(edit.Position, edit.Removed.size()) == edit.Removed);
  QTextCursor cursor(document());
  cursor.setPosition(int(edit.Position));
  cursor.setPosition(int(edit.Position + edit.Removed.size()), QTextCursor::KeepAnchor);
  {
    const QScopedValueRollback program(programChange_, true);
    const QScopedValueRollback applied(applied_, &edit);
    cursor.insertText(edit.Inserted);
  }
  setTextCursor(cursor);
  ensureCursorVisible();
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
  if (key == TUndoKey::None && event->matches(QKeySequence::InsertLineSeparator)) {
    // A line break typed starts a line: the memo's lines are its paragraphs, and a line separator
    // (U+2028) would stay one character of its line in a file.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    const QScopedValueRollback<const QKeyEvent*> pressed(key_, &enter);
    QPlainTextEdit::keyPressEvent(&enter);
    event->setAccepted(enter.isAccepted());
    return;
  }
  if (key == TUndoKey::None) {
    const QScopedValueRollback<const QKeyEvent*> pressed(key_, event);
    QPlainTextEdit::keyPressEvent(event);
    return;
  }
  if (key == TUndoKey::Undo)
    Undo();
  else
    Redo();
  event->accept();
}

QMenu* TLinesMemo::EditMenu(const QPoint& at)
{
  QMenu* menu = createStandardContextMenu(at);
  for (QAction* standard : menu->actions()) {
    const bool undo = standard->objectName() == QLatin1String("edit-undo");
    if (!undo && standard->objectName() != QLatin1String("edit-redo"))
      continue;
    auto* own = new QAction(standard->icon(), standard->text(), menu);
    own->setObjectName(standard->objectName());
    own->setShortcut(standard->shortcut());
    own->setEnabled(undo ? undo_.CanUndo() : undo_.CanRedo());
    connect(own, &QAction::triggered, this, [this, undo] {
      if (undo)
        Undo();
      else
        Redo();
    });
    menu->insertAction(standard, own);
    menu->removeAction(standard);
  }
  return menu;
}

void TLinesMemo::contextMenuEvent(QContextMenuEvent* event)
{
  QMenu* menu = EditMenu(event->pos());
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

QMimeData* TLinesMemo::createMimeDataFromSelection() const
{
  auto* data = new QMimeData;
  data->setText(WithClipboardLineEnds(textCursor().selection().toPlainText()));
  if (dragMove_)
    data->setData(QLatin1String(kDraggedFrom), MemoName(*this));
  return data;
}

// A drag of the selection starts from a move of the mouse.
void TLinesMemo::mouseMoveEvent(QMouseEvent* event)
{
  const QScopedValueRollback dragging(dragMove_, true);
  QPlainTextEdit::mouseMoveEvent(event);
}

bool TLinesMemo::MovesSelection(const QDropEvent& event) const
{
  const QMimeData* data = event.mimeData();
  return !isReadOnly() && event.dropAction() == Qt::MoveAction && textCursor().hasSelection() && data &&
         data->data(QLatin1String(kDraggedFrom)) == MemoName(*this);
}

// The text box would take the selection out and put it in at the drop as one change, which to the line
// ends is one span from the first to the last line touched: the lines between would end as lines joined.
void TLinesMemo::dropEvent(QDropEvent* event)
{
  if (!MovesSelection(*event)) {
    QPlainTextEdit::dropEvent(event);
    return;
  }
  MoveSelection(cursorForPosition(event->position().toPoint()).position());
  QDragLeaveEvent leave;  // the drag's own caret and scrolling end
  QPlainTextEdit::dragLeaveEvent(&leave);
  event->setDropAction(Qt::MoveAction);
  event->accept();
}

// A drop inside the selection moves nothing.
void TLinesMemo::MoveSelection(qsizetype to)
{
  QTextCursor from = textCursor();
  QTextCursor at(document());
  at.setPosition(int(to));
  if (to >= from.selectionStart() && to <= from.selectionEnd()) {
    setTextCursor(at);
    return;
  }
  const QString moved = text_.mid(from.selectionStart(), from.selectionEnd() - from.selectionStart());
  from.removeSelectedText();
  {
    const QScopedValueRollback joined(movingIn_, true);
    at.insertText(moved);
  }
  setTextCursor(at);
  ensureCursorVisible();
}

// One change, and so a step of its own: the paste does not join the typing before or after it.
void TLinesMemo::insertFromMimeData(const QMimeData* source)
{
  if (source && source->hasText())
    insertPlainText(WithMemoLineEnds(source->text()));
}

}  // namespace app
