// What the plot windows put on the screen after the commands that draw inside the graph: the
// window's pixels as the platform shows them (its backing store after the event loop ran), not a
// grab that paints the controls again on demand.
#include "MainWindowFixture.h"

#include "plot/contour/Contour.h"
#include "plotui/series/Series.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"
#include "tools/plots/ContourPlotWindow.h"
#include "tools/plots/Plot2DWindow.h"
#include "tests/support/ScreenPixels.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>

#include <functional>

namespace app::testing {
namespace plot_screen_test {

using testing_support::Click;
using testing_support::ClickAt;
using testing_support::Drag;
using testing_support::MoveHeldTo;
using testing_support::PressAt;
using testing_support::ReleaseAt;
using testing_support::OnScreen;

// Returns the graph's in-memory picture converted to RGB32, so comparisons with the screen capture
// do not depend on the format the picture is kept in.
QImage Bitmap(const plotui::TPlot& chart) { return chart.Image->Picture.Image().convertToFormat(QImage::Format_RGB32); }

// One step on a shown window; Name labels any failure the step causes.
struct TScreenAction {
  const char* Name;
  std::function<void()> Run;
};

class PlotScreenTest : public MainWindowTest {
 protected:
  // type is the index of the rgPlot radio button: 0 for f(x), 1 for contours.
  void SetUpRanges(int type, const QString& expression)
  {
    Retype(*window->Edit1, expression);
    window->pcCalc->setCurrentWidget(window->Graphics().tsGraph);
    Click(*window->Graphics().rgPlot->Button(type));
    Retype(*window->Graphics().edFromX, QStringLiteral("-3"));
    Retype(*window->Graphics().edToX, QStringLiteral("3"));
    // The text is written directly, because a disabled field cannot be retyped.
    window->Graphics().edFromY->setText(QStringLiteral("-3"));  // disabled for f(x)
    window->Graphics().edToY->setText(QStringLiteral("3"));
    Retype(*window->Graphics().edStepsX, QStringLiteral("60"));
    // The Y step count is only typed for plot types other than f(x).
    if (type != 0)
      Retype(*window->Graphics().edStepsY, QStringLiteral("30"));
  }

  // Plots the expression as f(x) over -3..3 and places its window.
  tools::TfmPlot2D& ShowFxPlot(const QString& expression)
  {
    Open();
    SetUpRanges(0, expression);
    Click(*window->Graphics().bbOK);
    tools::TfmPlot2D& form = *window->Graphics().fmPlot2D;
    // A fixed geometry keeps the picture the same size on every run.
    form.setGeometry(80, 80, 620, 460);
    return form;
  }

  // Runs each action on the shown window: the screen changes and shows the graph's bitmap.
  void ExpectEachShown(plotui::TPlot& chart, const std::vector<TScreenAction>& actions)
  {
    QImage before = OnScreen(*chart.Image);
    // The screen must already show the bitmap; otherwise every later comparison would mean
    // nothing.
    ASSERT_EQ(before, Bitmap(chart));
    for (const TScreenAction& action : actions) {
      action.Run();
      const QImage after = OnScreen(*chart.Image);
      EXPECT_NE(after, before) << action.Name << ": the screen did not change";
      // The screen is captured straight after each action, so the new picture must be visible
      // without any further repaint.
      EXPECT_EQ(after, Bitmap(chart)) << action.Name << ": the screen is not the graph's picture";
      // Each action is compared with the screen left by the action before it.
      before = after;
    }
  }

