// Series model: points, extents, interpolation, symbol widths, the popup menu and the file block.
#include "PlotFixture.h"

#include "plot/graph/GraphFile.h"
#include "plot/parts/InfoBubble.h"

#include "platform/ModalRun.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <vector>
#include "platform/Menus.h"

namespace plotui::test {
namespace {

using plot::TFloatPoint;

// Each point is kept as a segment from the previous point (X1, Y1) to itself (X2, Y2). The first
// point has no predecessor, so its segment starts and ends at the point itself.
TEST(Series, PointsAreSegmentsAndGetPointClampsItsIndex)
{
  TPlotFixture f;
  TSeries& s = f.AddSeries("s", plot::kStyleLine, platform::clRed);
  // An empty series answers (0, 0) for any index.
  EXPECT_EQ(s.GetPoint(3), TFloatPoint({0, 0}));  // empty
  const TGraphData& first = s.AddPoint(1, 2, platform::clRed, {});
  EXPECT_EQ(first.X1, 1);
  EXPECT_EQ(first.Y1, 2);
  // The second point's segment starts where the first point lies, so its X1 and Y1 are 1 and 2,
  // not 3 and 4.
  const TGraphData& second = s.AddPoint(3, 4, platform::clRed, {});
  EXPECT_EQ(second.X1, 1);
  EXPECT_EQ(second.Y1, 2);
  // Indexes past either end clamp to the nearest point: 5 gives the last point (3, 4) and -4 gives
  // the first (1, 2).
  const struct {
    int index;
    TFloatPoint point;
  } cases[] = {{0, {1, 2}}, {1, {3, 4}}, {5, {3, 4}}, {-4, {1, 2}}};
  for (const auto& c : cases)
    EXPECT_EQ(s.GetPoint(c.index), c.point) << c.index;
  // GetData clamps in the same way and returns the stored element itself, so its address equals
  // the reference AddPoint returned.
  EXPECT_EQ(&s.GetData(99), &second);
  EXPECT_EQ(&s.GetData(-1), &first);
  // The colour lookup does not clamp like GetPoint: an index past the end yields 0.
  EXPECT_EQ(s.GetPointColor(7), 0u);
}

// Points added later leave the earlier ones where they are, across the blocks they are kept in;
// every point keeps its values, forwards and backwards, and its marker.
TEST(Series, PointsStayInPlaceWhileMoreAreAdded)
{
  TPlotFixture f;
  TSeries& s = f.AddSeries("s", plot::kStyleLineAndPoint, platform::clRed);
  // The watched indexes include neighbouring pairs such as 15 and 16, 111 and 112, or 8175 and
  // 8176, as well as the first and last points.
  constexpr int kPoints = 13000;
  const int watched[] = {0, 1, 15, 16, 17, 47, 48, 111, 112, 4000, 8175, 8176, 12271, 12272, 12999};
  std::vector<const TGraphData*> addresses;
  for (int i = 0; i < kPoints; ++i) {
    // Point i gets colour i and Y = -i, so any mix-up between points shows in the checks below.
    const TGraphData& added = s.AddPoint(i, -i, platform::TColor(i), {});
    if (std::find(std::begin(watched), std::end(watched), i) != std::end(watched))
      addresses.push_back(&added);
  }
  ASSERT_EQ(s.GetCount(), kPoints);
  for (std::size_t k = 0; k < addresses.size(); ++k) {
    const int i = watched[k];
    // The reference handed back on adding must stay valid through all later additions, and GetData
    // must still return that same address.
    EXPECT_EQ(&s.GetData(i), addresses[k]) << i;
    EXPECT_EQ(addresses[k]->X2, i) << i;
    // X1 is the previous point's X, i - 1, except for point 0, whose segment starts at itself.
    EXPECT_EQ(addresses[k]->X1, std::max(i - 1, 0)) << i;
    EXPECT_EQ(s.GetPointColor(i), platform::TColor(i)) << i;
    // With the line-and-point style every added point carries a marker that refers back to its
    // series.
    ASSERT_TRUE(addresses[k]->Marker.has_value()) << i;
    EXPECT_EQ(addresses[k]->Marker->Series, &s) << i;
  }
  // Forward iteration visits the points in the order they were added, so point k has Y2 equal to
  // -k.
  int forwards = 0;
  for (const TGraphData& d : s.Points)
    EXPECT_EQ(d.Y2, -forwards++);
  // Reverse iteration starts at the last point, 12999, and counts down to 0.
  int backwards = kPoints;
  for (auto it = s.Points.rbegin(); it != s.Points.rend(); ++it)
    EXPECT_EQ(it->X2, --backwards);
  EXPECT_EQ(forwards, kPoints);
  EXPECT_EQ(backwards, 0);
  // Halfway between points 2500 and 2501, the line between them gives Y = -2500.5.
  EXPECT_DOUBLE_EQ(s.InterpolateY(2500.5, 0), -2500.5);
  // The point nearest (9321, -9321) is the one added with exactly those values, at index 9321.
  EXPECT_EQ(s.NearestPointIndex(9321, -9321), 9321);
  // The new marker size reaches every stored marker, including the last one added.
  s.SetMarkerSize(9);
  EXPECT_EQ(addresses.back()->Marker->Size, 9);
  // After Clear the series starts afresh: the next point again has X1 equal to its own X.
  s.Clear();
  EXPECT_EQ(s.GetCount(), 0);
  EXPECT_EQ(s.AddPoint(7, 8, platform::clRed, {}).X1, 7);
}

// A single point gets extents padded by a tenth of each coordinate on both sides, so (2, 3) gives
// x 1.8 to 2.2 and y 2.7 to 3.3. At the origin the padding is 0.1, and y reaches up to 1.0.
TEST(Series, ExtentsOfASinglePointAndOfBars)
{
  const struct {
    double x, y;
    plot::TSeriesStyle style;
    double xMin, xMax, yMin, yMax;
  } cases[] = {{0, 0, plot::kStyleLine, -0.1, 0.1, -0.1, 1.0},
               {2, 3, plot::kStyleLine, 1.8, 2.2, 2.7, 3.3},
               {-2, -3, plot::kStylePoints, -2.2, -1.8, -3.3, -2.7}};
  for (const auto& c : cases) {
    TPlotFixture f;
    TSeries& s = f.AddSeries("s", c.style, platform::clRed, {{c.x, c.y}});
    double xMin, xMax, yMin, yMax;
    s.GetExtents(xMin, xMax, yMin, yMax);
    EXPECT_DOUBLE_EQ(xMin, c.xMin);
    EXPECT_DOUBLE_EQ(xMax, c.xMax);
    EXPECT_DOUBLE_EQ(yMin, c.yMin);
    EXPECT_DOUBLE_EQ(yMax, c.yMax);
  }
  TPlotFixture f;
  // Bar extents include zero in Y: points with Y of 2, 5 and 4 give a Y range of 0 to 5.
  TSeries& bars = f.AddSeries("b", plot::kStyleBar, platform::clRed, {{1, 2}, {2, 5}, {3, 4}});
  double xMin, xMax, yMin, yMax;
  bars.GetExtents(xMin, xMax, yMin, yMax);
  EXPECT_EQ(yMin, 0);
  EXPECT_EQ(yMax, 5);
}

TEST(Series, InterpolateYOnSegmentsAndNearTheEnds)
{
  TPlotFixture f;
  TSeries& s = f.AddSeries("s", plot::kStyleLine, platform::clRed, {{0, 0}, {10, 10}, {20, 0}});
  // Redraw settles the world range, which InterpolateY uses to measure how far beyond the data it
  // may still answer.
  f.chart->Redraw();
  const plot::TFloatRect range = f.chart->Graph->GetWorldRange();
  const double width = range.Right - range.Left;
  // On the rising segment (0,0)-(10,10), x = 5 gives 5. On the falling segment (10,10)-(20,0), x =
  // 15 also gives 5.
  EXPECT_DOUBLE_EQ(s.InterpolateY(5, 0), 5);
  EXPECT_DOUBLE_EQ(s.InterpolateY(15, 0), 5);
  // x = 10 lands exactly on the middle point, so the result is its Y, 10.
  EXPECT_DOUBLE_EQ(s.InterpolateY(10, 9), 10);
  // Beyond the data but within 5 % of the range's end: the last Y; further out the missing mark.
  EXPECT_DOUBLE_EQ(s.InterpolateY(range.Right + width * 0.03, 7), 0);
  // The same tolerance applies before the first point, where the first point's Y, 0, comes back.
  EXPECT_DOUBLE_EQ(s.InterpolateY(range.Left - width * 0.03, 7), 0);
  // A whole range width past the end is outside the tolerance, so the missing-value mark comes
  // back.
  EXPECT_DOUBLE_EQ(s.InterpolateY(range.Right + width, 0), plot::MissingValue);
  // (9, 9) lies nearest the middle point, at index 1.
  EXPECT_EQ(s.NearestPointIndex(9, 9), 1);
  TSeries& empty = f.AddSeries("e", plot::kStyleLine, platform::clRed);
  // A series with no points has no nearest point and answers -1.
  EXPECT_EQ(empty.NearestPointIndex(0, 0), -1);
}

TEST(Series, SymbolWidthsNeverDivideByZero)
{
  TPlotFixture f;
  TSeries& bar = f.AddSeries("b", plot::kStyleBar, platform::clRed, {{1, 1}});
  TSeries& depth = f.AddSeries("z", plot::kStyleDepthBar, platform::clBlue, {{1, 1}});
  f.chart->Redraw();
  // The argument pairs include zeros in either place; for each pair, both bar styles must give a
  // width from 0 to below 100000.
  const int cases[][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {2, 1}, {5, 5}};
  for (const auto& c : cases) {
    const int w8 = bar.GetSymbolWidth(c[0], c[1]);
    const int w10 = depth.GetSymbolWidth(c[0], c[1]);
    EXPECT_GE(w8, 0) << c[0] << " " << c[1];
    EXPECT_LT(w8, 100000) << c[0] << " " << c[1];
    EXPECT_GE(w10, 0) << c[0] << " " << c[1];
    EXPECT_LT(w10, 100000) << c[0] << " " << c[1];
  }
  // For a line series the symbol width here equals the marker size, 7, regardless of the two
  // arguments (3, 3).
  TSeries& line = f.AddSeries("l", plot::kStyleLine, platform::clRed, {{1, 1}});
  line.SetMarkerSize(7);
  EXPECT_EQ(line.GetSymbolWidth(3, 3), 7);
}

TEST(Series, PopupShowsInfoAndEditOnlyForSteps)
{
  TPlotFixture f;
  TSeries& s = f.AddSeries("s", plot::kStyleLine, platform::clRed);
  // Finds a menu item by its object name and reports whether it is visible.
  const auto visible = [](TSeries& series, const char* name) {
    return series.PopupMenu->Items().Find(QString::fromLatin1(name))->Visible();
  };
  // A plain line series shows only Info; selecting, editing, erasing and hiding stay hidden.
  EXPECT_TRUE(visible(s, "miInfo"));
  EXPECT_FALSE(visible(s, "miSelectOnOff"));
  EXPECT_FALSE(visible(s, "miEdit"));
  EXPECT_FALSE(visible(s, "miErase"));
  EXPECT_FALSE(visible(s, "miUnvisible"));
  // The piecewise-constant style makes Edit visible.
  TSeries& steps = f.AddSeries("t", plot::kStylePiecewiseConstant, platform::clRed);
  EXPECT_TRUE(visible(steps, "miEdit"));
  // Turning info off hides the Info item at once, on the existing menu.
  s.SetInfoEnabled(false);
  EXPECT_FALSE(visible(s, "miInfo"));
}

TEST(Series, SetColorFollowsOnEveryMarkersSecondColourAndTheLegend)
{
  TPlotFixture f;
  TSeries& s = f.AddSeries("s", plot::kStyleLineAndPoint, platform::clRed, {{0, 0}, {1, 1}}, true);
  // SetColor carries the new colour to the second colour of every point's marker and to the legend
  // entry. The chart's legend still holds one entry rather than gaining a second.
  s.SetColor(platform::clBlue);
  for (const auto& p : s.Points)
    EXPECT_EQ(p.Marker->Color2, platform::clBlue);
  ASSERT_NE(s.Legend, nullptr);
  EXPECT_EQ(s.Legend->Color, platform::clBlue);
  EXPECT_EQ(f.chart->Legend->Count(), 1);
}

TEST(Series, ARightClickOnTheLineOpensItsPopupAndInfoPinsABubble)
{
  TPlotFixture f;
  TSeries& s = f.AddSeries("s", plot::kStyleLine, platform::clRed, {{0, 0}, {10, 10}});
  f.chart->Redraw();
  plot::TGraph& graph = *f.chart->Graph;
  // The screen position of (5, 5) lies on the line between the two points.
  const int x = graph.XToScreen(5), y = graph.YToScreen(5);
  graph.MouseMove(0, x, y);
  // Hovering over the segment from point 0 to point 1 marks index 1 as hit.
  EXPECT_EQ(s.HitIndex, 1);
  // The script answers the modal popup that the right click opens by choosing Info, which pins one
  // bubble on the graph.
  platform::ModalScript script;
  script.ChooseItem("miInfo");
  graph.MouseDown(platform::mbRight, platform::ssRight, x, y);
  EXPECT_EQ(script.StepsLeft(), 0);
  EXPECT_EQ(graph.Info->GetCount(), 1);
  // (9, 1) lies away from the line, so the hit index falls back to -1.
  graph.MouseMove(0, graph.XToScreen(9), graph.YToScreen(1));
  EXPECT_EQ(s.HitIndex, -1);
}

// Writes a first line "1" and then the series block, as a graph file holds it. It returns the
// writer so tests can inspect its lines or read them back.
plot::TGraphFileWriter Saved(const TSeries& s)
{
  plot::TGraphFileWriter file;
  file.WriteLine("1");
  s.SaveToFile(file);
  return file;
}

TEST(Series, ABlockRoundTripKeepsNamesWithBlanksAndEverySetting)
{
  TPlotFixture f;
  // A name with blanks checks that the reader does not split names at spaces.
  TSeries& s = f.AddSeries("my series", plot::kStyleLineAndPoint, platform::clRed, {}, true);
  s.YName = "y values";
  s.SetMarkerInterval(5);
  s.SetBarWidth(0.5);
  s.MouseRules.AllowSelect = true;
  s.SetMarkerStyle(7);
  s.AddPoint(1.5, -2.25, 0x123456, "first point");
  s.AddPoint(3, 4, 0x654321, {});
  // The second point drops its marker, so a point without one must be saved and read back as such.
  s.Points[1].Marker.reset();
  const plot::TGraphFileWriter file = Saved(s);
  EXPECT_EQ(file.Lines()[1], "TSeries");
  EXPECT_EQ(file.Lines()[5], "0 1 4 ");

  // A fresh fixture reads the lines back through the graph's loader, which must build exactly one
  // series layer.
  TPlotFixture g;
  plot::TGraphFileReader reader(file.Lines());
  ASSERT_TRUE(g.chart->Graph->LoadFromFile(reader));
  ASSERT_EQ(g.chart->Graph->GetLayerCount(), 1);
  auto* read = dynamic_cast<TSeries*>(g.chart->Graph->GetLayer(0));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Name, "my series");
  EXPECT_EQ(read->YName, "y values");
  EXPECT_EQ(read->GetMarkerInterval(), 5);
  EXPECT_DOUBLE_EQ(read->GetBarWidth(), 0.5);
  EXPECT_TRUE(read->MouseRules.AllowSelect);
  EXPECT_EQ(read->GetMarkerStyle(), 7);
  EXPECT_EQ(read->Style, plot::kStyleLineAndPoint);
  ASSERT_EQ(read->GetCount(), 2);
  EXPECT_EQ(read->Points[0].Name, "first point");
  EXPECT_DOUBLE_EQ(read->Points[0].Y2, -2.25);
  EXPECT_EQ(read->Points[0].Color, 0x123456u);
  EXPECT_TRUE(read->Points[0].Marker.has_value());
  EXPECT_FALSE(read->Points[1].Marker.has_value());
  EXPECT_EQ(g.chart->Legend->Count(), 1);
  EXPECT_EQ(read->Legend->Caption, "my series");
  // Saving the reread series gives the same lines, so the round trip neither loses nor alters
  // anything.
  EXPECT_EQ(Saved(*read).Lines(), file.Lines());
}

TEST(Series, AReaderStopsAtTheEndOrACountMismatchAndStillBuildsThePopup)
{
  TPlotFixture f;
  TSeries& s = f.AddSeries("s", plot::kStyleLine, platform::clRed, {{0, 0}, {1, 1}, {2, 4}});
  const std::vector<std::string> lines = Saved(s).Lines();
  // The point count says 3; the file ends inside the second point, which keeps what was read.
  std::size_t cut = 0;
  // The third TGraphData line opens the second point's block: point 0 opens and closes with that
  // line first. cut keeps that opening line and the one after it.
  int blocks = 0;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == "TGraphData" && ++blocks == 3)
      cut = i + 2;
  ASSERT_GT(cut, 0u);
  // The second case ends before the second point's opening line and puts a new series heading
  // there, so only the first point is read.
  const struct {
    const char* what;
    std::vector<std::string> lines;
    int points;
  } cases[] = {{"end of file", {lines.begin(), lines.begin() + static_cast<long>(cut)}, 2},
               {"a second series block instead of a point",
                [&] {
                  std::vector<std::string> mixed(lines.begin(), lines.begin() + static_cast<long>(cut - 2));
                  mixed.push_back("TSeries");
                  return mixed;
                }(),
                1}};
  for (const auto& c : cases) {
    TPlotFixture g;
    // One OK press is scripted, and StepsLeft of zero shows that the message it answers did
    // appear.
    platform::ModalScript script;
    script.Press(platform::mrOk);
    plot::TGraphFileReader reader(c.lines);
    g.chart->Graph->LoadFromFile(reader);
    ASSERT_GE(g.chart->Graph->GetLayerCount(), 1) << c.what;
    auto* read = dynamic_cast<TSeries*>(g.chart->Graph->GetLayer(0));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetCount(), c.points) << c.what;
    // Even a load that stops early leaves the series with its popup menu built.
    ASSERT_NE(read->PopupMenu, nullptr);
    EXPECT_NE(read->PopupMenu->Items().Find("miInfo"), nullptr) << c.what;
    EXPECT_EQ(script.StepsLeft(), 0) << c.what;
  }
}

