/*
 * Tests a whole Paint of the graph on a recording canvas: the order of background, events, axes,
 * legend, layers and annotations, clipping and status-bar progress. It also checks that nested
 * paints are ignored, that layers cleared or removed between layers are handled, and that errors
 * leave no painting state behind. Marker layers and axes call Mark with their name, so f.Marks()
 * shows the order of the Draw calls. The final tests group bar series and export to a metafile,
 * then check that the paint target returns to the screen canvas.
 */
#include "GraphDoubles.h"

#include "plot/graph/MetafileExport.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

namespace plot::test {
namespace paint_test {

using platform::TCanvasOp;

// A layer whose Draw only records its name, used to see where the annotations are drawn in the
// order.
class TMarkLayer : public TLayer {
public:
  TMarkLayer(TGraph& graph, const QString& name) : TLayer(graph) { Name = name; }
  void Draw() override { Mark(*Graph, Name); }
};

TEST(GraphPaint, FixedOrderOnARecordingCanvas)
{
  TGraphFixture f;
  f.graph.SetBackColor(platform::clYellow);
  // This event already runs inside the paint, so IsPainting is true there.
  f.graph.Events.OnBeforeStartDraw = [](TGraph& g) { EXPECT_TRUE(g.IsPainting()); };
  f.graph.Events.OnBeforePictureDraw = [](TGraph& g) { Mark(g, "before picture"); };
  f.graph.Events.OnBeforeDraw = [](TGraph& g) { Mark(g, "before draw"); };
  f.graph.Events.OnAfterDraw = [](TGraph& g) { Mark(g, "after draw"); };
  f.graph.SetAnnotations(std::make_unique<TMarkLayer>(f.graph, "annotations"));
  f.AddSeries("first", PointsXY({{0, 0}, {1, 1}}));
  f.AddSeries("hidden", PointsXY({{0, 0}})).Visible = false;
  f.AddSeries("second", PointsXY({{0, 1}, {1, 0}}));
  f.graph.Paint();

  // The hidden layer is skipped, and the annotations come after every layer but before the
  // after-draw event.
  const std::vector<QString> expected = {"before picture", "before draw", "first", "second", "annotations",
                                         "after draw"};
  EXPECT_EQ(f.Marks(), expected);
  // The background comes first, over the whole image in the back colour.
  const auto& records = f.image.Recording().Records();
  // The first drawing record is taken to be the background fill.
  auto background = std::find_if(records.begin(), records.end(), [](const auto& r) { return r.IsDrawing(); });
  ASSERT_NE(background, records.end());
  EXPECT_EQ(background->Op, TCanvasOp::Rectangle);
  EXPECT_EQ(background->RectAt(0), (platform::TRect{0, 0, 400, 300}));
  EXPECT_EQ(background->State.Brush.Color, platform::clYellow);
  // The background rectangle uses a clear pen, so no outline is drawn around it.
  EXPECT_EQ(background->State.Pen.Style, platform::TPenStyle::psClear);
  // Layers draw clipped to the plot area, and the clip is gone afterwards.
  for (const auto& r : records) {
    if (r.Op == TCanvasOp::TextOut && (r.Text == "first" || r.Text == "second")) {
      EXPECT_TRUE(r.State.Clipped);
    }
  }
  EXPECT_FALSE(f.graph.IsClipped());
  EXPECT_FALSE(f.image.Recording().IsClipped());
  EXPECT_FALSE(f.graph.IsPainting());
  // Progress in panel 2, emptied at the end.
  EXPECT_EQ(f.statusBar.History.front(), "Drawing first...");
  EXPECT_TRUE(f.statusBar.Panels[2].isEmpty());
}

// An X axis that writes its place in the order.
class TMarkXAxis : public TXAxis {
public:
  explicit TMarkXAxis(TGraph& graph) : TXAxis(graph, 0, 1, graph.Charset) {}
  void Draw() override { Mark(*Graph, "x axis"); }
};

class TMarkLegend : public TWLegend {
public:
  explicit TMarkLegend(TGraph& graph) : TWLegend(graph, graph.Charset) {}
  void Draw() override { Mark(*Graph, "legend"); }
};

// By default the X axis and legend are drawn before the layers; inside the plot they are drawn
// after the layers, so the layers do not cover them.
TEST(GraphPaint, InsideAxisAndLegendAreDrawnOverTheLayers)
{
  TGraphFixture f;
  f.graph.XAxis = std::make_unique<TMarkXAxis>(f.graph);
  f.graph.Legend = std::make_unique<TMarkLegend>(f.graph);
  f.AddSeries("s", PointsXY({{0, 0}, {1, 1}}));
  f.graph.Paint();
  EXPECT_EQ(f.Marks(), (std::vector<QString>{"x axis", "legend", "s"}));

  // The recording is cleared so that the second Marks() holds only the second paint.
  f.image.Recording().Clear();
  f.graph.XAxis->Location = alInside;
  f.graph.Legend->Style = lsInside;
  f.graph.Paint();
  EXPECT_EQ(f.Marks(), (std::vector<QString>{"s", "x axis", "legend"}));
}

TEST(GraphPaint, PrintPreviewPaintsAWhiteBackground)
{
  TGraphFixture f;
  f.graph.ImageRect = {10, 10, 110, 90};
  int yields = 0;
  f.betweenLayers = [&] { ++yields; };
  f.AddSeries("s", PointsXY({{0, 0}, {1, 1}}));
  // The preview target lasts for this one paint only; afterwards the context is back on Screen.
  f.graph.Paint({TPaintTarget::Preview});
  EXPECT_EQ(f.graph.PaintContext().Target, TPaintTarget::Screen);
  const auto& records = f.image.Recording().Records();
  auto background = std::find_if(records.begin(), records.end(), [](const auto& r) { return r.IsDrawing(); });
  ASSERT_NE(background, records.end());
  // The background covers ImageRect in white rather than the whole image in the back colour.
  EXPECT_EQ(background->RectAt(0), (platform::TRect{10, 10, 110, 90}));
  EXPECT_EQ(background->State.Brush.Color, platform::clWhite);
  EXPECT_EQ(yields, 0);  // no events are processed while previewing
}

// A Paint started from inside a layer's Draw or between layers returns at once, so "s" is drawn a
// single time.
TEST(GraphPaint, NestedPaintDoesNothing)
{
  TGraphFixture f;
  TTestSeries& s = f.AddSeries("s", PointsXY({{0, 0}, {1, 1}}));
  s.OnDraw = [&] { f.graph.Paint(); };
  f.betweenLayers = [&] { f.graph.Paint(); };
  f.graph.Paint();
  EXPECT_EQ(f.Marks(), std::vector<QString>{"s"});
}

TEST(GraphPaint, ClearingTheGraphBetweenLayersStopsThePaint)
{
  TGraphFixture f;
  f.graph.Events.OnAfterDraw = [](TGraph& g) { Mark(g, "after draw"); };
  f.AddSeries("first", PointsXY({{0, 0}}));
  f.AddSeries("second", PointsXY({{1, 1}}));
  int yields = 0;
  f.betweenLayers = [&] {
    // The hook runs before each layer, so the second call clears the graph after "first" has been
    // drawn and before "second".
    if (++yields == 2)
      f.graph.Clear();
  };
  f.graph.Paint();
  EXPECT_EQ(f.Marks(), std::vector<QString>{"first"});
  // Clearing mid-paint still leaves the painting flag, the clip and the status panel reset.
  EXPECT_EQ(f.graph.GetLayerCount(), 0);
  EXPECT_FALSE(f.graph.IsPainting());
  EXPECT_FALSE(f.graph.IsClipped());
  EXPECT_TRUE(f.statusBar.Panels[2].isEmpty());
}

// Removing an earlier layer shifts the indices, but the paint still draws "second" and "third",
// neither skipped nor drawn twice.
TEST(GraphPaint, ALayerRemovedBetweenLayersIsNotMissed)
{
  TGraphFixture f;
  f.AddSeries("first", PointsXY({{0, 0}}));
  f.AddSeries("second", PointsXY({{1, 1}}));
  f.AddSeries("third", PointsXY({{2, 2}}));
  std::unique_ptr<TLayer> removed;
  int yields = 0;
  f.betweenLayers = [&] {
    if (++yields == 2)  // before "second" is drawn, "first" goes
      removed = f.graph.DeleteLayer(0);
  };
  f.graph.Paint();
  EXPECT_EQ(f.Marks(), (std::vector<QString>{"first", "second", "third"}));
  ASSERT_TRUE(removed);
  // The returned pointer keeps the removed layer alive after the paint.
  EXPECT_EQ(removed->Name, "first");
}

TEST(GraphPaint, AnErrorWhileDrawingEndsThePaintAndReachesTheCaller)
{
  TGraphFixture f;
  TTestSeries& s = f.AddSeries("s", PointsXY({{0, 0}}));
  s.OnDraw = [] { throw std::runtime_error("draw failed"); };
  // The exception leaves Paint, and painting state, clip and status text are still reset.
  EXPECT_THROW(f.graph.Paint(), std::runtime_error);
  EXPECT_FALSE(f.graph.IsPainting());
  EXPECT_FALSE(f.graph.IsClipped());
  EXPECT_TRUE(f.statusBar.Panels[2].isEmpty());
  s.OnDraw = nullptr;
  f.image.Recording().Clear();
  f.graph.Paint();  // the next paint runs normally
  EXPECT_EQ(f.Marks(), std::vector<QString>{"s"});
}

TEST(GraphPaint, BarSeriesAreDrawnAsOneGroup)
{
  TGraphFixture f;
  f.AddSeries("a", PointsXY({{1, 3}, {2, 4}}), kStyleBar);
  f.AddSeries("line", PointsXY({{1, 1}}));
  f.AddSeries("b", PointsXY({{1, 5}, {2, 1}}), kStyleBar);
  f.graph.Paint();
  // The line is drawn before the bars; the bars then go point by point, each series taking its own
  // slot beside the others.
  const std::vector<QString> clustered = {"line", "a bar 0 slot 0", "b bar 0 slot 1", "a bar 1 slot 0",
                                          "b bar 1 slot 1"};
  EXPECT_EQ(f.Marks(), clustered);

  f.image.Recording().Clear();
  f.graph.SetBarStyle(bsStacked);
  f.graph.XAxis->Inverted = true;  // points run from the last
  f.graph.Paint();
  // Stacked bars sit on the sum of the earlier series at that point: at point 1, b sits on a's 4;
  // at point 0, on a's 3. With X inverted, point 1 comes first.
  const std::vector<QString> stacked = {"line", "a stacked 1 on 0", "b stacked 1 on 4", "a stacked 0 on 0",
                                        "b stacked 0 on 3"};
  EXPECT_EQ(f.Marks(), stacked);
}

TEST(GraphPaint, PictureTargetIsResetEvenWhenDrawingFails)
{
  QTemporaryDir dir;
  TGraphFixture f;
  TTestSeries& s = f.AddSeries("s", PointsXY({{0, 0}, {1, 1}}));
  const QString good = dir.filePath("graph.emf");
  // Saving draws into the metafile, so the screen recording gets no marks.
  SaveGraphMetafile(f.graph, good);
  EXPECT_TRUE(QFileInfo(good).size() > 0);
  EXPECT_EQ(f.graph.PaintContext().Target, TPaintTarget::Screen);
  EXPECT_EQ(&f.graph.TargetCanvas(), &f.image.Canvas());
  EXPECT_TRUE(f.Marks().empty());  // drawn into the metafile, not on the screen

  s.OnDraw = [] { throw std::runtime_error("draw failed"); };
  const QString bad = dir.filePath("bad.emf");
  EXPECT_THROW(SaveGraphMetafile(f.graph, bad), std::runtime_error);
  // A failed export leaves no file behind, and the target, target canvas and Canvas are all back
  // on the screen image.
  EXPECT_FALSE(QFileInfo::exists(bad));
  EXPECT_EQ(f.graph.PaintContext().Target, TPaintTarget::Screen);
  EXPECT_EQ(&f.graph.TargetCanvas(), &f.image.Canvas());
  EXPECT_EQ(f.graph.Canvas, &f.image.Canvas());
  s.OnDraw = nullptr;
  f.graph.Paint();
  EXPECT_EQ(f.Marks(), std::vector<QString>{"s"});
}

}  // namespace paint_test
}  // namespace plot::test
