/*
 * Shows a test panel on screen and checks the captured pixels of the chart, the margin and the
 * raised bevel. The Draws counter shows when the chart is drawn again. A buffered canvas reuses
 * its picture across plain exposes and redraws only after a margin change or a resize. An
 * unbuffered one draws at every paint.
 */
#include "ShownOnScreen.h"
#include "TestPanel.h"

#include <QImage>
#include <gtest/gtest.h>

namespace chart {
namespace tee_panel_screen_test {

using testing::kChartColor;
using testing::Shown;
using testing::TTestPanel;

// Converts the captured pixel to a platform colour so it can be compared with the chart's TColor
// constants.
TColor At(const QImage& image, int x, int y) { return platform::FromQColor(QColor(image.pixel(x, y))); }

TEST(TeePanelScreen, TheChartReachesTheScreenAndIsDrawnAgainOnlyAfterAChange)
{
  TTestPanel panel;
  panel.show();
  const QImage first = Shown(panel);
  EXPECT_EQ(panel.Draws, 1);
  EXPECT_EQ(At(first, 200, 125), kChartColor);
  EXPECT_EQ(At(first, 6, 125), platform::ColorToRGB(platform::clBtnFace));  // the margin
  EXPECT_EQ(At(first, 0, 0), platform::ColorToRGB(platform::clBtnHighlight));  // the raised bevel
  EXPECT_EQ(At(first, 399, 249), platform::ColorToRGB(platform::clBtnShadow));

  // Exposes without a change show the same picture without drawing it again.
  panel.update();
  const QImage again = Shown(panel);
  EXPECT_EQ(panel.Draws, 1);
  EXPECT_EQ(again, first);

  // A left margin of 50 turns pixel 100 into margin while pixel 300 is still chart, and it forces
  // one new draw.
  panel.SetMarginLeft(50);
  const QImage moved = Shown(panel);
  EXPECT_EQ(panel.Draws, 2);
  EXPECT_EQ(At(moved, 100, 125), platform::ColorToRGB(platform::clBtnFace));
  EXPECT_EQ(At(moved, 300, 125), kChartColor);

  panel.resize(300, 200);
  const QImage smaller = Shown(panel);
  EXPECT_EQ(panel.Draws, 3);
  EXPECT_EQ(At(smaller, 299, 199), platform::ColorToRGB(platform::clBtnShadow));
}

// Unbuffered, every paint draws the chart straight onto the control.
TEST(TeePanelScreen, AnUnbufferedChartIsDrawnAtEveryPaint)
{
  TTestPanel panel;
  panel.Canvas().SetBuffered(false);
  panel.show();
  const QImage first = Shown(panel);
  EXPECT_EQ(At(first, 200, 125), kChartColor);
  const int draws = panel.Draws;
  panel.update();
  Shown(panel);
  // Only growth is checked, because one update may give more than one paint.
  EXPECT_GT(panel.Draws, draws);
}

}  // namespace tee_panel_screen_test
}  // namespace chart
