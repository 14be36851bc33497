#pragma once
// The in-place editor of a string grid: a line edit over the current cell. Its keys go first to the
// grid's OnKeyDown and OnKeyPress; the keys that move between cells (and Escape, which cancels the
// edit) go on to the grid. A click (no drag) into the cell's value selects all of it until the user
// changes the text, so that typing replaces it; after that a click places the caret. Over a long text the
// caret does not blink.

#include <QLineEdit>

namespace platform {

class TStringGrid;

class TInplaceEdit : public QLineEdit {
public:
  explicit TInplaceEdit(TStringGrid& grid);
  void SetTextQuietly(const QString& text);  // no change reaches the grid
  // True once for the key event the editor left unhandled, which Qt passes on to the grid next.
  bool PassedOn(const QEvent* event);

  // From this length on the caret does not blink: every blink would lay the whole text out again.
  static constexpr int kLongText = 10000;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  bool GoesToGrid(int key, unsigned shift) const;
  TStringGrid& grid_;
  bool quiet_ = false;
  bool changedByUser_ = false;  // since the grid put the cell's text in
  const QEvent* passedOn_ = nullptr;
};

}  // namespace platform
