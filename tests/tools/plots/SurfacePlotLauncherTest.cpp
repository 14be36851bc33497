// The surface launcher: the grid evaluated apart from the window, the window refilled only after
// the loop ran through, and the bounds of the grid it takes.
#include "tools/plots/SurfacePlotLauncher.h"

#include "tools/plots/SurfacePlotWindow.h"

#include "chart/panel/CustomChart.h"
#include "chart/series/SurfaceSeries.h"
#include "engine/constructs/Engine.h"
#include "engine/evaluator/Host.h"
#include "engine/evaluator/Variables.h"

#include <QApplication>
#include <QProgressBar>
#include <cmath>
#include <gtest/gtest.h>

namespace tools {
namespace surface_plot_launcher_test {

// Answers the loop's stop question; the Stop button is "pressed" at the point given.
class StoppingHost : public engine::EngineHost {
public:
  // stopAtPump is counted from 1, so 2 lets the first PumpMessages call pass and sets the stop on
  // the second; a value of 0 or below is never reached and the host never stops.
  explicit StoppingHost(int stopAtPump) : stopAtPump_(stopAtPump) {}
  void PumpMessages() override
  {
    // Pre-incrementing makes the first pump number 1, matching the count given to the constructor.
    // StopFlag stays set after this, so the test that uses this host clears it itself.
    if (++pumps_ == stopAtPump_)
      engine::StopFlag = 1;
  }
  // Every stop question is confirmed, so once StopFlag is set the evaluation reports Stopped.
  bool ConfirmStop() override { return true; }

private:
  int stopAtPump_;
  int pumps_ = 0;
};

class SurfaceLauncherTest : public ::testing::Test {
protected:
  // A fresh window for each test. The lambda answers true; the low-colour test shows that a false
  // answer makes the window raise a message when it is built.
  void SetUp() override { form = std::make_unique<TfmSurfaceTee>([] { return true; }); }

  // The grid is square: the same range and step count on both axes. Steps 40 over -3..3 gives 41
  // nodes a side, 6 / 40 = 0.15 apart.
  TSurfacePlotRequest Request(const char* expression, double from, double to, int steps) const
  {
    return {.Expression = QString::fromLatin1(expression),
            .Title = QStringLiteral("A surface"),
            .XName = QStringLiteral("X"),
            .Grid = {.X0 = from, .X1 = to, .Y0 = from, .Y1 = to, .StepsX = steps, .StepsY = steps},
            .Complex = false};
  }
  chart::TSurfaceSeries& Series() { return *form->SurfaceSeries1; }

