/*
 * Tests rubber-band and animated zooming: the zoom stack, ZoomOut and Reset, automatic stop,
 * comparison of band ends in axis units, inverted axes, and the animation timer. The fixture
 * paints once so the transform is valid, then records each range passed to OnZoomEnded. The last
 * test drives a real image widget with mouse events and checks the band drawn on the image.
 */
#include "GraphDoubles.h"
#include "GraphImageWidget.h"

#include "tests/support/MouseInput.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

#include <cmath>

namespace plot::test {
namespace zoom_test {

using platform::mbLeft;
using testing_support::MoveHeldTo;
using testing_support::PressAt;
using testing_support::ReleaseAt;

struct TZoomFixture : TGraphFixture {
  std::vector<TFloatRect> reported;

  TZoomFixture()
  {
    AddSeries("s", PointsXY({{0, 0}, {10, 10}}));
    graph.Paint();
    // The handler receives xMin, yMax, xMax and yMin, and stores them as Left, Top, Right and
    // Bottom so they compare directly with Range.
    graph.Events.OnZoomEnded = [this](TGraph&, double xMin, double yMax, double xMax, double yMin) {
      reported.push_back({xMin, yMin, xMax, yMax});
    };
  }

  // A band dragged with the mouse between two world points.
  void Drag(double x1, double y1, double x2, double y2)
  {
    // World points are turned into pixels with the current transform so the drag lands where the
    // test expects.
    const int px1 = graph.X1ToScreen(x1), py1 = graph.Y1ToScreen(y1);
    const int px2 = graph.X1ToScreen(x2), py2 = graph.Y1ToScreen(y2);
    graph.MouseDown(mbLeft, {}, px1, py1);
    // A move halfway along comes before the final move, so the band is updated more than once
    // during the drag.
    graph.MouseMove({}, (px1 + px2) / 2, (py1 + py2) / 2);
    graph.MouseMove({}, px2, py2);
    graph.MouseUp(mbLeft, {}, px2, py2);
  }
};

// Lets the event loop run until done() or the time is up.
template <typename Done>
bool RunEventsUntil(const Done& done, int milliseconds)
{
  QElapsedTimer clock;
  clock.start();
  // Each round runs pending events for up to 10 ms, then sleeps 1 ms so the loop does not spin.
  while (!done() && clock.elapsed() < milliseconds) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  // done() is checked once more, so a finish on the last round still counts as success.
  return done();
}

void ExpectNear(const TFloatRect& r, const TFloatRect& expected, double tolerance)
{
  EXPECT_NEAR(r.Left, expected.Left, tolerance);
  EXPECT_NEAR(r.Top, expected.Top, tolerance);
  EXPECT_NEAR(r.Right, expected.Right, tolerance);
  EXPECT_NEAR(r.Bottom, expected.Bottom, tolerance);
}

TEST(GraphZoom, TwoZoomsThenZoomOutReturnToTheFirstAndResetToTheOriginal)
{
  TZoomFixture f;
  const TFloatRect original = f.graph.Range;
  f.graph.Zoom.Enabled = true;
  f.graph.Zoom.ZoomAutoStop = false;

  f.Drag(2, 2, 8, 8);
  const TFloatRect first = f.graph.Range;
  // Pixel rounding moves the band ends slightly, hence the 0.1 tolerance.
  ExpectNear(first, {2, 2, 8, 8}, 0.1);
  EXPECT_EQ(f.graph.Zoom.GetCount(), 1);
  EXPECT_TRUE(f.graph.Zoom.Enabled);  // without auto stop the mode stays on
  ASSERT_EQ(f.reported.size(), 1u);
  EXPECT_EQ(f.reported.back(), first);

  // Dragging from the upper right to the lower left still gives an ascending range.
  f.Drag(8, 3, 5, 6);  // dragged towards the lower left
  ExpectNear(f.graph.Range, {5, 3, 8, 6}, 0.1);
  EXPECT_EQ(f.graph.Zoom.GetCount(), 2);

  // Each ZoomOut pops one entry and restores the range held there.
  EXPECT_TRUE(f.graph.Zoom.ZoomOut());
  EXPECT_EQ(f.graph.Range, first);
  EXPECT_EQ(f.graph.Zoom.GetCount(), 1);

  // Reset restores the range from before the first zoom, empties the stack, leaves zoom mode and
  // reports the restored range.
  f.graph.Zoom.Reset();
  EXPECT_EQ(f.graph.Range, original);
  EXPECT_EQ(f.graph.Zoom.GetCount(), 0);
  EXPECT_FALSE(f.graph.Zoom.Enabled);
  EXPECT_EQ(f.reported.back(), original);
  EXPECT_FALSE(f.graph.Zoom.ZoomOut());
}

TEST(GraphZoom, ZoomOutOfTheLastStepLeavesNoneAndAutoStopEndsTheMode)
{
  TZoomFixture f;
  f.graph.Zoom.Enabled = true;
  // With auto stop on by default, zoom mode ends after one zoom.
  f.Drag(1, 1, 4, 4);
  EXPECT_FALSE(f.graph.Zoom.Enabled);
  // ZoomOut is expected to return false here while taking the stack from one entry to none, as it
  // also does on an empty stack.
  EXPECT_FALSE(f.graph.Zoom.ZoomOut());
  EXPECT_EQ(f.graph.Zoom.GetCount(), 0);
}

TEST(GraphZoom, AClickInZoomModeLeavesZoomModeAndChangesNothing)
{
  TZoomFixture f;
  const TFloatRect before = f.graph.Range;
  f.graph.Zoom.Enabled = true;
  f.graph.Zoom.ZoomAutoStop = false;
  // A drag of zero size leaves zoom mode even with auto stop off, and changes neither the stack
  // nor the range.
  f.Drag(5, 5, 5, 5);
  EXPECT_FALSE(f.graph.Zoom.Enabled);
  EXPECT_FALSE(f.graph.Zoom.Dragging);
  EXPECT_EQ(f.graph.Zoom.GetCount(), 0);
  EXPECT_EQ(f.graph.Range, before);
}

TEST(GraphZoom, BandEndsAreComparedInAxisUnits)
{
  struct TCase {
    bool xLog, yLog;
    TFloatRect range;  // axis units
    double x1, x2, y1, y2;  // data units
    bool zooms;
  };
  const TCase cases[] = {
      // Wide on the logarithmic X axis (a factor 1.5), though a span of 0.0005 in data units.
      {true, false, {-3, 0, 3, 1}, 0.001, 0.0015, 0.2, 0.8, true},
      // A factor of 1.000001 is a hair on a logarithmic axis, however many data units it spans.
      {true, false, {0, 0, 6, 1}, 999999, 1000000, 0.2, 0.8, false},
      {false, true, {0, 0, 1, 6}, 0.2, 0.8, 999999, 1000000, false},
      {false, true, {0, -3, 1, 3}, 0.2, 0.8, 0.001, 0.0015, true},
      {false, false, {0, 0, 1, 1}, 0.2, 0.20001, 0.2, 0.8, false},
      {false, false, {0, 0, 1, 1}, 0.2, 0.8, 0.2, 0.8, true},
  };
  for (const TCase& c : cases) {
    TGraphFixture f;
    f.graph.XAxis->Log = c.xLog;
    f.graph.YAxis->Log = c.yLog;
    f.graph.SetRange(c.range);
    f.graph.Zoom.Enabled = true;
    const auto axis = [&](bool log, double v) { return log ? std::log10(v) : v; };
    // StartZoom is given axis units and EndZoom data units, so the case shows EndZoom converting
    // before comparing the ends.
    f.graph.Zoom.StartZoom(0, 0, axis(c.xLog, c.x1), axis(c.yLog, c.y1));
    ASSERT_TRUE(f.graph.Zoom.Dragging);
    // Case 2: log10(999999) is about 5.9999996, only 4.3e-7 short of 6, which counts as too small
    // a band on a range of 6.
    f.graph.Zoom.EndZoom(0, 0, c.x2, c.y2);
    EXPECT_EQ(f.graph.Zoom.GetCount(), c.zooms ? 1 : 0) << c.x1 << " " << c.x2 << " " << c.y1 << " " << c.y2;
    EXPECT_FALSE(f.graph.Zoom.Dragging);
    if (c.zooms) {
      EXPECT_NEAR(f.graph.Range.Left, axis(c.xLog, c.x1), 1e-12);
      EXPECT_NEAR(f.graph.Range.Bottom, axis(c.yLog, c.y2), 1e-12);
    }
  }
}

TEST(GraphZoom, InvertedAxesKeepTheirLimitsSwapped)
{
  TGraphFixture f;
  f.graph.XAxis->Inverted = true;
  f.graph.SetRange({10, 0, 0, 10});
  f.graph.Zoom.Enabled = true;
  f.graph.Zoom.StartZoom(0, 0, 2, 2);
  f.graph.Zoom.EndZoom(0, 0, 6, 7);
  // On the inverted X axis the new limits are stored swapped, 6 then 2, while Y stays ascending at
  // 2..7.
  EXPECT_EQ(f.graph.Range, (TFloatRect{6, 2, 2, 7}));
}

TEST(GraphZoom, AnimatedZoomOfFiveStepsLeavesFiveEntriesAndKeepsThePoint)
{
  TZoomFixture f;
  f.graph.Zoom.Enabled = true;
  f.graph.SetAnimatedZoom(true);
  f.graph.Zoom.Steps = 5;
  f.graph.Zoom.ChangePerStep = 0.1;
  const TFloatRect before = f.graph.Range;
  const int px = f.graph.X1ToScreen(7), py = f.graph.Y1ToScreen(3);
  // The clicked world point is read back from its pixel, so rounding does not affect the
  // comparison below.
  const double wx = f.graph.ScreenToX(px), wy = f.graph.ScreenToY(py);
  const double relX = (wx - before.Left) / (before.Right - before.Left);
  const double relY = (wy - before.Top) / (before.Bottom - before.Top);

  // With animation on, a press starts the animation; the test then runs each step by calling
  // AnimationStep rather than waiting for the timer.
  f.graph.MouseDown(mbLeft, {}, px, py);
  EXPECT_TRUE(f.graph.Zoom.Animating());
  EXPECT_EQ(f.graph.Zoom.GetCount(), 0);  // the steps come from the timer
  for (int i = 0; i < 5; ++i) {
    f.graph.Zoom.AnimationStep();
    EXPECT_EQ(f.graph.Zoom.GetCount(), i + 1);
  }
  EXPECT_FALSE(f.graph.Zoom.Animating());
  const TFloatRect& r = f.graph.Range;
  // Each step shrinks the span by ChangePerStep, so five steps give 0.9^5, about 0.59.
  EXPECT_NEAR((r.Right - r.Left) / (before.Right - before.Left), std::pow(0.9, 5), 1e-9);
  // The clicked point stays at the same fraction of the range on both axes.
  EXPECT_NEAR((wx - r.Left) / (r.Right - r.Left), relX, 1e-9);
  EXPECT_NEAR((wy - r.Top) / (r.Bottom - r.Top), relY, 1e-9);
  EXPECT_FALSE(f.graph.Zoom.Enabled);  // auto stop
  EXPECT_FALSE(f.graph.IsAnimatedZoom());

  // Each step is undone on its own.
  EXPECT_TRUE(f.graph.Zoom.ZoomOut());
  EXPECT_EQ(f.graph.Zoom.GetCount(), 4);
  f.graph.Zoom.Reset();
  EXPECT_EQ(f.graph.Range, before);
}

TEST(GraphZoom, AnimatedZoomOutRunsOnItsTimer)
{
  TZoomFixture f;
  f.graph.Zoom.Enabled = true;
  f.graph.SetAnimatedZoom(true);
  f.graph.Zoom.Steps = 3;
  f.graph.Zoom.Style = zsOut;
  f.graph.Zoom.StepInterval = 1;
  const double span = f.graph.Range.Right - f.graph.Range.Left;
  // Style zsOut makes each step widen the span by 1.1, so three steps give 1.331 times the span.
  f.graph.MouseDown(mbLeft, {}, f.graph.X1ToScreen(5), f.graph.Y1ToScreen(5));
  // The steps come from the timer, so events are run until the animation stops, for at most 5
  // seconds.
  ASSERT_TRUE(RunEventsUntil([&] { return !f.graph.Zoom.Animating(); }, 5000));
  EXPECT_EQ(f.graph.Zoom.GetCount(), 3);
  EXPECT_NEAR(f.graph.Range.Right - f.graph.Range.Left, span * std::pow(1.1, 3), 1e-9);
}

// The image a user sees: the band is drawn inverted on it while the mouse moves, erased when it
// moves on, and the release zooms.
TEST(GraphZoom, RubberBandByMouseEventsOnThePictureControl)
{
  TGraphImageWidget widget(400, 300);
  // The graph paints onto the widget, and the widget passes its mouse events back through the
  // Graph pointer.
  TGraph graph(nullptr, widget, nullptr);
  // An empty ProcessMessages keeps the paint from pumping events of its own.
  graph.ProcessMessages = [] {};
  widget.Graph = &graph;
  graph.AddLayer(std::make_unique<TTestSeries>(graph, "s", PointsXY({{0, 0}, {10, 10}})));
  widget.show();
  graph.Paint();
  graph.Zoom.Enabled = true;

  const int x1 = graph.X1ToScreen(2), y1 = graph.Y1ToScreen(8);
  const int x2 = graph.X1ToScreen(6), y2 = graph.Y1ToScreen(4);
  // A pixel inside the later band's corner is sampled before the drag, so erasing can be checked
  // against it.
  const QRgb plotColour = widget.Image().pixel(x1 + 5, y1 + 5);
  PressAt(widget, QPoint(x1, y1));
  EXPECT_TRUE(graph.Zoom.Dragging);
  MoveHeldTo(widget, QPoint(x2, y2));
  EXPECT_EQ(widget.CursorNumber(), kZoomInCursor);
  const platform::TRect band = graph.Zoom.BandRect;
  EXPECT_EQ(band, (platform::TRect{x1, y1, x2, y2}));
  const QRgb inside = widget.Image().pixel((x1 + x2) / 2, (y1 + y2) / 2);
  EXPECT_EQ(inside & 0xFFFFFFu, platform::ColorToQColor(kZoomBandColor).rgb() & 0xFFFFFFu);  // not-xor on white
  widget.Image().save(QStringLiteral(VEXAL_TEST_OUTPUT_DIR "zoom-band.png"));

  MoveHeldTo(widget, QPoint(x1 + 10, y1 + 10));  // the first band is erased
  // The move shrinks the band, and the pixel outside the new band is back to its plotted colour.
  EXPECT_EQ(widget.Image().pixel(x2 - 3, y2 - 3), plotColour);
  MoveHeldTo(widget, QPoint(x2, y2));
  ReleaseAt(widget, QPoint(x2, y2));
  EXPECT_FALSE(graph.Zoom.Dragging);
  EXPECT_EQ(graph.Zoom.GetCount(), 1);
  // The drag from (2, 8) to (6, 4) zooms to x 2..6 and y 4..8.
  ExpectNear(graph.Range, {2, 4, 6, 8}, 0.1);
  EXPECT_EQ(widget.CursorNumber(), platform::crDefault);
}

}  // namespace zoom_test
}  // namespace plot::test
