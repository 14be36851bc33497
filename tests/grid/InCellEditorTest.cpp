// The in-cell text editor driven by real key and mouse events.
#include "grid/editor/GridEditBox.h"

#include "platform/ClipboardText.h"
#include "tests/support/ControlKeys.h"
#include "tests/support/KeyInput.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace in_cell_editor_test {

using grid::TtsGridControl;
using grid::TtsGridEditBox;
using testing_support::PressKey;
using testing_support::TypeText;

// Each test gets a fresh 120 by 14 pixel box with a text offset of 3, shown and focused. Its hooks
// record what leaves the editor: passedKeys holds every key handed on to the grid, and changes
// holds every value change with its flags.
class InCellEditor : public ::testing::Test {
 protected:
  InCellEditor()
  {
    box.resize(120, 14);
    box.SetTextOffset(3);
    // Key codes arrive here as platform codes such as VK_RIGHT, not Qt keys. A test reads
    // passedKeys to tell whether a key stayed in the editor.
    box.Hooks.OnEditKeyDown = [this](TtsGridControl&, int& key, platform::TShiftState) { passedKeys.push_back(key); };
    // Each change is kept in order, so a test can check the flags of the last one.
    box.Hooks.OnEditValueChanged = [this](TtsGridControl&, bool modified, bool byUser, bool typed) {
      changes.push_back({modified, byUser, typed});
    };
    box.show();
    box.setFocus();
  }

  // A left press, then a release, both sent straight to the box. The press carries LeftButton in
  // its buttons and the release carries none, as from a real mouse. Two Clicks at the same point,
  // sent at once, count as a double click.
  void Click(int x, int y)
  {
    const QPointF at(x, y);
    QMouseEvent press(QEvent::MouseButtonPress, at, box.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&box, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, box.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&box, &release);
  }

  struct Change {
    bool Modified, ByUser, Typed;
  };
  TtsGridEditBox box;
  std::vector<int> passedKeys;
  std::vector<Change> changes;
};

// SetValue leaves the caret at 0. Right moves it to 1, so "b" goes between "a" and "c" and the
// caret ends at 2.
TEST_F(InCellEditor, TypingInsertsAtTheCaretAndReportsTypedEdits)
{
  box.SetValue("ac");
  PressKey(box, Qt::Key_Right);
  TypeText(box, "b");
  EXPECT_EQ(box.Value(), "abc");
  EXPECT_EQ(box.CaretPos(), 2);
  ASSERT_FALSE(changes.empty());
  EXPECT_TRUE(changes.back().Modified && changes.back().ByUser && changes.back().Typed);
  // Backspace removes the "b" (caret 2 to 1, text "ac"). Home goes to 0 and Delete removes the
  // "a", which leaves "c".
  PressKey(box, Qt::Key_Backspace);
  PressKey(box, Qt::Key_Home);
  PressKey(box, Qt::Key_Delete);
  EXPECT_EQ(box.Value(), "c");
}

// Keys whose text is a control character (Ctrl with a letter or a bracket, Delete's DEL), sent as a
// keyboard sends them, edit or do nothing: none puts its byte into the cell's text (Ctrl+B put byte 2).
TEST_F(InCellEditor, NoControlKeyPutsAControlByteIntoTheText)
{
  using namespace testing_support;
  // Any key that pastes then inserts a known printable letter, so the check does not depend on
  // what the clipboard held before.
  platform::SetClipboardText("z");
  // Each key is tried on an empty cell and on one with text, where deleting and moving keys have
  // something to act on.
  for (const char* start : {"", "ab"}) {
    box.SetValue(start);
    for (const ControlKey& key : ControlKeys()) {
      PressLikeAKeyboard(key, &box);
      // FirstControlByte gives -1 when the text has no control byte. On failure the message names
      // the key and the text it left.
      ASSERT_EQ(FirstControlByte(box.Value()), -1) << Described(key) << " in \"" << box.Value() << "\"";
    }
  }
  // After all the control keys, ordinary typing still inserts at the caret.
  box.SetValue("ab");
  PressKey(box, Qt::Key_End);
  TypeText(box, "c");
  EXPECT_EQ(box.Value(), "abc");
}

