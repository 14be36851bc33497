/*
 * Checks how the plot frame draws on a recording canvas: the plot-area rectangle, the bars around
 * it for wider frames, the walls and floor of a three-dimensional view, its colour rules and its
 * absence from a DXF paint. TFrameFixture fixes a 400 by 300 plot area at (50, 20) on a white
 * graph. Its UnitHeight gives the pixel height of text at font size 1, the unit that frame widths
 * are measured in. Each test calls Draw and reads rectangles and polygons back with Drawn.
 */
#include "RecordedCalls.h"

#include "plot/support/ColorShades.h"
#include "plot/support/DxfWriter.h"

#include <gtest/gtest.h>

namespace plot::test {
namespace frame_test {

using platform::TCanvasOp;
using platform::TRect;

struct TFrameFixture : TGraphFixture {
  TFrameFixture()
  {
    graph.PlotRect = {50, 20, 450, 320};
    graph.Color = platform::clWhite;
  }
  int UnitHeight()
  {
    platform::TCanvas& canvas = image.Canvas();
    const int size = canvas.Font().Size();
    canvas.Font().SetSize(1);
    const int h = canvas.TextHeight(QStringLiteral("a"));
    canvas.Font().SetSize(size);
    return h;
  }
};

TEST(GraphFrame, WidthsOfZeroOneAndTwo)
{
  {
    TFrameFixture f;
    // Width 0 draws only the plot area, outlined in its fill colour.
    f.graph.Frame->Width = 0;
    f.graph.Frame->Draw();
    const auto rects = Drawn(f.image, TCanvasOp::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].RectAt(0), f.graph.PlotRect);
    EXPECT_EQ(rects[0].State.Pen.Color, platform::clWhite);  // no outline of its own
    EXPECT_EQ(rects[0].State.Brush.Color, platform::clWhite);
  }
  {
    TFrameFixture f;
    // Width is left as it is here, and the frame is expected to draw with a one-pixel pen in its
    // own colour.
    f.graph.Frame->SetColor(platform::clBlue);
    f.graph.Frame->Draw();
    const auto rects = Drawn(f.image, TCanvasOp::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].State.Pen.Color, platform::clBlue);
    EXPECT_EQ(rects[0].State.Pen.Width, 1);
  }
  {
    TFrameFixture f;
    f.graph.Frame->Width = 2;
    // Frame widths are counted in unit heights, so width 2 becomes w = 2 * UnitHeight() pixels.
    const int w = 2 * f.UnitHeight();
    EXPECT_EQ(f.graph.Frame->GetPixelWidth(), w);
    f.graph.Frame->Draw();
    const auto rects = Drawn(f.image, TCanvasOp::Rectangle);
    // The plot-area rectangle comes first, then four bars in the outline colour: left, bottom,
    // right and top.
    ASSERT_EQ(rects.size(), 5u);
    const platform::TColor outline = DarkenColor(platform::clWhite, 128);  // the graph's own colour, darkened
    EXPECT_EQ(rects[0].State.Pen.Color, outline);
    // With w = 4, for example, the left bar spans x from 45 to 50 and y from 15 to 324, one pixel
    // beyond w on the left and top sides.
    EXPECT_EQ(rects[1].RectAt(0), (TRect{50 - w - 1, 20 - w - 1, 50, 320 + w}));
    EXPECT_EQ(rects[2].RectAt(0), (TRect{50 - w - 1, 320, 450 + w - 1, 320 + w}));
    EXPECT_EQ(rects[3].RectAt(0), (TRect{450, 20 - w - 1, 450 + w - 1, 320 + w}));
    EXPECT_EQ(rects[4].RectAt(0), (TRect{50, 20 - w - 1, 450 + w - 1, 20}));
    for (std::size_t i = 1; i < rects.size(); ++i)
      EXPECT_EQ(rects[i].State.Brush.Color, outline);
  }
}

TEST(GraphFrame, InvisibleFlatFrameStillFillsThePlotArea)
{
  TFrameFixture f;
  f.graph.Frame->Width = 3;
  f.graph.Frame->SetVisible(false);
  // Even with width 3, an invisible frame draws just the plot area, with a pen in the graph's
  // colour.
  f.graph.Frame->Draw();
  const auto rects = Drawn(f.image, TCanvasOp::Rectangle);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].State.Pen.Color, platform::clWhite);
}

TEST(GraphFrame, ThreeDimensionalViewDrawsWallsFloorAndBandsWhenInvisible)
{
  TFrameFixture f;
  // With depth 40 the back wall is the plot area moved 40 right and 40 up, from (50, 20) to (90,
  // -20).
  f.graph.View3D = 0.1;
  f.graph.Depth = 40;
  f.graph.Frame->SetVisible(false);
  f.graph.Frame->SetColor(platform::clGray);
  f.graph.Frame->Draw();
  const auto rects = Drawn(f.image, TCanvasOp::Rectangle);
  const auto polygons = Drawn(f.image, TCanvasOp::Polygon);
  ASSERT_EQ(rects.size(), 3u);  // plot area, back wall, front left band
  EXPECT_EQ(rects[1].RectAt(0), (TRect{90, -20, 490, 280}));
  // Seven polygons are expected. The last is the floor, which starts at the plot's bottom-left
  // corner.
  ASSERT_EQ(polygons.size(), 7u);
  EXPECT_EQ(polygons.back().State.Brush.Color, DarkenColor(platform::clWhite, 80));  // the floor
  EXPECT_EQ(polygons.back().Points.front(), (platform::TPoint{50, 320}));
}

TEST(GraphFrame, ColourFollowsTheGraphAndTheBlackAndWhiteRule)
{
  TFrameFixture f;
  f.graph.Color = platform::clYellow;
  // Until SetColor is called the frame takes the graph's colour; after it, the frame keeps its
  // own.
  EXPECT_EQ(f.graph.Frame->GetColor(), platform::clYellow);
  f.graph.Frame->SetColor(platform::clRed);
  EXPECT_EQ(f.graph.Frame->GetColor(), platform::clRed);
  // A preview context with its third field set turns the frame black, whatever colour was set.
  f.graph.SetPaintContext({TPaintTarget::Preview, nullptr, true});
  EXPECT_EQ(f.graph.Frame->GetColor(), platform::clBlack);
}

TEST(GraphFrame, BackgroundFrameAndPictureStayOffTheCanvasOfADxfPaint)
{
  TFrameFixture f;
  f.graph.Gradient->Style = gsLeftRight;
  f.graph.Picture->PictureFileName = QStringLiteral("any.bmp");
  f.graph.Picture->SetVisible(true);
  TDXF dxf;
  // Paints through DxfPaint, even though the picture file is never written. The gradient, frame
  // and picture leave no call on the screen image's canvas.
  f.graph.Paint(DxfPaint(dxf));
  EXPECT_TRUE(Drawn(f.image, TCanvasOp::Rectangle).empty());
  EXPECT_TRUE(Drawn(f.image, TCanvasOp::PatBlt).empty());
  EXPECT_TRUE(Drawn(f.image, TCanvasOp::DrawImage).empty());
}

}  // namespace frame_test
}  // namespace plot::test
