#pragma once
// A plain memo whose clipboard text ends its lines with CR LF, so that any program reads them as lines,
// and which takes pasted lines ending with CR LF, LF or CR. Its undo history holds the user's edits alone
// (`TMemoUndo`): the lines the program adds are none of them, and they stay through every undo and redo.
// Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo, whatever the desktop's own keys; a paste is one step.
// Shift+Enter starts a line as Enter does.

#include "app/MemoUndo.h"

#include <QPlainTextEdit>
#include <QString>

class QMenu;

namespace app {

// Clipboard text of memo text (lines separated by LF): lines ending with CR LF.
QString WithClipboardLineEnds(const QString& text);
// Memo text of clipboard text: CR LF, LF and CR each end a line.
QString WithMemoLineEnds(const QString& text);

class TLinesMemo : public QPlainTextEdit {
 public:
  explicit TLinesMemo(QWidget* parent = nullptr);

  // The program's lines: above all others, or below all others as appendPlainText puts them.
  void InsertProgramLineAtTop(const QString& line);
  void AppendProgramLines(const QString& lines);

  void Undo();
  void Redo();
  // The memo's menu of edits: the text box's own, undoing and redoing through this memo's history.
  QMenu* EditMenu(const QPoint& at);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  QMimeData* createMimeDataFromSelection() const override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  void ContentsChanged(int from);
  void Apply(const TMemoEdit& edit);

  TMemoUndo undo_;
  QString text_;                     // the document's text as last changed, its line ends as it keeps them
  bool programChange_ = false;       // the change under way is no edit of the user's
  const QKeyEvent* key_ = nullptr;  // the key whose handling makes the change under way
};

}  // namespace app