// Point blocks without their closing lines: one message for the whole file, the load fails, and the
// graph keeps its layer from before and the points read up to the first block that does not close.
TEST(Series, PointBlocksWithoutClosingLinesShowOneMessageAndFailTheLoad)
{
  TPlotFixture f;
  TSeries& s = f.AddSeries("s", plot::kStyleLine, platform::clRed);
  for (int i = 0; i < 2000; ++i)
    s.AddPoint(i, i * i, platform::clRed, {});
  // The first pass keeps every marker; the second removes them all, so both kinds of point block
  // are tried.
  for (const bool markers : {true, false}) {
    for (auto& point : s.Points)
      if (!markers)
        point.Marker.reset();
    const plot::TGraphFileWriter saved = Saved(s);
    std::vector<std::string> lines;
    bool inBlock = false;
    // Drops every second TGraphData line, that is the closing line of each point block, while
    // keeping the opening lines.
    for (const std::string& line : saved.Lines()) {
      if (line == "TGraphData" && (inBlock = !inBlock) == false)
        continue;
      lines.push_back(line);
    }
    // The target graph already holds a series, to check that a failed load leaves it first and
    // untouched.
    TPlotFixture g;
    TSeries& before = g.AddSeries("before", plot::kStyleLine, platform::clBlue, {{0, 0}, {1, 1}});
    platform::ModalScript script;
    script.Press(platform::mrOk);
    plot::TGraphFileReader reader(lines);
    // The load reports failure, and the script answered exactly one message for all the unclosed
    // blocks.
    EXPECT_FALSE(g.chart->Graph->LoadFromFile(reader)) << markers;
    EXPECT_EQ(script.Answered().size(), 1u) << markers;
    EXPECT_EQ(script.StepsLeft(), 0) << markers;
    ASSERT_EQ(g.chart->Graph->GetLayerCount(), 2) << markers;
    EXPECT_EQ(g.chart->Graph->GetLayer(0), &before);
    EXPECT_EQ(before.GetCount(), 2);
    auto* read = dynamic_cast<TSeries*>(g.chart->Graph->GetLayer(1));
    ASSERT_NE(read, nullptr);
    // The new series holds no more than the points read before the first block that does not
    // close.
    EXPECT_LE(read->GetCount(), 2) << markers;
  }
}

