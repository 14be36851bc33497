// The in-cell editor over long texts. Its scroll position and the character under the mouse are found
// near the caret and the window rather than by walking the text one character at a time: they must be
// the walk's, in every alignment and with CR LF pairs in one-line text. A paste of 100,000 characters
// into a grid cell ends with all of them in the cell, the caret at their end in view and the end of the
// text shown.
#include "grid/editor/GallopSearch.h"
#include "grid/editor/GridEditBox.h"
#include "grid/paint/CellText.h"
#include "grid/window/Grid.h"
#include "grid/window/GridCell.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Caret.h"
#include "platform/ClipboardText.h"
#include "tests/grid/ShownGrid.h"
#include "tests/support/KeyInput.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace grid {
namespace {

using testing_support::PressKey;

// The editor's caret geometry and its one-character walks, computed apart on the editor's font.
class TLongTextWalk {
 public:
  TLongTextWalk(const TtsGridEditBox& box, std::string text) : box_(box), text_(std::move(text))
  {
    bitmap_.Canvas().Font().Assign(box.Font());
    metrics_ = ReadTextMetrics(bitmap_.Canvas());
  }
  int Size() const { return int(text_.size()); }
  int Width(int from, int to) const
  {
    return TextWidth(bitmap_.Canvas(), metrics_, std::string_view(text_).substr(std::size_t(from), std::size_t(to - from)));
  }
  int LineHeight() const { return metrics_.LineHeight(); }
  bool Right() const { return box_.HorzAlignment() == htaRight; }
  // The caret x at offset with the text scrolled to scroll.
  int X(int offset, int scroll) const
  {
    if (Right()) {
      const int end = scroll == 0 ? Size() : scroll;
      const int edge = box_.width() - 1;
      return offset <= end ? edge - Width(offset, end) : edge + Width(end, offset);
    }
    int left = 0;
    if (box_.HorzAlignment() == htaCenter)
      left = std::max((box_.width() + box_.TextOffset() - Width(scroll, Size())) / 2 - box_.TextOffset(), 0);
    return offset >= scroll ? left + Width(scroll, offset) : left - Width(offset, scroll);
  }
  int Next(int offset) const
  {
    if (offset >= Size())
      return Size();
    return text_.compare(std::size_t(offset), 2, "\r\n") == 0 ? offset + 2 : offset + 1;
  }
  int Prev(int offset) const
  {
    if (offset <= 0)
      return 0;
    return offset >= 2 && text_.compare(std::size_t(offset - 2), 2, "\r\n") == 0 ? offset - 2 : offset - 1;
  }
  // The scroll position after the caret moved to `caret` from `start`, one character at a time.
  int Scrolled(int start, int caret, double margin) const
  {
    const int width = box_.width();
    int scroll = start;
    if (X(caret, scroll) >= width) {
      while (scroll < Size() && X(caret, scroll) >= int(std::trunc((1 - margin) * width)))
        scroll = Next(scroll);
    } else if (X(caret, scroll) < 0) {
      const int lowest = Right() && Size() > 0 ? 1 : 0;
      while (scroll > lowest && X(caret, scroll) < int(std::trunc(width * margin)))
        scroll = Prev(scroll);
    }
    return scroll;
  }
  // The character edge nearest x: a middle to the right, in right-aligned text to the left.
  int Hit(int x, int scroll) const
  {
    int best = 0;
    int bestDistance = std::abs(X(0, scroll) - x);
    for (int offset = Next(0); offset > 0 && offset <= Size(); offset = Next(offset)) {
      const int distance = std::abs(X(offset, scroll) - x);
      if (distance < bestDistance || (distance == bestDistance && !Right())) {
        best = offset;
        bestDistance = distance;
      }
      if (offset == Size())
        break;
    }
    return best;
  }

