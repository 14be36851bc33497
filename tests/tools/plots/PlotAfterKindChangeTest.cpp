// A new plot in the polar and surface windows after series were changed to other kinds or deleted in
// their chart editor: the old series stay and draw as their kinds do; the new plot draws as a first
// plot does (round rings and angle labels every 10 degrees; the surface window's axes, walls and view).
#include "tools/plots/PolarPlotWindow.h"
#include "tools/plots/SurfacePlotWindow.h"

#include "chart/canvas/View3DOptions.h"
#include "chart/model/ChartAxis.h"
#include "chart/model/SeriesCreation.h"
#include "chart/panel/SeriesKinds.h"
#include "chart/series/PieSeries.h"
#include "chart/series/PolarSeries.h"
#include "chart/series/SurfaceSeries.h"

#include "platform/Menus.h"
#include "platform/Metafile.h"
#include "tests/tools/plots/PlotWindowSteps.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tools {
namespace plot_after_kind_change_test {

using window_steps::ChangeKind;
using window_steps::ClickRow;
using window_steps::DeleteCurrent;
using window_steps::InEditor;
using window_steps::PlotPolar;
using window_steps::PlotSurface;
using window_steps::TintedPixels;

// One step of the user's: a plot, or in the chart editor a kind change or a deletion of a row's series.
struct TStep {
  enum TWhat { Plot, Change, Delete } What;
  int Row = 0;
  const char* Kind = "";
};
constexpr TStep kPlot{TStep::Plot};
constexpr TStep ChangeTo(int row, const char* kind) { return {TStep::Change, row, kind}; }
constexpr TStep DeleteRow(int row) { return {TStep::Delete, row}; }

struct TChain {
  const char* Name;
  std::vector<TStep> Steps;
  std::vector<const char*> Kinds;  // the chart's series afterwards, in order
  bool RoundPie = true;            // a pie made of a round series is round; of another, it is as its own
};

// A step: a plot through plot, a change or deletion in the editor that open opens on chart.
void TakeStep(const TStep& step, const chart::TCustomChart& chart, const std::function<void()>& plot,
         const std::function<void()>& open)
{
  if (step.What == TStep::Plot) {
    plot();
    return;
  }
  InEditor(open, [&](chart::TChartEditForm& editor) {
    ClickRow(editor, step.Row);
    if (step.What == TStep::Change)
      ChangeKind(editor, QString::fromLatin1(step.Kind));
    else
      DeleteCurrent(editor, chart.SeriesAt(step.Row).Name());
  });
}

void TakeStep(TPolarForm& form, const TStep& step)
{
  TakeStep(
      step, *form.Chart1, [&] { PlotPolar(form, QStringLiteral("sin(3*x)"), 72); }, [&] { form.PropertiesClick(); });
}

void TakeStep(TfmSurfaceTee& form, const TStep& step)
{
  TakeStep(step, *form.Chart, [&] { PlotSurface(form, QStringLiteral("x*y")); }, [&] { form.sbPropClick(); });
}

std::vector<std::string> KindsOn(const chart::TCustomChart& chart)
{
  std::vector<std::string> kinds;
  for (int i = 0; i < chart.SeriesCount(); ++i)
    kinds.push_back(chart::SeriesClassOf(chart.SeriesAt(i)).ClassName.toStdString());
  return kinds;
}

// The chart drawn as on the screen, into a picture whose calls can be read.
std::vector<platform::TCanvasRecord> Drawn(chart::TCustomChart& chart)
{
  return chart.CreateMetafile(true, chart.GetRectangle())->Records();
}

const QChar kDegree(0xBA);

std::vector<std::string> FirstPlotsAngleLabels()
{
  std::vector<std::string> labels{"0"};
  for (int a = 350; a >= 0; a -= 10) labels.push_back(std::to_string(a));
  for (std::string& label : labels) label += QString(kDegree).toStdString();
  return labels;
}

TEST(PolarAfterKindChange, TheNewPlotHasItsRingsAndAngleLabelsBesideTheOldSeries)
{
  chart::RegisterChartSeriesKinds();
  const TChain chains[] = {
      {"to a pie", {kPlot, ChangeTo(0, "Pie"), kPlot}, {"TPieSeries", "TPolarSeries"}},
      {"to a radar, then a pie",
       {kPlot, ChangeTo(0, "Radar"), ChangeTo(0, "Pie"), kPlot},
       {"TPieSeries", "TPolarSeries"}},
      {"to a radar, which stays", {kPlot, ChangeTo(0, "Radar"), kPlot}, {"TRadarSeries", "TPolarSeries"}},
      {"to a pie and back",
       {kPlot, ChangeTo(0, "Pie"), ChangeTo(0, "Polar"), kPlot},
       {"TPolarSeries", "TPolarSeries"}},
      {"to a line and back",
       {kPlot, ChangeTo(0, "Line"), ChangeTo(0, "Polar"), kPlot},
       {"TPolarSeries", "TPolarSeries"}},
      {"to a line, then a round one deleted",
       {kPlot, kPlot, ChangeTo(0, "Line"), kPlot, DeleteRow(1)},
       {"TLineSeries", "TPolarSeries"}},
      {"to a pie, deleted", {kPlot, ChangeTo(0, "Pie"), DeleteRow(0), kPlot}, {"TPolarSeries"}},
      {"to a line, then a pie", {kPlot, ChangeTo(0, "Line"), ChangeTo(0, "Pie"), kPlot}, {"TPieSeries", "TPolarSeries"},
       false},
  };
  for (const TChain& chain : chains) {
    SCOPED_TRACE(chain.Name);
    TPolarForm form;
    form.setGeometry(60, 60, 641, 507);
    for (const TStep& step : chain.Steps) TakeStep(form, step);
    if (form.Chart1->View3D()) form.MenuItem(QStringLiteral("miView3D")).Click();  // the labels seen flat
    chart::TCustomChart& c = *form.Chart1;
    EXPECT_EQ(KindsOn(c), std::vector<std::string>(chain.Kinds.begin(), chain.Kinds.end()));

    // The window's own settings for round series: no axes or walls, angles every 10 degrees.
    EXPECT_FALSE(c.AxisVisible());
    EXPECT_FALSE(c.View3DWalls());
    EXPECT_EQ(c.BottomAxis().Increment(), 10);

    const std::vector<platform::TCanvasRecord> drawn = Drawn(c);  // the radii below are this drawing's
    for (int i = 0; i < c.SeriesCount(); ++i)
      if (const auto* round = dynamic_cast<const chart::TCircledSeries*>(&c.SeriesAt(i))) {
        const bool pie = dynamic_cast<const chart::TPieSeries*>(round) != nullptr;
        EXPECT_EQ(round->Circled(), !pie || chain.RoundPie) << i;
        if (round->Circled()) {
          EXPECT_EQ(round->RadiusX(), round->RadiusY()) << i;
        }
      }
    std::vector<std::string> labels;
    const platform::TRect room = c.ChartRect();
    for (const platform::TCanvasRecord& r : drawn)
      if (r.Op == platform::TCanvasOp::TextOut && r.Text.endsWith(kDegree)) {
        labels.push_back(r.Text.toStdString());
        const platform::TPoint at = r.Points[0];
        EXPECT_TRUE(at.X >= room.Left && at.X <= room.Right && at.Y >= room.Top && at.Y <= room.Bottom)
            << r.Text.toStdString() << " at " << at.X << "," << at.Y;
      }
    EXPECT_EQ(labels, FirstPlotsAngleLabels());
  }
}

// The settings a round series switches on a chart, as the surface window has them.
struct TChartLook {
  bool AxisVisible, View3DWalls, ClipPoints, Frame;
  platform::TBrushStyle BackWall;
  chart::TPanningMode Panning;
  bool Orthogonal;
  int Rotation, Elevation, Perspective, Tilt;
  friend bool operator==(const TChartLook&, const TChartLook&) = default;
};

TChartLook LookOf(const chart::TCustomChart& c)
{
  const chart::TView3DOptions& v = c.View3DOptions();
  return {c.AxisVisible(), c.View3DWalls(), c.ClipPoints(), c.BackWall().Pen().Visible(),
          c.BackWall().Brush().Style(), c.AllowPanning(), v.Orthogonal(), v.Rotation(),
          v.Elevation(), v.Perspective(), v.Tilt()};
}

TEST(SurfaceAfterKindChange, TheNewSurfaceHasTheWindowsAxesWallsAndView)
{
  chart::RegisterChartSeriesKinds();
  const TChain chains[] = {
      {"to a pie, deleted", {ChangeTo(0, "Pie"), DeleteRow(0), kPlot}, {"TSurfaceSeries"}},
      {"to a pie, then a line", {ChangeTo(0, "Pie"), ChangeTo(0, "Line"), kPlot}, {"TLineSeries", "TSurfaceSeries"}},
      {"to a line", {ChangeTo(0, "Line"), kPlot}, {"TLineSeries", "TSurfaceSeries"}},
  };
  for (const TChain& chain : chains) {
    SCOPED_TRACE(chain.Name);
    TfmSurfaceTee form([] { return true; });
    form.setGeometry(60, 60, 606, 469);
    TakeStep(form, kPlot);
    const TChartLook first = LookOf(*form.Chart);
    for (const TStep& step : chain.Steps) TakeStep(form, step);
    EXPECT_EQ(KindsOn(*form.Chart), std::vector<std::string>(chain.Kinds.begin(), chain.Kinds.end()));
    EXPECT_TRUE(LookOf(*form.Chart) == first);
    EXPECT_TRUE(first.AxisVisible && first.View3DWalls);
    ASSERT_TRUE(form.SurfaceSeries1);
    EXPECT_EQ(form.SurfaceSeries1->Count(), 21 * 21);
    EXPECT_GT(TintedPixels(*form.Chart), 0);
    // The axes are drawn, their titles with them.
    const std::vector<platform::TCanvasRecord> drawn = Drawn(*form.Chart);
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](const platform::TCanvasRecord& r) {
      return r.Op == platform::TCanvasOp::TextOut && r.Text == QLatin1String("X");
    }));
  }
}

}  // namespace plot_after_kind_change_test
}  // namespace tools
