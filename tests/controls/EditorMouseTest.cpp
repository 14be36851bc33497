/*
 * Drives the editor widget with synthetic Qt mouse events and checks the caret, selection, mouse
 * capture, scrolling and cursor shape through its core. The Mouse helper sends press, move,
 * release and double-click events straight to the editor, turning client points into widget
 * points. Tests pick points with the window's Gap helper and read results back from
 * TOvcEditorCore. Each test builds its own EditorWindow, so no state carries from one test to the
 * next.
 */
#include "tests/controls/EditorWindow.h"

#include <QMouseEvent>
#include <gtest/gtest.h>

namespace controls {
namespace editor_mouse_test {

using test::EditorWindow;
using Lines = std::vector<std::string>;

// Mouse events straight to the editor (the pointer of a captured drag may be outside it), at points in its
// client coordinates.
struct Mouse {
  TOvcCustomEditor* target;

  void Send(QEvent::Type type, QPoint at, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = {})
  {
    // Client points are shifted by the frame width on both axes to become widget points.
    at += QPoint(target->FrameWidth(), target->FrameWidth());
    // A move reports no changed button, while press, release and double-click all report the left
    // one; buttons says what is held once the event has happened.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, buttons, modifiers);
    // sendEvent delivers the event to the editor directly, so the pointer of a drag can sit
    // outside the widget and still reach it.
    QApplication::sendEvent(target, &event);
  }
  void Press(QPoint at, Qt::KeyboardModifiers modifiers = {})
  {
    Send(QEvent::MouseButtonPress, at, Qt::LeftButton, modifiers);
  }
  void Move(QPoint at) { Send(QEvent::MouseMove, at, Qt::LeftButton); }
  void Release(QPoint at) { Send(QEvent::MouseButtonRelease, at, Qt::NoButton); }
  void Click(QPoint at, Qt::KeyboardModifiers modifiers = {})
  {
    Press(at, modifiers);
    Release(at);
  }
  void DoubleClick(QPoint at, Qt::KeyboardModifiers modifiers = {})
  {
    // This follows the order Qt delivers: press, release, double-click, release, so the editor
    // sees a first click before the double-click.
    Click(at, modifiers);
    Send(QEvent::MouseButtonDblClick, at, Qt::LeftButton, modifiers);
    Release(at);
  }
};

TParaPos Pos(int para, int pos) { return {para, pos}; }

TEST(EditorMouse, ClickPlacesTheCaretAndDragSelects)
{
  EditorWindow w;
  w.Load({"first line", "second line", "third line"});
  Mouse mouse{w.editor};
  TOvcEditorCore& core = w.editor->Core();

  // A plain click places the caret and leaves no selection.
  mouse.Click(w.Gap(2, 3));
  EXPECT_EQ(core.CaretPara(), Pos(2, 3));
  EXPECT_FALSE(core.HasSelection());

  // The press anchors the selection, the move through (2, 5) only passes by, the final point sets
  // the caret end, and the release ends the capture.
  mouse.Press(w.Gap(1, 2));
  mouse.Move(w.Gap(2, 5));
  mouse.Move(w.Gap(3, 4));
  mouse.Release(w.Gap(3, 4));
  EXPECT_EQ(core.SelStart(), Pos(1, 2));
  EXPECT_EQ(core.SelEnd(), Pos(3, 4));
  EXPECT_EQ(core.CaretPara(), Pos(3, 4));
  EXPECT_FALSE(w.editor->MouseCapture());

  // Shift+click moves the selection's caret end.
  mouse.Click(w.Gap(2, 1), Qt::ShiftModifier);
  EXPECT_EQ(core.SelStart(), Pos(1, 2));
  EXPECT_EQ(core.SelEnd(), Pos(2, 1));

  // Past the end of a line the caret stops after its last character.
  mouse.Click(w.Gap(1, 30));
  // "first line" has 10 characters, so position 11 is just after the last one.
  EXPECT_EQ(core.CaretPara(), Pos(1, 11));
}

TEST(EditorMouse, TheMarginSelectsWholeLinesAndParagraphs)
{
  EditorWindow w;
  w.Load({"first line", "second line", "third line"});
  Mouse mouse{w.editor};
  TOvcEditorCore& core = w.editor->Core();
  const QPoint margin(2, w.Gap(2, 1).y());

  mouse.Click(margin);
  EXPECT_EQ(core.SelStart(), Pos(2, 1));
  EXPECT_EQ(core.SelEnd(), Pos(3, 1));

  // Dragging down from the margin takes the lines passed, the last one to its end.
  mouse.Press(margin);
  mouse.Move(QPoint(2, w.Gap(3, 1).y()));
  mouse.Release(QPoint(2, w.Gap(3, 1).y()));
  EXPECT_EQ(core.SelStart(), Pos(2, 1));
  // "third line" is 10 long, so 11 is its end, because no paragraph follows to end at.
  EXPECT_EQ(core.SelEnd(), Pos(3, 11));

  // A double-click in the margin takes the paragraph without its break, so it ends at (1, 11) and
  // not at (2, 1).
  mouse.DoubleClick(QPoint(2, w.Gap(1, 1).y()));
  EXPECT_EQ(core.SelStart(), Pos(1, 1));
  EXPECT_EQ(core.SelEnd(), Pos(1, 11));
}

TEST(EditorMouse, DoubleClickSelectsTheWordWithItsTrailingBlanks)
{
  // The column clicked and the expected selection, whose end is also where the caret must be.
  struct Case {
    int column;
    TParaPos start, end;
  };
  // In "abc  def, ghi", abc covers 1-3, the blanks 4-5, def 6-8, the comma 9, a blank 10 and ghi
  // 11-13, and the text ends at 14.
  for (const Case& c : {Case{4, Pos(1, 1), Pos(1, 6)},      // the blank after abc
                        Case{1, Pos(1, 1), Pos(1, 6)},      // column 1 of a word
                        Case{8, Pos(1, 6), Pos(1, 9)},      // inside def, up to the comma
                        Case{9, Pos(1, 6), Pos(1, 9)}}) {  // the comma takes the word before it
    SCOPED_TRACE(c.column);
    EditorWindow w;
    w.Load({"abc  def, ghi"});
    Mouse mouse{w.editor};
    mouse.DoubleClick(w.Gap(1, c.column));
    EXPECT_EQ(w.editor->Core().SelStart(), c.start);
    EXPECT_EQ(w.editor->Core().SelEnd(), c.end);
    EXPECT_EQ(w.editor->Core().CaretPara(), c.end);
  }

  // Shift grows the selection to the word.
  EditorWindow w;
  w.Load({"abc  def, ghi"});
  Mouse mouse{w.editor};
  mouse.Click(w.Gap(1, 2));
  // The anchor stays at the earlier click (1, 2), and the selection grows to 14, the end of ghi
  // and of the text.
  mouse.DoubleClick(w.Gap(1, 12), Qt::ShiftModifier);
  EXPECT_EQ(w.editor->Core().SelStart(), Pos(1, 2));
  EXPECT_EQ(w.editor->Core().SelEnd(), Pos(1, 14));
}

TEST(EditorMouse, DraggingBelowTheTextScrollsByTimerWithoutANestedLoop)
{
  EditorWindow w(5);
  w.Load(Lines(200, "line"));
  Mouse mouse{w.editor};
  mouse.Press(w.Gap(1, 2));
  // The pointer is held 80 pixels below the client area, so the drag keeps asking to scroll down.
  mouse.Move(QPoint(30, w.editor->ClientHeight() + 80));
  // The press returned at once; the timer steps while the pointer stays below, however late it comes.
  EXPECT_TRUE(w.editor->MouseCapture());
  // qWaitFor runs the event loop for up to 5 seconds until the top line passes 3, so the scrolling
  // must come from a timer served by that loop.
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.editor->Core().TopLine() > 3; }, 5000));
  const int top = w.editor->Core().TopLine();
  // The caret follows the scroll and stays four lines below the new top line.
  EXPECT_EQ(w.editor->Core().CaretLine(), top + 4);
  mouse.Release(QPoint(30, w.editor->ClientHeight() + 80));
  EXPECT_FALSE(w.editor->MouseCapture());
  const int stopped = w.editor->Core().TopLine();
  // Events are processed for 50 ms after the release, and the top line must not move, which shows
  // the timer has stopped.
  QTest::qWait(50);
  EXPECT_EQ(w.editor->Core().TopLine(), stopped);
  EXPECT_EQ(w.editor->Core().SelStart(), Pos(1, 2));
}

