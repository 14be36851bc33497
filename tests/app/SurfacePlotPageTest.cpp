// The surface plot from the Graphics page: typed, ranged and launched as the user does, seen in the
// surface window on the screen.
#include "GraphicsPageFixture.h"

#include "app/CompMessDialog.h"
#include "chart/panel/CustomChart.h"
#include "engine/evaluator/ComplexEvaluator.h"
#include "platform/Menus.h"
#include "chart/series/SurfaceSeries.h"
#include "tests/support/MouseInput.h"
#include "tools/plots/SurfacePlotWindow.h"
#include "tests/support/ScreenPixels.h"

#include <QDir>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace app::testing {
namespace surface_plot_page_test {

using testing_support::Click;
using testing_support::OnScreen;
using testing_support::TintedPixels;

// Adds to the Graphics page fixture a helper that fills the page for a surface plot, plus
// shortcuts to the surface window and its series.
class SurfacePlotPageTest : public GraphicsPageFixture {
protected:
  // Types the expression, picks "Surface" and types both ranges.
  void SetUpSurface(const QString& expression, const QString& from, const QString& to, const QString& steps)
  {
    Retype(*window->Edit1, expression);
    // The Graphics page is made current first, so that its controls are shown before they are
    // clicked and typed into.
    window->pcCalc->setCurrentWidget(window->Graphics().tsGraph);
    QRadioButton& surface = *window->Graphics().rgPlot->Button(3);
    // Clicks a point 8 pixels in from the radio button's left edge, halfway down, as a user would.
    testing_support::ClickAt(surface, QPointF(8, surface.height() / 2.0));
    // Index 3 is the Surface choice; if the click missed, the test stops here instead of plotting
    // another kind.
    ASSERT_EQ(window->Graphics().rgPlot->ItemIndex(), 3);
    for (QLineEdit* edit : {window->Graphics().edFromX, window->Graphics().edFromY})
      Retype(*edit, from);
    for (QLineEdit* edit : {window->Graphics().edToX, window->Graphics().edToY})
      Retype(*edit, to);
    // The same step count is used on both axes, so steps of 40 give a 41 by 41 grid.
    Retype(*window->Graphics().edStepsX, steps);
    Retype(*window->Graphics().edStepsY, steps);
  }

