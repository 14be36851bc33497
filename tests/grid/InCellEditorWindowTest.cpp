// The in-cell editors as windows among others: their standard events around the editor's own
// handling, the focus that follows the focus owner, the dialog keys they leave to their parent,
// the slanted caret of italic text, the check box's 3-D edge, and the adapters' window operations.

#include "grid/editor/CellEditorAdapters.h"

#include "platform/Caret.h"
#include "tests/support/KeyInput.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grid {
namespace in_cell_editor_window_test {

using platform::TShiftState;
using testing_support::PressKey;

// A parent that records the keys that reach it.
class KeyParent : public platform::CustomControl {
 public:
  std::vector<int> keys;

 protected:
  // Keys handed on to the parent arrive here as platform codes.
  void KeyDown(int& key, TShiftState) override { keys.push_back(key); }
};

struct EditorWindow {
  // The adapter sits at (10, 10), 120 by 16, inside a 200 by 60 parent. processEvents lets the
  // showing and the focus take effect before a test sends events.
  EditorWindow()
  {
    parent.resize(200, 60);
    edit.SetLeft(10);
    edit.SetTop(10);
    edit.SetWidth(120);
    edit.SetHeight(16);
    edit.Show();
    parent.show();
    edit.SetFocus();
    QApplication::processEvents();
  }
  // Events go to the edit box inside the adapter, not to the adapter.
  TtsGridEditBox& Box() { return edit.Box(); }
  void Click(int x, int y)
  {
    const QPointF at(x, y);
    QMouseEvent press(QEvent::MouseButtonPress, at, Box().mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&Box(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, Box().mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&Box(), &release);
  }

  KeyParent parent;
  // Declared after parent, so it is built after it and destroyed before it.
  TtsEditGridControl edit{&parent};
  std::vector<std::string> log;
};

TEST(InCellEditorWindow, KeyEventsComeBeforeTheEditorAndMaySwallowTheKey)
{
  EditorWindow w;
  w.edit.SetValue(std::string("ab"));
  // OnKeyDown runs before the editor acts. Setting key to 0 swallows it, so Right leaves the caret
  // at 0.
  w.edit.Events().OnKeyDown = [&](TtsGridControl&, int& key, TShiftState) {
    w.log.push_back("down " + std::to_string(key));
    if (key == platform::VK_RIGHT)
      key = 0;
  };
  // Zeroing the character in OnKeyPress drops the "x". The "y" goes in at caret 0, which gives
  // "yab".
  w.edit.Events().OnKeyPress = [&](TtsGridControl&, char& key) {
    if (key == 'x')
      key = 0;
  };
  w.edit.Hooks().OnEditKeyDown = [&](TtsGridControl&, int& key, TShiftState) {
    w.log.push_back("unused " + std::to_string(key));
  };
  PressKey(w.Box(), Qt::Key_Right);
  EXPECT_EQ(w.Box().CaretPos(), 0);
  testing_support::TypeText(w.Box(), "xy");
  EXPECT_EQ(w.edit.Value().AsString(), "yab");
  PressKey(w.Box(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  // OnKeyDown logs every key. The swallowed Right never reaches OnEditKeyDown, while each typed
  // key and Return reach both, OnKeyDown first.
  const std::vector<std::string> expected{"down " + std::to_string(platform::VK_RIGHT), "down 88", "unused 88",
                                          "down 89", "unused 89", "down " + std::to_string(platform::VK_RETURN),
                                          "unused " + std::to_string(platform::VK_RETURN)};
  EXPECT_EQ(w.log, expected);
}

TEST(InCellEditorWindow, MouseEventsFollowTheEditorsOwnHandling)
{
  EditorWindow w;
  w.edit.SetValue(std::string("WWWW"));
  auto& events = w.edit.Events();
  events.OnMouseDown = [&](TtsGridControl&, platform::TMouseButton, TShiftState shift, int, int) {
    w.log.push_back((shift & platform::ssDouble) != 0 ? "down double" : "down");
  };
  events.OnMouseUp = [&](TtsGridControl&, platform::TMouseButton, TShiftState, int, int) { w.log.push_back("up"); };
  events.OnClick = [&](TtsGridControl&) { w.log.push_back("click"); };
  events.OnDblClick = [&](TtsGridControl&) { w.log.push_back("double click"); };
  w.Click(5, 7);
  w.Click(5, 7);
  // Each click is reported before its button-up. The second press reports the double click first,
  // then a down flagged with ssDouble, and selects all four characters.
  EXPECT_EQ(w.log, (std::vector<std::string>{"down", "click", "up", "double click", "down double", "click", "up"}));
  EXPECT_EQ(w.Box().SelLength(), 4);
}

TEST(InCellEditorWindow, FocusFollowsTheFocusOwnerAndReportsEnterAndExit)
{
  EditorWindow w;
  QWidget owner(&w.parent);
  owner.setFocusPolicy(Qt::StrongFocus);
  owner.show();
  w.edit.SetFocusOwner(&owner);
  owner.setFocus();
  w.edit.Events().OnEnter = [&](TtsGridControl&) { w.log.push_back("enter"); };
  w.edit.Events().OnExit = [&](TtsGridControl&) { w.log.push_back("exit"); };
  // With a focus owner set, the editor gets focus only while the owner can take it. Entering and
  // leaving are each reported once.
  w.edit.SetFocus();
  EXPECT_TRUE(w.edit.Focused());
  owner.setFocus();
  EXPECT_EQ(w.log, (std::vector<std::string>{"enter", "exit"}));
  owner.setEnabled(false);
  w.log.clear();
  w.edit.SetFocus();
  // With the owner disabled, SetFocus fails and reports nothing.
  EXPECT_FALSE(w.edit.Focused());
  EXPECT_EQ(w.log, (std::vector<std::string>{}));
}

TEST(InCellEditorWindow, AnEscapeThatNobodyWantsGoesOnToTheParent)
{
  EditorWindow w;
  bool wantEscape = false;
  w.edit.Hooks().OnWantKey = [&](TtsGridControl&, int, bool& want) { want = wantEscape; };
  w.edit.SetValue(std::string("abc"));
  PressKey(w.Box(), Qt::Key_Escape);
  // No hook wants the Escape and there is no edit to undo, so it reaches the parent's KeyDown.
  EXPECT_EQ(w.parent.keys, (std::vector<int>{platform::VK_ESCAPE}));
  wantEscape = true;
  PressKey(w.Box(), Qt::Key_Escape);
  EXPECT_EQ(w.parent.keys.size(), 1u);
  // An edit to undo takes the Escape whoever wants it.
  wantEscape = false;
  testing_support::TypeText(w.Box(), "d");
  // This Escape undoes the typed "d" and stays in the editor, though the hook refuses it.
  PressKey(w.Box(), Qt::Key_Escape);
  EXPECT_EQ(w.edit.Value().AsString(), "abc");
  EXPECT_EQ(w.parent.keys.size(), 1u);
}

TEST(InCellEditorWindow, ItalicTextGetsASlantedCaret)
{
  EditorWindow w;
  // Focus is dropped before the style changes, so the next SetFocus makes the caret anew from the
  // italic font.
  w.Box().clearFocus();
  w.Box().Font().SetStyle(platform::fsItalic);
  w.edit.SetFocus();
  ASSERT_EQ(platform::caret::Owner(), &w.Box());
  const int slanted = platform::caret::Rect().width();
  w.Box().clearFocus();
  w.Box().Font().SetStyle(0);
  w.edit.SetFocus();
  // Upright text gets a caret one pixel wide, and the italic one is wider.
  EXPECT_EQ(platform::caret::Rect().width(), 1);
  EXPECT_GT(slanted, 1);
}

TEST(InCellEditorWindow, TheCheckBoxIn3DSitsLowerUnderARaisedEdge)
{
  KeyParent parent;
  TtsCheckGridControl check(&parent);
  check.SetColor(platform::clWhite);
  check.SetWidth(40);
  check.SetHeight(18);
  check.Show();
  const QImage flat = check.Box().PaintToImage();
  check.SetCtl3D(true);
  const QImage raised = check.Box().PaintToImage();
  // The glyph's sunken frame starts a row lower; the top row is the edge's light line.
  const int glyphTop = (18 - kCheckGlyphSize) / 2;
  EXPECT_NE(flat.pixel(20, glyphTop), flat.pixel(20, glyphTop - 1));
  // Raised, every row of the flat picture appears one row lower.
  EXPECT_EQ(raised.pixel(20, glyphTop), flat.pixel(20, glyphTop - 1));
  EXPECT_EQ(raised.pixel(20, glyphTop + 1), flat.pixel(20, glyphTop));
  // The top row is the raised edge's light line in clBtnHighlight.
  EXPECT_EQ(QColor(raised.pixel(20, 0)), QColor(platform::ColorToQColor(platform::clBtnHighlight)));
}

TEST(InCellEditorWindow, AdaptersGiveTheirWindowGlyphsAndDragEvents)
{
  KeyParent parent;  // outlives the windows it takes
  TtsEditGridControl orphan(nullptr);
  // With no parent there is no window handle yet. Giving it a parent makes Handle the adapter's
  // window.
  EXPECT_EQ(orphan.Handle(), nullptr);
  orphan.SetParentWindow(&parent);
  EXPECT_EQ(orphan.Handle(), &orphan.Window());
  EXPECT_EQ(orphan.ParentWindow(), &parent);
  EXPECT_FALSE(orphan.DragEvents().OnDragOver);
  orphan.DragEvents().OnStartDrag = [] {};
  // Events set through the adapter are the ones the platform finds on its window.
  EXPECT_TRUE(platform::DragEvents(orphan.Window()).OnStartDrag);

  TtsCheckGridControl check(&parent);
  check.SetCheckBoxStyle(stCross);  // cells 0..2
  const auto glyph = check.Glyph(cbGrayed, false);
  // Under stCross the grayed glyph is the third cell, rows 2 to 3 glyph sizes down.
  EXPECT_EQ(glyph.Source, (platform::TRect{0, 2 * kCheckGlyphSize, kCheckGlyphSize, 3 * kCheckGlyphSize}));
  check.SetCheckBoxStyle(stFlat);
  // Under stFlat the checked glyph comes from cell 6 whether or not pressed is passed.
  EXPECT_EQ(check.Glyph(cbChecked, true).Source.Top, 6 * kCheckGlyphSize);  // not pressed: no pressed look
  EXPECT_EQ(check.Glyph(cbChecked, false).Rop, CheckGlyphRop(6));
}

}  // namespace in_cell_editor_window_test
}  // namespace grid
