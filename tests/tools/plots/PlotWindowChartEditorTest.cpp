// "Properties" of the surface and polar windows: the chart editor on their chart, the window's series
// deleted or replaced there without leaving the window a freed series, the series page after the
// last one has gone, and the boxes the editor asks with.
#include "tools/plots/PolarPlotLauncher.h"
#include "tools/plots/PolarPlotWindow.h"
#include "tools/plots/SurfacePlotLauncher.h"
#include "tools/plots/SurfacePlotWindow.h"

#include "chart/editor/ChartEditForm.h"
#include "chart/editor/ChartListBox.h"
#include "chart/editor/SeriesPage.h"
#include "chart/model/SeriesCreation.h"
#include "chart/panel/CustomChart.h"
#include "chart/panel/SeriesKinds.h"
#include "chart/series/LineSeries.h"
#include "chart/series/PolarSeries.h"
#include "chart/series/SurfaceSeries.h"
#include "engine/evaluator/Host.h"

#include "platform/Menus.h"
#include "platform/PageControl.h"
#include "platform/MessageDlg.h"
#include "platform/ModalRun.h"
#include "platform/SpeedButton.h"
#include "platform/ToolBar.h"
#include "tests/support/ScreenPixels.h"
#include "tests/tools/plots/PlotWindowSteps.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace tools {
namespace {

using window_steps::ClickRow;
using window_steps::ClickTab;
using window_steps::DeleteCurrent;
using window_steps::Failing;
using window_steps::InEditor;
using window_steps::PlotPolar;
using window_steps::PlotSurface;
using window_steps::Settle;
using window_steps::TintedPixels;

// Each test gets a new surface window after the series kinds are registered, and unique_ptr
// destroys the window after the test.
class SurfaceEditorTest : public ::testing::Test {
 protected:
  void SetUp() override
  {
    // Done before the window exists, so kinds such as TLineSeries, looked up by SeriesClassOf
    // below, are registered.
    chart::RegisterChartSeriesKinds();
    form = std::make_unique<TfmSurfaceTee>([] { return true; });
    form->setGeometry(60, 60, 606, 469);
  }

  void Plot(const char* expression) { PlotSurface(*form, QString::fromLatin1(expression)); }
  // The window's commands that work on the series, all at once.
  void RunSeriesCommands()
  {
    form->miWireFrameClick();
    form->miViewFrameClick();
    // Each colour mode is run in turn, so the last one applied is the colour range.
    for (platform::TMenuItem* mode : {form->miSingleColor, form->miColorPalette, form->miColorRange})
      form->RGColorModeClick(*mode);
  }