// Points or point markers that do not read (a decimal comma, a letter, NAN, a NUL): one message for
// the whole file, naming the first bad line; every point is read with what could be read of it.
TEST(Series, BadPointsAndMarkersShowOneMessagePerFile)
{
  TPlotFixture f;
  TSeries& s = f.AddSeries("s", plot::kStyleLineAndPoint, platform::clRed, {}, true);
  for (int i = 0; i < 500; ++i)
    s.AddPoint(i, i * i, platform::clRed, {});
  ASSERT_TRUE(s.Points.front().Marker.has_value());
  const plot::TGraphFileWriter saved = Saved(s);
  const struct {
    const char* block;  // the line after each opening line of these blocks is replaced
    std::string bad;
  } cases[] = {
      {"TMarker", "1,5 7 255 0 1 0 0"},  {"TMarker", "x 7 255 0 1 0 0"},
      {"TMarker", "NAN 7"},              {"TMarker", std::string("5 \0 7", 5)},
      {"TGraphData", "0 1,5 2 0 0 0 0 0 0 0 0"}, {"TGraphData", "0 NAN 2 0 0 0 0 0 0 0 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.block) + " " + c.bad);
    std::vector<std::string> lines;
    int firstBad = 0;  // its line number
    bool inBlock = false;
    bool fieldsNext = false;
    // The bad text replaces the line after each opening line of the chosen block type. An opening
    // line toggles inBlock on and sets fieldsNext; the closing line toggles it off.
    for (const std::string& line : saved.Lines()) {
      lines.push_back(fieldsNext ? c.bad : line);
      // lines.size() right after the push is the 1-based number of the replaced line, the form the
      // message reports.
      if (fieldsNext && firstBad == 0)
        firstBad = int(lines.size());
      fieldsNext = false;
      if (line == c.block)
        fieldsNext = inBlock = !inBlock;
    }
    TPlotFixture g;
    platform::ModalScript script;
    script.Press(platform::mrOk);
    plot::TGraphFileReader reader(lines);
    g.chart->Graph->LoadFromFile(reader);
    EXPECT_EQ(script.StepsLeft(), 0);
    ASSERT_EQ(script.Answered().size(), 1u);
    // The single message must name the first replaced line.
    EXPECT_TRUE(script.Answered().front().contains(QStringLiteral("line: %1").arg(firstBad)))
        << script.Answered().front().toStdString() << " " << firstBad;
    ASSERT_EQ(g.chart->Graph->GetLayerCount(), 1);
    auto* read = dynamic_cast<TSeries*>(g.chart->Graph->GetLayer(0));
    ASSERT_NE(read, nullptr);
    // Every one of the 500 points is still read, with whatever of its fields did read.
    EXPECT_EQ(read->GetCount(), 500);
  }
}

}  // namespace
}  // namespace plotui::test
