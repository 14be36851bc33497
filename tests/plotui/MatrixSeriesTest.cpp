// The matrix series: cells as sized markers or colour cells, its legend entries, hit test, value
// queries, marker style parity and its block of the graph text file.
#include "PlotFixture.h"
#include "tests/support/ScreenPixels.h"

#include "plotui/series/MatrixSeries.h"

#include "plot/graph/GraphFile.h"
#include "plot/parts/Legend.h"

#include "platform/Menus.h"
#include "platform/ModalRun.h"
#include "tests/support/MouseInput.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>
#include <stdexcept>

namespace plotui::test {
namespace matrix_series_test {

using testing_support::OnScreen;

// A 2 x 3 matrix series (rows along X, columns along Y) on a plot.
struct TMatrixFixture : TPlotFixture {
  // Kept before the series moves into the chart, so tests can reach it once the chart owns it.
  TMatrixSeries* matrix;

  TMatrixFixture()
  {
    auto series = std::make_unique<TMatrixSeries>(*chart->Graph, 2, 3);
    matrix = series.get();
    chart->AddLayer(std::move(series));
  }

  QStringList LegendCaptions() const
  {
    QStringList captions;
    // Captions come in legend order, so comparisons check both which entries exist and their
    // order.
    for (const auto& entry : chart->Graph->Legend->Entries)
      captions << entry->Caption;
    return captions;
  }
};

// The share of pixels of the colour in the square of half-width h around p.
int CountNear(const QImage& image, QPoint p, int h, QRgb rgb)
{
  int n = 0;
  for (int dy = -h; dy <= h; ++dy)
    for (int dx = -h; dx <= h; ++dx) {
      const QPoint q = p + QPoint(dx, dy);
      // Points outside the image never match, and the alpha byte is masked off so rgb is compared
      // as a plain 0xRRGGBB value. A half-width h checks (2h + 1)² pixels, 169 for h = 6.
      n += image.valid(q) && (image.pixel(q) & 0xFFFFFF) == rgb;
    }
  return n;
}

TEST(MatrixSeries, AxesSpanTheCellsAndTheHitTestKeepsNearTheirCentres)
{
  TMatrixFixture f;
  const plot::TGraph& g = *f.chart->Graph;
  EXPECT_FALSE(g.XAxis->AutoMin);
  EXPECT_FALSE(g.YAxis->AutoMax);
  // The fixed range runs half a cell past the outer centres: X centres 1 and 2 give 0.5 to 2.5,
  // and Y centres 1 to 3 give 0.5 to 3.5.
  EXPECT_EQ(g.XAxis->Minimum, 0.5);
  EXPECT_EQ(g.XAxis->Maximum, 2.5);
  EXPECT_EQ(g.YAxis->Minimum, 0.5);
  EXPECT_EQ(g.YAxis->Maximum, 3.5);
  f.chart->Redraw();
  const struct {
    double x, y;
    int hit;
  } cases[] = {{2.1, 3.2, 2}, {2.3, 3.0, -1}, {1.0, 1.0, 1}, {0.9, 1.2, 1}, {1.5, 2.0, -1}, {2.0, 3.7, -1},
               {0.6, 1.0, -1}};
  for (const auto& c : cases) {
    // Only points close to a cell centre hit, and -1 is no hit. (2.1, 3.2), about 0.22 from (2,
    // 3), hits, while (2.3, 3.0), 0.3 away along X, misses, and so does the midpoint (1.5, 2.0).
    f.matrix->MouseMoveActive(0, g.XToScreen(c.x), g.YToScreen(c.y));
    EXPECT_EQ(f.matrix->Pick.HitPoint, c.hit) << c.x << " " << c.y;
  }
  double x0, x1, y0, y1;
  // The extents reach a full unit past the outer centres, wider than the half-cell axis range
  // above.
  f.matrix->GetExtents(x0, x1, y0, y1);
  EXPECT_EQ(x0, 0);
  EXPECT_EQ(x1, 3);
  EXPECT_EQ(y0, 0);
  EXPECT_EQ(y1, 4);
  EXPECT_EQ(f.matrix->GetCount(), 1);
}

TEST(MatrixSeries, PositiveCellsDrawRedAndTheOthersBlueOnTheScreen)
{
  TMatrixFixture f;
  f.matrix->Values.SetValue(1, 1, 4);
  f.matrix->Values.SetValue(2, 2, -4);
  f.matrix->Values.SetValue(1, 3, 2);
  f.chart->Redraw();
  const plot::TGraph& g = *f.chart->Graph;
  const QImage shown = OnScreen(*f.chart->Image);
  // Rows lie along X and columns along Y, so cell (r, c) is drawn at x = r, y = c.
  const auto at = [&](int r, int c) { return QPoint(g.XToScreen(r), g.YToScreen(c)); };
  // More than 10 of the 169 pixels around the cell holding 4 must be red, and none blue.
  EXPECT_GT(CountNear(shown, at(1, 1), 6, 0xFF0000), 10);
  EXPECT_EQ(CountNear(shown, at(1, 1), 6, 0x0000FF), 0);
  EXPECT_GT(CountNear(shown, at(2, 2), 6, 0x0000FF), 10);
  EXPECT_EQ(CountNear(shown, at(2, 2), 6, 0xFF0000), 0);
  // A zero cell never takes the positive marker.
  EXPECT_EQ(CountNear(shown, at(2, 1), 6, 0xFF0000), 0);
  // Half the largest magnitude: a smaller symbol.
  EXPECT_LT(CountNear(shown, at(1, 3), 30, 0xFF0000), CountNear(shown, at(1, 1), 30, 0xFF0000));
  // Symbol size depends on magnitude only, so -4 and 4 match, and 0 gets no symbol.
  EXPECT_EQ(f.matrix->GetCellSymbolSize(-4), f.matrix->GetCellSymbolSize(4));
  EXPECT_EQ(f.matrix->GetCellSymbolSize(0), 0);
  // A cell beyond a manual limit is not drawn.
  f.matrix->UpperFixed = true;
  f.matrix->ScaleMax = 3;
  f.chart->Redraw();
  // 4 exceeds the fixed maximum of 3, so no red pixel remains at its cell.
  EXPECT_EQ(CountNear(OnScreen(*f.chart->Image), at(1, 1), 6, 0xFF0000), 0);
}

TEST(MatrixSeries, StyleCallsAlternateBetweenThePositiveAndTheNegativeMarker)
{
  TMatrixFixture f;
  TMatrixSeries& m = *f.matrix;
  EXPECT_EQ(m.PositiveMarker->Style, 2);
  EXPECT_EQ(m.NegativeMarker->Style, 8);
  // Odd-numbered style calls set the positive marker and even ones the negative, and the legend
  // markers follow: 5, 11 and 3 go to positive, negative, positive.
  m.SetMarkerStyle(5);
  EXPECT_EQ(m.PositiveMarker->Style, 5);
  EXPECT_EQ(m.NegativeMarker->Style, 8);
  EXPECT_EQ(m.GetMarkerStyle(), 8);  // the next call acts on the negative marker
  // The colour goes to the marker the next style call would set, here the negative one, and to its
  // legend entry too.
  m.SetMarkerColor(0x00FF00);
  EXPECT_EQ(m.NegativeMarker->Color, 0x00FF00u);
  EXPECT_EQ(m.NegativeLegend->Marker->Color, 0x00FF00u);
  m.SetMarkerStyle(11);
  EXPECT_EQ(m.PositiveMarker->Style, 5);
  EXPECT_EQ(m.NegativeMarker->Style, 11);
  EXPECT_EQ(m.Legend->Marker->Style, 5);
  EXPECT_EQ(m.NegativeLegend->Marker->Style, 11);
  m.SetMarkerStyle(3);
  EXPECT_EQ(m.PositiveMarker->Style, 3);
  EXPECT_EQ(m.NegativeMarker->Style, 11);
}

TEST(MatrixSeries, LegendEntriesLeaveInColourMapModeAndComeBack)
{
  TMatrixFixture f;
  EXPECT_EQ(f.LegendCaptions(), QStringList({"Positive", "Negative"}));
  // In colour map mode both marker entries leave the legend. Switching back, even after a redraw,
  // must restore them in their old order.
  f.matrix->SetColorMap(true);
  EXPECT_TRUE(f.LegendCaptions().isEmpty());
  f.chart->Redraw();
  f.matrix->SetColorMap(false);
  EXPECT_EQ(f.LegendCaptions(), QStringList({"Positive", "Negative"}));
  // The graph's first colour legend is tied to the matrix series.
  EXPECT_EQ(f.chart->Graph->ColorLegends[0]->Layer, f.matrix);
}

TEST(MatrixSeries, RemoveUnlistsTheSeriesAndItsEntriesBeforeFreeingIt)
{
  for (bool colorMap : {false, true}) {
    TMatrixFixture f;
    f.AddSeries("other", plot::kStyleLine, platform::clGreen, {{0, 0}, {1, 1}}, true);
    f.matrix->SetColorMap(colorMap);
    // After Remove, f.matrix is not touched again; every check goes through the graph.
    f.matrix->Remove();
    ASSERT_EQ(f.chart->Graph->GetLayerCount(), 1);
    EXPECT_EQ(f.chart->Graph->GetLayer(0)->Name, "other");
    EXPECT_EQ(f.LegendCaptions(), QStringList({"other"}));
    // The colour legend's layer is cleared whether or not the map was shown.
    EXPECT_EQ(f.chart->Graph->ColorLegends[0]->Layer, nullptr);
    f.chart->Redraw();  // nothing left points at the freed series
  }
}

TEST(MatrixSeries, ValueQueriesStayInsideTheMatrix)
{
  TMatrixFixture f;
  TMatrixSeries& m = *f.matrix;
  m.Values.SetValue(2, 3, 7.5);
  m.Labels.SetCell(2, 3, "last");
  m.Labels.SetCell(1, 1, "first");
  const struct {
    double x, y;
    int index;
  } cases[] = {{1, 1, 0},     {2, 1, 1},     {1, 3, 4},       {2, 3, 5},  {-50, -50, 0},
               {99, 99, 5},   {2, -3, 1},    {1e300, 1, 1},   {std::nan(""), 2, 2}};
  // Indices run along X first: index = (y - 1) * 2 + (x - 1) for the 2 rows, so (1, 3) gives 4.
  // Coordinates outside clamp to the edge, so (99, 99) gives 5 and (2, -3) gives 1, and a NaN x
  // lands on x = 1, giving 2 at y = 2.
  for (const auto& c : cases) {
    const int index = m.NearestPointIndex(c.x, c.y);
    EXPECT_EQ(index, c.index) << c.x << " " << c.y;
    EXPECT_NO_THROW(m.GetPointName(index));
  }
  EXPECT_EQ(m.GetPointName(m.NearestPointIndex(2, 3)), "last");
  EXPECT_EQ(m.GetPointName(m.NearestPointIndex(1, 1)), "first");
  // ValueAt reads the nearest cell, so (2.2, 2.9) gives cell (2, 3). (5, 5) lies outside and
  // returns plot::MissingValue instead of a clamped cell.
  EXPECT_EQ(m.ValueAt(2.2, 2.9), 7.5);
  EXPECT_EQ(m.NearestX(2, 3), 7.5);
  EXPECT_EQ(m.InterpolateYValue(2, 3), 7.5);
  EXPECT_EQ(m.InterpolateY(2, 2.6), 3);
  EXPECT_EQ(m.ValueAt(5, 5), plot::MissingValue);
  // Indices outside 0 to 5 name no point.
  EXPECT_EQ(m.GetPointName(-1), "");
  EXPECT_EQ(m.GetPointName(6), "");
}

TEST(MatrixSeries, SizesOutsideTheAllowedRangeAreRefused)
{
  TMatrixFixture f;
  for (auto [rows, cols] : {std::pair{0, 3}, {3, 0}, {-2, 4}, {5000, 5000}, {INT32_MAX, 2}}) {
    // A refused size leaves rows and columns as they were. 5000 by 5000 is refused even though
    // both sides are positive.
    EXPECT_THROW(f.matrix->SetSize(rows, cols), std::invalid_argument) << rows << " " << cols;
    EXPECT_EQ(f.matrix->Rows(), 2);
    EXPECT_EQ(f.matrix->Cols(), 3);
  }
  f.matrix->SetSize(4, 1);
  EXPECT_EQ(f.matrix->Rows(), 4);
  // A new size resets the axis ranges to half a cell past the centres: 4 rows give 4.5 along X,
  // and 1 column gives 1.5 along Y.
  EXPECT_EQ(f.chart->Graph->XAxis->Maximum, 4.5);
  EXPECT_EQ(f.chart->Graph->YAxis->Maximum, 1.5);
}

std::vector<std::string> SavedGraph(const plot::TGraph& graph)
{
  plot::TGraphFileWriter file;
  graph.SaveToFile(file);
  // The writer keeps the saved lines in memory, where tests inspect them and hand them to
  // TGraphFileReader.
  return file.Lines();
}

TEST(MatrixSeries, TheFileBlockReadsBackWhatWasSaved)
{
  TMatrixFixture f;
  TMatrixSeries& m = *f.matrix;
  m.Name = "M";
  m.Values.SetValue(1, 2, -1.25);
  m.Values.SetValue(2, 3, 3e-7);
  m.Labels.SetCell(1, 2, "a b");
  m.SetMarkerStyle(4);
  m.SetMarkerStyle(9);
  const std::vector<std::string> lines = SavedGraph(*f.chart->Graph);
  // The block is opened and closed by a "TMatrixSeries" line. Each marker line starts with its
  // style and ends with the row count 2 or the column count 3, the fields the bad-block cases
  // below edit.
  ASSERT_EQ(lines.size(), 1u + 1 + 1 + 2 + 2 + 6 + 1);
  EXPECT_EQ(lines[1], "TMatrixSeries");
  EXPECT_EQ(lines.back(), "TMatrixSeries");
  EXPECT_EQ(lines[3], "4 255 255 2");
  EXPECT_EQ(lines[4], "9 16711680 16711680 3");

  TPlotFixture g;
  plot::TGraphFileReader reader(lines);
  ASSERT_TRUE(g.chart->Graph->LoadFromFile(reader));
  ASSERT_EQ(g.chart->Graph->GetLayerCount(), 1);
  auto* read = dynamic_cast<TMatrixSeries*>(g.chart->Graph->GetLayer(0));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Name, "M");
  EXPECT_EQ(read->Rows(), 2);
  EXPECT_EQ(read->Cols(), 3);
  EXPECT_EQ(read->Values.GetValue(1, 2), -1.25);
  EXPECT_EQ(read->Values.GetValue(2, 3), 3e-7);
  EXPECT_EQ(read->Labels.GetCell(1, 2), "a b");
  EXPECT_EQ(read->PositiveMarker->Style, 4);
  EXPECT_EQ(read->NegativeMarker->Style, 9);
  // Two style calls read back, so the next call after loading goes to the positive marker, as it
  // would have before saving.
  EXPECT_EQ(read->StyleCalls, 2);
  // Loading sets the axes from the block's size: 2 rows give 2.5.
  EXPECT_EQ(g.chart->Graph->XAxis->Maximum, 2.5);
}

TEST(MatrixSeries, ABadBlockIsReportedAndLeftOut)
{
  TMatrixFixture f;
  const std::vector<std::string> good = SavedGraph(*f.chart->Graph);
  // Each case copies the good lines and replaces just one.
  const auto with = [&](std::size_t line, const std::string& text) {
    std::vector<std::string> lines = good;
    lines[line] = text;
    return lines;
  };
  const struct {
    const char* what;
    std::vector<std::string> lines;
  } cases[] = {
      {"no rows", with(3, "2 255 255 0")},
      {"negative columns", with(4, "8 16711680 16711680 -3")},
      {"too many cells", with(4, "8 16711680 16711680 99999999")},
      {"a value that is no number", with(5, "x 0 0")},
      {"a short row", with(6, "0 ")},
      {"a wrong closing line", with(good.size() - 1, "TSeries")},
      {"cut short", std::vector<std::string>(good.begin(), good.end() - 3)},
  };
  for (const auto& c : cases) {
    TPlotFixture g;
    platform::ModalScript script;
    // One OK press is queued; having it used up shows the broken block was reported to the user.
    script.Press(platform::mrOk);
    plot::TGraphFileReader reader(c.lines);
    EXPECT_FALSE(g.chart->Graph->LoadFromFile(reader)) << c.what;
    EXPECT_EQ(g.chart->Graph->GetLayerCount(), 0) << c.what;
    // No legend entry of the partly read series may remain.
    EXPECT_TRUE(g.chart->Graph->Legend->Entries.empty()) << c.what;
    EXPECT_EQ(script.StepsLeft(), 0) << c.what;
    g.chart->Redraw();
  }
}

TEST(MatrixSeries, ARightClickOnACellOffersInfoAndPinsItsBubble)
{
  TMatrixFixture f;
  f.matrix->Values.SetValue(2, 1, 6);
  f.matrix->Labels.SetCell(2, 1, "cell");
  f.chart->Redraw();
  const plot::TGraph& g = *f.chart->Graph;
  platform::ModalScript script;
  QStringList shown;
  // The script answers the popup menu: it records the names of the visible items and picks miInfo.
  script.Then([&](platform::ModalSubject& subject) {
    auto& menu = dynamic_cast<platform::TPopupMenu&>(subject);
    for (int i = 0; i < menu.Items().Count(); ++i)
      if (menu.Items().Item(i).Visible())
        shown << menu.Items().Item(i).Name();
    menu.ChooseItem(QStringLiteral("miInfo"));
    return platform::mrOk;
  });
  // Press and release both land on the centre of cell (2, 1), within the hit range.
  const QPointF cell(g.XToScreen(2), g.YToScreen(1));
  testing_support::PressAt(*f.chart->Image, cell, Qt::RightButton);
  testing_support::ReleaseAt(*f.chart->Image, cell, Qt::RightButton);
  EXPECT_EQ(script.StepsLeft(), 0);
  EXPECT_EQ(shown, QStringList({"miInfo"}));
  ASSERT_EQ(g.Info->Locations.size(), 1u);
  // Between cells nothing pops up.
  const QPointF between(g.XToScreen(1.5), g.YToScreen(1.5));
  testing_support::PressAt(*f.chart->Image, between, Qt::RightButton);
  testing_support::ReleaseAt(*f.chart->Image, between, Qt::RightButton);
  // The bubble count stays at 1, so no second bubble was pinned between cells.
  EXPECT_EQ(g.Info->Locations.size(), 1u);
}

}  // namespace matrix_series_test
}  // namespace plotui::test
