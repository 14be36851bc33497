/*
 * Tests world drawing when the paint context targets a DXF writer: lines, rectangles, polygons,
 * solids and circles go to the writer as entities and not to the canvas. Other targets draw on the
 * canvas and leave the writer empty, and a second graph painted during an export keeps drawing on
 * its own canvas. The fixture sets the DXF context, the transform, an active layer and the pen and
 * brush colours, then clears the recording so that only the test's own drawing is seen.
 */
#include "GraphDoubles.h"

#include "plot/support/DxfWriter.h"
#include "plot/support/Polygons.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace plot::test {
namespace {

// A graph whose world drawing goes to a DXF writer.
struct TDxfFixture : TGraphFixture {
  TDxfFixture() : series(AddSeries(QStringLiteral("my series"), PointsXY({{0, 0}, {10, 10}})))
  {
    // The context is set before UpdateTransform so the transform is worked out with the DXF target
    // already in place.
    graph.SetPaintContext(DxfPaint(dxf));
    graph.UpdateTransform();
    graph.SetActiveLayer(&series);
    graph.Canvas->Pen().SetColor(platform::clRed);
    graph.Canvas->Brush().SetColor(platform::clBlue);
    // Setup may record canvas calls, so they are cleared and CanvasDrew sees only the test's own
    // drawing.
    image.Recording().Clear();
  }
  bool CanvasDrew() const
  {
    for (const auto& r : image.Recording().Records())
      if (r.IsDrawing())
        return true;
    return false;
  }
  // Splits the DXF output into lines and drops the empty piece after the final newline.
  QList<QByteArray> Lines() const
  {
    QList<QByteArray> lines = dxf.Output().split('\n');
    lines.removeLast();
    return lines;
  }
  TDXF dxf;
  TTestSeries& series;
};

TEST(WorldDrawingDxf, LinesGoToTheWriterUnclipped)
{
  TDxfFixture f;
  // The line is written in world units, 1.0000 and so on, and is not cut at the x range of 0..10.
  f.graph.DrawLine(1, 2, 30, 4.5);  // beyond the range: written as given
  f.graph.DrawLine3D(5, 6, 7, 8);
  f.graph.DrawBarSide3D(5, 6, 7, 8);  // no mirror
  EXPECT_FALSE(f.CanvasDrew());
  const QList<QByteArray> lines = f.Lines();
  // The three calls are expected to give two LINE entities of 18 lines each.
  ASSERT_EQ(lines.size(), 36);
  EXPECT_EQ(lines.mid(0, 18),
            (QList<QByteArray>{"0", "LINE", "8", "MY_SERIES", " 62", "     1", "10", "1.0000", "20", "2.0000", "30",
                               "0.0", "11", "30.0000", "21", "4.5000", "31", "0.0"}));
  EXPECT_EQ(lines.mid(18, 8), (QList<QByteArray>{"0", "LINE", "8", "MY_SERIES", " 62", "     1", "10", "5.0000"}));

  f.graph.SetActiveLayer(nullptr);
  f.dxf.ClearOutput();
  f.graph.DrawLine(1, 2, 3, 4);
  EXPECT_EQ(f.Lines().at(3), "0");  // no active layer: layer "0"
}

TEST(WorldDrawingDxf, RectanglesPolygonsSolidsAndCircles)
{
  TDxfFixture f;
  TGraph& g = f.graph;
  g.DrawRectangle({1, 2, 3, 4});
  g.DrawBar({-100, 2, 300, 4}, true);  // not clamped
  // Eight entities of 18 lines come from the two calls; the bar's right edge of 300 is written as
  // given.
  EXPECT_EQ(f.Lines().size(), 8 * 18);
  EXPECT_TRUE(f.dxf.Output().contains("\n11\n300.0000\n"));

  f.dxf.ClearOutput();
  TPoly poly;
  poly.Add(1, 1);
  poly.Add(5, 1);
  poly.Add(5, 5);
  g.DrawPolygon(poly);
  QList<QByteArray> lines = f.Lines();
  ASSERT_EQ(lines.size(), 2 * 18);  // the closing edge is left out
  EXPECT_EQ(lines[5], "     5");     // brush colour
  // Unlike lines, polygon edges are written in pixel coordinates.
  EXPECT_EQ(lines[7], DXFFixed4(g.XToScreen(5)));  // from point 2 back to point 1, in pixels
  EXPECT_EQ(lines[9], DXFFixed4(g.YToScreen(1)));
  EXPECT_EQ(lines[13], DXFFixed4(g.XToScreen(1)));

  f.dxf.ClearOutput();
  TPoly single;
  single.Add(1, 1);
  g.DrawPolygon(single);
  g.DrawPolygon3D(TPoly());
  // A polygon of one point and an empty 3D polygon write nothing.
  EXPECT_TRUE(f.dxf.Output().isEmpty());

  g.DrawFillRect({1, 2, 3, 4});
  lines = f.Lines();
  ASSERT_EQ(lines.size(), 22);
  EXPECT_EQ(lines[1], "SOLID");
  EXPECT_EQ(lines[5], "     5");

  f.dxf.ClearOutput();
  g.DrawEllipse({1, 2, 5, 4});  // half-axes 2 and 1
  lines = f.Lines();
  ASSERT_EQ(lines.size(), 14);
  EXPECT_EQ(lines[1], "CIRCLE");
  // The circle's centre is the middle of the box, (1 + 5) / 2 = 3 and (2 + 4) / 2 = 3.
  EXPECT_EQ(lines[7], "3.0000");
  EXPECT_EQ(lines[9], "3.0000");
  // The radius is the mean of the half-axes, (2 + 1) / 2 = 1.5.
  EXPECT_EQ(lines[13], " 1.50000000000000E+0000");
  EXPECT_FALSE(f.CanvasDrew());
}

TEST(WorldDrawingDxf, OtherTargetsLeaveTheCanvasDrawing)
{
  TGraphFixture f;
  f.AddSeries(QStringLiteral("s"), PointsXY({{0, 0}, {10, 10}}));
  f.graph.UpdateTransform();
  TDXF dxf;
  // The writer is given, but the target is Screen, so the line and the ellipse reach the canvas
  // and nothing reaches the writer.
  f.graph.SetPaintContext({TPaintTarget::Screen, nullptr, false, &dxf});  // a writer, not the target
  f.graph.DrawLine(1, 1, 5, 5);
  f.graph.DrawEllipse({1, 1, 2, 2});
  EXPECT_TRUE(dxf.Output().isEmpty());
  int drawn = 0;
  for (const auto& r : f.image.Recording().Records())
    drawn += r.IsDrawing() ? 1 : 0;
  EXPECT_EQ(drawn, 2);
}

// The target belongs to one paint of one graph: another graph painted on the screen meanwhile (the
// events pumped between layers) draws on its own canvas, and nothing of it reaches the writer.
TEST(WorldDrawingDxf, AGraphPaintedMeanwhileDrawsOnItsOwnCanvas)
{
  TGraphFixture exported;
  TGraphFixture shown;
  for (TGraphFixture* f : {&exported, &shown}) {
    TTestSeries& series = f->AddSeries(f == &exported ? QStringLiteral("exported") : QStringLiteral("shown"),
                                       PointsXY({{0, 0}, {10, 10}}));
    // Each series draws the same world line into whichever graph holds it, so the writer can show
    // which graph produced it.
    series.OnDraw = [f] { f->graph.DrawLine(2, 2, 8, 8); };
  }
  // The shown graph is painted between the exported graph's layers, while the export is still in
  // progress.
  exported.betweenLayers = [&] { shown.graph.Paint(); };
  TDXF dxf;
  exported.graph.Paint(DxfPaint(dxf));
  EXPECT_EQ(dxf.Output().count("\nLINE\n"), 1);
  EXPECT_TRUE(dxf.Output().contains("\nEXPORTED\n"));
  EXPECT_FALSE(dxf.Output().contains("\nSHOWN\n"));
  EXPECT_EQ(shown.Marks(), std::vector<QString>{QStringLiteral("shown")});
  // The shown graph's line ends at its own pixel for (8, 8), so it was drawn on its own canvas.
  const platform::TPoint end{shown.graph.XToScreen(8), shown.graph.YToScreen(8)};
  const auto& calls = shown.image.Recording().Records();
  EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [&](const platform::TCanvasRecord& r) {
    return r.Op == platform::TCanvasOp::LineTo && r.Points.back() == end;
  }));
}

}  // namespace
}  // namespace plot::test
