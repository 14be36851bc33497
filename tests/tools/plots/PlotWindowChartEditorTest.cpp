// "Properties" of the surface and polar windows: the chart editor on their chart, and the window's
// series deleted or replaced there without leaving the window a freed series.
#include "tools/plots/PolarPlotLauncher.h"
#include "tools/plots/PolarPlotWindow.h"
#include "tools/plots/SurfacePlotLauncher.h"
#include "tools/plots/SurfacePlotWindow.h"

#include "chart/editor/ChartEditForm.h"
#include "chart/editor/ChartListBox.h"
#include "chart/model/SeriesCreation.h"
#include "chart/panel/CustomChart.h"
#include "chart/panel/SeriesKinds.h"
#include "chart/series/LineSeries.h"
#include "chart/series/PolarSeries.h"
#include "chart/series/SurfaceSeries.h"
#include "engine/Host.h"

#include "platform/Menus.h"
#include "platform/PageControl.h"
#include "platform/MessageDlg.h"
#include "platform/ModalRun.h"
#include "platform/SpeedButton.h"
#include "platform/ToolBar.h"
#include "tests/support/ScreenPixels.h"

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace tools {
namespace {

platform::ModalScript::Reporter Failing()
{
  return [](const QString& message) { ADD_FAILURE() << message.toStdString(); };
}

void Settle()
{
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Pixels of a hue on the screen: the surface's cells.
int TintedPixels(QWidget& control)
{
  Settle();
  return testing_support::TintedPixels(testing_support::OnScreen(control));
}

// The editor opened by open: action runs in it, then "Close".
void InEditor(const std::function<void()>& open, const std::function<void(chart::TChartEditForm&)>& action)
{
  platform::ModalScript script(Failing());
  script.Act([&](platform::Form& form) {
    auto& editor = dynamic_cast<chart::TChartEditForm&>(form);
    Settle();
    action(editor);
    editor.BClose->click();
  });
  open();
  EXPECT_EQ(script.StepsLeft(), 0);
}

// Deletes the list's current series through the "&Delete" button, answering Yes.
void DeleteCurrent(chart::TChartEditForm& editor, const QString& name)
{
  platform::ModalScript confirm(Failing());
  confirm.ExpectMessage(QStringLiteral("Delete %1?").arg(name), platform::mrYes);
  ASSERT_TRUE(editor.BDeleteSeries->isEnabled());
  editor.BDeleteSeries->click();
  EXPECT_EQ(confirm.StepsLeft(), 0);
}

class SurfaceEditorTest : public ::testing::Test {
 protected:
  void SetUp() override
  {
    chart::RegisterChartSeriesKinds();
    form = std::make_unique<TfmSurfaceTee>([] { return true; });
    form->setGeometry(60, 60, 606, 469);
  }

  void Plot(const char* expression)
  {
    TSurfacePlotLauncher launcher(*form, {.Expression = QString::fromLatin1(expression),
                                          .Title = QStringLiteral("S"),
                                          .XName = QStringLiteral("X"),
                                          .Grid = {.X0 = -2, .X1 = 2, .Y0 = -2, .Y1 = 2, .StepsX = 20, .StepsY = 20},
                                          .Complex = false});
    const TPlotOutcome outcome = launcher.Evaluate(host, gauge);
    ASSERT_FALSE(outcome.Failed || outcome.Stopped);
    launcher.Show();
  }
  // The window's commands that work on the series, all at once.
  void RunSeriesCommands()
  {
    form->miWireFrameClick();
    form->miViewFrameClick();
    for (platform::TMenuItem* mode : {form->miSingleColor, form->miColorPalette, form->miColorRange})
      form->RGColorModeClick(*mode);
  }

  std::unique_ptr<TfmSurfaceTee> form;
  engine::EngineHost host;
  QProgressBar gauge;
};

TEST_F(SurfaceEditorTest, PropertiesOpensTheEditorOnTheWindowsChart)
{
  const std::function<void()> opens[] = {[&] { ASSERT_TRUE(form->Panel3->ClickButton(QStringLiteral("sbProp"))); },
                                         [&] { form->miProperties->Click(); }};
  for (const auto& open : opens)
    InEditor(open, [&](chart::TChartEditForm& editor) {
      EXPECT_EQ(editor.Chart, form->Chart);
      ASSERT_EQ(editor.LBSeries->count(), 1);
      EXPECT_EQ(editor.LBSeries->SelectedSeries(), form->SurfaceSeries1.Get());
      EXPECT_EQ(editor.Notebook1->ActivePageIndex(), chart::kSeriesListPage);
    });
}

TEST_F(SurfaceEditorTest, ASurfaceDeletedInTheEditorIsMadeAgainByTheNextPlot)
{
  Plot("x*y");
  InEditor([&] { form->sbPropClick(); },
           [&](chart::TChartEditForm& editor) { DeleteCurrent(editor, QStringLiteral("SurfaceSeries1")); });
  EXPECT_FALSE(form->SurfaceSeries1);
  EXPECT_EQ(form->Chart->SeriesCount(), 0);
  RunSeriesCommands();  // skip the missing series

  Plot("sin(x)+y");
  ASSERT_TRUE(form->SurfaceSeries1);
  EXPECT_EQ(form->Chart->SeriesCount(), 1);
  EXPECT_EQ(form->SurfaceSeries1->Count(), 21 * 21);
  EXPECT_EQ(form->SurfaceSeries1->Title(), QStringLiteral("f(x,y)=sin(x)+y"));
  RunSeriesCommands();
  EXPECT_GT(TintedPixels(*form->Chart), 2000);
}

TEST_F(SurfaceEditorTest, ASurfaceReplacedByAnotherKindIsMadeAgainByTheNextPlot)
{
  Plot("x*y");
  chart::TChartSeries* series = form->SurfaceSeries1.Get();
  chart::ChangeSeriesKind(form->SeriesOwner, series, chart::SeriesClassOf<chart::TLineSeries>("TLineSeries"));
  ASSERT_NE(dynamic_cast<chart::TLineSeries*>(series), nullptr);
  EXPECT_FALSE(form->SurfaceSeries1);
  RunSeriesCommands();

  Plot("x-y");
  ASSERT_TRUE(form->SurfaceSeries1);
  EXPECT_EQ(form->Chart->SeriesCount(), 2);  // the line stays beside the new surface
  EXPECT_EQ(form->SurfaceSeries1->Count(), 21 * 21);
}

TEST(PolarEditor, PropertiesOpensTheEditorAndADeletedSeriesLeavesTheWindowsList)
{
  chart::RegisterChartSeriesKinds();
  TPolarForm form;
  engine::EngineHost host;
  QProgressBar gauge;
  for (const char* expression : {"1", "2"}) {
    TPolarPlotLauncher launcher(form, {.Expression = QString::fromLatin1(expression),
                                       .Legend = QString::fromLatin1(expression),
                                       .Title = {},
                                       .X0 = 0,
                                       .X1 = 360,
                                       .Steps = 36,
                                       .Degrees = true});
    ASSERT_FALSE(launcher.Evaluate(host, gauge).Failed);
    launcher.Show();
  }
  ASSERT_EQ(form.PolarSeries().size(), 2u);
  const chart::TPolarSeries* second = form.PolarSeries()[1];
  const std::function<void()> opens[] = {[&] { ASSERT_TRUE(form.Panel3->ClickButton(QStringLiteral("sbProp"))); },
                                         [&] { form.MenuItem(QStringLiteral("miProperties")).Click(); },
                                         [&] { form.MenuItem(QStringLiteral("piProperties")).Click(); }};
  for (const auto& open : opens)
    InEditor(open, [&](chart::TChartEditForm& editor) { EXPECT_EQ(editor.LBSeries->count(), 2); });

  InEditor([&] { form.PropertiesClick(); },
           [&](chart::TChartEditForm& editor) {
             editor.LBSeries->FillSeries(&form.Chart1->SeriesAt(0));
             DeleteCurrent(editor, form.Chart1->SeriesAt(0).Name());
           });
  ASSERT_EQ(form.PolarSeries().size(), 1u);
  EXPECT_EQ(form.PolarSeries()[0], second);
  EXPECT_EQ(form.Chart1->SeriesCount(), 1);
}

TEST(PolarEditor, TheTogglesFollowWhatTheEditorChanged)
{
  TPolarForm form;
  for (const bool on : {false, true}) {
    InEditor([&] { form.PropertiesClick(); },
             [&](chart::TChartEditForm& editor) {
               chart::TCustomChart& c = *editor.Chart;
               c.Legend().SetVisible(on);
               c.SetView3D(on);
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
  for (const bool on : {true, false}) {
    InEditor([&] { form->sbPropClick(); },
             [&](chart::TChartEditForm& editor) {
               chart::TCustomChart& c = *editor.Chart;
               c.Legend().SetVisible(on);
               c.LeftAxis().Grid().SetVisible(on);
               c.BottomAxis().Grid().SetVisible(on);
               c.DepthAxis().Grid().SetVisible(on);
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

}  // namespace
}  // namespace tools
