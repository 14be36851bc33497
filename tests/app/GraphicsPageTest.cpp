/*
 * Tests of the Graphics page's launchers and the plot windows they open: f(x) curves, contours,
 * colour shades, polar plots and the 3-D view. Each test opens the main window, types the
 * expression and the ranges through SetUpPlot or SetUpPlotXY, and presses OK. It then checks the
 * series or contour layer against Direct, which evaluates the same text as the calculator does.
 * Any message box or menu a click raises is answered by a platform::ModalScript that is set up
 * before that click. The tests share engine::VarValues slots 1 and 2, which hold x and y: Direct
 * writes them, and each plot leaves them where its loop ended.
 */
#include "GraphicsPageFixture.h"

#include "app/pages/UserFunctionsPage.h"
#include "engine/evaluator/Evaluator.h"
#include "plotui/series/Series.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"
#include "tools/plots/ContourPlotWindow.h"
#include "tools/plots/Plot2DWindow.h"
#include "tools/plots/PlotWindowPictures.h"

#include "platform/IniFile.h"
#include "platform/Menus.h"
#include "platform/Shell.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <functional>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace app::testing {
namespace {

using testing_support::Click;
using testing_support::ClickAt;
using testing_support::Drag;

// The expression evaluated directly at (x, y), as the calculator evaluates a typed text.
double Direct(const char* text, double x, double y = 0)
{
  // Writes x and y into the slots a plot also writes, so a call changes the calculator's X and Y
  // as the Variables page shows them. A failed evaluation records a test failure but still returns
  // the value.
  engine::VarValues[1] = x;
  engine::VarValues[2] = y;
  // Starts at 0, so a failing evaluation that sets nothing returns 0 rather than an unset number.
  engine::Extended value = 0;
  EXPECT_TRUE(engine::EvalTypedText(text, value)) << text << " at " << x;
  return double(value);
}

// Every screenshot of these tests goes to the folder this returns.
QString Shots()
{
  // Joins two string literals at compile time, so VEXAL_TEST_OUTPUT_DIR must be a literal ending
  // in a path separator for "screenshots" to become a subfolder.
  const QString shots = QStringLiteral(VEXAL_TEST_OUTPUT_DIR "screenshots");
  // mkpath also makes missing parents and succeeds on an existing folder, so calling it before
  // each save is harmless.
  QDir().mkpath(shots);
  return shots;
}

class GraphicsPageTest : public GraphicsPageFixture {
 protected:
  // Types the expression, opens the Graphics page, picks the plot type and types the X range.
  void SetUpPlot(const QString& expression, const QString& from, const QString& to, const QString& steps)
  {
    // The expression is typed before the page is turned to, so the page's title and legend follow
    // it before the ranges are typed.
    Retype(*window->Edit1, expression);
    window->pcCalc->setCurrentWidget(window->Graphics().tsGraph);
    // Picks f(x) with a plain click on the button, unlike ChooseType, which clicks the round mark.
    Click(*window->Graphics().rgPlot->Button(0));
    // Each range field is retyped whole, so texts left by an earlier case never carry over.
    Retype(*window->Graphics().edFromX, from);
    Retype(*window->Graphics().edToX, to);
    Retype(*window->Graphics().edStepsX, steps);
  }

  // Types the expression and both ranges for a plot over x and y of the type given.
  void SetUpPlotXY(int type, const QString& expression, const QString& range, const QString& steps)
  {
    // Types the expression before choosing the type, so the title of a plot over x and y already
    // names it.
    Retype(*window->Edit1, expression);
    window->pcCalc->setCurrentWidget(window->Graphics().tsGraph);
    Click(*window->Graphics().rgPlot->Button(type));
    // Both minimums get a "-" in front of the range: a range of "2" gives -2..2 on x and on y.
    for (QLineEdit* edit : {window->Graphics().edFromX, window->Graphics().edFromY})
      Retype(*edit, QStringLiteral("-") + range);
    for (QLineEdit* edit : {window->Graphics().edToX, window->Graphics().edToY})
      Retype(*edit, range);
    // Both axes take the same step count, so "40" over a range of "10" gives 41 nodes each way,
    // 0.5 apart.
    Retype(*window->Graphics().edStepsX, steps);
    Retype(*window->Graphics().edStepsY, steps);
  }

  // A click on the type's round button, as the user picks a plot type.
  void ChooseType(int type)
  {
    // Clicks 8 pixels from the left at half height, on the round mark rather than the caption.
    QRadioButton& button = *window->Graphics().rgPlot->Button(type);
    ClickAt(button, QPointF(8, button.height() / 2.0));
  }