 private:
  const TtsGridEditBox& box_;
  std::string text_;
  mutable platform::TBitmap bitmap_{1, 1};
  TtsTextMetrics metrics_;
};

void ClickEditorAt(TtsGridEditBox& box, int x)
{
  const QPointF at(x, box.height() / 2);
  QMouseEvent press(QEvent::MouseButtonPress, at, box.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&box, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, box.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(&box, &release);
}

std::string LongTextOf(int length)
{
  std::string text;
  for (int i = 0; int(text.size()) < length; ++i)
    text += std::to_string(i) + (i % 7 == 0 ? " Wide " : " ");
  text.resize(std::size_t(length));
  return text;
}

TEST(LongEditText, ScrollAndClicksAreThoseOfTheOneCharacterWalk)
{
  std::string withBreaks = "one\r\ntwo\r\n\r\nthree " + LongTextOf(150) + "\r\n\r\nend\r\n";
  const std::string texts[] = {LongTextOf(300), "iiiiiiiiiiWWWWWWWWWW" + LongTextOf(120) + "WWW..iii", withBreaks, "", "x"};
  const TtsHorzAlignment alignments[] = {htaLeft, htaCenter, htaRight, htaDefault};
  for (const TtsHorzAlignment alignment : alignments) {
    for (const std::string& text : texts) {
      SCOPED_TRACE(testing::Message() << "alignment " << int(alignment) << ", " << text.size() << " bytes");
      TtsGridEditBox box;
      box.resize(120, 14);
      box.SetTextOffset(3);
      box.SetHorzAlignment(alignment);
      box.show();
      box.setFocus();
      const TLongTextWalk walk(box, text);
      const int assigned = alignment == htaRight ? walk.Size() : 0;
      box.SetValue(text);
      EXPECT_EQ(box.ScrollOffset(), walk.Scrolled(assigned, box.CaretPos(), 0));
      const int size = walk.Size();
      for (const int caret : {size, size / 2, 0, 3, size - 2, 4, size / 3, size - 1, 1, size}) {
        const int start = box.ScrollOffset();
        box.SetSelStart(std::clamp(caret, 0, size));
        EXPECT_EQ(box.ScrollOffset(), walk.Scrolled(start, box.CaretPos(), 0.25)) << "caret " << caret;
        EXPECT_EQ(box.CaretPoint().X, walk.X(box.CaretPos(), box.ScrollOffset())) << "caret " << caret;
      }
      for (const int x : {-5, 0, 2, 7, 30, 58, 60, 63, 100, 117, 119, 125, 50}) {
        const int start = box.ScrollOffset();
        const int hit = walk.Hit(x, start);
        ClickEditorAt(box, x);
        EXPECT_EQ(box.CaretPos(), hit) << "x " << x;
        EXPECT_EQ(box.ScrollOffset(), walk.Scrolled(start, hit, 0)) << "x " << x;
      }
    }
  }
}

TEST(LongEditText, TheFirstHoldingIndexIsFoundFromAnyGuess)
{
  for (const int n : {0, 1, 2, 7, 100}) {
    for (int answer = 0; answer <= n; ++answer) {
      for (const int guess : {-3, 0, answer - 1, answer, answer + 1, n - 1, n + 4}) {
        std::vector<int> asked;
        const int found = FirstHolding(n, guess, [&](int i) {
          asked.push_back(i);
          return i >= answer;
        });
        EXPECT_EQ(found, answer) << n << " " << answer << " " << guess;
        EXPECT_TRUE(std::all_of(asked.begin(), asked.end(), [n](int i) { return i >= 0 && i < n; }));
      }
    }
  }
}

// A form with a grid of one text cell, its editor open; wrapped text in a cell four lines high. The caret
// does not blink, so two pictures of the cell taken apart under a slow run show it alike.
class LongPaste : public ::testing::Test {
 protected:
  void SetUp() override
  {
    blinkTime = platform::caret::BlinkTime();
    platform::caret::SetBlinkTime(0);
  }
  void TearDown() override { platform::caret::SetBlinkTime(blinkTime); }

  void Open(bool wrapped)
  {
    cellGrid = PlaceGridAboveEdit(form, after);
    cellGrid->SetStoreData(true);
    cellGrid->SetCols(1);
    cellGrid->SetRows(2);
    cellGrid->SetDefaultColWidth(160);
    if (wrapped) {
      cellGrid->Model().Col(1).SetWordWrap(wwOn);
      cellGrid->SetDefaultRowHeight(4 * 16);
    }
    ShowFocused(form, *cellGrid, 260, 200);
  }
  TtsGridEditBox& Editor()
  {
    auto* editor = dynamic_cast<TtsGridEditBox*>(&KeyTarget(*cellGrid));
    if (!editor)
      throw std::runtime_error("the cell's editor is not open");
    return *editor;
  }
  void Paste(const std::string& text)
  {
    platform::SetClipboardText(text);
    PressKey(KeyTarget(*cellGrid), Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    PressKey(KeyTarget(*cellGrid), Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::processEvents();
  }

  int blinkTime = 0;
  QWidget form;
  QLineEdit* after = nullptr;
  TtsGrid* cellGrid = nullptr;
};

TEST_F(LongPaste, AHundredThousandCharactersEndInTheCellWithTheirEndShown)
{
  Open(false);
  const std::string text = LongTextOf(100000);
  Paste(text);
  TtsGridEditBox& editor = Editor();
  EXPECT_EQ(editor.Value(), text);
  EXPECT_EQ(editor.CaretPos(), int(text.size()));
  // The caret within three quarters of the width, as one character less scrolled out would not be.
  const TLongTextWalk walk(editor, text);
  const int scroll = editor.ScrollOffset();
  EXPECT_EQ(editor.CaretPoint().X, walk.X(int(text.size()), scroll));
  EXPECT_LT(editor.CaretPoint().X, int(0.75 * editor.width()));
  EXPECT_GE(walk.X(int(text.size()), walk.Prev(scroll)), int(0.75 * editor.width()));
  // What shows is the text from the scroll offset on, as a cell holding only that part shows it.
  const QImage shown = OnScreen(editor);
  Paste(text.substr(std::size_t(scroll)));
  ASSERT_EQ(editor.ScrollOffset(), 0);
  EXPECT_EQ(OnScreen(editor), shown);
  // The whole text reaches the cell when the edit ends.
  Paste(text);
  PressKey(KeyTarget(*cellGrid), Qt::Key_Down);
  EXPECT_EQ(cellGrid->Cell(1, 1).AsString(), text);
  EXPECT_EQ(cellGrid->CurrentDataRow(), 2);
}

TEST_F(LongPaste, AHundredThousandCharactersInAWrappedCellShowTheCaretsLine)
{
  Open(true);
  const std::string text = LongTextOf(100000);
  Paste(text);
  TtsGridEditBox& editor = Editor();
  ASSERT_TRUE(editor.IsMultiLine());
  EXPECT_EQ(editor.Value(), text);
  EXPECT_EQ(editor.CaretPos(), int(text.size()));
  EXPECT_GT(editor.LineCount(), 1000);
  // The caret's line is the last one shown: a line less scrolled would put it below the cell.
  const int lineHeight = TLongTextWalk(editor, text).LineHeight();
  EXPECT_GT(editor.TopLine(), 1000);
  EXPECT_GE(editor.CaretPoint().Y, 0);
  EXPECT_LE(editor.CaretPoint().Y + lineHeight, editor.height());
  EXPECT_GT(editor.CaretPoint().Y + 2 * lineHeight, editor.height());
  // Ctrl+Home goes back to the first line.
  PressKey(editor, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(editor.TopLine(), 0);
  EXPECT_EQ(editor.CaretPos(), 0);
  PressKey(KeyTarget(*cellGrid), Qt::Key_Down);
  EXPECT_EQ(cellGrid->Cell(1, 1).AsString(), text);
}

}  // namespace
}  // namespace grid