  std::unique_ptr<TfmSurfaceTee> form;
};

TEST_F(SurfaceEditorTest, PropertiesOpensTheEditorOnTheWindowsChart)
{
  // The tool bar button and the menu item must each open the editor on the window's own chart,
  // with its one surface selected and the series list page shown.
  const std::function<void()> opens[] = {[&] { ASSERT_TRUE(form->Panel3->ClickButton(QStringLiteral("sbProp"))); },
                                         [&] { form->miProperties->Click(); }};
  for (const auto& open : opens)
    InEditor(open, [&](chart::TChartEditForm& editor) {
      EXPECT_EQ(editor.Chart, form->Chart);
      ASSERT_EQ(editor.LBSeries->count(), 1);
      // Get() gives the raw series behind the window's handle, which is compared with the editor's
      // selection.
      EXPECT_EQ(editor.LBSeries->SelectedSeries(), form->SurfaceSeries1.Get());
      EXPECT_EQ(editor.Notebook1->ActivePageIndex(), chart::kSeriesListPage);
    });
}

TEST_F(SurfaceEditorTest, ASurfaceDeletedInTheEditorIsMadeAgainByTheNextPlot)
{
  Plot("x*y");
  InEditor([&] { form->sbPropClick(); },
           [&](chart::TChartEditForm& editor) { DeleteCurrent(editor, QStringLiteral("SurfaceSeries1")); });
  // The handle tests false once its series is deleted, so the window does not keep pointing at it.
  EXPECT_FALSE(form->SurfaceSeries1);
  EXPECT_EQ(form->Chart->SeriesCount(), 0);
  // The commands must cope with the window having no surface.
  RunSeriesCommands();  // skip the missing series

  Plot("sin(x)+y");
  ASSERT_TRUE(form->SurfaceSeries1);
  EXPECT_EQ(form->Chart->SeriesCount(), 1);
  // 441 cells: 20 steps each way over -2..2 give 21 grid values per axis.
  EXPECT_EQ(form->SurfaceSeries1->Count(), 21 * 21);
  // The title is "f(x,y)=" followed by the expression.
  EXPECT_EQ(form->SurfaceSeries1->Title(), QStringLiteral("f(x,y)=sin(x)+y"));
  RunSeriesCommands();
  // More than 2000 tinted pixels means the surface's cells were drawn.
  EXPECT_GT(TintedPixels(*form->Chart), 2000);
}

TEST_F(SurfaceEditorTest, ASurfaceReplacedByAnotherKindIsMadeAgainByTheNextPlot)
{
  Plot("x*y");
  chart::TChartSeries* series = form->SurfaceSeries1.Get();
  // series is updated to the replacing object, which the next line checks is a TLineSeries.
  chart::ChangeSeriesKind(form->SeriesOwner, series, chart::SeriesClassOf<chart::TLineSeries>("TLineSeries"));
  ASSERT_NE(dynamic_cast<chart::TLineSeries*>(series), nullptr);
  // The window's handle is empty, because its surface was replaced.
  EXPECT_FALSE(form->SurfaceSeries1);
  RunSeriesCommands();

  Plot("x-y");
  ASSERT_TRUE(form->SurfaceSeries1);
  // Two series: the line is kept and a new surface is made beside it.
  EXPECT_EQ(form->Chart->SeriesCount(), 2);  // the line stays beside the new surface
  EXPECT_EQ(form->SurfaceSeries1->Count(), 21 * 21);
}

TEST(PolarEditor, PropertiesOpensTheEditorAndADeletedSeriesLeavesTheWindowsList)
{
  chart::RegisterChartSeriesKinds();
  TPolarForm form;
  // Two plots, r = 1 and r = 2, with 36 steps each.
  for (const char* expression : {"1", "2"}) PlotPolar(form, QString::fromLatin1(expression), 36);
  ASSERT_EQ(form.PolarSeries().size(), 2u);
  // The second series is kept aside to check which one survives the deletion.
  const chart::TPolarSeries* second = form.PolarSeries()[1];
  // Three ways to open the editor: the tool bar button, the main menu item and the popup item.
  // Each must show both series.
  const std::function<void()> opens[] = {[&] { ASSERT_TRUE(form.Panel3->ClickButton(QStringLiteral("sbProp"))); },
                                         [&] { form.MenuItem(QStringLiteral("miProperties")).Click(); },
                                         [&] { form.MenuItem(QStringLiteral("piProperties")).Click(); }};
  for (const auto& open : opens)
    InEditor(open, [&](chart::TChartEditForm& editor) { EXPECT_EQ(editor.LBSeries->count(), 2); });

  InEditor([&] { form.PropertiesClick(); },
           [&](chart::TChartEditForm& editor) {
             // FillSeries with the first series makes it the list's current one, so DeleteCurrent
             // deletes the r = 1 plot.
             editor.LBSeries->FillSeries(&form.Chart1->SeriesAt(0));
             DeleteCurrent(editor, form.Chart1->SeriesAt(0).Name());
           });
  ASSERT_EQ(form.PolarSeries().size(), 1u);
  // The remaining entry is the very object of the second plot, not a new one.
  EXPECT_EQ(form.PolarSeries()[0], second);
  EXPECT_EQ(form.Chart1->SeriesCount(), 1);
}

TEST(PolarEditor, TheTogglesFollowWhatTheEditorChanged)
{
  TPolarForm form;
  // Each pass sets the chart through the editor. Then the main menu and popup checks, the tool bar
  // buttons and the zoom bar's enabled state must all match.
  for (const bool on : {false, true}) {
    InEditor([&] { form.PropertiesClick(); },
             [&](chart::TChartEditForm& editor) {
               chart::TCustomChart& c = *editor.Chart;
               c.Legend().SetVisible(on);
               c.SetView3D(on);
               // Both grids are set together, so the window's single grid toggle has one state to
               // show.
               for (chart::TChartAxis* axis : {&c.LeftAxis(), &c.BottomAxis()}) axis->Grid().SetVisible(on);
             });
    for (const char* item : {"miGrid", "piGrid", "miShowLegend", "piShowLegend", "miView3D", "piView3D"})
      EXPECT_EQ(form.MenuItem(QString::fromLatin1(item)).Checked(), on) << item << on;
    EXPECT_EQ(form.sbLegend->Down(), on);
    EXPECT_EQ(form.sbGrid->Down(), on);
    EXPECT_EQ(form.scbZoom->isEnabled(), on);
  }
}

TEST_F(SurfaceEditorTest, TheTogglesFollowWhatTheEditorChanged)
{
  // Runs on then off, the reverse order of the polar test.
  for (const bool on : {true, false}) {
    InEditor([&] { form->sbPropClick(); },
             [&](chart::TChartEditForm& editor) {
               chart::TCustomChart& c = *editor.Chart;
               c.Legend().SetVisible(on);
               c.LeftAxis().Grid().SetVisible(on);
               c.BottomAxis().Grid().SetVisible(on);
               // All three axes' grids are set, so the grid button and menu item have one state to
               // show.
               c.DepthAxis().Grid().SetVisible(on);
               // The wire frame is set on the series directly, not through the chart.
               form->SurfaceSeries1->SetWireFrame(on);
             });
    EXPECT_EQ(form->sbLegend->Down(), on);
    EXPECT_EQ(form->miShowLegend->Checked(), on);
    EXPECT_EQ(form->sbGrid->Down(), on);
    EXPECT_EQ(form->miGrid->Checked(), on);
    EXPECT_EQ(form->sbWireFrame->Down(), on);
    EXPECT_EQ(form->miWireFrame->Checked(), on);
  }
}

// A polar window with one plot of r = 1, active as when the user clicks in it.
struct TPolarWithOnePlot {
  // Registers the series kinds, plots r = 1 in 36 steps, then activates the window and lets
  // pending events run.
  TPolarWithOnePlot()
  {
    chart::RegisterChartSeriesKinds();
    form.setGeometry(60, 60, 641, 507);
    PlotPolar(form, QStringLiteral("1"), 36);
    form.activateWindow();
    Settle();
  }

