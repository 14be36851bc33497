/*
 * Drives a legend through DragStart, DragMove and DragEnd on the recording fixture and checks the
 * state and drawing each step leaves. The drag draws its outline with a not-xor pen, so every
 * outline drawn must be drawn a second time to take it off the picture. The helpers collect those
 * polylines from the canvas records and count how often each shape repeats. The fixture paints
 * once before any test runs, so the box has a laid-out place to start from and the recording holds
 * only what follows.
 */
#include "LegendDoubles.h"

#include <gtest/gtest.h>

#include <map>

namespace plot::test {
namespace legend_drag_test {

using platform::TCanvasOp;
using platform::TRect;

// The drag outlines drawn on the picture: silver, two pixels, inverting.
std::vector<std::vector<platform::TPoint>> Outlines(const platform::TRecordingCanvas& canvas)
{
  std::vector<std::vector<platform::TPoint>> outlines;
  // Only polylines drawn with a not-xor pen count as outlines; any other polyline, such as a
  // shadow, is ignored, and each outline's pen colour and width are checked on the way.
  for (const auto& r : canvas.Records())
    if (r.Op == TCanvasOp::Polyline && r.State.Pen.Mode == platform::TPenMode::pmNotXor) {
      EXPECT_EQ(r.State.Pen.Color, 0xC0C0C0u);
      EXPECT_EQ(r.State.Pen.Width, 2);
      outlines.push_back(r.Points);
    }
  return outlines;
}

// Every outline drawn is drawn again: nothing is left on the picture.
void ExpectOutlinesErased(const platform::TRecordingCanvas& canvas)
{
  const auto outlines = Outlines(canvas);
  ASSERT_FALSE(outlines.empty());
  ASSERT_EQ(outlines.size() % 2, 0u);
  // Each polyline's points become coordinate pairs, so outlines with identical vertices land on
  // the same map key and are counted together.
  std::map<std::vector<std::pair<int, int>>, int> times;
  for (const auto& o : outlines) {
    std::vector<std::pair<int, int>> key;
    for (const auto& p : o)
      key.push_back({p.X, p.Y});
    ++times[key];
  }
  // An odd count for any shape means one not-xor pass drew it with no matching pass to restore the
  // pixels.
  for (const auto& [points, n] : times)
    EXPECT_EQ(n % 2, 0);
}

struct TDragFixture : TLegendFixture {
  TDragFixture()
  {
    AddSeries("s", PointsXY({{0, 0}, {10, 10}}));
    graph.SetClipMarkers(true);
    AddEntry(graph, "alpha");
    AddEntry(graph, "beta");
    graph.Paint();
    // Clearing after the first paint leaves only what the drag draws in the recording, so the
    // outline counts start from zero.
    Recording().Clear();
  }
  TWLegend& Legend() { return *graph.Legend; }
  // The middle of the box as the fixture's paint laid it out, a point the drag can start from.
  platform::TPoint BoxMiddle()
  {
    const TRect b = Legend().BoxRect;
    return {(b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2};
  }
};

TEST(LegendDrag, SeriesLegendDroppedInThePlotStaysAtThatWorldPoint)
{
  TDragFixture f;
  TWLegend& legend = f.Legend();
  const TRect plotBefore = f.graph.PlotRect;
  const platform::TPoint start = f.BoxMiddle();
  legend.DragStart(start.X, start.Y);
  EXPECT_TRUE(legend.Dragging);
  EXPECT_EQ(f.image.Cursor, platform::crDrag);
  EXPECT_FALSE(legend.GetVisible());
  EXPECT_GT(f.graph.PlotRect.Right, plotBefore.Right);  // laid out without the box
  // DragStart draws exactly one outline, the size of the box as it was shown.
  ASSERT_EQ(Outlines(f.Recording()).size(), 1u);
  EXPECT_EQ(legend.OutlineRect, legend.BoxRect);

  const TRect plot = f.graph.PlotRect;
  const int x = (plot.Left + plot.Right) / 2;
  const int y = (plot.Top + plot.Bottom) / 2;
  legend.DragMove(x, y);
  EXPECT_EQ(legend.OutlineRect, legend.InsideRect);
  EXPECT_EQ(legend.InsideRect.Top, y - 10);
  const TRect dropped = legend.InsideRect;
  legend.DragEnd(x, y);
  EXPECT_EQ(f.image.Cursor, platform::crDefault);
  EXPECT_FALSE(legend.Dragging);
  EXPECT_TRUE(legend.GetVisible());
  EXPECT_EQ(legend.Style, lsInside);
  // InsideX and InsideY hold the dropped outline's top-left corner in world units, converted with
  // the graph's own ScreenToX and ScreenToY.
  EXPECT_DOUBLE_EQ(legend.InsideX, f.graph.ScreenToX(dropped.Left));
  EXPECT_DOUBLE_EQ(legend.InsideY, f.graph.ScreenToY(dropped.Top));
  // The repaint put the box where it was dropped, within a pixel of rounding.
  EXPECT_NEAR(legend.BoxRect.Left, dropped.Left, 1);
  EXPECT_NEAR(legend.BoxRect.Top, dropped.Top, 1);
  ExpectOutlinesErased(f.Recording());
}

TEST(LegendDrag, ReleasedBesideThePlotTakesTheNearestSide)
{
  const struct {
    int x, y;
    TLegendStyle side;
  } cases[] = {{3, 150, lsLeft}, {397, 150, lsRight}, {200, 3, lsTop}, {200, 297, lsBottom}, {3, 3, lsLeft}};
  for (const auto& c : cases) {
    TDragFixture f;
    TWLegend& legend = f.Legend();
    const platform::TPoint start = f.BoxMiddle();
    legend.DragStart(start.X, start.Y);
    // A move halfway to the release point is made so DragEnd follows at least one outline drawn
    // away from the start.
    legend.DragMove((start.X + c.x) / 2, (start.Y + c.y) / 2);
    legend.DragEnd(c.x, c.y);
    EXPECT_EQ(legend.Style, c.side) << c.x << "," << c.y;
    EXPECT_TRUE(legend.GetVisible());
    ExpectOutlinesErased(f.Recording());
  }
}

TEST(LegendDrag, NearestSideOfTheImage)
{
  TDragFixture f;  // 400 x 300
  const struct {
    int x, y;
    TLegendStyle side;
  } cases[] = {{10, 100, lsLeft},  {390, 100, lsRight}, {200, 10, lsTop},   {200, 290, lsBottom},
               {150, 150, lsLeft}, {250, 150, lsRight}, {200, 150, lsTop}, {0, 0, lsLeft},
               {400, 300, lsRight}};
  for (const auto& c : cases)
    EXPECT_EQ(f.Legend().NearestSide(c.x, c.y), c.side) << c.x << "," << c.y;
}

class TScaleLayer : public TLayer {
public:
  explicit TScaleLayer(TGraph& graph) : TLayer(graph) { ColorMap = true; }
};

TEST(LegendDrag, ColourLegendNeverBecomesAnInsideLegend)
{
  TDragFixture f;
  // With ColorMap set, the attached colour legend counts one entry, so the repaint draws it and
  // gives BoxRect a place to drag from.
  TScaleLayer layer(f.graph);
  TColorLegend& legend = *f.graph.ColorLegends[0];
  legend.Layer = &layer;
  f.graph.Paint();
  f.Recording().Clear();
  const TRect b = legend.BoxRect;
  legend.DragStart((b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2);
  const TRect plot = f.graph.PlotRect;
  // Thirty pixels left of the plot's centre, so the left side is the nearest; during the move the
  // colour legend's style already follows that side, and its outline is the vertical form rather
  // than an inside box.
  const int x = (plot.Left + plot.Right) / 2 - 30;
  const int y = (plot.Top + plot.Bottom) / 2;
  legend.DragMove(x, y);
  EXPECT_EQ(legend.Style, legend.NearestSide(x, y));
  EXPECT_EQ(legend.OutlineRect, legend.VerticalRect);
  legend.DragEnd(x, y);
  EXPECT_EQ(legend.Style, lsLeft);
  EXPECT_TRUE(legend.GetVisible());
  const TRect box = legend.BoxRect;
  const TRect now = f.graph.PlotRect;
  EXPECT_LT(box.Right, now.Left);
  ExpectOutlinesErased(f.Recording());
}

TEST(LegendDrag, NoPointOrAPaintInProgressMovesNothing)
{
  TDragFixture f;
  TWLegend& legend = f.Legend();
  const platform::TPoint start = f.BoxMiddle();
  legend.DragStart(start.X, start.Y);
  const TRect outline = legend.OutlineRect;
  // (-1,-1) is taken as no point: the outline stays where DragStart drew it.
  legend.DragMove(-1, -1);
  EXPECT_EQ(legend.OutlineRect, outline);
  // A move made from inside OnBeforeStartDraw arrives mid-paint and must be ignored as well.
  f.graph.Events.OnBeforeStartDraw = [&](TGraph&) { legend.DragMove(start.X + 40, start.Y); };
  f.graph.Paint();  // the move arrives while the graph paints
  f.graph.Events.OnBeforeStartDraw = nullptr;
  EXPECT_EQ(legend.OutlineRect, outline);
  // A release at no point does not end the drag.
  legend.DragEnd(-1, -1);
  EXPECT_TRUE(legend.Dragging);
}

}  // namespace legend_drag_test
}  // namespace plot::test