TEST_F(InCellEditor, EscRestoresTheTextFromBeforeTheFirstEditUnlessTheGridHandlesIt)
{
  box.SetValue("12");
  PressKey(box, Qt::Key_End);
  TypeText(box, "3");
  TypeText(box, "4");
  EXPECT_EQ(box.Value(), "1234");
  // One Esc undoes both typed characters together. The text goes back to what it was before the
  // first edit, not to "123".
  PressKey(box, Qt::Key_Escape);
  EXPECT_EQ(box.Value(), "12");
  EXPECT_FALSE(box.Modified());
  // Not modified: Esc goes on to the grid.
  PressKey(box, Qt::Key_Escape);
  EXPECT_EQ(passedKeys.back(), platform::VK_ESCAPE);

  // The "9" lands at offset 0, so restoring the text left the caret at the start. Ctrl+Z then
  // changes nothing, because this hook reports the undo as handled.
  box.Hooks.OnUndoRequest = [](TtsGridControl&, bool, bool& handled) { handled = true; };
  TypeText(box, "9");
  PressKey(box, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(box.Value(), "912");
}

TEST_F(InCellEditor, ArrowAtTheEdgeGoesToTheGridOnTheFirstPressOnlyWhenNotRepeating)
{
  box.SetValue("ab");
  PressKey(box, Qt::Key_End);
  passedKeys.clear();
  // The caret is already at the end of "ab", so Right has nowhere to go in the text.
  PressKey(box, Qt::Key_Right);  // press and release: goes on
  ASSERT_EQ(passedKeys.size(), 1u);
  EXPECT_EQ(passedKeys[0], platform::VK_RIGHT);
  // A held key: two presses without a release stop at the edge.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  QApplication::sendEvent(&box, &press);
  QApplication::sendEvent(&box, &press);
  // The count goes from 1 to 2: only the first press is handed on. The second press, with no
  // release before it, stops at the edge.
  EXPECT_EQ(passedKeys.size(), 2u);
  // The release ends the held key, so the next press counts as a new one.
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
  QApplication::sendEvent(&box, &release);
  // Inside the text the arrow moves the caret and stays in the editor.
  PressKey(box, Qt::Key_Left);
  // The caret moves from 2 to 1, and nothing more is handed on.
  EXPECT_EQ(box.CaretPos(), 1);
  EXPECT_EQ(passedKeys.size(), 2u);
}

TEST_F(InCellEditor, AMoveWithTheWholeTextSelectedGoesOnToTheGrid)
{
  box.SetValue("abc");
  box.SelectAll();
  passedKeys.clear();
  // With the whole text selected, Left goes on to the grid rather than collapsing the selection.
  PressKey(box, Qt::Key_Left);
  EXPECT_EQ(passedKeys.size(), 1u);
}

TEST_F(InCellEditor, MaximumLengthCountsTheSelectionAndALineBreakAsTwo)
{
  box.SetEditMaxLength(5);
  box.SetValue("abcd");
  box.SelectAll();
  // The selected text is replaced, so the length counted is 4 - 4 + 1 = 1, which is within 5.
  TypeText(box, "x");
  EXPECT_EQ(box.Value(), "x");
  box.SetValue("abcde");
  PressKey(box, Qt::Key_End);
  // 5 + 1 = 6 is over the limit, so the "f" is refused.
  TypeText(box, "f");
  EXPECT_EQ(box.Value(), "abcde");
  box.SetValue("abcd");
  PressKey(box, Qt::Key_End);
  // Ctrl+Enter inserts CR LF, which counts as two. 4 + 2 = 6 is refused; below, 3 + 2 = 5 is
  // allowed.
  PressKey(box, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(box.Value(), "abcd");
  box.SetValue("abc");
  PressKey(box, Qt::Key_End);
  PressKey(box, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(box.Value(), "abc\r\n");
}

TEST_F(InCellEditor, ARefusedStartOfEditLeavesTextAndCaretAlone)
{
  box.SetValue("abc");
  // Every edit asks OnStartModify first. With cancel set, both the typed "x" and the Backspace are
  // refused, and the caret stays where End put it.
  box.Hooks.OnStartModify = [](TtsGridControl&, bool& cancel) { cancel = true; };
  PressKey(box, Qt::Key_End);
  TypeText(box, "x");
  PressKey(box, Qt::Key_Backspace);
  EXPECT_EQ(box.Value(), "abc");
  EXPECT_EQ(box.CaretPos(), 3);
}

TEST_F(InCellEditor, WithoutAllowEditAUserEditFailsWithoutAskingTheGrid)
{
  int asked = 0;
  box.Hooks.OnStartModify = [&](TtsGridControl&, bool&) { ++asked; };
  box.SetAllowEdit(false);
  // A user edit fails at once when editing is off. A non-user modify still asks the hook, which
  // leaves cancel unset, so it succeeds.
  EXPECT_FALSE(box.BeginModify(true));
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(box.BeginModify(false));
  EXPECT_EQ(asked, 1);
}

TEST_F(InCellEditor, TypingPastTheRightEdgeScrollsTheCaretBackInside)
{
  box.SetValue("");
  int scrolls = 0;
  // 36 characters, wider than the 120 pixel box, so typing must scroll.
  for (const QChar c : QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789")) {
    const int before = box.ScrollOffset();
    TypeText(box, QString(c));
    EXPECT_GE(box.CaretPoint().X, 0);
    EXPECT_LT(box.CaretPoint().X, box.width());
    if (box.ScrollOffset() != before) {
      ++scrolls;
      // A scroll puts the caret just left of three quarters of the width. With width 120 that is
      // at least 78 and below 90.
      EXPECT_LT(box.CaretPoint().X, int(0.75 * box.width()));
      EXPECT_GE(box.CaretPoint().X, int(0.75 * box.width()) - 12);
    }
  }
  EXPECT_GT(scrolls, 0);
  PressKey(box, Qt::Key_Home);
  EXPECT_EQ(box.ScrollOffset(), 0);
  // Home scrolls back to the start. CaretPoint does not include the text offset of 3.
  EXPECT_EQ(box.CaretPoint().X, 0);
}

TEST_F(InCellEditor, WordMovesAndShiftExtendTheSelection)
{
  box.SetValue("one two  three");
  // Ctrl+Right goes from 0 to 4, the start of "two". Ctrl+Shift+Right then selects "two  " up to
  // "three" at 9. Shift+Left shrinks the selection to "two ".
  PressKey(box, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(box.CaretPos(), 4);
  PressKey(box, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(box.SelStart(), 4);
  EXPECT_EQ(box.SelLength(), 5);
  PressKey(box, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(box.SelText(), "two ");
  PressKey(box, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(box.Value(), "one  three");
  EXPECT_EQ(platform::ClipboardText().value_or(""), "two ");
  PressKey(box, Qt::Key_End);
  PressKey(box, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(box.Value(), "one  threetwo ");
}

TEST_F(InCellEditor, ClickPlacesTheCaretAtTheNearerEdgeAndADoubleClickSelectsAll)
{
  box.SetValue("WWWW");
  box.SetFocus();
  // At caret 0 the caret x is 0, so after Right the caret x is the width of one W.
  const int w = box.CaretPoint().X;  // 0
  ASSERT_EQ(w, 0);
  PressKey(box, Qt::Key_Right);
  const int charWidth = box.CaretPoint().X;
  // The second W spans charWidth to 2*charWidth. 1.5*charWidth+1 is right of its middle, so the
  // nearer edge is offset 2.
  Click(charWidth + charWidth / 2 + 1, 8);  // right of the middle of the second W
  EXPECT_EQ(box.CaretPos(), 2);
  // A second press at the same point at once is a double click, which selects all four characters.
  Click(charWidth + charWidth / 2 + 1, 8);
  EXPECT_EQ(box.SelLength(), 4);
}

TEST_F(InCellEditor, ButtonDownsOnePixelApartStayTwoSingleClicks)
{
  box.SetValue("WWWW");
  Click(5, 7);
  Click(6, 7);
  // A press one pixel off does not pair with the one before, so no double click selects the text.
  EXPECT_EQ(box.SelLength(), 0);
}

TEST_F(InCellEditor, AButtonDownWithoutTheLeftButtonFlagBreaksTheDoubleClickPair)
{
  box.SetValue("WWWW");
  const QPointF at(5, 7);
  // Qt reports the button, but the buttons state lacks LeftButton. The Click that follows is then
  // not taken as the second half of a double click.
  QMouseEvent bare(QEvent::MouseButtonPress, at, box.mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&box, &bare);
  QMouseEvent up(QEvent::MouseButtonRelease, at, box.mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&box, &up);
  Click(5, 7);
  EXPECT_EQ(box.SelLength(), 0);
}

TEST_F(InCellEditor, EnterAlwaysReachesTheEditorAndEscOnlyWhenTheGridWantsIt)
{
  EXPECT_TRUE(box.WantsDialogKey(platform::VK_RETURN, 0));
  EXPECT_FALSE(box.WantsDialogKey(platform::VK_ESCAPE, 0));
  box.Hooks.OnWantKey = [](TtsGridControl&, int, bool& want) { want = true; };
  EXPECT_TRUE(box.WantsDialogKey(platform::VK_ESCAPE, 0));
  // Ctrl+Tab is refused even though the hook answers true for every key.
  EXPECT_FALSE(box.WantsDialogKey(platform::VK_TAB, platform::ssCtrl));
}

TEST_F(InCellEditor, RightAlignedTextKeepsTheCaretAtTheRightEdgeWhileTyping)
{
  box.SetColor(platform::clWhite);
  box.SetHorzAlignment(grid::htaRight);
  box.SetValue("12");
  EXPECT_EQ(box.CaretPos(), 2);
  const int edge = box.CaretPoint().X;
  // Right-aligned, the caret after the last character sits within 3 pixels of the right edge.
  EXPECT_GE(edge, box.width() - 3);
  TypeText(box, "345");
  EXPECT_EQ(box.Value(), "12345");
  // The text grows to the left while the caret keeps its x.
  EXPECT_EQ(box.CaretPoint().X, edge);
  PressKey(box, Qt::Key_Left);
  // Left puts the caret before "5", so Backspace removes the "4".
  PressKey(box, Qt::Key_Backspace);
  EXPECT_EQ(box.Value(), "1235");
  // The picture is only saved for looking at; nothing in it is checked.
  box.PaintToImage().save(VEXAL_TEST_OUTPUT_DIR "InCellEditorRight.png");
}

TEST_F(InCellEditor, DraggingSelectsFromTheButtonDownAndScrollsPastTheRightEdge)
{
  box.SetValue("abcdefghijklmnopqrstuvwxyz0123456789");
  auto send = [this](QEvent::Type type, int x, Qt::MouseButtons buttons) {
    const QPointF at(x, 7);
    QMouseEvent event(type, at, box.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&box, &event);
  };
  // The press at x 0 anchors the selection at offset 0.
  send(QEvent::MouseButtonPress, 0, Qt::LeftButton);
  send(QEvent::MouseMove, 40, Qt::LeftButton);
  const int within = box.SelLength();
  EXPECT_GT(within, 0);
  EXPECT_EQ(box.SelStart(), 0);
  // Each move beyond the right edge scrolls further. The selection keeps its start and grows.
  for (int i = 0; i < 30; ++i)
    send(QEvent::MouseMove, box.width() + 5, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, box.width() + 5, Qt::NoButton);
  EXPECT_GT(box.ScrollOffset(), 0);
  EXPECT_EQ(box.SelStart(), 0);
  EXPECT_GT(box.SelLength(), within + 10);
  // A move with no button after the release leaves the selection as the drag made it.
  send(QEvent::MouseMove, 10, Qt::NoButton);  // the drag has ended
  EXPECT_GT(box.SelLength(), within + 10);
}

// Digits only, checked while typing.
class DigitsMask : public grid::TtsEditMask {
 public:
  int GetMaskOptions() const override { return 0; }
  int GetCheckModes() const override { return 1; }
  // Each call's position is recorded. Keys are accepted only if every character in them is a
  // digit.
  bool Validate(const std::string&, std::string& keys, int position, bool, bool) override
  {
    positions.push_back(position);
    return keys.find_first_not_of("0123456789") == std::string::npos;
  }
  std::vector<int> positions;
};

TEST_F(InCellEditor, AnEditMaskRefusesTypedKeysUnlessTheGridAcceptsThem)
{
  DigitsMask mask;
  box.SetMaskDefs([&](const std::string& name) { return name == "digits" ? &mask : nullptr; });
  box.SetMaskName("digits");
  box.SetValue("1");
  PressKey(box, Qt::Key_End);
  TypeText(box, "2x3");
  EXPECT_EQ(box.Value(), "123");
  // The position is one past the caret offset: "2" goes at offset 1 (position 2). The refused "x"
  // leaves the caret, so "3" is asked at position 3 again.
  EXPECT_EQ(mask.positions, (std::vector<int>{2, 3, 3}));
  std::string offered;
  // Keys the mask refuses are offered here. Setting accept lets them into the text.
  box.Hooks.OnInvalidKeys = [&](TtsGridControl&, const std::string& keys, bool& accept) {
    offered = keys;
    accept = true;
  };
  TypeText(box, "y");
  EXPECT_EQ(offered, "y");
  EXPECT_EQ(box.Value(), "123y");
  // With no mask name and no hook, any typed key goes in.
  box.SetMaskName("");
  box.Hooks.OnInvalidKeys = nullptr;
  TypeText(box, "z");
  EXPECT_EQ(box.Value(), "123yz");
}

TEST_F(InCellEditor, HoldingTheMouseRightOfTheEditorGoesOnScrolling)
{
  box.SetValue("abcdefghijklmnopqrstuvwxyz0123456789");
  const QPointF down(2, 7);
  QMouseEvent press(QEvent::MouseButtonPress, down, box.mapToGlobal(down), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&box, &press);
  const QPointF out(box.width() + 5, 7);
  // A move event carries NoButton as its button and LeftButton as its held buttons.
  QMouseEvent move(QEvent::MouseMove, out, box.mapToGlobal(out), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&box, &move);
  const int once = box.SelLength();
  // A step a timer tick: about two seconds to the end on an idle machine, many more on a loaded one.
  QElapsedTimer waited;
  waited.start();
  // The selection grows on timer ticks with no further mouse moves. The loop waits, at most a
  // minute, for the caret to reach 36, the end of the text.
  while (box.CaretPos() < 36 && waited.elapsed() < 60000)
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(box.CaretPos(), 36);
  EXPECT_GT(box.SelLength(), once);
  QMouseEvent release(QEvent::MouseButtonRelease, out, box.mapToGlobal(out), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(&box, &release);
  // The release stops timer 1, the one the scrolling ran on.
  EXPECT_FALSE(box.HasTimer(1));
}

TEST_F(InCellEditor, PageDownInAWrappedCellMovesByWholeLinesAndStopsAtTheLast)
{
  // 40 pixels high holds several lines, so the seven CR LF separated lines are shown wrapped.
  box.resize(60, 40);
  box.SetValue("one\r\ntwo\r\nthree\r\nfour\r\nfive\r\nsix\r\nseven");
  ASSERT_TRUE(box.IsMultiLine());
  ASSERT_EQ(box.LineCount(), 7);
  PressKey(box, Qt::Key_PageDown);
  EXPECT_GT(box.TopLine(), 0);
  EXPECT_GT(box.CaretPos(), 0);
  passedKeys.clear();
  // Six more presses are more than it takes to reach the last line. From there PageDown is handed
  // on to the grid.
  for (int i = 0; i < 6; ++i)
    PressKey(box, Qt::Key_PageDown);
  EXPECT_LE(box.TopLine(), 6);
  EXPECT_FALSE(passedKeys.empty());  // on the last line it goes on to the grid
  // However far it scrolled, the caret's line stays inside the box.
  EXPECT_GE(box.CaretPoint().Y, 0);
  EXPECT_LT(box.CaretPoint().Y, box.height());
}

TEST_F(InCellEditor, TheIBeamShowsOnlyWhileTheTextCanBeEditedOrSelected)
{
  EXPECT_EQ(box.CursorNumber(), platform::crIBeam);
  box.SetAllowEdit(false);
  box.SetAllowSelect(false);
  // With both editing and selecting off, the plain cursor shows; turning selecting back on alone
  // brings the I-beam back.
  EXPECT_EQ(box.CursorNumber(), platform::crDefault);
  box.SetAllowSelect(true);
  EXPECT_EQ(box.CursorNumber(), platform::crIBeam);
}

TEST_F(InCellEditor, CtrlEnterInAOneLineCellStoresTheBreakAndWrapsOnlyInATallerCell)
{
  box.SetValue("ab");
  PressKey(box, Qt::Key_End);
  PressKey(box, Qt::Key_Return, Qt::ControlModifier);
  TypeText(box, "cd");
  EXPECT_EQ(box.Value(), "ab\r\ncd");
  // At 14 pixels high the box stays one-line, though the CR LF is stored in the text.
  EXPECT_FALSE(box.IsMultiLine());
  box.resize(120, 40);
  EXPECT_TRUE(box.IsMultiLine());
  EXPECT_EQ(box.LineCount(), 2);
  PressKey(box, Qt::Key_Home, Qt::ControlModifier);
  PressKey(box, Qt::Key_Down);
  // Ctrl+Home goes to 0, and Down goes to the next line at offset 4, the start of "cd", past the
  // two-byte break.
  EXPECT_EQ(box.CaretPos(), 4);
}

TEST_F(InCellEditor, PictureOfASelectionInAWrappedCell)
{
  box.resize(90, 60);
  box.SetColor(platform::clWhite);
  box.SetEditShowFocus(true);
  box.SetValue("A wrapped cell text over lines");
  // A selection of "wrapped" (offset 2, length 7), painted across the wrapped lines.
  box.SetSelStart(2);
  box.SetSelLength(7);
  const QImage image = box.PaintToImage();
  image.save(VEXAL_TEST_OUTPUT_DIR "InCellEditorWrapped.png");
  EXPECT_GT(box.LineCount(), 1);
}

}  // namespace in_cell_editor_test
