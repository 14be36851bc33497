// The circled base: the chart adapted while a round series is attached and active, rotation,
// the circle's rectangle and radii, angles to pixels and back, the back colour.
#include "chart/canvas/View3DOptions.h"
#include "chart/model/SeriesMarks.h"
#include "chart/series/PolarSeries.h"
#include "chart/support/ChartExceptions.h"
#include "platform/CanvasImage.h"
#include "tests/chart/series/PolarChartDouble.h"

#include <gtest/gtest.h>

#include <numbers>

namespace chart::testing {
namespace {

using platform::TRect;

// The fixture gives each test a recording polar chart double, and chart refers to that double's
// chart.
struct CircledSeriesTest : ::testing::Test {
  TRecordedPolarChart recorded;
  TPolarChart& chart = recorded.Chart;
};

TEST_F(CircledSeriesTest, ChartIsAdaptedWhileARoundSeriesIsAttachedAndActive)
{
  // The view is set to non-default values with a line series already on the chart, so each check
  // after the polar series is attached shows a value that the round series imposed.
  TChartSeries line;
  line.SetParentChart(&chart);
  chart.View.SetOrthogonal(true);
  chart.View.SetRotation(345);
  chart.View.SetElevation(345);
  chart.View.SetPerspective(15);
  chart.View.SetTilt(5);

  TPolarSeries polar;
  // Attaching the polar series hides axes and walls and stops point clipping. It also forces a
  // non-orthogonal view with rotation 360, elevation 315 and no perspective or tilt, whatever was
  // set before.
  polar.SetParentChart(&chart);
  EXPECT_FALSE(chart.AxesAndWalls);
  EXPECT_FALSE(chart.ClipPoints);
  EXPECT_FALSE(chart.View.Orthogonal());
  EXPECT_EQ(chart.View.Rotation(), 360);
  EXPECT_EQ(chart.View.Elevation(), 315);
  EXPECT_EQ(chart.View.Perspective(), 0);
  EXPECT_EQ(chart.View.Tilt(), 0);

  // Deactivating alone, without detaching, restores axes and clipping; reactivating takes them
  // away again.
  polar.SetActive(false);
  EXPECT_TRUE(chart.AxesAndWalls);
  EXPECT_TRUE(chart.ClipPoints);
  polar.SetActive(true);
  EXPECT_FALSE(chart.AxesAndWalls);
  EXPECT_FALSE(chart.ClipPoints);

  // Detaching restores both settings and removes the series from the chart's list.
  polar.SetParentChart(nullptr);
  EXPECT_TRUE(chart.AxesAndWalls);
  EXPECT_TRUE(chart.ClipPoints);
  EXPECT_FALSE(chart.SeriesList().Contains(polar));
}

TEST_F(CircledSeriesTest, TheLastRoundSeriesToGoGivesTheChartBackWhatItHad)
{
  // A chart made for round series, its axes hidden before the first one came, keeps them hidden.
  chart.AxesAndWalls = false;
  {
    TPolarSeries polar;
    polar.SetParentChart(&chart);
    // Detaching restores what the chart had before the first round series arrived, so the axes
    // stay hidden here.
    polar.SetParentChart(nullptr);
    EXPECT_FALSE(chart.AxesAndWalls);
    // The series is attached again and then destroyed at the closing brace; the count check below
    // shows that destruction also removes it from the list.
    polar.SetParentChart(&chart);
  }
  EXPECT_FALSE(chart.AxesAndWalls);
  EXPECT_EQ(chart.SeriesList().Count(), 0);

  // A chart that showed them gets them back, also from a series destroyed on it.
  chart.AxesAndWalls = true;
  {
    // This series is destroyed while still attached, and that restores axes and clipping as
    // detaching would.
    TPolarSeries polar;
    polar.SetParentChart(&chart);
    EXPECT_FALSE(chart.AxesAndWalls);
  }
  EXPECT_TRUE(chart.AxesAndWalls);
  EXPECT_TRUE(chart.ClipPoints);

  // Beside a line series, only the last round series shown gives them back.
  TChartSeries line;
  line.SetParentChart(&chart);
  TPolarSeries kept;
  kept.SetParentChart(&chart);
  {
    // This inner series is destroyed while kept is still active, so the axes stay hidden until
    // kept is deactivated.
    TPolarSeries polar;
    polar.SetParentChart(&chart);
  }
  EXPECT_FALSE(chart.AxesAndWalls);
  kept.SetActive(false);
  EXPECT_TRUE(chart.AxesAndWalls);
}

TEST_F(CircledSeriesTest, RotationIsKeptModulo360AndANegativeAngleRaises)
{
  TPolarSeries polar;
  // 370 is stored as 10, and RotationRadians is 10·π/180.
  polar.SetRotationAngle(370);
  EXPECT_EQ(polar.RotationAngle(), 10);
  EXPECT_DOUBLE_EQ(polar.RotationRadians(), 0.1745329251994329576923690768488612713443);
  // -1 throws PieException with this message and leaves the angle at 10.
  try {
    polar.SetRotationAngle(-1);
    FAIL() << "no exception";
  } catch (const PieException& e) {
    EXPECT_EQ(QString::fromStdString(e.what()), QStringLiteral("Rotation Angle must be between 0 and 359 degrees"));
  }
  EXPECT_EQ(polar.RotationAngle(), 10);
}

TEST_F(CircledSeriesTest, CircleRectangleIsEvenAtLeast4AndSquareWhenCircled)
{
  struct Case {
    TRect plot;
    bool circled;
    int customX;
    TRect bounds;
    int centerX, centerY, radiusX, radiusY;
  };
  // In case 1, the 101×51 plot is cut to 100×50 so that width and height are even, giving centre
  // (60,45) and radii 50 and 25. In case 2, the 2×2 plot grows to 4×4 with radius 2. The circled
  // cases take the shorter side and centre a square on the longer one. A CustomXRadius of 30 gives
  // a rectangle 60 wide centred at x 100.
  const Case cases[] = {
      {{10, 20, 111, 71}, false, 0, {10, 20, 110, 70}, 60, 45, 50, 25},
      {{10, 20, 12, 22}, false, 0, {10, 20, 14, 24}, 12, 22, 2, 2},
      {{0, 0, 200, 100}, true, 0, {50, 0, 150, 100}, 100, 50, 50, 50},
      {{0, 0, 100, 200}, true, 0, {0, 50, 100, 150}, 50, 100, 50, 50},
      {{0, 0, 200, 100}, false, 30, {70, 0, 130, 100}, 100, 50, 30, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plot.Width());
    TPolarSeries polar;
    polar.SetParentChart(&chart);
    polar.Marks().SetVisible(false);
    polar.SetCircled(c.circled);
    polar.SetCustomXRadius(c.customX);
    chart.Plot = c.plot;
    // The qualified call runs the TCircledSeries version directly, skipping any TPolarSeries
    // override, and that version sets the bounds and radii checked below.
    polar.TCircledSeries::DoBeforeDrawValues();
    EXPECT_EQ(polar.CircleBounds(), c.bounds);
    EXPECT_EQ(polar.CenterX(), c.centerX);
    EXPECT_EQ(polar.CenterY(), c.centerY);
    EXPECT_EQ(polar.RadiusX(), c.radiusX);
    EXPECT_EQ(polar.RadiusY(), c.radiusY);
  }
}

TEST_F(CircledSeriesTest, CircledStaysSquareOnTargetsNotShapedLikeTheScreen)
{
  // The circle's aspect comes from the target's own resolution, whatever its size in pixels.
  for (const QSize size : {QSize(1000, 120), QSize(120, 1000), QSize(400, 300)}) {
    QImage image(size, QImage::Format_RGB32);
    platform::TImageCanvas canvas(image);
    // Every image size gives equal radii and the same square, 100 wide, in the middle of the
    // 300×100 plot.
    TPolarChart onImage(canvas);
    onImage.Plot = {0, 0, 300, 100};
    TPolarSeries polar;
    polar.SetParentChart(&onImage);
    polar.Marks().SetVisible(false);
    polar.SetCircled(true);
    polar.TCircledSeries::DoBeforeDrawValues();
    EXPECT_EQ(polar.RadiusX(), polar.RadiusY()) << size.width() << "x" << size.height();
    EXPECT_EQ(polar.CircleBounds(), (TRect{100, 0, 200, 100}));
  }
}

TEST_F(CircledSeriesTest, CircledAndCustomRadiiGoToTheSeriesOfTheClass)
{
  TPolarSeries a, b;
  TRadarSeries radar;
  a.SetParentChart(&chart);
  b.SetParentChart(&chart);
  radar.SetParentChart(&chart);
  // Setting CustomXRadius and Circled on a also reaches b, the other TPolarSeries on the chart.
  a.SetCustomXRadius(60);
  a.SetCircled(true);
  EXPECT_EQ(b.CustomXRadius(), 60);
  EXPECT_TRUE(b.Circled());
  // A radar series is no polar series: it keeps its own settings.
  EXPECT_EQ(radar.CustomXRadius(), 0);
  EXPECT_FALSE(radar.Circled());

  chart.BeginFlat(0, 10);
  a.AddPolar(0, 5);
  b.AddPolar(0, 5);
  TPolarChart::PaintSeries(a);
  TPolarChart::PaintSeries(b);
  // After painting, both series draw with radius 60 taken from the shared custom radius.
  EXPECT_EQ(a.RadiusX(), 60);
  EXPECT_EQ(b.RadiusX(), 60);
}

TEST_F(CircledSeriesTest, PolarToPixelAndBack)
{
  TPolarSeries polar;
  polar.SetParentChart(&chart);
  chart.Plot = {0, 0, 200, 200};
  chart.BeginFlat(0, 10);
  polar.AddPolar(30, 5);
  polar.AddPolar(225, 8);
  TPolarChart::PaintSeries(polar);
  // With a 200×200 plot and values 0..10, the radius is 100 pixels, so a radius value of 5 is 50
  // pixels.
  ASSERT_EQ(polar.RadiusX(), 100);
  ASSERT_EQ(polar.CenterX(), 100);
  ASSERT_EQ(polar.CenterY(), 100);
  // For angle 30° at 50 pixels, x = 100 + 50·cos 30 ≈ 143 and y = 100 − 50·sin 30 = 75, since
  // screen y grows downward. Point 1, at 225° and 80 pixels, gives about −57 on both axes, which
  // is (43, 157).
  EXPECT_EQ(polar.CalcXPos(0), 100 + 43);
  EXPECT_EQ(polar.CalcYPos(0), 100 - 25);
  EXPECT_EQ(polar.CalcXPos(1), 100 - 57);
  EXPECT_EQ(polar.CalcYPos(1), 100 + 57);
  polar.SetRotationAngle(90);
  // The rotation adds to each point's angle counterclockwise: 30 + 90 = 120° gives x −25 and y 43
  // up.
  EXPECT_EQ(polar.CalcXPos(0), 100 - 25);
  EXPECT_EQ(polar.CalcYPos(0), 100 - 43);

  struct Case {
    int rotation, x, y;
    double radians;
  };
  // PixelToAngle returns radians in [0, 2π), counterclockwise from the right, with the rotation
  // subtracted. (150,50) is 45°, and under rotation 90 it becomes −45°, wrapped to 7π/4. The
  // centre itself gives π/2.
  const Case cases[] = {
      {0, 100, 40, 1.570796326794896619231321691639751442099},
      {0, 100, 100, 1.570796326794896619231321691639751442099},
      {0, 100, 160, 4.712388980384689857693965074919254326296},
      {0, 160, 100, 0},
      {0, 40, 100, 3.141592653589793238462643383279502884197},
      {0, 150, 50, 0.7853981633974483096156608458198757210493},
      {90, 150, 50, 5.497787143782138167151045960239130047344},
      {90, 100, 40, 0},
  };
  for (const Case& c : cases) {
    polar.SetRotationAngle(c.rotation);
    EXPECT_NEAR(polar.PixelToAngle(c.x, c.y), c.radians, 1e-12) << c.rotation << " " << c.x << "," << c.y;
  }
}

TEST_F(CircledSeriesTest, EffectiveBackColorFallsBackToTheWallThenTheChart)
{
  TPolarSeries polar;
  polar.SetParentChart(&chart);
  // With no circle colour set, the back colour is the chart's. Once a wall colour is set it takes
  // over, and CircleBackColor overrides both.
  chart.BackColor = platform::clYellow;
  EXPECT_EQ(polar.EffectiveBackColor(), platform::clYellow);  // a chart without walls
  chart.WallColor = platform::clAqua;
  EXPECT_EQ(polar.EffectiveBackColor(), platform::clAqua);
  polar.SetCircleBackColor(platform::clRed);
  EXPECT_EQ(polar.EffectiveBackColor(), platform::clRed);

  platform::TColor back = platform::clWhite;
  platform::TBrushStyle style = platform::TBrushStyle::bsSolid;
  // PrepareLegendCanvas writes the effective back colour into back.
  polar.PrepareLegendCanvas(0, back, style);
  EXPECT_EQ(back, platform::clRed);
}

TEST_F(CircledSeriesTest, AssignCopiesTheCircledSettings)
{
  TPolarSeries source, copy;
  source.SetCircled(true);
  source.SetRotationAngle(45);
  source.SetCustomXRadius(7);
  source.SetCustomYRadius(9);
  source.SetCircleBackColor(platform::clLime);
  source.SetCloseCircle(false);
  source.Pointer().SetVisible(false);
  // Assign copies rotation, radii, back colour, circle closing and pointer visibility. The copy
  // also has the value list names Angle and Radius and RestrictToAxisRange off.
  copy.Assign(source);
  EXPECT_TRUE(copy.Circled());
  EXPECT_EQ(copy.RotationAngle(), 45);
  EXPECT_DOUBLE_EQ(copy.RotationRadians(), source.RotationRadians());
  EXPECT_EQ(copy.CustomXRadius(), 7);
  EXPECT_EQ(copy.CustomYRadius(), 9);
  EXPECT_EQ(copy.CircleBackColor(), platform::clLime);
  EXPECT_FALSE(copy.CloseCircle());
  EXPECT_FALSE(copy.Pointer().Visible());
  EXPECT_EQ(copy.XValues().Name(), QStringLiteral("Angle"));
  EXPECT_EQ(copy.YValues().Name(), QStringLiteral("Radius"));
  EXPECT_FALSE(copy.RestrictToAxisRange());
}

}  // namespace
}  // namespace chart::testing
