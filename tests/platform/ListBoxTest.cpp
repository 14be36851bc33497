/*
 * Tests an owner-drawn ListBox and a TCheckListBox. The SeriesList fixture puts a handler on
 * OnDrawItem that records every call, fills the item's rectangle with the brush the list prepared
 * and then paints a red swatch, so each test can check the calls' order, rectangles, states and
 * brushes and also the image DrawItems returns. The check-list tests drive ClickCheck and the
 * toolkit's own check state, and check the states and reports that follow.
 */
#include "platform/Canvas.h"
#include "platform/CheckListBox.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace platform {
namespace list_box_test {

// One OnDrawItem call as the handler saw it; brush is the canvas brush colour before the handler
// changes it, so it shows the fill the list chose for that state.
struct Drawn {
  int index;
  TRect rect;
  TOwnerDrawState state;
  TColor brush;
};

// A series list: owner-drawn items 27 pixels high.
class SeriesList : public ::testing::Test {
protected:
  // Every test starts from three items, 27 pixels each, in a 200 by 120 list.
  SeriesList()
  {
    list.resize(200, 120);
    list.SetStyle(TListBoxStyle::lbOwnerDrawFixed);
    list.SetItemHeight(27);
    list.addItems({"Series1", "Series2", "Series3"});
    // Calls are recorded in the order they come; the swatch covers pixels 2 to 9 of each item,
    // measured from its top-left corner.
    list.OnDrawItem = [this](TCanvas& canvas, int index, const TRect& rect, TOwnerDrawState state) {
      drawn.push_back({index, rect, state, canvas.Brush().Color()});
      canvas.FillRect(rect);
      canvas.Brush().SetColor(clRed);
      canvas.FillRect({rect.Left + 2, rect.Top + 2, rect.Left + 10, rect.Top + 10});  // the colour swatch
    };
  }
  ListBox list;
  std::vector<Drawn> drawn;
};

TEST_F(SeriesList, EveryItemIsDrawnInItsRectangleWithItsState)
{
  // Row 1 becomes current, so it alone should come with odSelected and the highlight brush.
  list.setCurrentRow(1);
  const QImage image = list.DrawItems();
  ASSERT_EQ(drawn.size(), 3u);
  // Items are stacked from the top with no gaps: item 0 spans 0 to 27 and item 2 starts at 2 × 27
  // = 54. The width is the viewport's, not the widget's 200, because the frame takes part of it.
  EXPECT_EQ(drawn[0].rect, Rect(0, 0, list.viewport()->width(), 27));
  EXPECT_EQ(drawn[2].rect.Top, 54);
  EXPECT_EQ(drawn[0].state, 0u);
  EXPECT_EQ(drawn[1].state & odSelected, odSelected);
  EXPECT_EQ(drawn[1].brush, clHighlight);  // filled for the handler as the system does
  EXPECT_EQ(drawn[0].brush, clWindow);
  // Pixel (5, 32) lies inside item 1's swatch (rows 29 to 36), so red shows that what the handler
  // draws reaches the returned image.
  EXPECT_EQ(image.pixelColor(5, 27 + 5), QColor(255, 0, 0));
  // Pixel (50, 47) is in item 1 but outside its swatch, so it keeps the highlight fill.
  EXPECT_EQ(image.pixelColor(50, 27 + 20), ColorToQColor(clHighlight));
  // The three items end at 3 × 27 = 81, so y = 100 is bare list background.
  EXPECT_EQ(image.pixelColor(50, 100), ColorToQColor(clWindow));  // below the last item
}

TEST_F(SeriesList, VariableItemsTakeTheMeasuredHeights)
{
  // Heights come out as 10, 15 and 20 for items 0 to 2, so the tops are 0, 10 and 10 + 15 = 25.
  list.OnMeasureItem = [](int index, int& height) { height = 10 + 5 * index; };
  list.SetStyle(TListBoxStyle::lbOwnerDrawVariable);
  list.DrawItems();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[1].rect.Top, 10);
  EXPECT_EQ(drawn[1].rect.Height(), 15);
  EXPECT_EQ(drawn[2].rect.Top, 25);
}

TEST_F(SeriesList, WithoutAHandlerTheTextIsDrawn)
{
  // With no handler the list draws each item's text itself; any pixel darker than grey 64 in the
  // first row's text area counts as drawn text.
  list.OnDrawItem = nullptr;
  const QImage image = list.DrawItems();
  bool dark = false;
  for (int x = 2; x < 60; ++x)
    for (int y = 0; y < 27; ++y)
      dark = dark || qGray(image.pixel(x, y)) < 64;
  EXPECT_TRUE(dark);
}

TEST_F(SeriesList, SeveralItemsCanBeSelected)
{
  // Multi-select is switched on before the items are selected; asking about index 9, past the end,
  // gives false.
  list.SetMultiSelect(true);
  list.SetSelected(0, true);
  list.SetSelected(2, true);
  EXPECT_EQ(list.SelCount(), 2);
  EXPECT_TRUE(list.Selected(2));
  EXPECT_FALSE(list.Selected(1));
  EXPECT_FALSE(list.Selected(9));
}

TEST(CheckListBox, TheUsersClicksStepThroughTheStatesAndReportEach)
{
  TCheckListBox list;
  list.AddItem("Series1", true);
  list.AddItem("Series2");
  std::vector<int> clicked;
  list.OnClickCheck = [&](int index) { clicked.push_back(index); };
  EXPECT_TRUE(list.Checked(0));
  // ClickCheck returns true when it changes the item and reports it; item 0 starts checked and
  // goes to unchecked.
  EXPECT_TRUE(list.ClickCheck(0));
  EXPECT_FALSE(list.Checked(0));
  list.SetAllowGrayed(true);
  // With grayed allowed, item 1 steps from unchecked to checked, then to grayed, then back to
  // unchecked: three reports.
  list.ClickCheck(1);
  list.ClickCheck(1);
  EXPECT_EQ(list.State(1), TCheckBoxState::cbGrayed);
  list.ClickCheck(1);
  EXPECT_EQ(list.State(1), TCheckBoxState::cbUnchecked);
  list.SetChecked(1, true);  // by program: no report
  // Only the four clicks are reported, in order; the SetChecked call before this adds none.
  EXPECT_EQ(clicked, std::vector<int>({0, 1, 1, 1}));
  list.SetItemEnabled(1, false);
  // A disabled item and an index past the end both refuse the click, so item 1 keeps the checked
  // state SetChecked gave it.
  EXPECT_FALSE(list.ClickCheck(1));
  EXPECT_FALSE(list.ClickCheck(5));
  EXPECT_TRUE(list.Checked(1));
}

TEST(CheckListBox, AClickOnTheBoxTogglesItInTheListsOrder)
{
  TCheckListBox list;
  list.resize(200, 100);
  list.SetAllowGrayed(true);
  list.AddItem("Series1", true);
  int reports = 0;
  list.OnClickCheck = [&](int) { ++reports; };
  list.show();
  // The toolkit moves a checked item straight to unchecked; the list turns that into the next
  // state of its own order (checked to grayed), shows it as PartiallyChecked and reports it once.
  list.item(0)->setCheckState(Qt::Unchecked);  // what the toolkit does on a click of a checked box
  EXPECT_EQ(list.State(0), TCheckBoxState::cbGrayed);
  EXPECT_EQ(list.item(0)->checkState(), Qt::PartiallyChecked);
  EXPECT_EQ(reports, 1);
}

}  // namespace list_box_test
}  // namespace platform