TEST(EditorMouse, AnEmptyTextTakesTheFocusButSelectsNothing)
{
  EditorWindow w;
  // Another widget on the same form holds the focus first, so the press must take it.
  QWidget other(&w.form);
  other.setFocusPolicy(Qt::StrongFocus);
  other.show();
  other.setFocus();
  Mouse mouse{w.editor};
  mouse.Press(w.Gap(1, 3));
  EXPECT_TRUE(w.editor->hasFocus());
  // Nothing is loaded, so there is nothing to select and no capture starts.
  EXPECT_FALSE(w.editor->MouseCapture());
  mouse.Release(w.Gap(1, 3));
  EXPECT_EQ(w.editor->Core().CaretPara(), Pos(1, 1));
}

TEST(EditorMouse, TheMarginShowsItsOwnCursor)
{
  EditorWindow w;
  // These events bypass the Mouse helper and its frame shift, so x = 3 and x = 60 are widget
  // coordinates.
  QMouseEvent margin(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w.editor, &margin);
  EXPECT_EQ(w.editor->CursorNumber(), platform::crArrow);
  QMouseEvent text(QEvent::MouseMove, QPointF(60, 3), QPointF(60, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w.editor, &text);
  EXPECT_EQ(w.editor->CursorNumber(), platform::crIBeam);
  // The cursor set here shows at once, but a later move over the margin still switches to the
  // arrow.
  w.editor->SetCursor(platform::crCross);
  EXPECT_EQ(w.editor->CursorNumber(), platform::crCross);
  QApplication::sendEvent(w.editor, &margin);
  EXPECT_EQ(w.editor->CursorNumber(), platform::crArrow);
}

TEST(EditorMouse, DraggingRightOfTheTextScrollsItSideways)
{
  EditorWindow w(5);
  // The 300-character line is wider than the client area, so there is text to scroll to on the
  // right.
  w.Load({std::string(300, 'x'), "short"});
  Mouse mouse{w.editor};
  mouse.Press(w.Gap(1, 2));
  mouse.Move(QPoint(w.editor->ClientWidth() + 40, w.Gap(1, 2).y()));
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.editor->Core().HorizontalOffset() > 0; }, 5000));
  mouse.Release(QPoint(w.editor->ClientWidth() + 40, w.Gap(1, 2).y()));
  EXPECT_GT(w.editor->Core().HorizontalOffset(), 0);
  EXPECT_EQ(w.editor->Core().SelStart(), Pos(1, 2));
  // The caret is the selection end and lies past the visible columns, so it moved with the
  // sideways scroll.
  EXPECT_EQ(w.editor->Core().SelEnd(), w.editor->Core().CaretPara());
  EXPECT_GT(w.editor->Core().CaretPara().Pos, w.editor->GetVisibleColumns());
}

}  // namespace editor_mouse_test
}  // namespace controls
