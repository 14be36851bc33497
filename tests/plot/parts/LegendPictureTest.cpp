// Graphs with legends and markers painted on images, saved as PNGs in the build folder to be
// looked at: a series legend of symbol entries on each side, the colour legend, and every marker
// style.
#include "tests/plot/contour/ContourFixtures.h"
#include "LegendDoubles.h"

#include <QImage>
#include <gtest/gtest.h>

namespace plot::test {
namespace legend_picture_test {

// A series that draws its line and a marker at every point.
class TMarkedSeries : public TTestSeries {
public:
  // The marker belongs to this series and gets size 7 and the series colour. Color is set too,
  // because Draw sets its pen from it.
  TMarkedSeries(TGraph& graph, const QString& name, std::vector<TFloatPoint> points, int style, platform::TColor color)
      : TTestSeries(graph, name, std::move(points)), Marker(graph, this, style, 7, color)
  {
    Color = color;
  }
  // Lines join each point to the one before it, so fewer than two points draw no line. The markers
  // are drawn afterwards so the lines do not cover them.
  void Draw() override
  {
    Graph->Canvas->Pen().SetColor(Color);
    for (std::size_t i = 1; i < Points.size(); ++i)
      Graph->DrawLine(Points[i - 1].X, Points[i - 1].Y, Points[i].X, Points[i].Y);
    for (const TFloatPoint& p : Points)
      Marker.Draw(p.X, p.Y);
  }
  TMarker Marker;
};

// A colour-map layer with a fixed z range of -1 to 1. It gives the colour legend a range to show
// without any data behind it.
class TScaleLayer : public TLayer {
public:
  explicit TScaleLayer(TGraph& graph) : TLayer(graph)
  {
    Name = "Z";
    ColorMap = true;
  }
  double GetZMin() const override { return -1; }
  double GetZMax() const override { return 1; }
};

// The name is appended straight to the output folder string, so that string must end with a path
// separator.
void Save(TBitmapGraphImage& image, const char* name)
{
  EXPECT_TRUE(image.Image().save(QStringLiteral(VEXAL_TEST_OUTPUT_DIR) + name));
}

TEST(LegendPicture, SeriesLegendOnEverySideWithMarkersAndAColourLegend)
{
  const struct {
    TLegendStyle style;
    const char* file;
  } cases[] = {{lsRight, "legend-right.png"},
               {lsLeft, "legend-left.png"},
               {lsTop, "legend-top.png"},
               {lsBottom, "legend-bottom.png"},
               {lsInside, "legend-inside.png"}};
  const platform::TColor colors[] = {platform::clRed, platform::clBlue, platform::clGreen, platform::clPurple,
                                     platform::clTeal, platform::clOlive};
  for (const auto& c : cases) {
    TBitmapGraphImage image(640, 420);
    TGraph graph(nullptr, image, nullptr);
    graph.ProcessMessages = [] {};
    graph.SetBackColor(platform::clWhite);
    // Series k is a sine wave of amplitude 0.5 around y = k, over x = 0 to 8 (nine points). The
    // curves therefore stack in bands one unit apart.
    for (int k = 0; k < 6; ++k) {
      std::vector<TFloatPoint> points;
      for (int i = 0; i <= 8; ++i)
        points.push_back({double(i), k + 0.5 * std::sin(i * 0.7 + k)});
      // k = 0 to 5 gives styles 1, 5, 9, 13, 17 and 21.
      const int style = 1 + 4 * k;
      auto series = std::make_unique<TMarkedSeries>(graph, QStringLiteral("style %1").arg(style), points, style,
                                                    colors[k]);
      // Both the entry and its marker get the colour, so the legend symbol matches the drawn
      // series. series.get() and the name are used before ownership moves into the graph.
      AddEntry(graph, series->Name, series.get(), style).Color = colors[k];
      graph.Legend->Entries.back()->Marker->Color = colors[k];
      graph.AddLayer(std::move(series));
    }
    graph.Legend->Style = c.style;
    graph.Legend->InsideX = 0.5;
    graph.Legend->InsideY = 5.3;
    // The scale layer lives on the stack until after Paint, because the colour legend keeps only a
    // pointer to it.
    TScaleLayer scale(graph);
    graph.ColorLegends[0]->Layer = &scale;
    // The colour legend goes on the left unless the series legend is there, in which case it goes
    // on the right.
    graph.ColorLegends[0]->Style = c.style == lsLeft ? lsRight : lsLeft;
    graph.Paint();
    Save(image, c.file);
    if (c.style == lsRight) {
      // The colour legend and the series legend three times as large.
      EXPECT_TRUE(image.Image().copy(0, 0, 80, 210).scaled(240, 630).save(QStringLiteral(VEXAL_TEST_OUTPUT_DIR) +
                                                                          "legend-colour-part.png"));
      // The 110 by 140 block from x = 530 reaches the right edge at 640 and holds the right series
      // legend, also scaled three times.
      EXPECT_TRUE(image.Image().copy(530, 0, 110, 140).scaled(330, 420).save(QStringLiteral(VEXAL_TEST_OUTPUT_DIR) +
                                                                            "legend-series-part.png"));
    }
  }
}

TEST(LegendPicture, EveryMarkerStyle)
{
  TBitmapGraphImage image(720, 240);
  TGraph graph(nullptr, image, nullptr);
  // No Paint happens in this test, so the transform and canvas are set up by hand before drawing
  // directly at pixels.
  graph.UpdateTransform();
  graph.Canvas = &image.Canvas();
  platform::TCanvas& canvas = image.Canvas();
  canvas.Font().SetName("Arial");
  canvas.SetTextAlign(platform::TA_CENTER | platform::TA_TOP);
  // The marker has no series and is size 14. Style is overwritten in the loop, and Color2 gives
  // two-part shapes their second colour.
  TMarker marker(graph, nullptr, 0, 14, platform::RGB(230, 120, 20));
  marker.Color2 = platform::clNavy;
  for (int style = 0; style < 54; ++style) {
    // There are 54 styles in three rows of 18, 38 pixels apart across and 75 down. Style 20, for
    // example, sits at (30 + 2 * 38, 35 + 75) = (106, 110).
    const int x = 30 + (style % 18) * 38;
    const int y = 35 + (style / 18) * 75;
    marker.Style = static_cast<std::uint8_t>(style);
    marker.DrawAtPixel(x, y, 14);
    canvas.Font().SetSize(8);
    canvas.Brush().SetStyle(platform::TBrushStyle::bsClear);
    // The number goes 22 pixels below the centre, outside the 33-pixel box compared below.
    canvas.TextOut(x, y + 22, QString::number(style));
  }
  Save(image, "markers.png");
  // Styles 28..51 give the same pixels as 1..24.
  const QImage& pixels = image.Image();
  for (int style = 1; style <= 24; ++style) {
    // A 33 by 33 box is centred on each symbol. Style 1 at (68, 35) is compared with style 28 at
    // (410, 110), and the 38-pixel spacing keeps neighbouring symbols out of the box.
    const QRect first(30 + (style % 18) * 38 - 16, 35 + (style / 18) * 75 - 16, 33, 33);
    const int twin = style + 27;
    const QRect second(30 + (twin % 18) * 38 - 16, 35 + (twin / 18) * 75 - 16, 33, 33);
    EXPECT_EQ(pixels.copy(first), pixels.copy(second)) << style;
  }
}

}  // namespace legend_picture_test
}  // namespace plot::test
