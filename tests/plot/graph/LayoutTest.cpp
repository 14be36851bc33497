/*
 * Tests how painting and UpdateTransform fit the plotted range to the data, and how the clip
 * rectangles, the 3D depth, the layer and bar extents and the unit height are worked out from the
 * plot rectangle. Here Range.Top is the low Y value and Range.Bottom the high one, as
 * SetFloatRect(left, top, right, bottom) is used throughout.
 */
#include "GraphDoubles.h"

#include <gtest/gtest.h>

namespace plot::test {
namespace layout_test {

using platform::TCanvasOp;
using platform::TRect;

TEST(GraphLayout, BarsStayOnTheirBaselineWithHeadRoomAbove)
{
  TGraphFixture f;
  TTestSeries& bars = f.AddSeries("bars", PointsXY({{1, 0}, {2, 10}}), kStyleBar);
  bars.SymbolWidth = 2;
  f.graph.Paint();
  // The bar baseline of 0 keeps its end exactly, while the top gets room above the tallest bar: 10
  // becomes 10.5.
  EXPECT_DOUBLE_EQ(f.graph.Range.Top, 0);
  EXPECT_DOUBLE_EQ(f.graph.Range.Bottom, 10.5);
  EXPECT_LT(f.graph.Range.Left, 1);
  EXPECT_GT(f.graph.Range.Right, 2);
}

TEST(GraphLayout, MarginsWidenOnlyTheAutomaticEnds)
{
  TGraphFixture f;
  // A symbol width of 6 gives the automatic ends a margin; the test checks that the fixed X
  // maximum keeps its value.
  f.AddSeries("s", PointsXY({{0, 0}, {10, 5}})).SymbolWidth = 6;
  f.graph.XAxis->AutoMax = false;
  f.graph.XAxis->Maximum = 20;
  f.graph.YAxis->Inverted = true;
  f.graph.Paint();
  EXPECT_LT(f.graph.Range.Left, 0);
  EXPECT_DOUBLE_EQ(f.graph.Range.Right, 20);
  // Inverted Y: the range is held swapped and both ends still move outwards.
  EXPECT_GT(f.graph.Range.Top, 5);
  EXPECT_LT(f.graph.Range.Bottom, 0);
  // With Y inverted, the larger value held in Range.Top lands on the bottom pixel row of the plot.
  EXPECT_EQ(f.graph.YToScreen(f.graph.Range.Top), f.graph.GetPlotRect().Bottom);
}

TEST(GraphLayout, NoMarginsWhileZoomed)
{
  TGraphFixture f;
  f.AddSeries("s", PointsXY({{0, 0}, {10, 5}})).SymbolWidth = 6;
  // One entry on the zoom stack is enough for the paint to treat the graph as zoomed and leave the
  // range alone.
  f.graph.Zoom.Stack.push_back({f.graph.Range, f.graph.Range2});
  f.graph.Range = {2, 1, 4, 3};
  f.graph.Paint();
  EXPECT_EQ(f.graph.Range, SetFloatRect(2, 1, 4, 3));  // the zoomed range stays
}

TEST(GraphLayout, UpdateTransformDrawsNothing)
{
  TGraphFixture f;
  f.AddSeries("s", PointsXY({{0, 0}, {10, 5}}));
  f.graph.SetClipMarkers(true);
  // UpdateTransform fits the range exactly to the data, here 0..10 by 0..5, and sets the mapping
  // to pixels, but the recording must hold no drawing calls.
  f.graph.UpdateTransform();
  EXPECT_EQ(f.graph.Range, SetFloatRect(0, 0, 10, 5));
  EXPECT_EQ(f.graph.XToScreen(10), f.graph.GetPlotRect().Right);
  for (const auto& record : f.image.Recording().Records())
    EXPECT_FALSE(record.IsDrawing()) << record.ToString();
}

TEST(GraphLayout, ClipRectangles)
{
  TGraphFixture f;
  f.graph.SetRange({0, 0, 10, 10});
  const TRect p = f.graph.GetPlotRect();
  f.graph.SetClip();
  // The plot clip sits one pixel inside the plot rectangle on every side.
  EXPECT_EQ(f.graph.GetClipRect(), (TRect{p.Left + 1, p.Top + 1, p.Right - 1, p.Bottom - 1}));
  EXPECT_TRUE(f.graph.IsClipped());
  f.graph.SetClipWorld(0, 0, 5, 5);  // a clip is selected already: nothing changes
  EXPECT_EQ(f.graph.GetClipRect(), (TRect{p.Left + 1, p.Top + 1, p.Right - 1, p.Bottom - 1}));
  f.graph.ResetClip();
  EXPECT_FALSE(f.graph.IsClipped());
  EXPECT_FALSE(f.image.Canvas().IsClipped());

  f.graph.SetClipWorld(0, 0, 5, 5);
  // With no clip selected, the world box 0..5 maps through the current transform and is also inset
  // by one pixel.
  EXPECT_EQ(f.graph.GetClipRect(), (TRect{p.Left + 1, f.graph.YToScreen(5) + 1, f.graph.XToScreen(5) - 1, p.Bottom - 1}));
  f.graph.ResetClip();
  f.graph.SetClipAbovePlotBottom();
  // This clip spans the full 400 pixel image width from the top down to the plot bottom, with no
  // inset.
  EXPECT_EQ(f.graph.GetClipRect(), (TRect{0, 0, 400, p.Bottom}));
  f.graph.ResetClip();
}

TEST(GraphLayout, DepthOfTheThreeDimensionalView)
{
  TGraphFixture f;
  f.graph.View3D = 0.1;
  f.graph.SetRange({0, 0, 1, 1});
  EXPECT_GT(f.graph.Depth, 0);
  const TRect p = f.graph.GetPlotRect();
  f.graph.SetClip();
  // With depth, the clip reaches Depth pixels further up and to the right, so the receding faces
  // stay visible.
  EXPECT_EQ(f.graph.GetClipRect(), (TRect{p.Left + 1, p.Top + 1 - f.graph.Depth, p.Right - 1 + f.graph.Depth, p.Bottom - 1}));
  f.graph.ResetClip();
  f.graph.Depth = 30;
  // The shift is Depth times the first argument over the second: 30 * 1 / 4 = 7.5.
  EXPECT_EQ(f.graph.GetDepthShift(1, 4), 8);  // 7.5 to even
  EXPECT_EQ(f.graph.GetDepthShift(2, 4), 15);
  // A divisor of zero gives a shift of 0.
  EXPECT_EQ(f.graph.GetDepthShift(1, 0), 0);
}

TEST(GraphLayout, LayerAndBarExtents)
{
  TGraphFixture f;
  double x1, x2, y1, y2;
  f.graph.GetLayersExtents(x1, x2, y1, y2);
  // With no layers the extents fall back to 1..2 on both axes, and the bar extents to all zeros.
  EXPECT_EQ(SetFloatRect(x1, y1, x2, y2), SetFloatRect(1, 1, 2, 2));
  f.graph.GetBarExtents(x1, x2, y1, y2);
  EXPECT_EQ(SetFloatRect(x1, y1, x2, y2), SetFloatRect(0, 0, 0, 0));

  f.AddSeries("line", PointsXY({{-5, 3}, {5, 3}}));
  f.AddSeries("bars", PointsXY({{1, 2}, {3, 8}}), kStyleBar);
  f.graph.GetLayersExtents(x1, x2, y1, y2);
  // The line and the bars together span x -5..5 and y 2..8.
  EXPECT_EQ(SetFloatRect(x1, y1, x2, y2), SetFloatRect(-5, 2, 5, 8));
  f.graph.XAxis->Inverted = true;
  f.graph.GetBarExtents(x1, x2, y1, y2);
  // Only the bar series counts here: x 1..3 and y 2..8, with the X ends swapped because the axis
  // is inverted.
  EXPECT_EQ(SetFloatRect(x1, y1, x2, y2), SetFloatRect(3, 2, 1, 8));
}

// GetUnitHeight measures with the canvas font; the test checks that the name and size set by the
// caller are still there afterwards.
TEST(GraphLayout, UnitHeightKeepsTheCanvasFont)
{
  TGraphFixture f;
  platform::TFont& font = f.image.Canvas().Font();
  font.SetName("Courier New");
  font.SetSize(14);
  const int unit = f.graph.GetUnitHeight();
  EXPECT_GT(unit, 0);
  EXPECT_EQ(font.Name(), "Courier New");
  EXPECT_EQ(font.Size(), 14);
}

}  // namespace layout_test
}  // namespace plot::test
