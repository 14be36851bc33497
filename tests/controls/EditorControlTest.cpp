/*
 * Tests the text editor control through a test window that holds it in a form with a shared
 * controller: keys and typing go in through the window's Key and Type helpers, and the results are
 * read back from the window's Text, the editor's core caret and top line, painted images and the
 * event handlers. The free functions of the scroll header are checked on their own for how a line
 * count maps onto a scroll bar and its thumb, and the windowed tests then confirm the same numbers
 * on real bars. The system clipboard is shared state that several tests set before pressing keys,
 * so each test sets what it reads. Every window is built afresh, so no test depends on another's
 * order.
 */
#include "controls/editor/EditorScroll.h"
#include "controls/editor/Exceptions.h"
#include "platform/CanvasImage.h"
#include "platform/Caret.h"
#include "platform/ClipboardText.h"
#include "platform/Color.h"
#include "tests/controls/EditorWindow.h"
#include "tests/support/ControlKeys.h"

#include <QDir>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace controls {
namespace {

using platform::SB_HORZ;
using platform::SB_VERT;
using test::EditorWindow;
using Lines = std::vector<std::string>;

// Keys whose text is a control character (Ctrl with a letter or a bracket, Delete's DEL), sent as a
// keyboard sends them, select, copy, paste, undo or do nothing: none puts its byte into the text, empty
// or not, with the 8-bit typing of the "Eval it" editor or without.
TEST(EditorControl, NoControlKeyPutsAControlByteIntoTheText)
{
  using namespace testing_support;
  // Each of the four runs starts from a new window, so the 8-bit hook and the loaded text cannot
  // leak from one run into the next.
  for (const bool eightBit : {false, true})
    for (const Lines& start : {Lines{""}, Lines{"ab", "cd"}}) {
      SCOPED_TRACE(std::string(eightBit ? "8-bit typing, " : "") + (start.size() > 1 ? "two lines" : "empty"));
      EditorWindow window;
      if (eightBit)
        window.editor->EightBitText = [](const QString& text) { return platform::ToCodePage(text); };
      window.Load(start);
      // A printable clipboard text makes any paste among the control keys add only printable
      // bytes, so a control byte found afterwards can only have come from the key itself.
      platform::SetClipboardText("z");
      for (const ControlKey& key : ControlKeys()) {
        // Focus is set again before every key because some of the keys could move it away, and a
        // key sent to another widget would prove nothing.
        window.editor->setFocus();
        PressLikeAKeyboard(key);
        for (const std::string& para : window.Text())
          ASSERT_EQ(FirstControlByte(para), -1) << Described(key) << " in \"" << para << "\"";
      }
      // Typing afterwards shows the control keys left the editor able to take text, not just
      // silent.
      window.Type("x");
      std::string all;
      for (const std::string& para : window.Text())
        all += para;
      EXPECT_NE(all.find('x'), std::string::npos);  // the editor still takes what is typed
    }
}

TEST(EditorScroll, DivisorKeepsHugeTextsWithinTheBarsRange)
{
  struct Case {
    int lines, rows, divisor, maximum;
  };
  // Worked numbers: 100000 lines in 20 rows leave 99981 top lines, more than the 32767 a bar
  // takes, and divisor 6 gives 99981 / 6 = 16663; 32786 lines give exactly 32767 with divisor 1,
  // while one more line gives 32768, which needs divisor 2 and 16384; 5 lines in 20 rows have
  // nothing to scroll, so the maximum is 0.
  for (const Case& c : {Case{100000, 20, 6, 16663}, Case{32786, 20, 1, 32767}, Case{32787, 20, 2, 16384},
                        Case{5, 20, 1, 0}, Case{1, 1, 1, 1}}) {
    SCOPED_TRACE(c.lines);
    EXPECT_EQ(VerticalDivisor(c.lines, c.rows), c.divisor);
    EXPECT_EQ(VerticalMaximum(c.lines, c.rows, false), c.maximum);
  }
  // The true flag gives a maximum of 2 for the same five lines in twenty rows whose plain maximum
  // is 0.
  EXPECT_EQ(VerticalMaximum(5, 20, true), 2);
  // The thumb's ends reach the first and the last page.
  EXPECT_EQ(ThumbToTopLine(1, 100000, 20, false), 1);
  EXPECT_EQ(ThumbToTopLine(16663, 100000, 20, false), 16663 * 6);
  EXPECT_EQ(ThumbToTopLine(2, 100000, 20, false), 12);
  EXPECT_EQ(ThumbToTopLine(16666, 100000, 20, false), 99996);
  EXPECT_EQ(ThumbToTopLine(20000, 100000, 20, false), 99999);
  EXPECT_EQ(HorizontalMaximum(false, 80, 32767, false), 512);
  EXPECT_EQ(HorizontalMaximum(true, 80, 32767, false), 80);
}

TEST(EditorScroll, DragStepsComeSoonerFurtherFromTheText)
{
  // A 16-pixel scroll bar: base wait 48 ms.
  EXPECT_EQ(DragStepWait(0, 16), 0);
  // With the 48 ms base from the comment above, 10 gives 48 - 10 = 38, and 60 is past the base, so
  // the result goes below zero.
  EXPECT_EQ(DragStepWait(10, 16), 38);
  EXPECT_LT(DragStepWait(60, 16), 0);
}

TEST(EditorControl, MetricsFollowTheFixedFontAndNeverDropBelowOneCell)
{
  EditorWindow w(10);
  TOvcCustomEditor& e = *w.editor;
  EXPECT_GT(e.CharWidth(), 3);
  EXPECT_GT(e.LineHeight(), 8);
  EXPECT_EQ(e.VisibleRows(), 10);
  // The visible columns are the client width less the 15-pixel default left margin and 5 more
  // pixels, divided by the character width and rounded down.
  EXPECT_EQ(e.GetVisibleColumns(), (e.ClientWidth() - 15 - 5) / e.CharWidth());

  // A window far smaller than one character still reports one row and one column, so code dividing
  // by or looping over them never sees zero.
  e.resize(10, 5);
  QApplication::processEvents();
  EXPECT_EQ(e.GetVisibleColumns(), 1);
  EXPECT_EQ(e.VisibleRows(), 1);

  // Every character fills one cell: the text grid does not drift along a line.
  QImage probe(1, 1, QImage::Format_RGB32);
  platform::TImageCanvas canvas(probe);
  // A separate canvas set to the editor's fixed font must measure 200 W characters as exactly 200
  // cells; any drift would misplace the caret and selection along long lines.
  canvas.Font().SetName(QString::fromStdString(e.FixedFont().Name()));
  canvas.Font().SetSize(e.FixedFont().Size());
  EXPECT_EQ(canvas.TextWidth(QString(200, QLatin1Char('W'))), 200 * e.CharWidth());

  const int before = e.CharWidth();
  e.FixedFont().SetSize(20);
  EXPECT_GT(e.CharWidth(), before);
}

TEST(EditorControl, KeysSplitIndentAndTabAsTheSettingsSay)
{
  EditorWindow w;
  w.Type("abc   def");
  w.Key(Qt::Key_Home);
  for (int i = 0; i < 6; ++i)
    w.Key(Qt::Key_Right);
  // Home then six Rights puts the caret before the d; the split drops the spaces before it and the
  // new line starts at column 1.
  w.Key(Qt::Key_Return);
  EXPECT_EQ(w.Text(), (Lines{"abc", "def"}));
  EXPECT_EQ(w.editor->Core().CaretPara(), (TParaPos{2, 1}));

  // Down on the last line changes nothing, not even the column.
  w.Key(Qt::Key_End);
  // Before Down the caret is at column 4, just after "abc", and Down on the last line must not
  // reset it.
  w.Key(Qt::Key_Down);
  EXPECT_EQ(w.editor->Core().CaretLine(), 2);
  EXPECT_EQ(w.editor->Core().CaretCol(), 4);

  EditorWindow indent;
  indent.editor->SetAutoIndent(true);
  indent.editor->SetWantTab(true);
  indent.Key(Qt::Key_Tab);
  indent.Key(Qt::Key_Tab);
  indent.Type("x");
  indent.Key(Qt::Key_Return);
  indent.Type("y");
  // With auto indent the new line copies the two leading tabs of the line above before the y is
  // typed.
  EXPECT_EQ(indent.Text(), (Lines{"\t\tx", "\t\ty"}));

  EditorWindow fixed;
  fixed.editor->SetTabType(ttFixed);
  fixed.editor->SetWantTab(true);
  fixed.Type("abcd");
  fixed.Key(Qt::Key_Tab);
  fixed.Type("e");
  // A fixed tab with the default size 8 pads from column 5 to column 9 with four spaces instead of
  // storing a tab character.
  EXPECT_EQ(fixed.Text(), (Lines{"abcd    e"}));
}

TEST(EditorControl, TabLeavesTheEditorUnlessItIsWanted)
{
  EditorWindow w;
  // A second focusable widget in the same form gives focus somewhere to go when Tab leaves the
  // editor.
  QWidget next(&w.form);
  next.setFocusPolicy(Qt::StrongFocus);
  next.show();
  w.editor->setFocus();
  w.Key(Qt::Key_Tab);
  EXPECT_EQ(w.Text(), (Lines{""}));
  EXPECT_FALSE(w.editor->hasFocus());
}

TEST(EditorControl, CopyPasteAndUndoThroughKeys)
{
  EditorWindow w;
  w.Load({"a\tb", "cd", "ef"});
  w.Key(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
  w.Key(Qt::Key_C, Qt::ControlModifier);
  // The copy ends lines with CR LF, and the stored tab between a and b comes out as a single
  // space.
  EXPECT_EQ(platform::ClipboardText(), std::optional<std::string>("a b\r\ncd\r\nef"));

  platform::SetClipboardText("x\r\ny\r\nz");
  w.Key(Qt::Key_End, Qt::ControlModifier);
  w.Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(w.Text(), (Lines{"a\tb", "cd", "efx", "y", "z"}));
  EXPECT_EQ(w.editor->Core().CaretPara(), (TParaPos{5, 2}));
  // One Ctrl+Z removes the whole three-line paste, and Ctrl+Shift+Z puts it back in one step.
  w.Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(w.Text(), (Lines{"a\tb", "cd", "ef"}));
  w.Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(w.Text(), (Lines{"a\tb", "cd", "efx", "y", "z"}));
}

TEST(EditorControl, BookmarksBySequenceAndCommandsFromTheKeyMap)
{
  EditorWindow w;
  w.Load({"one", "two", "three"});
  w.Key(Qt::Key_Down);
  w.Key(Qt::Key_Right);
  // Down then Right put the caret at (2, 2); Ctrl+Shift+3 stores that position as bookmark 3, and
  // Ctrl+3 later jumps back to it from the end.
  w.Key(Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(w.editor->Core().ParaList().Bookmark(3), (TParaPos{2, 2}));
  w.Key(Qt::Key_End, Qt::ControlModifier);
  w.Key(Qt::Key_3, Qt::ControlModifier);
  EXPECT_EQ(w.editor->Core().CaretPara(), (TParaPos{2, 2}));
  // A two-key sequence of the WordStar table: Ctrl+K 4 sets bookmark 4 and the 4 is not typed.
  w.controller.EntryCommands().GetTable("WordStar")->Active = true;
  w.Key(Qt::Key_Right);
  w.Key(Qt::Key_K, Qt::ControlModifier);
  w.Key(Qt::Key_4);
  EXPECT_EQ(w.editor->Core().ParaList().Bookmark(4), (TParaPos{2, 3}));
  EXPECT_EQ(w.Text(), (Lines{"one", "two", "three"}));
  // Left brings the caret back to (2, 2), before the w, so that the overwrite below replaces that
  // w.
  w.Key(Qt::Key_Left);

  // Overwrite mode from Insert; the caret turns into a block.
  w.Key(Qt::Key_Insert);
  EXPECT_FALSE(w.editor->InsertMode());
  w.Type("X");
  EXPECT_EQ(w.Text(), (Lines{"one", "tXo", "three"}));
  // In overwrite mode Backspace removes the X that replaced the w, leaving "to" instead of
  // restoring the w.
  w.Key(Qt::Key_Backspace);
  EXPECT_EQ(w.Text(), (Lines{"one", "to", "three"}));
}

TEST(EditorControl, InsertModeIsSharedThroughTheController)
{
  EditorWindow w;
  // The second editor is owned by the form, which deletes it, so no delete is needed.
  auto* other = new TOvcCustomEditor(&w.form);
  other->setGeometry(0, 300, 200, 100);
  other->show();
  // Insert is pressed in the first editor only; the second editor reports overwrite mode once it
  // takes the focus.
  w.Key(Qt::Key_Insert);
  other->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(other->InsertMode());
}

TEST(EditorControl, EditorsSharingOneTextStoreFollowEachOther)
{
  EditorWindow w;
  auto* second = new TOvcCustomEditor(&w.form);
  second->setGeometry(0, 300, 300, 150);
  second->show();
  QApplication::processEvents();
  w.Load({"hello world", "second"});
  // After Attach both editors work on one paragraph list while each keeps its own caret.
  second->Attach(*w.editor);
  second->Core().MoveCaretTo(1, 7, false);  // before the w
  w.editor->setFocus();
  w.Key(Qt::Key_Home);
  w.Type("X");
  EXPECT_EQ(second->GetLineText(1), "Xhello world");
  EXPECT_EQ(second->Core().CaretPara(), (TParaPos{1, 8}));  // still before the w
  w.Key(Qt::Key_Return);
  EXPECT_EQ(second->Core().CaretPara(), (TParaPos{2, 7}));
  EXPECT_EQ(second->GetLineCount(), 3);

  // Attaching to the store it already shares changes nothing.
  second->Attach(*w.editor);
  EXPECT_EQ(second->Core().CaretPara(), (TParaPos{2, 7}));
}

TEST(EditorControl, HundredThousandLinesScrollWithTheDivisorAndKeepTheCaretVisible)
{
  EditorWindow w(20);
  TOvcParaList& list = w.editor->Core().ParaList();
  // The window starts with one empty line, so 99999 more make 100000; adding straight to the list
  // skips the editor's updates, hence the refresh before checking.
  for (int i = 1; i < 100000; ++i)
    list.AddPara("line " + std::to_string(i), false);
  w.editor->RefreshView(false);
  ASSERT_EQ(w.editor->GetLineCount(), 100000);
  ASSERT_EQ(w.editor->VisibleRows(), 20);
  EXPECT_EQ(w.editor->ScrollDivisor(), 6);
  const platform::TScrollInfo bar = w.editor->GetScrollInfo(SB_VERT);
  EXPECT_EQ(bar.Min, 1);
  // The bar's maximum here is the line count divided by the divisor, 100000 / 6 = 16666, with the
  // minimum at 1.
  EXPECT_EQ(bar.Max, 100000 / 6);

  w.Key(Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(w.editor->Core().CaretLine(), 100000);
  // Ctrl+End shows the last full page: 100000 - 20 + 1 = 99981 is the top line, and the thumb sits
  // at 99981 / 6 = 16663.
  EXPECT_EQ(w.editor->Core().TopLine(), 99981);
  EXPECT_EQ(w.editor->GetScrollPos(SB_VERT), 99981 / 6);
  w.Key(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(w.editor->Core().TopLine(), 1);
  EXPECT_EQ(w.editor->Core().CaretLine(), 1);

  // Dragging the thumb to the end shows the last page.
  auto* thumb = w.editor->findChildren<QScrollBar*>().at(0);
  // The order of the two child scroll bars is not relied on; the vertical one is picked by its
  // orientation.
  if (thumb->orientation() != Qt::Vertical)
    thumb = w.editor->findChildren<QScrollBar*>().at(1);
  // The thumb is moved as a drag, pressed, moved and released, so the editor gets the position
  // through its drag handling.
  thumb->setSliderDown(true);
  thumb->setSliderPosition(thumb->maximum());
  thumb->setSliderDown(false);
  EXPECT_EQ(w.editor->Core().TopLine(), 99981);

  // The caret stayed on line 1; a page down brings the view back to it.
  w.Key(Qt::Key_PageDown);
  EXPECT_EQ(w.editor->Core().CaretLine(), 20);
  EXPECT_EQ(w.editor->Core().TopLine(), 20);
}

TEST(EditorControl, ScrollBarStepsMoveTheViewAndTheHorizontalRangeIsTheParagraphLimit)
{
  EditorWindow w(5);
  Lines text;
  for (int i = 1; i <= 30; ++i)
    text.push_back(std::string(std::size_t(i * 3), 'x'));
  w.Load(text);
  const QList<QScrollBar*> bars = w.editor->findChildren<QScrollBar*>();
  ASSERT_EQ(bars.size(), 2);
  QScrollBar* vertical = bars[0]->orientation() == Qt::Vertical ? bars[0] : bars[1];
  QScrollBar* horizontal = bars[0]->orientation() == Qt::Vertical ? bars[1] : bars[0];
  vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  vertical->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(w.editor->Core().TopLine(), 1 + 1 + 5);
  horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(w.editor->Core().HorizontalOffset(), 1);
  // The horizontal range is 512, the same as HorizontalMaximum gives for a false first flag and 80
  // in the tests above.
  EXPECT_EQ(w.editor->GetScrollInfo(SB_HORZ).Max, 512);
  int tops = 0;
  w.editor->OnTopLineChanged = [&](TOvcCustomEditor&, int) { ++tops; };
  w.editor->ScrollToLine(30);
  EXPECT_EQ(w.editor->Core().TopLine(), 26);  // the last page stays full
  EXPECT_EQ(tops, 1);
  EXPECT_THROW(w.editor->ScrollToLine(31), EInvalidLineOrPara);
}

TEST(EditorControl, WheelScrollsOneLinePerStep)
{
  EditorWindow w(5);
  w.Load(Lines(40, "text"));
  const auto wheel = [&](int delta) {
    // The vertical angle delta is the last QPoint; 120 is one notch of a standard wheel, and
    // negative means downward.
    QWheelEvent event(QPointF(30, 10), QPointF(30, 10), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.editor, &event);
  };
  wheel(-120);
  EXPECT_EQ(w.editor->Core().TopLine(), 2);
  wheel(-360);
  // Three notches in one event move three lines, from 2 to 5.
  EXPECT_EQ(w.editor->Core().TopLine(), 5);
  wheel(120);
  EXPECT_EQ(w.editor->Core().TopLine(), 4);
  EXPECT_EQ(w.editor->Core().CaretLine(), 1);  // the caret stays
}

TEST(EditorControl, StatusReportsTheCaretAfterTheOperation)
{
  EditorWindow w;
  w.Load({"a\tb"});
  std::vector<std::pair<int, int>> status;
  w.editor->OnShowStatus = [&](TOvcCustomEditor&, int line, int column) { status.emplace_back(line, column); };
  w.Key(Qt::Key_End);
  // The status is delivered through the event queue, so nothing arrives until the events are
  // processed below.
  EXPECT_TRUE(status.empty());  // posted, not yet delivered
  QApplication::processEvents();
  ASSERT_FALSE(status.empty());
  // a fills column 1, the tab runs to column 9, the b is at 9, so the caret after the End key
  // reports column 10.
  EXPECT_EQ(status.back(), (std::pair<int, int>{1, 10}));  // after the tab's 8 cells and the b
}

// A text with a selection, a bookmark and a line longer than the window.
void FillSample(EditorWindow& w)
{
  w.Load({"int main()", "{", "\treturn 0;  // a comment that runs far beyond the right edge of the window", "}",
          "selected text here", "last"});
  w.editor->Core().MoveCaretTo(3, 1, false);
  w.editor->Core().SetMarker(2);
  w.editor->SetSelection(5, 1, 5, 9, true);
}

TEST(EditorControl, PaintsMarginBookmarkSelectionAndClippedText)
{
  EditorWindow w(8, 320);
  FillSample(w);
  TOvcCustomEditor& e = *w.editor;
  const QImage image = e.PaintToImage();
  // The images are saved for a person to look at; the test itself checks only pixels of the image
  // in memory.
  QDir().mkpath(QStringLiteral(VEXAL_TEST_OUTPUT_DIR "screenshots"));
  image.save(QStringLiteral(VEXAL_TEST_OUTPUT_DIR "screenshots/editor.png"));
  e.grab().save(QStringLiteral(VEXAL_TEST_OUTPUT_DIR "screenshots/editor-window.png"));

  const QColor highlight = platform::ColorToQColor(platform::clHighlight);
  const QColor window = platform::ColorToQColor(platform::clWindow);
  // The selection: characters 1 to 8 of line 5, not beyond.
  EXPECT_EQ(image.pixelColor(w.Cell(5, 1) + QPoint(1, 0)), highlight);
  EXPECT_EQ(image.pixelColor(w.Cell(5, 8) + QPoint(1, 0)), highlight);
  EXPECT_EQ(image.pixelColor(w.Cell(5, 9) + QPoint(1, 0)), window);
  EXPECT_EQ(image.pixelColor(w.Cell(4, 3) + QPoint(1, 0)), window);
  // The bookmark's glyph sits in the margin of line 3 and nowhere else.
  const auto marginInk = [&](int line) {
    int ink = 0;
    for (int y = 0; y < e.LineHeight(); ++y)
      for (int x = 0; x < e.LeftMargin(); ++x)
        ink += image.pixelColor(x, (line - 1) * e.LineHeight() + y) != window;
    return ink;
  };
  EXPECT_GT(marginInk(3), 20);
  EXPECT_EQ(marginInk(2), 0);
  // The long line is cut at the text area's right edge.
  int inkRightOfText = 0;
  // Row 3 holds the long line; no ink may reach past the text area's right edge, margin area
  // included.
  for (int x = e.TextArea().Right; x < e.ClientWidth(); ++x)
    for (int y = 2 * e.LineHeight(); y < 3 * e.LineHeight(); ++y)
      inkRightOfText += image.pixelColor(x, y) != window;
  EXPECT_EQ(inkRightOfText, 0);
}

TEST(EditorControl, HideSelectionShowsTheSelectionOnlyWithTheFocus)
{
  EditorWindow w;
  FillSample(w);
  QWidget other(&w.form);
  other.setFocusPolicy(Qt::StrongFocus);
  other.show();
  const QColor highlight = platform::ColorToQColor(platform::clHighlight);
  // The cell of the second selected character is checked, well inside the selection.
  const auto selectedShown = [&] { return w.editor->PaintToImage().pixelColor(w.Cell(5, 2)) == highlight; };
  EXPECT_TRUE(selectedShown());
  other.setFocus();
  EXPECT_FALSE(selectedShown());
  w.editor->SetHideSelection(false);
  EXPECT_TRUE(selectedShown());
  w.editor->SetHideSelection(true);
  w.editor->setFocus();
  // With the focus back, the selection shows again even though hiding is switched on.
  EXPECT_TRUE(selectedShown());
}

TEST(EditorControl, DrawLineHandlerSeesTheRowAndMayDrawIt)
{
  EditorWindow w(3);
  FillSample(w);
  w.editor->Core().MoveCaretTo(4, 1, false);
  // The selection begins at (3, 2), just after the leading tab, and ends at (4, 1).
  w.editor->SetSelection(3, 2, 4, 1, true);
  std::vector<int> lines;
  w.editor->OnDrawLine = [&](TOvcCustomEditor&, const TEditorDrawLine& row, bool& wasDrawn) {
    lines.push_back(row.Line);
    if (row.Line == 3) {
      // The handler gets the line with its tab expanded to eight spaces, so the selection start
      // (3, 2) arrives as display column 9.
      EXPECT_EQ(row.S.substr(0, 14), "        return");  // tab expanded
      EXPECT_EQ(row.HBLine, 3);
      EXPECT_EQ(row.HBCol, 9);
      EXPECT_EQ(row.HELine, 4);
      EXPECT_EQ(row.HECol, 1);
      wasDrawn = true;
    }
  };
  w.editor->PaintToImage();
  // With three rows the handler sees exactly the three lines from the top line down, each once and
  // in order.
  EXPECT_EQ(lines, (std::vector<int>{w.editor->Core().TopLine(), w.editor->Core().TopLine() + 1,
                                     w.editor->Core().TopLine() + 2}));
}

TEST(EditorControl, SettersIgnoreValuesOutsideTheirRange)
{
  EditorWindow w;
  TOvcCustomEditor& e = *w.editor;
  e.SetLeftMargin(-1);
  e.SetParaLengthLimit(0);
  // 0 and 40000 both lie outside the accepted range, so the default 32767 stays.
  e.SetParaLengthLimit(40000);
  e.SetParaLimit(0);
  e.SetByteLimit(-5);
  e.SetTabSize(0);
  e.SetWrapColumn(0);
  EXPECT_EQ(e.LeftMargin(), 15);
  EXPECT_EQ(e.ParaLengthLimit(), 32767);
  EXPECT_EQ(e.ParaLimit(), 2147483647);
  EXPECT_EQ(e.ByteLimit(), 2147483647);
  EXPECT_EQ(e.TabSize(), 8);
  EXPECT_EQ(e.WrapColumn(), 80);
  e.SetMargin(4);
  // SetMargin sets both sides, as the two reads below show.
  EXPECT_EQ(e.LeftMargin(), 4);
  EXPECT_EQ(e.RightMargin(), 4);
  e.SetScrollBars(ssNone);
  EXPECT_FALSE(e.ScrollBarShown(SB_VERT));
  EXPECT_FALSE(e.ScrollBarShown(SB_HORZ));
  e.SetScrollBarsAlways(true);
  // With no scroll bars chosen, a request to always show bars is ignored.
  EXPECT_FALSE(e.ScrollBarsAlways());
  e.SetWordWrap(true);
  e.SetScrollPastEnd(true);
  // Word wrap was set before scroll past end, and afterwards WordWrap reads false.
  EXPECT_FALSE(e.WordWrap());
}

TEST(EditorControl, WrapToWindowFollowsTheColumnsInView)
{
  EditorWindow w(5, 300);
  w.editor->SetWordWrap(true);
  w.editor->SetWrapToWindow(true);
  // With wrap to window on, the wrap column is two less than the visible columns and follows them
  // when the width changes.
  EXPECT_EQ(w.editor->WrapColumn(), w.editor->GetVisibleColumns() - 2);
  w.Load({std::string(200, 'a')});
  // A 200-character paragraph in a 300-pixel window wraps into several display lines.
  EXPECT_GT(w.editor->GetLineCount(), 1);
  w.editor->resize(600, w.editor->height());
  QApplication::processEvents();
  EXPECT_EQ(w.editor->WrapColumn(), w.editor->GetVisibleColumns() - 2);
}

}  // namespace
}  // namespace controls

namespace controls {
namespace {

// Keys of the "Default" table, pressed on "alpha beta" / "gamma delta" / "last" with the caret at (1, 3).
TEST(EditorControl, KeysReachTheirCommandsThroughTheKeyMap)
{
  struct Case {
    const char* name;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    Lines text;
    TParaPos caret;
    TParaPos selStart;
  };
  const Qt::KeyboardModifiers none = Qt::NoModifier;
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
  const Lines original{"alpha beta", "gamma delta", "last"};
  // The caret starts at (1, 3), between l and p of "alpha"; a selection start equal to the caret
  // means nothing is selected.
  const Case cases[] = {
      {"word right", {{Qt::Key_Right, ctrl}}, original, {1, 7}, {1, 7}},
      {"word left", {{Qt::Key_Down, none}, {Qt::Key_Left, ctrl}}, original, {2, 1}, {2, 1}},
      {"extend word right", {{Qt::Key_Right, ctrl | shift}}, original, {1, 7}, {1, 3}},
      {"extend down", {{Qt::Key_Down, shift}}, original, {2, 3}, {1, 3}},
      {"extend to end", {{Qt::Key_End, ctrl | shift}}, original, {3, 5}, {1, 3}},
      {"delete", {{Qt::Key_Delete, none}}, {"alha beta", "gamma delta", "last"}, {1, 3}, {1, 3}},
      {"backspace", {{Qt::Key_Backspace, none}}, {"apha beta", "gamma delta", "last"}, {1, 2}, {1, 2}},
      {"join by delete at the end", {{Qt::Key_End, none}, {Qt::Key_Delete, none}},
       {"alpha betagamma delta", "last"}, {1, 11}, {1, 11}},
      {"cut and paste by Shift+Delete and Shift+Insert",
       {{Qt::Key_End, shift}, {Qt::Key_Delete, shift}, {Qt::Key_Down, none}, {Qt::Key_Insert, shift}},
       {"al", "gapha betamma delta", "last"}, {2, 11}, {2, 11}},
      {"bottom of page", {{Qt::Key_PageDown, ctrl}}, original, {3, 3}, {3, 3}},
      {"ctrl+enter splits", {{Qt::Key_Return, ctrl}}, {"al", "pha beta", "gamma delta", "last"}, {2, 1}, {2, 1}},
      {"undo of a typed word", {{Qt::Key_X, none}, {Qt::Key_Y, none}, {Qt::Key_Z, ctrl}}, original, {1, 3}, {1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorWindow w;
    w.Load(original);
    w.editor->Core().MoveCaretTo(1, 3, false);
    for (const auto& [key, modifiers] : c.keys) {
      // X and Y in a case stand for typed text, so they go through Type rather than being sent as
      // bare keys.
      if (key == Qt::Key_X || key == Qt::Key_Y)
        w.Type(key == Qt::Key_X ? "x" : "y");
      else
        w.Key(key, modifiers);
    }
    EXPECT_EQ(w.Text(), c.text);
    EXPECT_EQ(w.editor->Core().CaretPara(), c.caret);
    EXPECT_EQ(w.editor->Core().SelStart(), c.selStart);
  }
}

TEST(EditorControl, EventsReportChangesErrorsAndUserCommands)
{
  EditorWindow w;
  int changes = 0;
  std::vector<int> errors;
  std::vector<TOvcCommand> commands;
  w.editor->OnChange = [&](TOvcCustomEditor&) { ++changes; };
  w.editor->OnError = [&](TOvcCustomEditor&, int code) { errors.push_back(code); };
  w.editor->OnUserCommand = [&](TOvcCustomEditor&, TOvcCommand cmd) { commands.push_back(cmd); };
  w.editor->SetParaLengthLimit(5);
  // With a limit of 5, f and g are refused with one error each, yet the test expects seven change
  // events, one per typed character.
  w.Type("abcdefg");
  EXPECT_EQ(w.Text(), (Lines{"abcde"}));
  EXPECT_EQ(errors, (std::vector<int>{ecParaTooLong, ecParaTooLong}));
  EXPECT_EQ(changes, 7);
  w.Key(Qt::Key_Left);
  EXPECT_EQ(changes, 7);
  // A new row of the Default table binds Ctrl+U to command 300, which is not one of the editor's
  // own commands, so it reaches OnUserCommand.
  w.controller.EntryCommands().AddCommand("Default", TOvcCmdRow{'U', csCtrl, 0, 0, 300});
  w.Key(Qt::Key_U, Qt::ControlModifier);
  EXPECT_EQ(commands, (std::vector<TOvcCommand>{300}));

  // Without a handler the error is raised and shown; the text stays as it was.
  w.editor->OnError = nullptr;
  // With no error handler set, the command throws instead of reporting a code, and the text is
  // left unchanged.
  EXPECT_THROW(w.editor->ProcessCommand(ccChar, 'z'), EEditorError);
  EXPECT_EQ(w.Text(), (Lines{"abcde"}));
}

TEST(EditorControl, TheCaretIsDrawnAtTheCaretCellWhileFocused)
{
  EditorWindow w;
  w.Type("a\tb");
  // The caret after "a", the tab and "b" is nine cells past the left margin, at column 10.
  const int x = w.editor->LeftMargin() + 9 * w.editor->CharWidth();  // after the tab's 8 cells and the b
  ASSERT_TRUE(w.editor->OwnsCaret());
  // The caret's rectangle is in the control's coordinates, the cell's inside the frame.
  EXPECT_EQ(platform::caret::Rect().topLeft(), w.OnWidget(QPoint(x - 1, 0)));
  EXPECT_EQ(platform::caret::Rect().height(), w.editor->LineHeight());
  w.Key(Qt::Key_Insert);  // overwrite: a block over the cell
  EXPECT_EQ(platform::caret::Rect().topLeft(), w.OnWidget(QPoint(x, 0)));
  EXPECT_EQ(platform::caret::Rect().width(), w.editor->CharWidth());
  // The second Insert returns the editor to insert mode.
  w.Key(Qt::Key_Insert);
}

}  // namespace
}  // namespace controls

namespace controls {
namespace {

TEST(EditorControl, GrowingTheWindowUntilTheTextFitsShowsItFromTheTop)
{
  EditorWindow w(5);
  w.Load(Lines(8, "row"));
  w.Key(Qt::Key_End, Qt::ControlModifier);
  // Eight lines in five rows: Ctrl+End gives a top line of 8 - 5 + 1 = 4.
  EXPECT_EQ(w.editor->Core().TopLine(), 4);
  w.SetRows(10, 300);
  EXPECT_EQ(w.editor->Core().TopLine(), 1);
}

TEST(EditorControl, ADisabledEditorDrawsGrayTextWithoutTheSelection)
{
  EditorWindow w;
  FillSample(w);
  w.editor->SetHideSelection(false);
  w.editor->setEnabled(false);
  const QImage image = w.editor->PaintToImage();
  const QColor gray = platform::ColorToQColor(platform::clGrayText);
  const QColor highlight = platform::ColorToQColor(platform::clHighlight);
  bool grayInk = false;
  bool highlighted = false;
  for (int y = 0; y < image.height(); ++y)
    for (int x = w.editor->LeftMargin(); x < image.width(); ++x) {
      grayInk = grayInk || image.pixelColor(x, y) == gray;
      highlighted = highlighted || image.pixelColor(x, y) == highlight;
    }
  EXPECT_TRUE(grayInk);
  EXPECT_FALSE(highlighted);
}

TEST(EditorControl, ScrollBarsAlwaysKeepsBothBarsForAShortText)
{
  EditorWindow w(5, 600);
  // With paragraphs limited to 40 columns in a 600-pixel window, nothing needs a horizontal bar
  // and the one-line text needs no vertical scrolling.
  w.editor->SetParaLengthLimit(40);  // fewer columns than the window shows
  EXPECT_FALSE(w.editor->ScrollBarShown(SB_HORZ));
  EXPECT_FALSE(w.editor->ScrollBarEnabled(SB_VERT));
  w.editor->SetScrollBarsAlways(true);
  EXPECT_TRUE(w.editor->ScrollBarShown(SB_HORZ));
  EXPECT_TRUE(w.editor->ScrollBarShown(SB_VERT));
}

}  // namespace
}  // namespace controls

namespace controls {
namespace {

TEST(EditorControl, TheViewFollowsTheCaretPastTheRightEdge)
{
  EditorWindow w(5);
  w.Load({std::string(300, 'x'), "short"});
  const int columns = w.editor->GetVisibleColumns();
  w.Key(Qt::Key_End);
  // End puts the caret after the 300th character, in column 301, and the view scrolls just far
  // enough that it sits in the last visible column.
  EXPECT_EQ(w.editor->Core().HorizontalOffset(), 301 - columns);
  w.Key(Qt::Key_Home);
  EXPECT_EQ(w.editor->Core().HorizontalOffset(), 0);
  for (int i = 0; i < columns; ++i)
    w.Key(Qt::Key_Right);
  // Stepping right one column past the view's edge moves the view by one column, not by a page.
  EXPECT_EQ(w.editor->Core().HorizontalOffset(), 1);  // one column at a time
  w.Type("abc");
  // Typing three characters pushes the caret three more columns right, so the offset grows from 1
  // to 4.
  EXPECT_EQ(w.editor->Core().HorizontalOffset(), 4);
}

}  // namespace
}  // namespace controls