  std::unique_ptr<TfmSurfaceTee> form;
  engine::EngineHost host;
  QProgressBar gauge;
};

TEST_F(SurfaceLauncherTest, EvaluatesEveryNodeAndFillsTheSeriesAndTheChart)
{
  // Set beforehand so the last check can tell that the loop overwrote it with its last point, 3.
  engine::VarValues[1] = 7;
  TSurfacePlotLauncher launcher(*form, Request("sin(x)*cos(y)", -3, 3, 40));
  ASSERT_TRUE(launcher.Fits());
  const TPlotOutcome outcome = launcher.Evaluate(host, gauge);
  ASSERT_FALSE(outcome.Failed);
  ASSERT_FALSE(outcome.Stopped);
  // Steps plus one nodes on each side: 41 x 41 = 1681 values.
  ASSERT_EQ(launcher.Values().size(), 41u * 41u);
  // Evaluate alone leaves the window's 15 x 15 sample surface in place; only Show moves the new
  // values in.
  EXPECT_EQ(Series().Count(), 15 * 15);  // the window waits for Show
  EXPECT_FALSE(form->isVisible());
  // Nodes (i, j), X varying slowest; values from an independent evaluation.
  struct TNode {
    int I, J;
    double Z;
  };
  const TNode nodes[] = {{1, 1, 0.139707749099462936405777723305947379814},
                         {11, 31, -0.07056000402993361105037240140405513992347},
                         {26, 6, -0.4281874892720936044204892841666885214299},
                         {41, 41, -0.139707749099462936405777723305947379814}};
  for (const TNode& node : nodes)
    EXPECT_NEAR(launcher.Values()[std::size_t((node.I - 1) * 41 + node.J - 1)], node.Z, 1e-15) << node.I << "," << node.J;

  launcher.Show();
  ASSERT_EQ(Series().Count(), 41 * 41);
  EXPECT_EQ(Series().NumXValues(), 41);
  EXPECT_EQ(Series().NumZValues(), 41);
  for (const TNode& node : nodes) {
    const int k = (node.I - 1) * 41 + node.J - 1;
    // After Show, X and Z hold the node numbers 1..41 rather than grid coordinates, and Y holds
    // the function value.
    EXPECT_EQ(Series().XValues().GetValue(k), node.I);
    EXPECT_EQ(Series().ZValues().GetValue(k), node.J);
    EXPECT_NEAR(Series().YValues().GetValue(k), node.Z, 1e-15);
  }
  EXPECT_EQ(Series().Title(), QStringLiteral("f(x,y)=sin(x)*cos(y)"));
  EXPECT_EQ(Series().Palette().size(), 10u);
  EXPECT_FALSE(Series().Pen().Visible());
  chart::TChart& chart = *form->Chart;
  EXPECT_EQ(chart.Title().Text(), QStringList{QStringLiteral("A surface")});
  EXPECT_TRUE(chart.Title().Visible());
  EXPECT_EQ(chart.BottomAxis().Title().Caption(), QStringLiteral("X"));
  EXPECT_FALSE(chart.AllowZoom());
  EXPECT_DOUBLE_EQ(form->Grid.X0, -3);
  EXPECT_DOUBLE_EQ(form->Grid.X1, 3);
  EXPECT_DOUBLE_EQ(form->Grid.StepX(), 0.15);
  EXPECT_DOUBLE_EQ(form->Grid.StepY(), 0.15);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(double(engine::VarValues[1]), 3.0);  // the loop's last point
}

TEST_F(SurfaceLauncherTest, AnErrorOrAStopLeavesTheLastSurfaceAndTheWindowAsTheyWere)
{
  TSurfacePlotLauncher first(*form, Request("x*y", -1, 1, 4));
  ASSERT_FALSE(first.Evaluate(host, gauge).Failed);
  first.Show();
  ASSERT_EQ(Series().Count(), 25);
  // Index 24 is the last of the 5 x 5 nodes; this value must survive the failing and the stopped
  // runs below.
  const double last = Series().YValues().GetValue(24);

  TSurfacePlotLauncher failing(*form, Request("ln(x)", -1, 1, 4));
  const TPlotOutcome error = failing.Evaluate(host, gauge);
  EXPECT_TRUE(error.Failed);
  // ln fails at the very first node, x = y = -1, and the outcome names that point.
  EXPECT_EQ(error.Error.Point, QStringLiteral("x = -1, y = -1"));
  EXPECT_TRUE(failing.Values().empty());

  // A 200-step grid gives the loop many pumps, and the second one sets the stop.
  StoppingHost stopping(2);
  TSurfacePlotLauncher stopped(*form, Request("x+y", -1, 1, 200));
  EXPECT_TRUE(stopped.Evaluate(stopping, gauge).Stopped);
  // Cleared here so the stop does not carry over to later evaluations.
  engine::StopFlag = 0;
  EXPECT_TRUE(stopped.Values().empty());

  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(Series().Count(), 25);
  EXPECT_EQ(Series().YValues().GetValue(24), last);
  EXPECT_EQ(Series().Title(), QStringLiteral("f(x,y)=x*y"));
}

TEST_F(SurfaceLauncherTest, InComplexModeEveryPointShowsTheModulus)
{
  // The modulus of (x+iy)*2 is 2*hypot(x,y). Over -2..2 in 4 steps the nodes are 1 apart; node
  // (0,0) at x = y = -2 gives 2*hypot(2,2) ≈ 5.657.
  TSurfacePlotRequest request = Request("comp(x,y)*comp(2,0)", -2, 2, 4);
  request.Complex = true;
  TSurfacePlotLauncher launcher(*form, request);
  const TPlotOutcome outcome = launcher.Evaluate(host, gauge);
  ASSERT_FALSE(outcome.Failed) << outcome.Error.Code << " at " << outcome.Error.Point.toStdString();
  ASSERT_EQ(launcher.Values().size(), 25u);
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j)
      EXPECT_NEAR(launcher.Values()[std::size_t(i * 5 + j)], 2 * std::hypot(-2.0 + i, -2.0 + j), 1e-15) << i << "," << j;
  launcher.Show();
  EXPECT_EQ(Series().Title(), QStringLiteral("f(x,y)=abs(comp(x,y)*comp(2,0))"));
  // 4 matches the four characters of "abs(" put in front of the expression in the title.
  EXPECT_EQ(launcher.PrefixLength(), 4);
}

TEST_F(SurfaceLauncherTest, TheGridTakesAtMost499IntervalsASide)
{
  struct TCase {
    int StepsX, StepsY;
    bool Fits;
  };
  // 499 intervals is the largest side accepted. 500 or more on either axis is refused, and so are
  // 0 intervals.
  const TCase cases[] = {{499, 499, true}, {1, 1, true}, {500, 10, false}, {10, 500, false}, {16000, 2, false}, {0, 4, false}};
  for (const TCase& c : cases) {
    TSurfacePlotRequest request = Request("x", 0, 1, 1);
    request.Grid.StepsX = c.StepsX;
    request.Grid.StepsY = c.StepsY;
    EXPECT_EQ(TSurfacePlotLauncher(*form, request).Fits(), c.Fits) << c.StepsX << " x " << c.StepsY;
  }
}

}  // namespace surface_plot_launcher_test
}  // namespace tools
