#pragma once
// A plain memo whose clipboard text ends its lines with CR LF, so that any program reads them as lines,
// and which takes pasted lines ending with CR LF, LF or CR. Its undo history holds the user's edits alone
// (`TMemoUndo`): the lines the program adds are none of them, and they stay through every undo and redo.
// Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo, whatever the desktop's own keys; a paste is one step.
// Shift+Enter starts a line as Enter does. It keeps each line's end through every change, and its steps
// those of the lines they change (`TMemoLineEnds`). Text dragged within it moves as two edits of one step:
// out of its place, then in at the drop, so that the lines between keep their ends.

#include "app/MemoLineEnds.h"
#include "app/MemoUndo.h"
#include "platform/LineEnds.h"

#include <QPlainTextEdit>
#include <QString>
#include <QStringList>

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

  // The end of each line (paragraph), the last one's the text's final end or none.
  const platform::TLineEnds& LineEnds() const { return ends_.Ends(); }
  // The end a line broken at the top takes, where no line above has a file line end.
  platform::TLineEnd FirstLineEnd() const { return ends_.First(); }
  void SetFirstLineEnd(platform::TLineEnd end) { ends_.SetFirst(end); }
  // The end of the last line (an empty text's too), no edit.
  void SetFinalLineEnd(platform::TLineEnd end) { ends_.SetFinal(end); }
  // Every line end `from` becomes `to`, in the lines and in their undo history.
  void ReplaceLineEnds(platform::TLineEnd from, platform::TLineEnd to);
  // Lines appended below all as one edit of the user's, each ending as ends says; the line that was last
  // gains an end as a line broken at its end.
  void AppendEndedLines(const QStringList& lines, const platform::TLineEnds& ends);

  void Undo();
  void Redo();
  // The memo's menu of edits: the text box's own, undoing and redoing through this memo's history.
  QMenu* EditMenu(const QPoint& at);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  QMimeData* createMimeDataFromSelection() const override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  void ContentsChanged(int from, int removed, int added);
  void Apply(const TMemoEdit& edit);
  // The drop is of this memo's selection, dragged to be moved.
  bool MovesSelection(const QDropEvent& event) const;
  void MoveSelection(qsizetype to);

  TMemoUndo undo_;
  TMemoLineEnds ends_;
  QString text_;                     // the document's text as last changed, its line ends as it keeps them
  const TMemoEdit* applied_ = nullptr;              // the undo's or redo's edit under way, ends and all
  const platform::TLineEnds* givenEnds_ = nullptr;  // the ends of the lines the change under way appends
  bool programChange_ = false;       // the change under way is no edit of the user's
  bool movingIn_ = false;            // the change under way puts in the text a move took out
  bool dragMove_ = false;            // the mouse's move under way may start a drag of the selection
  const QKeyEvent* key_ = nullptr;  // the key whose handling makes the change under way
};

}  // namespace app
