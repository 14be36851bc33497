// Polar plots from the Graphics page: r(phi) typed in the expression line, "Polar" chosen and OK
// pressed by mouse; the polar window's screen, the show-plots items, errors and Stop.
#include "GraphicsPageFixture.h"

#include "chart/series/PolarSeries.h"
#include "engine/evaluator/Evaluator.h"
#include "platform/Color.h"
#include "platform/Menus.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"
#include "tools/plots/PolarPlotWindow.h"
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
namespace polar_plot_page_test {

using testing_support::Click;
using testing_support::ClickAt;
using testing_support::OnScreen;

// Sets up polar plots through the Graphics page, using only mouse clicks and typing, and gives the
// tests access to the polar window and its series.
class PolarPlotPageTest : public GraphicsPageFixture {
protected:
  // Picks the angle unit and the polar type by mouse and types the expression and the range.
  void SetUpPolar(const QString& expression, bool degrees, const QString& from, const QString& to,
                  const QString& steps)
  {
    // Radio button 1 selects degrees and button 0 selects radians.
    QRadioButton& unit = *window->rgAngle->Button(degrees ? 1 : 0);
    // The click lands 6 pixels from the left at mid-height, on the radio's indicator.
    ClickAt(unit, QPointF(6, unit.height() / 2.0));
    Retype(*window->Edit1, expression);
    window->pcCalc->setCurrentWidget(window->Graphics().tsGraph);
    // Polar is the fifth radio button of rgPlot, index 4.
    QRadioButton& polar = *window->Graphics().rgPlot->Button(4);
    ClickAt(polar, QPointF(8, polar.height() / 2.0));
    Retype(*window->Graphics().edFromX, from);
    Retype(*window->Graphics().edToX, to);
    Retype(*window->Graphics().edStepsX, steps);
  }

  tools::TPolarForm& Form() { return *window->Graphics().PolarForm; }
  std::vector<const chart::TPolarSeries*> Series() { return Form().PolarSeries(); }
};

TEST_F(PolarPlotPageTest, ThePolarTypePlotsRPhiIntoTheShownPolarWindow)
{
  Open();
  // "Polar f(x)" stays disabled until a polar plot exists.
  EXPECT_FALSE(window->Graphics().miPolarfx->Enabled());
  SetUpPolar(QStringLiteral("x / 36"), true, QStringLiteral("0"), QStringLiteral("360"), QStringLiteral("360"));
  ASSERT_EQ(window->Graphics().rgPlot->ItemIndex(), 4);
  ASSERT_TRUE(window->Graphics().bbOK->isEnabled());
  Click(*window->Graphics().bbOK);

  ASSERT_TRUE(Form().isVisible());
  ASSERT_EQ(Series().size(), 1u);
  const chart::TPolarSeries& spiral = *Series().front();
  // 360 steps over 0..360 give 361 points, one per degree including both ends.
  ASSERT_EQ(spiral.Count(), 361);
  EXPECT_EQ(spiral.Title(), QStringLiteral("f(x / 36)"));
  EXPECT_TRUE(window->Graphics().miPolarfx->Enabled());
  EXPECT_TRUE(window->sbShow->isEnabled());
  EXPECT_EQ(window->cbHistory->itemText(0), QStringLiteral("x / 36"));
  EXPECT_TRUE(Form().Chart1->View3D());

  Form().MenuItem(QStringLiteral("miView3D")).Click();  // the flat view, to find the points
  Form().setGeometry(60, 60, 641, 507);
  const QImage shown = OnScreen(*Form().Chart1);
  // The alpha byte is masked off so only the RGB channels are compared.
  const QRgb color = platform::ToQColor(spiral.SeriesColor()).rgb() & 0xFFFFFF;
  // k takes the values 30, 85, 140, 195, 250, 305 and 360.
  for (int k = 30; k <= 360; k += 55) {
    SCOPED_TRACE(k);
    EXPECT_DOUBLE_EQ(spiral.XValueAt(k), k);
    // The radius is the angle over 36. At k = 360 it is 10.
    EXPECT_NEAR(spiral.YValueAt(k), k / 36.0, 1e-12);
    bool drawn = false;
    // Searching a 3×3 neighbourhood allows for rounding of the calculated pixel position; valid()
    // skips any pixel outside the capture.
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        const QPoint at(spiral.CalcXPos(k) + dx, spiral.CalcYPos(k) + dy);
        drawn = drawn || (shown.valid(at) && (shown.pixel(at) & 0xFFFFFF) == color);
      }
    EXPECT_TRUE(drawn);
  }
  const QString shots = QStringLiteral(VEXAL_TEST_OUTPUT_DIR "screenshots");
  QDir().mkpath(shots);
  EXPECT_TRUE(OnScreen(Form()).save(shots + QStringLiteral("/polar_from_page.png")));