  TPolarForm form;
};

TEST(PolarEditor, TheSeriesPageShowsNoSeriesOnceTheOnlyOneIsDeleted)
{
  // Runs twice, with the series page shown before the deletion and without. The page must end up
  // empty either way.
  for (const bool seenBefore : {false, true}) {
    SCOPED_TRACE(seenBefore ? "page seen before" : "page first seen after");
    TPolarWithOnePlot polar;
    InEditor([&] { polar.form.PropertiesClick(); },
             [&](chart::TChartEditForm& editor) {
               if (seenBefore) {
                 // Visiting the series tab first fills the page with "Polar: Series1". The later
                 // checks then show the page was cleared, not just never filled.
                 ClickTab(*editor.MainPage, *editor.TabSeries);
                 ASSERT_NE(editor.SeriesPage, nullptr);
                 EXPECT_EQ(editor.SeriesPage->LabelSeriesClass()->text().toStdString(), "Polar: Series1");
                 ClickTab(*editor.MainPage, *editor.TabChart);
               }
               // Clicking row 0 makes Series1 the current series before it is deleted.
               ClickRow(editor, 0);
               DeleteCurrent(editor, QStringLiteral("Series1"));
               ClickTab(*editor.MainPage, *editor.TabSeries);
               // Lets the page's update after the tab change run before it is inspected.
               Settle();
               ASSERT_EQ(editor.MainPage->ActivePage(), editor.TabSeries);
               const chart::TFormTeeSeries& page = *editor.SeriesPage;
               EXPECT_EQ(page.LabelSeriesClass()->text().toStdString(), "");
               EXPECT_FALSE(page.ImageSeries()->isVisible());
               EXPECT_FALSE(page.PageSeries()->isVisible());
               // An index of -1 means no series is chosen in the combo box.
               EXPECT_EQ(page.CBSeries()->currentIndex(), -1);
               EXPECT_TRUE(page.EditorForms().empty());
             });
  }
}

// Where the platform shows the box's window: hung on owner, no minimise button, and back at once with
// its owner when a window manager minimises both.
void ExpectHeldBy(QWidget& shown, QWidget& owner)
{
  // The shown window must have no minimise button.
  EXPECT_FALSE(shown.windowFlags() & Qt::WindowMinimizeButtonHint);
  // The native window can be absent, and then there is no transient parent to compare.
  const QWindow* transient = shown.windowHandle() ? shown.windowHandle()->transientParent() : nullptr;
  const QWidget* parent = shown.parentWidget();
  // Either form of ownership passes: a parent widget inside owner, or owner's native window as
  // transient parent.
  EXPECT_TRUE((parent != nullptr && parent->window() == &owner) ||
              (transient != nullptr && transient == owner.windowHandle()));
  // Owner is minimised first, then the shown window. After events settle, neither may stay
  // minimised.
  owner.setWindowState(owner.windowState() | Qt::WindowMinimized);
  shown.setWindowState(shown.windowState() | Qt::WindowMinimized);
  Settle();
  EXPECT_FALSE(shown.isMinimized());
  EXPECT_FALSE(owner.isMinimized());
}

TEST(PolarEditor, TheEditorAndItsDeleteBoxStayWithTheirOwners)
{
  TPolarWithOnePlot polar;
  TPolarForm& form = polar.form;
  InEditor([&] { form.PropertiesClick(); },
           [&](chart::TChartEditForm& editor) {
             ExpectHeldBy(editor, form);
             ClickRow(editor, 0);
             bool asked = false;
             // With Failing, every message the script reports becomes a test failure.
             platform::ModalScript box(Failing());
             // The box is really shown, so its flags and owner can be checked before No is
             // pressed.
             box.ShowAsForReal([&](QWidget& shown) {
               asked = true;
               ExpectHeldBy(shown, editor);
               auto* message = dynamic_cast<QMessageBox*>(&shown);
               ASSERT_NE(message, nullptr);
               EXPECT_EQ(message->text().toStdString(), "Delete Series1?");
               testing_support::Click(*message->button(QMessageBox::No));
             });
             // Clicked through testing_support::Click rather than the button's click(), which
             // DeleteCurrent uses.
             testing_support::Click(*editor.BDeleteSeries);
             EXPECT_TRUE(asked);
             EXPECT_EQ(box.StepsLeft(), 0);
           });
  // Answering No leaves the series on the chart.
  EXPECT_EQ(form.Chart1->SeriesCount(), 1);
}

}  // namespace
}  // namespace tools