  // Converts graph coordinates to a pixel in the picture widget.
  static QPointF Pixel(const plot::TGraph& graph, double x, double y)
  {
    return {double(graph.XToScreen(x)), double(graph.YToScreen(y))};
  }
};

TEST_F(PlotScreenTest, ZoomsBubblesAndLegendDragsOfTheFxWindowReachTheScreenAtOnce)
{
  tools::TfmPlot2D& form = ShowFxPlot(QStringLiteral("sin(x)"));
  plotui::TPlot& chart = *form.Chart;
  plot::TGraph& graph = *chart.Graph;
  QWidget& image = *chart.Image;
  // The drag corners sit at fixed fractions of the picture. For a 600×400 picture, a is (210, 120)
  // and b is (390, 280).
  const QPointF a(image.width() * 0.35, image.height() * 0.3);
  const QPointF b(image.width() * 0.65, image.height() * 0.7);
  const auto zoomDrag = [&] {
    Click(*form.sbZoomIn);
    Drag(image, a, b);
  };
  plot::TFloatRect whole;
  const std::vector<TScreenAction> actions{
      {"rubber band while dragging",
       [&] {
         // The full range is saved before the first zoom so the later "zoom out" step can check it
         // returns there.
         whole = graph.Range;
         Click(*form.sbZoomIn);
         PressAt(image, a);
         // The mouse button stays held, so the screen is captured while the rubber band is still
         // showing.
         MoveHeldTo(image, b);
       }},
      {"release of the band zooms",
       [&] {
         ReleaseAt(image, b);
         ASSERT_EQ(graph.Zoom.GetCount(), 1);
       }},
      {"a second zoom", zoomDrag},
      {"zoom previous", [&] { Click(*form.sbZoomPrev); }},
      {"zoom out",
       [&] {
         Click(*form.sbZoomOut);
         EXPECT_DOUBLE_EQ(graph.Range.Left, whole.Left);
       }},
      {"animated zoom",
       [&] {
         Click(*form.sbZoomAnime);
         Drag(image, a, b);
         QElapsedTimer waited;
         waited.start();
         // Waits up to 5 seconds, processing events in 50 ms waits, until the zoom animation
         // stops.
         while (graph.Zoom.Animating() && waited.elapsed() < 5000)
           QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
         EXPECT_FALSE(graph.Zoom.Animating());
       }},
      {"zoom out after the animation", [&] { Click(*form.sbZoomOut); }},
      {"info bubble pinned",
       [&] {
         auto& series = dynamic_cast<plotui::TSeries&>(*graph.GetLayer(0));
         const plotui::TGraphData& point = series.Points[20];
         const QPointF at = Pixel(graph, point.X2, point.Y2);
         // The pointer is moved onto the point first, so the click lands with the hover already
         // there.
         testing_support::SendMouse(image, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
         ClickAt(image, at);
         ASSERT_EQ(graph.Info->Locations.size(), 1u);
       }},
      {"info bubble removed",
       [&] {
         const platform::TRect r = *graph.Info->Locations[0].Location->BubbleRect;
         // Clicking the centre of the pinned bubble removes it.
         ClickAt(image, QPointF((r.Left + r.Right) / 2.0, (r.Top + r.Bottom) / 2.0));
         EXPECT_TRUE(graph.Info->Locations.empty());
       }},
      {"legend dragged",
       [&] {
         const platform::TRect box = graph.Legend->BoxRect;
         ASSERT_FALSE(box.IsEmpty());
         // The legend is dragged from the centre of its box and dropped at the centre of the
         // picture.
         const QPointF from((box.Left + box.Right) / 2.0, (box.Top + box.Bottom) / 2.0);
         PressAt(image, from);
         MoveHeldTo(image, QPointF(image.width() / 2.0, image.height() / 2.0));
         ReleaseAt(image, QPointF(image.width() / 2.0, image.height() / 2.0));
       }},
  };
  ExpectEachShown(chart, actions);
}

// With the legend dragged inside the plot, the 3-D view's walls stay within the picture.
TEST_F(PlotScreenTest, TheThreeDFrameWithTheLegendInsideStaysInTheWindow)
{
  tools::TfmPlot2D& form = ShowFxPlot(QStringLiteral("x^2"));
  plotui::TPlot& chart = *form.Chart;
  plot::TGraph& graph = *chart.Graph;
  QWidget& image = *chart.Image;
  // This first capture lets the window be shown and painted before the legend box is read.
  OnScreen(image);
  const platform::TRect box = graph.Legend->BoxRect;
  ASSERT_FALSE(box.IsEmpty());
  PressAt(image, QPointF((box.Left + box.Right) / 2.0, (box.Top + box.Bottom) / 2.0));
  MoveHeldTo(image, QPointF(image.width() * 0.4, image.height() * 0.5));
  ReleaseAt(image, QPointF(image.width() * 0.4, image.height() * 0.5));
  // Dropping the legend inside the plot switches its style to lsInside.
  ASSERT_EQ(graph.Legend->Style, plot::lsInside);
  Click(*form.sb3D);
  ASSERT_GT(graph.Depth, 0);
  const QImage shown = OnScreen(image);
  EXPECT_EQ(shown, Bitmap(chart));
  // The 3-D walls are offset by Depth to the right and upward. The right edge plus Depth must stay
  // within the last pixel column, and the top minus Depth must not go above row 0.
  EXPECT_LE(graph.PlotRect.Right + graph.Depth, image.width() - 1);
  EXPECT_GE(graph.PlotRect.Top - graph.Depth, 0);
  const QString shots = QStringLiteral(VEXAL_TEST_OUTPUT_DIR "screenshots");
  QDir().mkpath(shots);
  EXPECT_TRUE(OnScreen(form).save(shots + QStringLiteral("/plot_fx_3d_legend_inside.png")));
}

TEST_F(PlotScreenTest, EveryContourEditModeReachesTheScreenAtOnce)
{
  Open();
  // Type 1 plots contours of x^2+y^2 over -3..3 in both directions.
  SetUpRanges(1, QStringLiteral("x^2+y^2"));
  Click(*window->Graphics().bbOK);
  tools::TfmContourPlot& form = *window->Graphics().fmContourPlot;
  form.setGeometry(80, 80, 620, 520);
  plotui::TPlot& chart = *form.Chart;
  plot::TGraph& graph = *chart.Graph;
  QWidget& image = *chart.Image;
  plot::TContour& contour = *form.Contour();
  // A point on the middle of a labelled chain, and on a chain of another level.
  const auto labelled = [&]() -> const plot::TContourChain& {
    for (const auto& chain : contour.Chains)
      if (chain.Label && chain.Label->Visible && chain.Points.size() > 8)
        return chain;
    throw std::logic_error("no labelled chain");
  };
  const auto clickChain = [&](const plot::TContourChain& chain, std::size_t at) {
    // The index wraps round the chain's length. For a 5-point chain, at = 7 picks point 2.
    const plot::TFloatPoint p = chain.Points[at % chain.Points.size()];
    ClickAt(image, Pixel(graph, p.X, p.Y));
  };
  std::size_t chains = 0;
  const std::vector<TScreenAction> actions{
      {"add a contour",
       [&] {
         chains = contour.Chains.size();
         Click(*form.sbAddContours);
         // The new contour is added through graph point (0.35, 0.2), where x^2+y^2 is 0.1625.
         ClickAt(image, Pixel(graph, 0.35, 0.2));
         EXPECT_GT(contour.Chains.size(), chains);
       }},
      {"delete a contour",
       [&] {
         chains = contour.Chains.size();
         Click(*form.sbDeleteContours);
         // Deletes the last chain by clicking its fourth point.
         clickChain(contour.Chains.back(), 3);
         EXPECT_LT(contour.Chains.size(), chains);
       }},
      {"move a label",
       [&] {
         // The move-label mode is set by a direct call rather than a button click.
         form.SetEditMode(plot::emMoveLabel);
         const plot::TContourChain& chain = labelled();
         // The click lands 3 points past the middle of the labelled chain.
         clickChain(chain, chain.Points.size() / 2 + 3);
       }},
      {"label off",
       [&] {
         Click(*form.sbDeleteLabels);
         clickChain(labelled(), 2);
       }},
      {"label on and moved",
       [&] {
         Click(*form.sbAddLabels);
         // Turns back on the first label that is off, then returns. If no label was off, the
         // failure below is reported.
         for (const auto& chain : contour.Chains)
           if (chain.Label && !chain.Label->Visible) {
             clickChain(chain, 2);
             EXPECT_TRUE(chain.Label->Visible);
             return;
           }
         ADD_FAILURE() << "no label was off";
       }},
      {"zoom", [&] {
         Click(*form.sbZoomIn);
         Drag(image, QPointF(image.width() * 0.3, image.height() * 0.3),
              QPointF(image.width() * 0.6, image.height() * 0.6));
       }},
  };
  ExpectEachShown(chart, actions);
  const QString shots = QStringLiteral(VEXAL_TEST_OUTPUT_DIR "screenshots");
  QDir().mkpath(shots);
  EXPECT_TRUE(OnScreen(form).save(shots + QStringLiteral("/plot_contour_after_edits.png")));
}

}  // namespace plot_screen_test
}  // namespace app::testing