  // Closing hides; "Polar f(x)" brings it back. Radians over 0..6.2832 reach the same angles.
  Form().close();
  EXPECT_FALSE(Form().isVisible());
  window->Graphics().miPolarfx->Click();
  EXPECT_TRUE(Form().isVisible());
  SetUpPolar(QStringLiteral("1"), false, QStringLiteral("0"), QStringLiteral("6.2832"), QStringLiteral("360"));
  Click(*window->Graphics().bbOK);
  // The second plot adds a second series to the window alongside the first.
  ASSERT_EQ(Series().size(), 2u);
  EXPECT_NEAR(Series().back()->XValueAt(180), 180, 0.001);
  // X values are stored in degrees: 6.2832 rad × 180/π is about 360.000842.
  EXPECT_NEAR(Series().back()->XValueAt(360), 360.0008418, 1e-6);  // 6.2832 rad
}

TEST_F(PolarPlotPageTest, AYRangeLeftWrongUnderContoursDoesNotStopThePolarPlot)
{
  Open();
  window->pcCalc->setCurrentWidget(window->Graphics().tsGraph);
  // Contours are chosen first so the Y fields are enabled, and the range 5..1 is typed in reverse.
  QRadioButton& contour = *window->Graphics().rgPlot->Button(1);
  ClickAt(contour, QPointF(8, contour.height() / 2.0));
  Retype(*window->Graphics().edFromY, QStringLiteral("5"));
  Retype(*window->Graphics().edToY, QStringLiteral("1"));
  SetUpPolar(QStringLiteral("2"), true, QStringLiteral("0"), QStringLiteral("360"), QStringLiteral("36"));
  // Switching to polar disables the Y fields, so their values must not block the plot.
  EXPECT_FALSE(window->Graphics().edFromY->isEnabled());
  EXPECT_FALSE(window->Graphics().edToY->isEnabled());
  platform::ModalScript script([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
  Click(*window->Graphics().bbOK);  // a message box would fail the test
  ASSERT_TRUE(Form().isVisible());
  ASSERT_EQ(Series().size(), 1u);
  // 36 steps give 37 points.
  EXPECT_EQ(Series().front()->Count(), 37);
}

TEST_F(PolarPlotPageTest, AnErrorOrAStopAddsNoSeriesAndShowsNoWindow)
{
  Open();
  SetUpPolar(QStringLiteral("1/(x-90)"), true, QStringLiteral("0"), QStringLiteral("360"), QStringLiteral("360"));
  {
    platform::ModalScript script;
    // The expression is undefined at 90 degrees, so the plot stops with this message.
    script.ExpectMessage(QStringLiteral("Cann't calculate this function\nDivision by zero at x = 90"), platform::mrOk);
    Click(*window->Graphics().bbOK);
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_FALSE(Form().isVisible());
  EXPECT_TRUE(Series().empty());
  // A failed expression is not added to the history.
  EXPECT_NE(window->cbHistory->itemText(0), QStringLiteral("1/(x-90)"));

  // 16000 steps give a long enough run for Stop to be pressed while plotting; mrYes answers the
  // confirmation.
  SetUpPolar(QStringLiteral("x^3"), true, QStringLiteral("0"), QStringLiteral("360"), QStringLiteral("16000"));
  PlotPressingStop(platform::mrYes);
  EXPECT_FALSE(Form().isVisible());
  EXPECT_TRUE(Series().empty());
  // After a stop the progress gauge is back at 0 and "Polar f(x)" stays disabled.
  EXPECT_EQ(window->Graphics().Gauge->value(), 0);
  EXPECT_FALSE(window->Graphics().miPolarfx->Enabled());
}

}  // namespace polar_plot_page_test
}  // namespace app::testing