  tools::TfmPlot2D& PlotWindow() { return *window->Graphics().fmPlot2D; }
  // The f(x) window's graph, whose layers hold the plotted series.
  plot::TGraph& Graph() { return *PlotWindow().Chart->Graph; }
  // A reference dynamic_cast throws std::bad_cast when the layer at that index is not a series, so
  // a test ends at once instead of reading a wrong layer.
  plotui::TSeries& Series(int index) { return dynamic_cast<plotui::TSeries&>(*Graph().GetLayer(index)); }
  int SeriesCount()
  {
    // Counts only the layers that are series; any other kind of layer is skipped, so the count is
    // the number of curves plotted.
    int count = 0;
    for (int i = 0; i < Graph().GetLayerCount(); ++i)
      count += dynamic_cast<plotui::TSeries*>(Graph().GetLayer(i)) != nullptr;
    return count;
  }
};

TEST_F(GraphicsPageTest, TheFxLauncherPlotsTheCurveAndASecondPlotTakesTheNextColour)
{
  Open();
  // X is set to 7 first, so the checks show the plot itself wrote X.
  engine::VarValues[1] = 7;
  // 200 steps over -2..2 give 201 points, 0.02 apart.
  SetUpPlot(QStringLiteral("x^2"), QStringLiteral("-2"), QStringLiteral("2"), QStringLiteral("200"));
  // StepsX is kept per plot type, and index 0 is the f(x) type.
  EXPECT_EQ(window->Graphics().StepsX[0], 200);
  EXPECT_EQ(window->Graphics().edLegend->text(), QStringLiteral("f(x^2)"));
  EXPECT_FALSE(window->Graphics().edFromY->isEnabled());  // the Y range belongs to the plots over x and y
  EXPECT_TRUE(window->Graphics().Gauge->isVisible());
  Click(*window->Graphics().bbOK);

  ASSERT_TRUE(PlotWindow().isVisible());
  EXPECT_EQ(PlotWindow().windowTitle(), QStringLiteral("2D - Plot"));
  ASSERT_EQ(SeriesCount(), 1);
  plotui::TSeries& square = Series(0);
  // 200 steps give 201 points: both ends are plotted.
  ASSERT_EQ(square.GetCount(), 201);
  EXPECT_EQ(square.Name, QStringLiteral("f(x^2)"));
  EXPECT_EQ(square.GetStyle(), plot::kStyleLineAndPoint);
  // One marker every 10 points: points 0, 10, …, 200 carry one, 21 in all.
  EXPECT_EQ(square.GetMarkerInterval(), 10);
  for (int i = 0; i < 201; ++i) {
    // The expected x at point i: for example, i = 50 gives -2 + 50 × 0.02 = -1.
    const double x = -2 + i * 0.02;
    const plotui::TGraphData& point = square.GetData(i);
    EXPECT_NEAR(point.X2, x, 1e-12) << i;
    // An exact compare: the plot must evaluate each point as a typed calculation does, not merely
    // close to it.
    EXPECT_EQ(point.Y2, Direct("x^2", point.X2)) << i;
    EXPECT_EQ(square.HasMarkerAt(i), i % 10 == 0) << i;
  }
  // The last point is exactly the typed maximum, not -2 plus 200 steps added up with their
  // rounding.
  EXPECT_EQ(square.GetData(200).X2, 2.0);
  EXPECT_EQ(window->cbHistory->itemText(0), QStringLiteral("x^2"));
  // The gauge is back at 0 once the loop ends.
  EXPECT_EQ(window->Graphics().Gauge->value(), 0);
  EXPECT_TRUE(window->sbShow->isEnabled());
  EXPECT_TRUE(window->Graphics().miPlotfx->Enabled());

  // A second expression plotted into the same window adds a series instead of replacing the first.
  Retype(*window->Edit1, QStringLiteral("sin(x) * 3"));
  window->pcCalc->setCurrentWidget(window->Graphics().tsGraph);
  Click(*window->Graphics().bbOK);
  ASSERT_EQ(SeriesCount(), 2);
  plotui::TSeries& sine = Series(1);
  // The legend name drops the blanks of the typed text, while the history below keeps the text as
  // typed.
  EXPECT_EQ(sine.Name, QStringLiteral("f(sin(x)*3)"));
  // The second curve takes a colour and a marker style the first does not use.
  EXPECT_NE(sine.GetColor(), square.GetColor());
  EXPECT_NE(sine.GetMarkerStyle(), square.GetMarkerStyle());
  EXPECT_EQ(PlotWindow().Chart->Legend->Count(), 2);
  for (int i : {0, 37, 100, 200})
    EXPECT_EQ(sine.GetData(i).Y2, Direct("sin(x) * 3", sine.GetData(i).X2)) << i;
  EXPECT_EQ(window->cbHistory->itemText(0), QStringLiteral("sin(x) * 3"));

  QApplication::processEvents();
  // grab renders the window as shown, so events are processed first so that its last paint is
  // included.
  EXPECT_TRUE(PlotWindow().grab().save(Shots() + QStringLiteral("/plot_fx_two_curves.png")));

  // Closing hides; "Plot f(X)" of the show-plots menu brings it back.
  PlotWindow().close();
  EXPECT_FALSE(PlotWindow().isVisible());
  window->Graphics().miPlotfx->Click();
  EXPECT_TRUE(PlotWindow().isVisible());
}

// The show-plots buttons of the Calculator and Extended pages run their menu modally: a script
// answers it, an item whose window never showed is refused, the chosen item shows its window.
TEST_F(GraphicsPageTest, TheShowPlotsMenuIsAnsweredByAScriptAndShowsTheChosenWindow)
{
  Open();
  SetUpPlot(QStringLiteral("x"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("10"));
  Click(*window->Graphics().bbOK);
  ASSERT_TRUE(PlotWindow().isVisible());
  // The Calculator page's and the Extended page's buttons are run through the same steps one after
  // the other.
  for (QToolButton* button : {window->sbShow, window->SpeedButton6}) {
    SCOPED_TRACE(button == window->sbShow ? "Calculator page" : "Extended page");
    PlotWindow().close();
    ASSERT_FALSE(PlotWindow().isVisible());
    QStringList reports;
    {
      // The callback collects the script's failure reports instead of failing the test, so the
      // refused item can be checked below.
      platform::ModalScript script([&](const QString& message) { reports << message; });
      // The two answers are queued in order: the first click gets the disabled item, the second
      // gets the enabled one.
      script.ChooseItem(QStringLiteral("Plot f(X,Y)"));  // its window never showed
      script.ChooseItem(QStringLiteral("Plot f(X)"));
      Click(*button);
      // The refused answer shows nothing, so the window stays hidden after the first click.
      EXPECT_FALSE(PlotWindow().isVisible());
      Click(*button);
      EXPECT_EQ(script.StepsLeft(), 0);
      ASSERT_EQ(script.Answered().size(), 2);
      // The second menu's description lists each item with its enabled state; only f(X) has been
      // plotted.
      EXPECT_EQ(script.Answered().at(1),
                QStringLiteral("popup menu: Plot f(X), Plot f(X,Y) (disabled), 3D-Plot f(X,Y) (disabled), "
                               "Polar f(x) (disabled)"));
    }
    // Exactly one report, for the refused item; the second answer raised none.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.at(0).contains(QStringLiteral("no enabled item \"Plot f(X,Y)\""))) << reports.at(0).toStdString();
    EXPECT_TRUE(PlotWindow().isVisible());
  }
}

TEST_F(GraphicsPageTest, TypingSinXAndPressingTheLauncherShowsItsCurve)
{
  Open();
  QRadioButton& radians = *window->rgAngle->Button(0);
  // Radians are chosen so that sin(1.6) at point 116 is compared in the same angle mode as the
  // plot.
  ClickAt(radians, QPointF(6, radians.height() / 2.0));
  ASSERT_EQ(engine::AngleMode, 0) << window->rgAngle->ItemIndex();
  window->Edit1->setFocus();
  // Typed key by key into the focused line, as a user would type it.
  Type(QStringLiteral("sin(x)"));
  QTabBar& tabs = *window->pcCalc->tabBar();
  // Turns the page by clicking its tab at the tab's centre, not by setting the current widget.
  ClickAt(tabs, tabs.tabRect(window->pcCalc->indexOf(window->Graphics().tsGraph)).center());
  ASSERT_EQ(window->pcCalc->currentWidget(), window->Graphics().tsGraph);
  Click(*window->Graphics().rgPlot->Button(0));
  Click(*window->Graphics().bbOK);

  ASSERT_TRUE(PlotWindow().isVisible());
  QApplication::processEvents();
  ASSERT_EQ(SeriesCount(), 1);
  plotui::TSeries& sine = Series(0);
  // No range was typed: the points come from what the page already held.
  ASSERT_EQ(sine.GetCount(), 201);
  // The curve is on the picture: the series colour at (or next to) the points' pixels.
  const plot::TGraph& graph = Graph();
  // The chart's drawn picture, read pixel by pixel below.
  const platform::TCanvas& picture = PlotWindow().Chart->Image->Picture.Canvas();
  // Samples every 13th point (0, 13, …, 195), 16 points across the curve.
  for (int i = 0; i <= 200; i += 13) {
    const plotui::TGraphData& point = sine.GetData(i);
    EXPECT_EQ(point.Y2, Direct("sin(x)", point.X2)) << i;
    const int px = graph.XToScreen(point.X2);
    const int py = graph.YToScreen(point.Y2);
    bool drawn = false;
    // Looks in a 3 × 3 pixel square around each point, allowing for the rounding of screen
    // coordinates and the width of the line.
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        drawn = drawn || picture.Pixel(px + dx, py + dy) == sine.GetColor();
    EXPECT_TRUE(drawn) << "point " << i << " at " << px << "," << py;
  }
  EXPECT_NEAR(sine.GetData(116).Y2, std::sin(1.6), 1e-15);
  EXPECT_EQ(window->cbHistory->itemText(0), QStringLiteral("sin(x)"));
  EXPECT_TRUE(PlotWindow().grab().save(Shots() + QStringLiteral("/plot_fx_sin.png")));
}

TEST_F(GraphicsPageTest, AChosenColourDrawsTheNextCurveAndHelpAndShowPlotsServeThePage)
{
  Open();
  // The Extended page's show-plots button stays disabled until a plot has been made.
  EXPECT_FALSE(window->SpeedButton6->isEnabled());
  SetUpPlot(QStringLiteral("x"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("10"));
  EXPECT_TRUE(window->Graphics().sbColor->isVisible());
  {
    platform::ModalScript script;
    // The script answers the colour dialog with teal, and PlotColorSet records the choice.
    script.PickColor(platform::clTeal);
    Click(*window->Graphics().sbColor);
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_TRUE(window->Graphics().PlotColorSet);
  Click(*window->Graphics().bbOK);
  ASSERT_EQ(SeriesCount(), 1);
  EXPECT_EQ(Series(0).GetColor(), platform::clTeal);
  window->pcCalc->setCurrentWidget(window->Graphics().tsGraph);
  // The next OK draws in a colour that is not teal even though PlotColorSet is still set from the
  // earlier pick.
  Click(*window->Graphics().bbOK);  // the next curve takes a free colour again
  ASSERT_EQ(SeriesCount(), 2);
  EXPECT_NE(Series(1).GetColor(), platform::clTeal);
  {
    platform::ModalScript script;
    // Cancelling the colour dialog clears PlotColorSet.
    script.Press(platform::mrCancel);
    Click(*window->Graphics().sbColor);
  }
  EXPECT_FALSE(window->Graphics().PlotColorSet);
  // The Extended page's show-plots button follows the Calculator page's.
  EXPECT_TRUE(window->sbShow->isEnabled());
  EXPECT_TRUE(window->SpeedButton6->isEnabled());
  EXPECT_EQ(window->SpeedButton6->toolTip(), QStringLiteral("Show plots"));

  // Help for the plot types that have a page of their own.
  {
    platform::ModalScript script;
    // No help is installed in the test, so the help button raises this message, which the script
    // answers.
    script.ExpectMessage(QString::fromLatin1(platform::kNoHelpInstalled), platform::mrOk);
    Click(*window->Graphics().Button1);
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  // Every plot type can be chosen, also as a settings file may give it.
  for (int type : {3, 4})
    EXPECT_TRUE(window->Graphics().rgPlot->Button(type)->isEnabled());
  // SetItemIndex followed by rgPlotClick selects the type without a mouse click, as loading a
  // setting would.
  window->Graphics().rgPlot->SetItemIndex(3);
  window->Graphics().rgPlotClick();
  EXPECT_TRUE(window->Graphics().bbOK->isEnabled());
  window->Graphics().rgPlot->SetItemIndex(4);
  window->Graphics().rgPlotClick();
  EXPECT_TRUE(window->Graphics().bbOK->isEnabled());
  Click(*window->Graphics().Button1);  // no help page for the polar plot: nothing to answer
  QRadioButton& fx = *window->Graphics().rgPlot->Button(0);
  ClickAt(fx, QPointF(6, fx.height() / 2.0));
  EXPECT_EQ(window->Graphics().rgPlot->ItemIndex(), 0);
  EXPECT_TRUE(window->Graphics().bbOK->isEnabled());
}

TEST_F(GraphicsPageTest, BadRangesAreRefusedWithTheirMessages)
{
  Open();
  struct Case {
    const char* from;
    const char* to;
    const char* steps;
    const char* message;
  };
  const Case cases[] = {
      {"2", "-2", "100", "Maximum X-coordinate must be more than minimum one"},
      {"1", "1", "100", "Maximum X-coordinate must be more than minimum one"},
      {"-1", "1", "1", "Number of Steps must be in the range [2..16000]"},
      {"-1", "1", "16001", "Number of Steps must be in the range [2..16000]"},
      {"-200000", "1", "100", "Minimum X-coordinate must be in the range"},
  };
  for (const Case& c : cases) {
    SetUpPlot(QStringLiteral("x"), QString::fromLatin1(c.from), QString::fromLatin1(c.to), QString::fromLatin1(c.steps));
    // section keeps the first five words: "Minimum X-coordinate must be in the range" is checked
    // as "Minimum X-coordinate must be in", so the exact range numbers need not match.
    PlotExpectingMessage(QString::fromLatin1(c.message).section(QLatin1Char(' '), 0, 4));
    EXPECT_FALSE(PlotWindow().isVisible());
    EXPECT_EQ(SeriesCount(), 0);
    // A refusal must not leave the page disabled as it is during a calculation.
    EXPECT_TRUE(window->Graphics().tsGraph->isEnabled());  // the pages come back after a refusal
  }
  // A Y range the wrong way round stops the plots over x and y.
  SetUpPlotXY(1, QStringLiteral("x+y"), QStringLiteral("2"), QStringLiteral("10"));
  // The Y range is typed backwards, 5 to 1, after SetUpPlotXY typed -2..2.
  Retype(*window->Graphics().edFromY, QStringLiteral("5"));
  Retype(*window->Graphics().edToY, QStringLiteral("1"));
  PlotExpectingMessage(QStringLiteral("Maximum Y-coordinate must be more than minimum one"));
  EXPECT_FALSE(window->Graphics().fmContourPlot->isVisible());
  // Left so under contours, it does not stop f(x), whose Y edits are greyed.
  ChooseType(0);
  EXPECT_FALSE(window->Graphics().edToY->isEnabled());
  Retype(*window->Edit1, QStringLiteral("x"));
  Click(*window->Graphics().bbOK);
  EXPECT_EQ(SeriesCount(), 1);
}

// An empty expression line, or one of blanks, is not plotted as a flat line at 0.
TEST_F(GraphicsPageTest, AnEmptyExpressionSaysThereIsNothingToPlot)
{
  Open();
  // Three types times two empty texts: six runs, each refused with the same message.
  for (int type : {0, 1, 2}) {
    for (const QString& text : {QString(), QStringLiteral("   ")}) {
      if (type == 0)
        SetUpPlot(text, QStringLiteral("-2"), QStringLiteral("2"), QStringLiteral("10"));
      else
        SetUpPlotXY(type, text, QStringLiteral("2"), QStringLiteral("10"));
      PlotExpectingMessage(QStringLiteral("Nothing to plot"));
      EXPECT_EQ(SeriesCount(), 0) << type;
      EXPECT_FALSE(PlotWindow().isVisible()) << type;
      EXPECT_FALSE(window->Graphics().fmContourPlot->isVisible()) << type;
      // A refused contour plot leaves the contour window with no layer to edit.
      EXPECT_EQ(window->Graphics().fmContourPlot->Contour(), nullptr) << type;
      EXPECT_TRUE(window->Graphics().tsGraph->isEnabled());
    }
  }
}

// The calculator's X (and Y) after each kind of plot, as the Variables page shows them: one step past
// the last point of an f(x) plot, the last point of a polar plot, the last node of a plot over x and
// y, and the point where an error stopped the loop. A polar plot leaves Y alone.
TEST_F(GraphicsPageTest, APlotLeavesXAndYWhereItsLoopEnded)
{
  // The number after each case is traced from its range, steps and expression, as in the following
  // comments.
  Open();
  struct Case {
    int type;
    const char* expression;
    const char* range;  // -range..range both ways
    const char* steps;
    bool fails;
    double x, y;  // afterwards; for a line plot Y keeps 8
    const char* shownX;
    const char* shownY;
  };
  // f(x) x^2 over -2..2 in 200 steps: the last point is 2, and the loop leaves X one 0.02 step
  // further on, at 2.02, with Y still at the 8 set below.
  const Case cases[] = {
      {0, "x^2", "2", "200", false, 2.02, 8, "2.02E+0", "8.0E+0"},
      {0, "1/(x-1)", "3", "6", true, 1, 8, "1.0E+0", "8.0E+0"},
      {1, "x*y", "1", "4", false, 1, 1, "1.0E+0", "1.0E+0"},
      {2, "1/(x*y-0.25)", "1", "4", true, -0.5, -0.5, "-5.0E-1", "-5.0E-1"},
      {3, "x+y", "1", "4", false, 1, 1, "1.0E+0", "1.0E+0"},
      {3, "1/(x-0.5)", "1", "4", true, 0.5, -1, "5.0E-1", "-1.0E+0"},
      {4, "x", "3", "6", false, 3, 8, "3.0E+0", "8.0E+0"},
      {4, "1/(x+2)", "3", "6", true, -2, 8, "-2.0E+0", "8.0E+0"},
  };
  for (const Case& c : cases) {
    // Known values beforehand, so the Y that a polar or f(x) plot keeps is visibly the 8 set here.
    engine::VarValues[1] = 7;
    engine::VarValues[2] = 8;
    const QString range = QString::fromLatin1(c.range);
    Retype(*window->Edit1, QString::fromLatin1(c.expression));
    window->pcCalc->setCurrentWidget(window->Graphics().tsGraph);
    ChooseType(c.type);
    ASSERT_EQ(window->Graphics().rgPlot->ItemIndex(), c.type);
    for (QLineEdit* from : {window->Graphics().edFromX, window->Graphics().edFromY})
      Retype(*from, QStringLiteral("-") + range);
    for (QLineEdit* to : {window->Graphics().edToX, window->Graphics().edToY})
      Retype(*to, range);
    for (QLineEdit* steps : {window->Graphics().edStepsX, window->Graphics().edStepsY})
      Retype(*steps, QString::fromLatin1(c.steps));
    if (c.fails)
      PlotExpectingMessage(QStringLiteral("Cann't calculate this function"));
    else
      Click(*window->Graphics().bbOK);
    EXPECT_NEAR(double(engine::VarValues[1]), c.x, 1e-15) << c.expression;
    EXPECT_NEAR(double(engine::VarValues[2]), c.y, 1e-15) << c.expression;
    // The Variables page shows X and Y in the Scn notation, so 2.02 reads "2.02E+0".
    window->pcCalc->setCurrentWidget(window->Variables().tsVars);
    EXPECT_EQ(window->Variables().VarValueEdits[0]->text(), QString::fromLatin1(c.shownX)) << c.expression;
    EXPECT_EQ(window->Variables().VarValueEdits[1]->text(), QString::fromLatin1(c.shownY)) << c.expression;
  }
}

// Choosing the contour type shows the exaggeration the last OK accepted, a plain number of 8 digits.
TEST_F(GraphicsPageTest, TheContourTypeShowsTheLastAcceptedExaggeration)
{
  Open();
  SetUpPlot(QStringLiteral("x"), QStringLiteral("-1"), QStringLiteral("1"), QStringLiteral("4"));
  // Typed under f(x) and accepted by OK, so it becomes the exaggeration remembered for contours.
  Retype(*window->Graphics().edExaggerate, QStringLiteral("1.23456789"));
  Click(*window->Graphics().bbOK);
  Retype(*window->Graphics().edExaggerate, QStringLiteral("5"));  // typed, never accepted
  // The shade type keeps the field's text as typed, so the unaccepted 5 is still shown.
  ChooseType(2);
  EXPECT_EQ(window->Graphics().edExaggerate->text(), QStringLiteral("5"));
  ChooseType(1);
  // The accepted 1.23456789 comes back rounded to 8 digits, 1.2345679, as a plain number.
  EXPECT_EQ(window->Graphics().edExaggerate->text(), QStringLiteral("1.2345679"));  // not in the Scn notation
  Retype(*window->Graphics().edExaggerate, QStringLiteral("0.5"));
  Click(*window->Graphics().bbOK);
  EXPECT_TRUE(window->Graphics().fmContourPlot->isVisible());
  window->pcCalc->setCurrentWidget(window->Graphics().tsGraph);
  ChooseType(0);
  EXPECT_EQ(window->Graphics().rgPlot->ItemIndex(), 0);
  Retype(*window->Graphics().edExaggerate, QStringLiteral("9"));
  ChooseType(1);
  // 0.5 was accepted by the contour OK, and the typed 9 was never accepted, so 0.5 comes back.
  EXPECT_EQ(window->Graphics().edExaggerate->text(), QStringLiteral("0.5"));
}

TEST_F(GraphicsPageTest, AnErrorAtAPointShowsNoWindowAndSaysWhichErrorAtWhichX)
{
  Open();
  // 6 steps over -3..3 visit the whole numbers, so the first failure is exactly at x = 1.
  SetUpPlot(QStringLiteral("1/(x-1)"), QStringLiteral("-3"), QStringLiteral("3"), QStringLiteral("6"));
  {
    platform::ModalScript script;
    // The message is the fixed first line followed by the error and the point where it happened.
    script.ExpectMessage(QStringLiteral("Cann't calculate this function\nDivision by zero at x = 1"), platform::mrOk);
    Click(*window->Graphics().bbOK);
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_FALSE(PlotWindow().isVisible());
  EXPECT_EQ(SeriesCount(), 0);
  // The failing point's error also shows in the result line, in red.
  EXPECT_TRUE(Result().startsWith(QStringLiteral("Division by zero")));
  EXPECT_TRUE(ResultIsRed());
  // A failed plot is not added to the history.
  EXPECT_NE(window->cbHistory->itemText(0), QStringLiteral("1/(x-1)"));

  // At the first point, with a syntax error the text itself gives.
  SetUpPlot(QStringLiteral("ln(x"), QStringLiteral("-3"), QStringLiteral("3"), QStringLiteral("6"));
  // An unclosed bracket fails at the first point, x = -3.
  PlotExpectingMessage(QStringLiteral("at x = -3"));
  EXPECT_FALSE(PlotWindow().isVisible());
  EXPECT_EQ(SeriesCount(), 0);
  // An overflow is not plotted as a number either.
  SetUpPlot(QStringLiteral("exp(x)"), QStringLiteral("0"), QStringLiteral("100000"), QStringLiteral("10"));
  // 10 steps over 0..100000 are 10000 apart: exp(0) is fine, and exp(10000) overflows at the
  // second point.
  PlotExpectingMessage(QStringLiteral("Overflow at x = 10000"));
  EXPECT_EQ(SeriesCount(), 0);
}

TEST_F(GraphicsPageTest, TheStopButtonEndsTheLoopWithoutAPlotAndNoToTheQuestionLetsItFinish)
{
  Open();
  // 16000 steps give 16001 points, so the loop runs long enough for the zero-delay timer in
  // PlotPressingStop to press Stop while it pumps events.
  SetUpPlot(QStringLiteral("x^3"), QStringLiteral("-5"), QStringLiteral("5"), QStringLiteral("16000"));
  // Yes ends the loop: no series is added, the gauge is reset and the page is enabled again.
  PlotPressingStop(platform::mrYes);
  EXPECT_FALSE(PlotWindow().isVisible());
  EXPECT_EQ(SeriesCount(), 0);
  EXPECT_EQ(window->Graphics().Gauge->value(), 0);
  EXPECT_TRUE(window->Graphics().tsGraph->isEnabled());
  // No lets the same loop finish, so all 16001 points are plotted.
  PlotPressingStop(platform::mrNo);
  ASSERT_EQ(SeriesCount(), 1);
  EXPECT_EQ(Series(0).GetCount(), 16001);
  EXPECT_TRUE(PlotWindow().isVisible());
}

TEST_F(GraphicsPageTest, ZoomPreviousAtTheLastStepDisablesTheZoomControls)
{
  Open();
  SetUpPlot(QStringLiteral("x"), QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("10"));
  Click(*window->Graphics().bbOK);
  tools::TfmPlot2D& plot = PlotWindow();
  QApplication::processEvents();
  // Right after plotting there is no earlier zoom to go back to and nothing to zoom out of.
  EXPECT_FALSE(plot.sbZoomPrev->isEnabled());
  EXPECT_FALSE(plot.sbZoomOut->isEnabled());
  Click(*plot.sbZoomIn);
  EXPECT_TRUE(plot.sbZoomPrev->isEnabled());
  EXPECT_TRUE(plot.miZoomPrev->isEnabled());
  QWidget& image = *plot.Chart->Image;
  const plot::TFloatRect before = Graph().Range;
  // The range is about 10 wide, within 3, allowing for the axis margins.
  EXPECT_NEAR(before.Right - before.Left, 10, 3);
  // Drags from 30 % to 60 % of the image in both directions; the selected box is less than half as
  // wide as the range.
  Drag(image, QPointF(image.width() * 0.3, image.height() * 0.3), QPointF(image.width() * 0.6, image.height() * 0.6));
  // The drag adds one entry to the graph's zoom list, and that count is asserted before the
  // previous zoom is restored.
  ASSERT_EQ(Graph().Zoom.GetCount(), 1);
  EXPECT_LT(Graph().Range.Right - Graph().Range.Left, 0.5 * (before.Right - before.Left));
  // Going back from the only zoom entry restores the range saved before it and leaves nothing to
  // go back to, so every zoom control is disabled.
  Click(*plot.sbZoomPrev);
  EXPECT_DOUBLE_EQ(Graph().Range.Left, before.Left);
  EXPECT_DOUBLE_EQ(Graph().Range.Right, before.Right);
  for (QWidget* control : {static_cast<QWidget*>(plot.sbZoomPrev), static_cast<QWidget*>(plot.sbZoomOut)})
    EXPECT_FALSE(control->isEnabled());
  EXPECT_FALSE(plot.miZoomPrev->isEnabled());
  EXPECT_FALSE(plot.miZoomOut->isEnabled());
}

TEST_F(GraphicsPageTest, BoundsSettingsAndTheThreeDFrameSurviveARestart)
{
  Open();
  SetUpPlot(QStringLiteral("x"), QStringLiteral("-4"), QStringLiteral("6"), QStringLiteral("50"));
  Click(*window->Graphics().bbOK);
  tools::TfmPlot2D& plot = PlotWindow();
  // The frame width before the 3-D view, which leaving 3-D must bring back, even after a restart.
  const int frame = plot.Chart->Frame->Width();
  // The size 500 × 400 is what the restarted window must have.
  plot.setGeometry(120, 130, 500, 400);
  Click(*plot.sbVertGrid);
  EXPECT_TRUE(plot.Chart->XAxis->Grid());
  Click(*plot.sb3D);
  EXPECT_EQ(plot.Chart->Frame->Width(), 10);
  EXPECT_NE(plot.Chart->View3D(), 0);
  Click(*plot.sbLegend);
  EXPECT_FALSE(plot.miShowLegend->isChecked());
  // Closed while still in 3-D, so the restart must restore the 3-D view and also the 2-D frame it
  // replaced.
  plot.close();  // in 3-D view
  Close();

  Open();
  EXPECT_EQ(window->Graphics().edFromX->text(), QStringLiteral("-4"));
  EXPECT_EQ(window->Graphics().edToX->text(), QStringLiteral("6"));
  EXPECT_EQ(window->Graphics().StepsX[0], 50);
  tools::TfmPlot2D& again = PlotWindow();
  EXPECT_FALSE(again.isVisible());
  // Shown stays false after the restart: the window is not shown until a new plot or the menu
  // shows it.
  EXPECT_FALSE(again.Shown);
  EXPECT_EQ(again.size(), QSize(500, 400));
  EXPECT_TRUE(again.Chart->XAxis->Grid());
  EXPECT_NE(again.Chart->View3D(), 0);
  Click(*again.sb3D);  // back to 2-D: the frame of before the 3-D view
  EXPECT_EQ(again.Chart->View3D(), 0);
  EXPECT_EQ(again.Chart->Frame->Width(), frame);
  // Two more toggles check that going in and out of 3-D again keeps the same 2-D frame.
  Click(*again.sb3D);
  Click(*again.sb3D);
  EXPECT_EQ(again.Chart->Frame->Width(), frame);
}

// A "," that separates no argument of its call is the error's place at a point too, not the call.
TEST_F(GraphicsPageTest, ACommaThatSeparatesNoArgumentIsThePlaceOfAPointsError)
{
  Open();
  // Counting from 1, position 8 is the comma inside "(x, 2)", which separates no argument of mean.
  SetUpPlot(QStringLiteral("mean((x, 2), 3)"), QStringLiteral("-3"), QStringLiteral("3"), QStringLiteral("6"));
  PlotExpectingMessage(QStringLiteral("Syntax error at x = -3"));
  // The error is reported at the comma's position, and the comma is selected in the line.
  EXPECT_EQ(Result(), QStringLiteral("Syntax error: position 8"));
  EXPECT_EQ(window->Edit1->selectedText(), QStringLiteral(","));
}

// The error of a point is placed on the line as typed, blanks and all, as a calculation of the line places it.
TEST_F(GraphicsPageTest, AnErrorAtAPointIsPlacedOnTheTypedLineAsACalculationPlacesIt)
{
  Open();
  const QString typed = QStringLiteral("2 + 1 / (x - 1)");
  // Blanks count as positions: in "2 + 1 / (x - 1)" the 9th character is the opening bracket.
  SetUpPlot(typed, QStringLiteral("-3"), QStringLiteral("3"), QStringLiteral("6"));
  PlotExpectingMessage(QStringLiteral("Division by zero at x = 1"));
  const QString plotted = Result();
  const QString selected = window->Edit1->selectedText();
  EXPECT_EQ(plotted, QStringLiteral("Division by zero: position 9"));
  // The selection covers the whole bracketed term, from position 9 to its closing bracket.
  EXPECT_EQ(selected, QStringLiteral("(x - 1)"));

  window->pcCalc->setCurrentWidget(window->tsCalc);
  engine::VarValues[1] = 1;
  // A calculation of the same text with X at 1 must report the same error and select the same text
  // as the plot did.
  Calculate(typed);
  EXPECT_EQ(Result(), plotted);
  EXPECT_EQ(window->Edit1->selectedText(), selected);
}

// A user function that fails at a point names its inner error and that error's place in its body, in
// every kind of plot, as the expression line names it; the line shows what a calculation of it shows.
TEST_F(GraphicsPageTest, AUserFunctionsErrorAtAPointNamesTheInnerErrorInEveryKindOfPlot)
{
  Open();
  window->UserFunctions().edFuncName->setText(QStringLiteral("H(a)"));
  // In the body "2+1/(a-1)" the fifth character is the bracket, which is the inner position named
  // in the message.
  window->UserFunctions().edFuncExpres->setText(QStringLiteral("2+1/(a-1)"));
  window->UserFunctions().bbAddFunc->click();
  const QString inner = QStringLiteral("User Function Error \"Division by zero position: 5\" ");
  struct Case {
    int type;
    const char* point;
  };
  // The plots over x and y reach x = 1 first at its column's first y, -3, because y runs in the
  // inner loop.
  const Case cases[] = {{0, "x = 1"}, {1, "x = 1, y = -3"}, {2, "x = 1, y = -3"}, {3, "x = 1, y = -3"}, {4, "x = 1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Every run starts from a freshly typed line, so each type is checked on the same text.
    Retype(*window->Edit1, QStringLiteral("3 * H(x)"));
    window->pcCalc->setCurrentWidget(window->Graphics().tsGraph);
    ChooseType(c.type);
    ASSERT_EQ(window->Graphics().rgPlot->ItemIndex(), c.type);
    for (QLineEdit* from : {window->Graphics().edFromX, window->Graphics().edFromY})
      Retype(*from, QStringLiteral("-3"));
    for (QLineEdit* to : {window->Graphics().edToX, window->Graphics().edToY})
      Retype(*to, QStringLiteral("3"));
    for (QLineEdit* steps : {window->Graphics().edStepsX, window->Graphics().edStepsY})
      Retype(*steps, QStringLiteral("6"));
    {
      platform::ModalScript script;
      script.ExpectMessage(QStringLiteral("Cann't calculate this function\n") + inner + QStringLiteral(" at ") +
                               QString::fromLatin1(c.point),
                           platform::mrOk);
      Click(*window->Graphics().bbOK);
      EXPECT_EQ(script.StepsLeft(), 0);
    }
    // The result line names the inner error followed by the position inside the function's body.
    EXPECT_EQ(Result(), inner + QStringLiteral(": position 5"));
    // The selection on the line is the call H(x), not a place inside the function's body.
    EXPECT_EQ(window->Edit1->selectedText(), QStringLiteral("H(x)"));
  }
  window->pcCalc->setCurrentWidget(window->tsCalc);
  engine::VarValues[1] = 1;
  Calculate(QStringLiteral("3 * H(x)"));
  EXPECT_EQ(Result(), inner + QStringLiteral(": position 5"));
  EXPECT_EQ(window->Edit1->selectedText(), QStringLiteral("H(x)"));
}

// A user function whose search has a bracket moving with x: its contour draws through the nodes
// (-1.35, 1.5) and (1.5, -1.35), where the inner search stopped with error 6 ("Extremum not found") in
// the 40 by 40 contour over [-3, 3] (whose nodes are these same doubles).
TEST_F(GraphicsPageTest, TheContourOfAUserFunctionWithAMovingBracketDraws)
{
  Open();
  window->UserFunctions().edFuncName->setText(QStringLiteral("G(s,t)"));
  window->UserFunctions().edFuncExpres->setText(QStringLiteral("min(-10,10,max(x-1,x+1,-abs(x-s-t)))"));
  window->UserFunctions().bbAddFunc->click();
  // Three steps each way; the ranges are then retyped to -1.35..1.5, giving nodes -1.35, -0.4,
  // 0.55, 1.5, 0.95 apart.
  SetUpPlotXY(1, QStringLiteral("G(x,y)"), QStringLiteral("3"), QStringLiteral("3"));
  for (QLineEdit* from : {window->Graphics().edFromX, window->Graphics().edFromY})
    Retype(*from, QStringLiteral("-1.35"));
  for (QLineEdit* to : {window->Graphics().edToX, window->Graphics().edToY})
    Retype(*to, QStringLiteral("1.5"));
  Click(*window->Graphics().bbOK);  // a message box, which nothing answers, fails the test
  EXPECT_TRUE(window->Graphics().fmContourPlot->isVisible());
  EXPECT_NE(window->Graphics().fmContourPlot->Contour(), nullptr);
  // The inner search's failure must not turn the result line red.
  EXPECT_FALSE(ResultIsRed());
}

TEST_F(GraphicsPageTest, TheContourLauncherEvaluatesTheGridAndDrawsLabelledContours)
{
  Open();
  // 40 steps over -10..10 give 41 nodes 0.5 apart each way.
  SetUpPlotXY(1, QStringLiteral("sin(x*10)*cos(y*10)"), QStringLiteral("10"), QStringLiteral("40"));
  EXPECT_TRUE(window->Graphics().edFromY->isEnabled());
  EXPECT_TRUE(window->Graphics().edNumCont->isVisible());
  EXPECT_EQ(window->Graphics().edTitle->text(), QStringLiteral("f(sin(x*10)*cos(y*10))"));
  Click(*window->Graphics().bbOK);
  tools::TfmContourPlot& contours = *window->Graphics().fmContourPlot;
  ASSERT_TRUE(contours.isVisible());
  EXPECT_EQ(contours.windowTitle(), QStringLiteral("Contour Plot f(x,y)"));
  ASSERT_NE(contours.Contour(), nullptr);
  const plot::TContour& layer = *contours.Contour();
  // The contour's value lists are indexed from 1, so 41 nodes run from index 1 to 41.
  ASSERT_EQ(layer.XValues.GetCount(), 41);
  ASSERT_EQ(layer.YValues.GetCount(), 41);
  // Rows times Y values is 41 × 41 = 1681, the whole grid.
  EXPECT_EQ(layer.ZValues.GetRowCount() * layer.YValues.GetCount(), 1681);
  // Nodes from both corners and from inside are compared exactly with Direct at the same x and y.
  for (const auto& [i, j] : {std::pair{1, 1}, std::pair{17, 33}, std::pair{41, 41}, std::pair{41, 2}})
    EXPECT_EQ(layer.ZValues.GetValue(i, j),
              Direct("sin(x*10)*cos(y*10)", layer.XValues.GetValue(i), layer.YValues.GetValue(j)))
        << i << "," << j;
  EXPECT_EQ(layer.XValues.GetValue(1), -10.0);
  EXPECT_EQ(layer.YValues.GetValue(41), 10.0);
  // The contour holds the grid the launcher evaluated, node for node (the one copy there is).
  for (int k = 1; k <= 41; ++k) {
    // For example, k = 17 gives -10 + 16 × 0.5 = -2. The last node is exactly 10, not a sum of
    // steps.
    EXPECT_EQ(layer.XValues.GetValue(k), k == 41 ? 10.0 : -10 + (k - 1) * 0.5) << k;
    EXPECT_EQ(layer.YValues.GetValue(k), k == 41 ? 10.0 : -10 + (k - 1) * 0.5) << k;
  }
  EXPECT_EQ(layer.LevelCount, 10);
  EXPECT_FALSE(layer.Chains.empty());
  EXPECT_EQ(contours.Chart->Legend->Count(), 1);
  // The lines' colours by level are shown on the colour scale below the plot.
  const plot::TColorLegend& scale = *contours.Chart->Graph->ColorLegends[0];
  EXPECT_EQ(scale.GetCount(), 1);
  EXPECT_TRUE(scale.GetVisible());
  EXPECT_EQ(scale.Style, plot::lsBottom);
  EXPECT_TRUE(contours.sbAddContours->isVisible());
  EXPECT_EQ(window->cbHistory->itemText(0), QStringLiteral("sin(x*10)*cos(y*10)"));
  QApplication::processEvents();
  EXPECT_TRUE(contours.grab().save(Shots() + QStringLiteral("/plot_contour.png")));

  // The menu's radio items and the buttons show one mode; a new contour starts in it.
  EXPECT_TRUE(contours.sbBreakEdit->Down());
  EXPECT_TRUE(contours.Arrow1->isChecked());
  // Triggering the menu action moves the button that is down and the contour's edit mode together.
  contours.Movelabel1->trigger();
  EXPECT_TRUE(contours.sbAddLabels->Down());
  EXPECT_FALSE(contours.sbBreakEdit->Down());
  EXPECT_EQ(contours.Contour()->EditMode, plot::emAddMoveLabel);
  Click(*contours.sbAddContours);
  EXPECT_TRUE(contours.AddContour1->isChecked());
  EXPECT_FALSE(contours.Movelabel1->isChecked());
  window->pcCalc->setCurrentWidget(window->Graphics().tsGraph);
  // A new plot clears the window first and starts its contour in the mode chosen last.
  Click(*window->Graphics().bbOK);
  ASSERT_NE(contours.Contour(), nullptr);
  EXPECT_EQ(contours.Chart->Graph->GetLayerCount(), 1);  // the previous contour went with the clear
  EXPECT_EQ(contours.Contour()->EditMode, plot::emAddContour);
  // Break edit checks the arrow item and clears the edit mode to emNone.
  Click(*contours.sbBreakEdit);
  EXPECT_TRUE(contours.Arrow1->isChecked());
  EXPECT_EQ(contours.Contour()->EditMode, plot::emNone);
}

// Stop pressed once the contour window shows, while the levels are traced: Yes ends the tracing
// and no contour is shown; a grid whose values can't be held is refused before the evaluation.
TEST_F(GraphicsPageTest, TheStopButtonEndsTheContourTracingAndATooLargeGridIsRefused)
{
  Open();
  // 300 steps give a 301 × 301 grid, large enough that the levels are still being traced when the
  // window first shows.
  SetUpPlotXY(1, QStringLiteral("sin(x*10)*cos(y*10)"), QStringLiteral("10"), QStringLiteral("300"));
  {
    platform::ModalScript script;
    script.ExpectMessage(QStringLiteral("Do you really want to stop the calculation?"), platform::mrYes);
    // Queues itself again on each turn of the event loop until the window shows, then presses
    // Stop. It captures itself by reference, and it lives in this block until the click on OK
    // returns.
    std::function<void()> stopWhenShown = [&] {
      if (window->Graphics().fmContourPlot->isVisible())
        Click(*window->sbStop);
      else
        QTimer::singleShot(0, window.get(), stopWhenShown);
    };
    QTimer::singleShot(0, window.get(), stopWhenShown);
    Click(*window->Graphics().bbOK);
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(window->Graphics().fmContourPlot->Contour(), nullptr);
  EXPECT_TRUE(window->Graphics().tsGraph->isEnabled());

  // 16000 steps on both axes make a 16001 × 16001 grid, which is refused before any point is
  // evaluated.
  Retype(*window->Graphics().edStepsX, QStringLiteral("16000"));
  Retype(*window->Graphics().edStepsY, QStringLiteral("16000"));
  PlotExpectingMessage(QStringLiteral("Too many points for a contour plot: 16001 x 16001"));
  EXPECT_EQ(window->Graphics().fmContourPlot->Contour(), nullptr);
  // The refusal also leaves no layer behind from the stopped plot.
  EXPECT_EQ(window->Graphics().fmContourPlot->Chart->Graph->GetLayerCount(), 0);
}

// The contour and shade titles name the expression being plotted, however the type and the
// expression line changed on the page, until the user types a title of their own.
TEST_F(GraphicsPageTest, TitlesAndLegendsFollowTheExpressionUnlessTheUserTypedTheirOwn)
{
  Open();
  SetUpPlot(QStringLiteral("x^2"), QStringLiteral("-1"), QStringLiteral("1"), QStringLiteral("10"));
  Click(*window->Graphics().bbOK);
  // Typed while f(x) is chosen: the legend follows the new expression at once.
  Retype(*window->Edit1, QStringLiteral("sin(x)*cos(y)"));  // on the page, under f(x)
  EXPECT_EQ(window->Graphics().edLegend->text(), QStringLiteral("f(sin(x)*cos(y))"));
  ChooseType(1);
  EXPECT_EQ(window->Graphics().edTitle->text(), QStringLiteral("f(sin(x)*cos(y))"));
  Click(*window->Graphics().bbOK);
  plotui::TPlot& contours = *window->Graphics().fmContourPlot->Chart;
  EXPECT_EQ(contours.Title->Text(), QStringLiteral("f(sin(x)*cos(y))#"));  // one line
  // The colour legend names the bare expression, without the f( ) that the title adds.
  EXPECT_EQ(contours.Graph->ColorLegends[0]->Layer->Name, QStringLiteral("sin(x)*cos(y)"));

  window->pcCalc->setCurrentWidget(window->Graphics().tsGraph);
  ChooseType(2);
  // A title typed by the user stops following, so neither the new expression nor the change of
  // type replaces it.
  Retype(*window->Graphics().edTitle, QStringLiteral("Waves"));
  Retype(*window->Edit1, QStringLiteral("x*y"));
  ChooseType(1);
  EXPECT_EQ(window->Graphics().edTitle->text(), QStringLiteral("Waves"));
  Click(*window->Graphics().bbOK);
  EXPECT_EQ(contours.Title->Text(), QStringLiteral("Waves#"));

  // Emptied, the title follows again; the f(x) type has none and the legend follows there.
  window->pcCalc->setCurrentWidget(window->Graphics().tsGraph);
  // Emptying the title makes it follow the expression again, as the next check shows.
  Retype(*window->Graphics().edTitle, QString());
  Retype(*window->Edit1, QStringLiteral("x+y"));
  EXPECT_EQ(window->Graphics().edTitle->text(), QStringLiteral("f(x+y)"));
  Retype(*window->Graphics().edLegend, QStringLiteral("Mine"));
  // The f(x) type shows an empty title, while the legend typed by the user stays.
  ChooseType(0);
  EXPECT_EQ(window->Graphics().edTitle->text(), QString());
  EXPECT_EQ(window->Graphics().edLegend->text(), QStringLiteral("Mine"));
  ChooseType(2);
  EXPECT_EQ(window->Graphics().edTitle->text(), QStringLiteral("f(x+y)"));
}

TEST_F(GraphicsPageTest, TheColourShadeHidesTheEditModesAndItsLegendButtonTogglesTheColourLegend)
{
  Open();
  // 30 steps over -3..3; the shade type hides the number-of-contours field.
  SetUpPlotXY(2, QStringLiteral("x*y"), QStringLiteral("3"), QStringLiteral("30"));
  EXPECT_FALSE(window->Graphics().edNumCont->isVisible());
  Click(*window->Graphics().bbOK);
  tools::TfmContourPlot& shade = *window->Graphics().fmContourPlot;
  ASSERT_TRUE(shade.isVisible());
  EXPECT_EQ(shade.windowTitle(), QStringLiteral("Color Shade f(x,y)"));
  ASSERT_NE(shade.Contour(), nullptr);
  EXPECT_TRUE(shade.ColorShade());
  // A colour shade has a single level.
  EXPECT_EQ(shade.Contour()->LevelCount, 1);
  for (platform::TSpeedButton* button : {shade.sbAddContours, shade.sbDeleteContours, shade.sbAddLabels, shade.sbDeleteLabels,
                              shade.sbBreakEdit})
    EXPECT_FALSE(button->isVisible());
  EXPECT_FALSE(shade.Arrow1->isVisible());
  EXPECT_EQ(shade.Chart->Legend->Count(), 0);
  plot::TColorLegend& colors = *shade.Chart->Graph->ColorLegends[0];
  // The starting visibility is read first, so the test holds whichever way the layout was stored.
  const bool before = colors.GetVisible();
  Click(*shade.sbLegend);
  EXPECT_EQ(colors.GetVisible(), !before);
  EXPECT_EQ(shade.miShowLegend->isChecked(), !before);
  // The menu item toggles the same colour legend back, and the chart's own legend stays visible.
  shade.miShowLegend->trigger();
  EXPECT_EQ(colors.GetVisible(), before);
  EXPECT_TRUE(shade.Chart->Legend->Visible());
  QApplication::processEvents();
  EXPECT_TRUE(shade.grab().save(Shots() + QStringLiteral("/plot_colour_shade.png")));

  // A failed grid shows no new plot and leaves the window with no contour to edit.
  SetUpPlotXY(1, QStringLiteral("1/(x*y-1)"), QStringLiteral("1"), QStringLiteral("2"));
  // 2 steps over -1..1 give nodes -1, 0, 1, so the very first node (-1, -1) gives 1 - 1 = 0 and
  // fails.
  PlotExpectingMessage(QStringLiteral("Division by zero at x = -1, y = -1"));
  EXPECT_EQ(shade.Contour(), nullptr);
  EXPECT_EQ(shade.Chart->Graph->GetLayerCount(), 0);  // no layer keeps the failed grid
  EXPECT_EQ(engine::ProcDigits, 9);
  // With no contour left, the action only moves the button and the menu check.
  shade.AddContour1->trigger();  // changes only the controls
  EXPECT_TRUE(shade.sbAddContours->Down());
  EXPECT_TRUE(shade.AddContour1->isChecked());
  EXPECT_NE(window->cbHistory->itemText(0), QStringLiteral("1/(x*y-1)"));
}

TEST_F(GraphicsPageTest, InComplexModeTheContourShowsTheModulusAtEveryPointOfATextWithBlanks)
{
  Open();
  {
    platform::ModalScript script;  // the complex syntax note
    // Switching to complex mode raises a note form, which the script closes with OK.
    script.Act([](platform::Form& form) { form.SetModalResult(platform::mrOk); });
    window->rgReal->SetItemIndex(1);
    window->rgReal->OnClick();
  }
  ASSERT_TRUE(window->ComplexMode);
  // 4 steps over -2..2 give 5 nodes each way, 1 apart; the blanks in the text are kept.
  SetUpPlotXY(1, QStringLiteral("comp(x, y) * comp(2, 0)"), QStringLiteral("2"), QStringLiteral("4"));
  Click(*window->Graphics().bbOK);
  tools::TfmContourPlot& contours = *window->Graphics().fmContourPlot;
  ASSERT_NE(contours.Contour(), nullptr);
  EXPECT_TRUE(contours.Chart->Title->Text().startsWith(QStringLiteral("|f(comp(x, y) * comp(2, 0))|")));
  const plot::TContour& layer = *contours.Contour();
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 5; ++j) {
      const double x = layer.XValues.GetValue(i);
      const double y = layer.YValues.GetValue(j);
      // The contour holds the modulus: |2(x + iy)| = 2·hypot(x, y); for example, at (1, -2) it is
      // 2√5.
      EXPECT_NEAR(layer.ZValues.GetValue(i, j), 2 * std::hypot(x, y), 1e-12) << x << "," << y;
    }
  EXPECT_EQ(window->Edit1->text(), QStringLiteral("comp(x, y) * comp(2, 0)"));
  EXPECT_EQ(window->cbHistory->itemText(0), QStringLiteral("comp(x, y) * comp(2, 0)"));
  // Back to real mode, with no script set for this switch.
  window->rgReal->SetItemIndex(0);
  window->rgReal->OnClick();
}

TEST_F(GraphicsPageTest, SwitchingAGridOnDrawsOnlyItsAxisOverTheShadeAndSwitchingItOffRepaintsAll)
{
  Open();
  SetUpPlotXY(2, QStringLiteral("x*y"), QStringLiteral("3"), QStringLiteral("30"));
  Click(*window->Graphics().bbOK);
  tools::TfmContourPlot& shade = *window->Graphics().fmContourPlot;
  ASSERT_TRUE(shade.isVisible());
  QApplication::processEvents();
  const plot::TGraph& graph = *shade.Chart->Graph;
  platform::TBitmap& picture = shade.Chart->Image->Picture;
  // A row 7 pixels below the middle of the plot area, used for every check below.
  const int row = (graph.GetPlotRect().Top + graph.GetPlotRect().Bottom) / 2 + 7;
  // The x = 1 grid line should fall on this column, while 1.3 falls between grid lines.
  const int gridColumn = graph.XToScreen(1);  // a major tick
  const int markColumn = graph.XToScreen(1.3);
  // A mark only a full repaint removes.
  picture.Canvas().SetPixel(markColumn, row, platform::clFuchsia);
  // The shade's colour at the grid column before any grid is drawn, for comparison after it is
  // switched off.
  const QRgb shaded = picture.Image().pixel(gridColumn, row);

  Click(*shade.sbVertGrid);
  EXPECT_TRUE(shade.Chart->XAxis->Grid());
  EXPECT_NE(picture.Image().pixel(gridColumn, row), shaded);  // the grid line over the shade
  EXPECT_EQ(picture.Canvas().Pixel(markColumn, row), platform::clFuchsia);
  EXPECT_TRUE(shade.grab().save(Shots() + QStringLiteral("/plot_shade_grid_on.png")));

  Click(*shade.sbVertGrid);
  EXPECT_FALSE(shade.Chart->XAxis->Grid());
  EXPECT_EQ(picture.Image().pixel(gridColumn, row), shaded);
  EXPECT_NE(picture.Canvas().Pixel(markColumn, row), platform::clFuchsia);

  // The horizontal grid alike, through the menu.
  picture.Canvas().SetPixel(markColumn, row, platform::clFuchsia);
  const int gridRow = graph.YToScreen(1);
  // Three pixels right of the mark, so the painted mark does not disturb this reading.
  const QRgb shadedRow = picture.Image().pixel(markColumn + 3, gridRow);
  Click(*shade.sbHorizGrid);
  // The horizontal grid line is drawn over the shade, and the mark shows this was again not a full
  // repaint.
  EXPECT_NE(picture.Image().pixel(markColumn + 3, gridRow), shadedRow);
  EXPECT_EQ(picture.Canvas().Pixel(markColumn, row), platform::clFuchsia);
}

TEST_F(GraphicsPageTest, ThePlotWindowsShowPicturesOnTheirButtonsAndRegisterTheirCursors)
{
  Open();
  for (const tools::TPlotWindow* plotWindow :
       {static_cast<const tools::TPlotWindow*>(window->Graphics().fmPlot2D.get()),
        static_cast<const tools::TPlotWindow*>(window->Graphics().fmContourPlot.get())})
    for (const platform::TSpeedButton* button : plotWindow->ToolBar->findChildren<platform::TSpeedButton*>()) {
      // Every tool button of both windows has a 16 × 16 picture and a hint.
      EXPECT_EQ(button->Glyph().Width(), 16) << button->objectName().toStdString();
      EXPECT_EQ(button->Glyph().Height(), 16) << button->objectName().toStdString();
      EXPECT_FALSE(button->Hint().isEmpty()) << button->objectName().toStdString();
    }
  // The stored layout: the f(x) title bold and centred, the contour title plain at the left with
  // a black foot shown below.
  const plotui::TPlot& fx = *window->Graphics().fmPlot2D->Chart;
  const plotui::TPlot& xy = *window->Graphics().fmContourPlot->Chart;
  EXPECT_TRUE(fx.Title->Font().Style() & platform::fsBold);
  EXPECT_EQ(fx.Title->Alignment(), plot::taCenter);
  EXPECT_FALSE(fx.Foot->Visible());
  EXPECT_EQ(fx.Foot->Font().Color(), platform::clWhite);
  EXPECT_FALSE(xy.Title->Font().Style() & platform::fsBold);
  EXPECT_EQ(xy.Title->Alignment(), plot::taLeftJustify);
  EXPECT_TRUE(xy.Foot->Visible());
  EXPECT_EQ(xy.Foot->Font().Color(), platform::clBlack);
  for (const plotui::TPlot* plot : {&fx, &xy}) {
    EXPECT_EQ(plot->Gradient->Style(), plot::gsTopBottom);
    EXPECT_EQ(plot->XAxis->Font().Name(), QStringLiteral("Arial"));
    EXPECT_EQ(plot->XAxis->Font().Size(), 8);
    EXPECT_EQ(plot->BackColor(), platform::clBtnFace);
    EXPECT_EQ(plot->PlotColor(), platform::clWhite);
  }
  // Button counts of the two tool bars.
  EXPECT_EQ(window->Graphics().fmPlot2D->ToolBar->ButtonCount(), 15);
  EXPECT_EQ(window->Graphics().fmContourPlot->ToolBar->ButtonCount(), 20);
  // The three plot cursors are registered, and each has an image.
  for (platform::TCursor number : {tools::crZoomIn, tools::crAim, tools::crEraze}) {
    EXPECT_TRUE(platform::IsCursorRegistered(number)) << number;
    EXPECT_FALSE(tools::PlotWindowCursorImage(number).isNull()) << number;
  }
  // The annotation button keeps a group of its own; the edit modes share one, one button down.
  EXPECT_EQ(window->Graphics().fmPlot2D->sbAnnotate->GroupIndex(), 5);
  tools::TfmContourPlot& contours = *window->Graphics().fmContourPlot;
  EXPECT_TRUE(contours.sbBreakEdit->Down());
  // Pressing one edit-mode button raises break edit and checks the matching menu item.
  Click(*contours.sbDeleteLabels);
  EXPECT_TRUE(contours.sbDeleteLabels->Down());
  EXPECT_FALSE(contours.sbBreakEdit->Down());
  EXPECT_TRUE(contours.Labeloff1->isChecked());
  Click(*contours.sbBreakEdit);

  window->Graphics().fmPlot2D->show();
  window->Graphics().fmPlot2D->raise();
  QApplication::processEvents();
  EXPECT_TRUE(window->Graphics().fmPlot2D->ToolBar->grab().save(Shots() + QStringLiteral("/plot_fx_tool_bar.png")));
  contours.show();
  QApplication::processEvents();
  EXPECT_TRUE(contours.ToolBar->grab().save(Shots() + QStringLiteral("/plot_contour_tool_bar.png")));
  // A strip of three 20-pixel cells on grey, with each cursor drawn at x = 2, 22, 42, then scaled
  // four times to 240 × 80 for the screenshot.
  QImage cursors(3 * 20, 20, QImage::Format_ARGB32);
  cursors.fill(Qt::gray);
  QPainter painter(&cursors);
  int x = 2;
  for (platform::TCursor number : {tools::crZoomIn, tools::crAim, tools::crEraze}) {
    painter.drawImage(x, 2, tools::PlotWindowCursorImage(number));
    x += 20;
  }
  painter.end();
  EXPECT_TRUE(cursors.scaled(240, 80).save(Shots() + QStringLiteral("/plot_window_cursors.png")));
}

TEST_F(GraphicsPageTest, TheYRangeAndItsStepsSurviveARestart)
{
  Open();
  SetUpPlotXY(1, QStringLiteral("x+y"), QStringLiteral("5"), QStringLiteral("12"));
  // StepsY is kept per plot type too; index 1 is the contour type.
  EXPECT_EQ(window->Graphics().StepsY[1], 12);
  Click(*window->Graphics().bbOK);
  window->Graphics().fmContourPlot->close();
  Close();
  Open();
  EXPECT_EQ(window->Graphics().edFromY->text(), QStringLiteral("-5"));
  EXPECT_EQ(window->Graphics().edToY->text(), QStringLiteral("5"));
  EXPECT_EQ(window->Graphics().StepsY[1], 12);
  // The X steps typed for contours are stored under type 1 as well, and both come back after the
  // restart.
  EXPECT_EQ(window->Graphics().StepsX[1], 12);
}

TEST_F(MainWindowTest, APastedTitleWithLineBreaksIsSavedOnItsOwnLine)
{
  Open();
  window->pcCalc->setCurrentWidget(window->Graphics().tsGraph);
  window->Graphics().edTitle->setFocus();
  window->Graphics().edTitle->selectAll();
  // A pasted title whose lines look like a settings section and key.
  QGuiApplication::clipboard()->setText(QStringLiteral("Sales\n[Files]\nVariables=/elsewhere.USR"));
  testing_support::PressKey(*window->Graphics().edTitle, Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(window->Graphics().edTitle->text(), QStringLiteral("Sales\n[Files]\nVariables=/elsewhere.USR"));
  Close();

  const platform::TIniFile ini(File("Vexal.INI"));
  // The line breaks are saved as blanks, so the title stays one value of the Graphics section.
  EXPECT_EQ(ini.ReadString(QStringLiteral("Graphics"), QStringLiteral("Title"), {}),
            QStringLiteral("Sales [Files] Variables=/elsewhere.USR"));
  // The default "none" comes back: the pasted text started no Files section and set no key in it.
  EXPECT_EQ(ini.ReadString(QStringLiteral("Files"), QStringLiteral("Variables"), QStringLiteral("none")),
            QStringLiteral("none"));
  // Resets the engine so that the reopened window reads its variables file from the settings
  // alone.
  ResetEngine();
  Open();
  // The user variables file is still the default one in the test folder, not the path from the
  // pasted text.
  EXPECT_EQ(window->UserVariables().VariablesFile, File("Vexal.USR"));
}

}  // namespace
}  // namespace app::testing