  // The surface window belongs to the Graphics page, and Series is the one surface series that its
  // chart draws.
  tools::TfmSurfaceTee& Surface() { return *window->Graphics().fmSurfaceTee; }
  chart::TSurfaceSeries& Series() { return *Surface().SurfaceSeries1; }
};

TEST_F(SurfacePlotPageTest, TypingAFunctionAndPressingOkShowsItsSurface)
{
  Open();
  EXPECT_FALSE(window->Graphics().mi3DPlotfXY->Enabled());
  SetUpSurface(QStringLiteral("sin(x) * cos(y)"), QStringLiteral("-3"), QStringLiteral("3"), QStringLiteral("40"));
  EXPECT_EQ(window->Graphics().edLegend->text(), QStringLiteral("f(sin(x) * cos(y))"));
  Click(*window->Graphics().bbOK);

  ASSERT_TRUE(Surface().isVisible());
  Surface().setGeometry(70, 70, 606, 469);
  // 40 intervals per axis give 41 values each. Point k lies at row k / 41 and column k % 41, so
  // index 10*41+30 is row 10 and column 30.
  ASSERT_EQ(Series().Count(), 41 * 41);
  EXPECT_EQ(Series().NumXValues(), 41);
  EXPECT_EQ(Series().Title(), QStringLiteral("f(x,y)=sin(x)*cos(y)"));
  // x = -1.5, y = 1.5 in the calculator's angle unit, degrees.
  EXPECT_NEAR(Series().YValues().GetValue(10 * 41 + 30), -0.02616797812147191636105931480453920936551, 1e-15);
  EXPECT_EQ(Surface().Chart->Title().Text(), QStringList{QStringLiteral("f(sin(x) * cos(y))")});
  // (3 - (-3)) / 40 = 0.15; -3 + 10 * 0.15 = -1.5 and -3 + 30 * 0.15 = 1.5.
  EXPECT_DOUBLE_EQ(Surface().Grid.StepX(), 0.15);
  EXPECT_EQ(window->cbHistory->itemText(0), QStringLiteral("sin(x) * cos(y)"));
  EXPECT_EQ(window->Graphics().Gauge->value(), 0);
  EXPECT_TRUE(window->Graphics().mi3DPlotfXY->Enabled());
  EXPECT_TRUE(window->sbShow->isEnabled());
  const QImage shown = OnScreen(*Surface().Chart);
  // More than 2000 pixels counted by TintedPixels show that a surface was drawn on the screen, not
  // just an empty chart.
  EXPECT_GT(TintedPixels(shown), 2000);
  // The capture is kept as a file in the test output folder.
  QDir().mkpath(QStringLiteral(VEXAL_TEST_OUTPUT_DIR "screenshots"));
  shown.save(QStringLiteral(VEXAL_TEST_OUTPUT_DIR "screenshots/surface_sin_cos.png"));

  // Closing hides; "3D-Plot f(X,Y)" of the show-plots menu brings it back.
  Surface().close();
  EXPECT_FALSE(Surface().isVisible());
  window->Graphics().mi3DPlotfXY->Click();
  EXPECT_TRUE(Surface().isVisible());
}

TEST_F(SurfacePlotPageTest, MoreThan499IntervalsAreRefusedForTheSurfaceOnly)
{
  Open();
  SetUpSurface(QStringLiteral("x*y"), QStringLiteral("-1"), QStringLiteral("1"), QStringLiteral("500"));
  PlotExpectingMessage(QStringLiteral("must be in the range [2..499]"));
  EXPECT_FALSE(Surface().isVisible());
  // The refused launch leaves the series at the 15 by 15 points it already held.
  EXPECT_EQ(Series().Count(), 15 * 15);
  // With the X steps brought within the bound, the Y steps of 500 are still refused.
  Retype(*window->Graphics().edStepsX, QStringLiteral("499"));
  PlotExpectingMessage(QStringLiteral("must be in the range [2..499]"));  // the Y steps
  // The contour plot keeps its own bound.
  QRadioButton& contour = *window->Graphics().rgPlot->Button(1);
  testing_support::ClickAt(contour, QPointF(8, contour.height() / 2.0));
  Retype(*window->Graphics().edStepsX, QStringLiteral("600"));
  Retype(*window->Graphics().edStepsY, QStringLiteral("3"));
  Click(*window->Graphics().bbOK);
  // StepsX is read at index 1, the same index as the contour's radio button, so 600 steps were
  // taken for the contour.
  EXPECT_EQ(window->Graphics().StepsX[1], 600);
}

TEST_F(SurfacePlotPageTest, AFailingPointSaysSoAndKeepsTheLastSurface)
{
  Open();
  SetUpSurface(QStringLiteral("x*y"), QStringLiteral("-1"), QStringLiteral("1"), QStringLiteral("4"));
  Click(*window->Graphics().bbOK);
  // 4 intervals per axis give 5 * 5 = 25 points.
  ASSERT_EQ(Series().Count(), 25);
  const QImage before = OnScreen(*Surface().Chart);

  // On -1..1 the logarithm has points at x <= 0, so the launch fails.
  SetUpSurface(QStringLiteral("ln(x)"), QStringLiteral("-1"), QStringLiteral("1"), QStringLiteral("40"));
  PlotExpectingMessage(QStringLiteral("Cann't calculate this function"));
  EXPECT_TRUE(Surface().isVisible());
  EXPECT_EQ(Series().Count(), 25);
  EXPECT_EQ(Series().Title(), QStringLiteral("f(x,y)=x*y"));
  // The window's picture is pixel for pixel the one captured before the failing launch.
  EXPECT_EQ(OnScreen(*Surface().Chart), before);
  // The failing expression is not added to the history.
  EXPECT_EQ(window->cbHistory->itemText(0), QStringLiteral("x*y"));
  EXPECT_TRUE(ResultIsRed());
}

TEST_F(SurfacePlotPageTest, TheStopButtonEndsALongLaunchAndTheLastSurfaceStays)
{
  Open();
  SetUpSurface(QStringLiteral("sin(x)*cos(y)"), QStringLiteral("-3"), QStringLiteral("3"), QStringLiteral("499"));
  PlotPressingStop(platform::mrYes);
  EXPECT_FALSE(Surface().isVisible());
  // Stopping leaves the series as it was before the launch, and the progress gauge goes back to 0.
  EXPECT_EQ(Series().Count(), 15 * 15);
  EXPECT_EQ(window->Graphics().Gauge->value(), 0);
  EXPECT_TRUE(window->Graphics().tsGraph->isEnabled());
}

TEST_F(SurfacePlotPageTest, InComplexModeTheSurfaceShowsTheModulusOfATextWithBlanks)
{
  Open();
  {
    platform::ModalScript script;
    // Switching to complex mode opens a TfmCompMess dialog, which this script closes by clicking
    // its Button1.
    script.Act([](platform::Form& form) { dynamic_cast<TfmCompMess&>(form).Button1->click(); });
    window->rgReal->SetItemIndex(1);
    window->rgReal->OnClick();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  SetUpSurface(QStringLiteral("comp(x, y) * comp(2, 0)"), QStringLiteral("-2"), QStringLiteral("2"), QStringLiteral("4"));
  Click(*window->Graphics().bbOK);
  ASSERT_EQ(Series().Count(), 25);
  // k / 5 (integer division) gives x = -2 + k / 5, and k % 5 gives y; the modulus of (x + iy) * 2
  // is 2 * hypot(x, y).
  for (int k = 0; k < 25; ++k)
    EXPECT_NEAR(Series().YValues().GetValue(k), 2 * std::hypot(-2.0 + k / 5, -2.0 + k % 5), 1e-15) << k;
  EXPECT_EQ(Surface().Chart->Title().Text(), QStringList{QStringLiteral("|f(comp(x, y) * comp(2, 0))|")});
  EXPECT_EQ(window->cbHistory->itemText(0), QStringLiteral("comp(x, y) * comp(2, 0)"));
  // Resets the engine's global complex form and result, so that later tests start in rectangular
  // form with a zero result.
  engine::ComplexForm = engine::cfRectangular;
  engine::ComplexResult = engine::ComplexZero;
}

}  // namespace surface_plot_page_test
}  // namespace app::testing
