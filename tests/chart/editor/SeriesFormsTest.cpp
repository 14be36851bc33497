/*
 * Tests the series editor forms of several kinds by opening each on a chart fixture, driving its
 * controls by object name as a user does, and checking the series properties and widget states
 * that follow. Each test builds series, adds them to a TFormOnChart, opens an editor with Open,
 * then acts through Find, ClickBox, Retype and ChooseItem. The first test hands the forms a
 * TRecordingTabs to capture the tabs they ask the page for. CheckStairsBoxes is shared by the line
 * and area tests. The colour tests queue an answer on a ModalScript before clicking, so the colour
 * dialog the button opens picks teal.
 */
#include "chart/editor/forms/AreaSeriesEditor.h"
#include "chart/editor/forms/ArrowSeriesEditor.h"
#include "chart/editor/forms/BarSeriesEditor.h"
#include "chart/editor/forms/CustomSeriesEditor.h"
#include "chart/editor/forms/GanttSeriesEditor.h"
#include "chart/editor/forms/PieSeriesEditor.h"
#include "chart/editor/forms/PolarSeriesEditor.h"
#include "chart/series/AreaSeries.h"
#include "chart/series/ArrowSeries.h"
#include "chart/series/BarSeries.h"
#include "chart/series/GanttSeries.h"
#include "chart/series/LineSeries.h"
#include "chart/series/PieSeries.h"
#include "chart/series/PointSeries.h"
#include "chart/series/PolarSeries.h"
#include "platform/ModalRun.h"
#include "platform/RadioGroup.h"
#include "tests/chart/editor/FormOnChart.h"

#include <QLabel>
#include <QPushButton>
#include <functional>

namespace chart::testing {
namespace {

// Shown twice, a form asks for its tab once.
TEST(SeriesFormsTest, PointTabIsAskedForOnceWithThePointer)
{
  TFormOnChart fixture;
  TLineSeries line;
  TAreaSeries area;
  TGanttSeries gantt;
  TPolarSeries polar;
  // Each case pairs a kind, a way to open its editor with the recording tabs, and the pointer that
  // the requested tab must carry as its tag.
  struct Case {
    const char* kind;
    std::function<TSeriesEditorForm&(TRecordingTabs&)> open;
    TSeriesPointer* pointer;
  };
  const Case cases[] = {
      {"line", [&](TRecordingTabs& t) -> TSeriesEditorForm& { return fixture.Open<TCustomSeriesEditor>({&line, nullptr}, &t); }, &line.Pointer()},
      {"area", [&](TRecordingTabs& t) -> TSeriesEditorForm& { return fixture.Open<TAreaSeriesEditor>({&area, nullptr}, &t); }, &area.Pointer()},
      {"gantt", [&](TRecordingTabs& t) -> TSeriesEditorForm& { return fixture.Open<TGanttSeriesEditor>({&gantt, nullptr}, &t); }, &gantt.Pointer()},
      {"polar", [&](TRecordingTabs& t) -> TSeriesEditorForm& { return fixture.Open<TPolarSeriesEditor>({&polar, nullptr}, &t); }, &polar.Pointer()},
  };
  // Every series joins the chart before any form opens, so each editor finds its series already on
  // the chart.
  for (TChartSeries* s : std::initializer_list<TChartSeries*>{&line, &area, &gantt, &polar})
    fixture.AddSeries(*s);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    TRecordingTabs tabs;
    TSeriesEditorForm& form = c.open(tabs);
    // Hiding and showing again runs the form's show a second time; the size check below proves
    // that the repeated show did not ask for the tab again.
    form.hide();
    form.show();
    ASSERT_EQ(tabs.Tabs.size(), 1u);
    EXPECT_EQ(tabs.Tabs[0].FormClass, "TSeriesPointerEditor");
    // The tab asks for page 1, captioned "Point", for the pointer editor class.
    EXPECT_EQ(tabs.Tabs[0].PageIndex, 1);
    EXPECT_EQ(tabs.Tabs[0].Caption, "Point");
    // The tag holds the series' pointer and no series.
    EXPECT_EQ(tabs.Tabs[0].Tag.Pointer(), c.pointer);
    EXPECT_EQ(tabs.Tabs[0].Tag.Series(), nullptr);
    // The test deletes each form before the next case opens its own.
    delete &form;
  }
}

// The stairs box sets stairs and enables "Inverted", which sets inverted stairs; unticked, it
// disables "Inverted" again.
void CheckStairsBoxes(QWidget& form, const TCustomSeries& series)
{
  auto& stairs = Find<QCheckBox>(form, "CBStairs");
  auto& inverted = Find<QCheckBox>(form, "CBInvStairs");
  // "Inverted" must start disabled, so the series must start without stairs.
  EXPECT_FALSE(inverted.isEnabled());
  ClickBox(stairs);
  EXPECT_TRUE(series.Stairs());
  EXPECT_TRUE(inverted.isEnabled());
  ClickBox(inverted);
  EXPECT_TRUE(series.InvertedStairs());
  // Unticking stairs is checked after inverted was ticked, so disabling "Inverted" does not depend
  // on its own state.
  ClickBox(stairs);
  EXPECT_FALSE(series.Stairs());
  EXPECT_FALSE(inverted.isEnabled());
}

TEST(SeriesFormsTest, LineEditorStairsAndNonLineKinds)
{
  TFormOnChart fixture;
  TLineSeries line;
  fixture.AddSeries(line);
  auto& form = fixture.Open<TCustomSeriesEditor>({&line, nullptr});
  CheckStairsBoxes(form, line);
  ChooseItem(Find<QComboBox>(form, "CBLineBrush"), QStringLiteral("Diag.Cross"));
  // The combo text "Diag.Cross" maps to bsDiagCross.
  EXPECT_EQ(line.LineBrush(), platform::TBrushStyle::bsDiagCross);
  EXPECT_TRUE(Find<QWidget>(form, "BLineBorder").isVisible());

  // Another joined kind keeps only the colours.
  TPointSeries points;
  fixture.AddSeries(points);
  auto& other = fixture.Open<TCustomSeriesEditor>({&points, nullptr});
  // A point series is a joined kind too, but the line border, brush, mode and dark 3-D controls
  // are hidden for it.
  for (const char* name : {"BLineBorder", "CBLineBrush", "GBLineMode", "CBDark3D"})
    EXPECT_FALSE(Find<QWidget>(other, name).isVisible()) << name;
  // The colour-each box stays visible on that form.
  EXPECT_TRUE(Find<QWidget>(other, "CBColorEach").isVisible());
}

TEST(SeriesFormsTest, AreaEditorStairs)
{
  TFormOnChart fixture;
  TAreaSeries area;
  fixture.AddSeries(area);
  CheckStairsBoxes(fixture.Open<TAreaSeriesEditor>({&area, nullptr}), area);
}

// The colour button gives the series one colour and turns colour-each-point off, box and all (the
// bar form's button is disabled while each point has its colour; the Gantt form's is not).
TEST(SeriesFormsTest, BarAndGanttColourButtonsPickOneSeriesColour)
{
  TFormOnChart fixture;
  TBarSeries bars;
  TGanttSeries gantt;
  fixture.AddSeries(bars);
  fixture.AddSeries(gantt);
  // Each case names the colour button and swatch of its form, which differ between the two
  // editors.
  const struct {
    const char* kind;
    TChartSeries& series;
    std::function<QWidget&()> open;
    const char* button;
    const char* swatch;
    // Gantt starts with colour-each on, which works only because the Gantt form leaves its button
    // enabled in that state.
    bool colorEachAtStart;
  } cases[] = {
      {"bar", bars, [&]() -> QWidget& { return fixture.Open<TBarSeriesEditor>({&bars, nullptr}); }, "BBarColor",
       "SHBarColor", false},
      {"gantt", gantt, [&]() -> QWidget& { return fixture.Open<TGanttSeriesEditor>({&gantt, nullptr}); }, "BitBtn1",
       "SHColor", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // Set before opening so that the form reads the starting state when it is shown.
    c.series.SetColorEachPoint(c.colorEachAtStart);
    QWidget& form = c.open();
    auto& colorEach = Find<QCheckBox>(form, "CBColorEach");
    EXPECT_EQ(colorEach.isChecked(), c.colorEachAtStart);
    // The swatch is visible exactly when colour-each is off.
    EXPECT_EQ(Find<QWidget>(form, c.swatch).isVisible(), !c.colorEachAtStart);
    // The script must exist before the click, because the click opens the modal colour dialog that
    // it answers.
    platform::ModalScript script;
    script.PickColor(platform::clTeal);
    testing_support::Click(Find<QPushButton>(form, c.button));
    // Picking one colour sets the series colour and clears colour-each, both in the series and in
    // the box.
    EXPECT_EQ(c.series.SeriesColor(), platform::clTeal);
    EXPECT_FALSE(c.series.ColorEachPoint());
    EXPECT_FALSE(colorEach.isChecked());
    EXPECT_TRUE(Find<QWidget>(form, c.swatch).isVisible());
  }
}

TEST(SeriesFormsTest, AreaEditorStackingAndColourEach)
{
  TFormOnChart fixture;
  TAreaSeries area;
  fixture.AddSeries(area);
  auto& form = fixture.Open<TAreaSeriesEditor>({&area, nullptr});
  auto& multi = Find<platform::RadioGroup>(form, "RGMultiArea");
  // Button 1 of RGMultiArea maps to maStacked.
  ClickBox(*multi.Button(1));
  EXPECT_EQ(area.MultiArea(), TMultiArea::maStacked);
  auto& swatch = Find<QWidget>(form, "SHAreaColor");
  EXPECT_TRUE(swatch.isVisible());
  ClickBox(Find<QCheckBox>(form, "CBColorEach"));
  EXPECT_TRUE(area.ColorEachPoint());
  // Ticking colour-each hides the area's swatch and disables its colour button.
  EXPECT_FALSE(swatch.isVisible());
  EXPECT_FALSE(Find<QWidget>(form, "BAreaColor").isEnabled());
}

TEST(SeriesFormsTest, BarEditorSettings)
{
  TFormOnChart fixture;
  TBarSeries bars;
  // With UseYOrigin off before the form opens, the origin edit must start disabled.
  bars.SetUseYOrigin(false);
  fixture.AddSeries(bars);
  auto& form = fixture.Open<TBarSeriesEditor>({&bars, nullptr});
  auto& origin = Find<QLineEdit>(form, "EYOrigin");
  EXPECT_FALSE(origin.isEnabled());
  ClickBox(Find<QCheckBox>(form, "CBYOrigin"));
  EXPECT_TRUE(bars.UseYOrigin());
  EXPECT_TRUE(origin.isEnabled());
  // Bar width and offset are percentages; the offset edit accepts a negative value, here -20.
  Retype(Find<QLineEdit>(form, "SEBarwidth"), QStringLiteral("40"));
  EXPECT_EQ(bars.BarWidthPercent(), 40);
  Retype(Find<QLineEdit>(form, "SEBarOffset"), QStringLiteral("-20"));
  EXPECT_EQ(bars.OffsetPercent(), -20);
  ChooseItem(Find<QComboBox>(form, "CBBarStyle"), QStringLiteral("Cylinder"));
  // The combo's "Cylinder" maps to bsCilinder.
  EXPECT_EQ(bars.BarStyle(), TBarStyle::bsCilinder);
  // Button 3 of RGMultiBar maps to mbStacked100.
  ClickBox(*Find<platform::RadioGroup>(form, "RGMultiBar").Button(3));
  EXPECT_EQ(bars.MultiBar(), TMultiBar::mbStacked100);
  ClickBox(Find<QCheckBox>(form, "CBColorEach"));
  EXPECT_TRUE(bars.ColorEachPoint());
  EXPECT_FALSE(Find<QWidget>(form, "SHBarColor").isVisible());
}

// A pie with the values 30, 10 and 20 added in that order, already on the fixture's chart.
class PieEditorTest : public ::testing::Test {
protected:
  PieEditorTest()
  {
    for (double v : {30.0, 10.0, 20.0})
      pie.Add(v);
    fixture.AddSeries(pie);
  }
  // Reads the pie values in their stored order from index 0 to Count - 1, so a sort shows up in
  // the result.
  std::vector<double> Slices() const
  {
    std::vector<double> values;
    for (int i = 0; i < pie.Count(); ++i)
      values.push_back(pie.PieValues()[i]);
    return values;
  }

  TFormOnChart fixture;
  TPieSeries pie;
};

TEST_F(PieEditorTest, RadiusZeroTicksAutoAndAutoPutsZeroBack)
{
  pie.SetCustomXRadius(50);
  auto& form = fixture.Open<TPieSeriesEditor>({&pie, nullptr});
  auto& radius = Find<QLineEdit>(form, "SEXRadius");
  auto& autoX = Find<QCheckBox>(form, "CBAutoXR");
  // The edit shows the custom radius set before the form opened.
  EXPECT_EQ(radius.text(), "50");
  Retype(radius, QStringLiteral("80"));
  EXPECT_EQ(pie.CustomXRadius(), 80);
  EXPECT_FALSE(autoX.isChecked());
  // Typing 0 sets the radius to 0 and ticks the auto box, since 0 means an automatic radius.
  Retype(radius, QStringLiteral("0"));
  EXPECT_EQ(pie.CustomXRadius(), 0);
  EXPECT_TRUE(autoX.isChecked());

  Retype(radius, QStringLiteral("60"));
  ASSERT_FALSE(autoX.isChecked());
  // Ticking auto goes the other way: it writes 0 into both the series and the edit.
  ClickBox(autoX);
  EXPECT_EQ(pie.CustomXRadius(), 0);
  EXPECT_EQ(radius.text(), "0");

  // The Y radius likewise.
  Retype(Find<QLineEdit>(form, "SEYRadius"), QStringLiteral("25"));
  EXPECT_EQ(pie.CustomYRadius(), 25);
  EXPECT_FALSE(Find<QCheckBox>(form, "CBAutoYR").isChecked());
}

TEST_F(PieEditorTest, OrderSortsTheSlicesAndDefaultLeavesThem)
{
  auto& form = fixture.Open<TPieSeriesEditor>({&pie, nullptr});
  auto& order = Find<QComboBox>(form, "CBOrder");
  // Descending sorts the values to 30, 20, 10; choosing Default afterwards leaves that order in
  // place.
  ChooseItem(order, QStringLiteral("Descending"));
  ChooseItem(order, QStringLiteral("Default"));
  EXPECT_EQ(Slices(), (std::vector<double>{30, 20, 10}));
  // After Default, the value list still reports loDescending as its order.
  EXPECT_EQ(pie.PieValues().Order(), TChartListOrder::loDescending);
  ChooseItem(order, QStringLiteral("Ascending"));
  // Ascending then sorts the same values to 10, 20, 30.
  EXPECT_EQ(Slices(), (std::vector<double>{10, 20, 30}));
}

TEST_F(PieEditorTest, ThreeDimensionsSwitchesTheChartAndOtherEnablesItsEdits)
{
  // The chart starts in 2-D so that ticking the form's 3-D box can be seen to turn the chart's 3-D
  // view on.
  fixture.SetView3D(false);
  auto& form = fixture.Open<TPieSeriesEditor>({&pie, nullptr});
  ClickBox(Find<QCheckBox>(form, "CB3D"));
  EXPECT_TRUE(fixture.View3D());
  // The other-slice label edit stays disabled until an other-slice style is chosen.
  EXPECT_FALSE(Find<QLineEdit>(form, "EOtherLabel").isEnabled());
  ChooseItem(Find<QComboBox>(form, "CBOther"), QStringLiteral("Below %"));
  EXPECT_TRUE(Find<QLineEdit>(form, "EOtherLabel").isEnabled());
  Retype(Find<QLineEdit>(form, "EOtherLabel"), QStringLiteral("Rest"));
  EXPECT_EQ(pie.OtherSlice().Text(), "Rest");
  // Going back to "None" disables the other-slice value edit.
  ChooseItem(Find<QComboBox>(form, "CBOther"), QStringLiteral("None"));
  EXPECT_FALSE(Find<QLineEdit>(form, "EOtherValue").isEnabled());

  // This pie is never added to a chart, so the form has no chart to switch and disables the 3-D
  // box.
  TPieSeries loose;
  auto& alone = fixture.Open<TPieSeriesEditor>({&loose, nullptr});
  EXPECT_FALSE(Find<QCheckBox>(alone, "CB3D").isEnabled());
}

TEST(SeriesFormsTest, GanttHeightAndArrowColourEach)
{
  TFormOnChart fixture;
  TGanttSeries gantt;
  TArrowSeries arrows;
  fixture.AddSeries(gantt);
  fixture.AddSeries(arrows);
  auto& ganttForm = fixture.Open<TGanttSeriesEditor>({&gantt, nullptr});
  Retype(Find<QLineEdit>(ganttForm, "SEPointVertSize"), QStringLiteral("11"));
  EXPECT_EQ(gantt.Pointer().VertSize(), 11);

  // The arrow brush is red before the form opens; ticking colour-each must reset it to clDefault.
  arrows.Pointer().Brush().SetColor(platform::clRed);
  auto& arrowForm = fixture.Open<TArrowSeriesEditor>({&arrows, nullptr});
  Retype(Find<QLineEdit>(arrowForm, "SEArrowWidth"), QStringLiteral("15"));
  EXPECT_EQ(arrows.ArrowWidth(), 15);
  ClickBox(Find<QCheckBox>(arrowForm, "CBColorEach"));
  EXPECT_TRUE(arrows.ColorEachPoint());
  EXPECT_EQ(arrows.Pointer().Brush().Color(), platform::clDefault);
  EXPECT_FALSE(Find<QWidget>(arrowForm, "SHArrowColor").isVisible());
  EXPECT_FALSE(Find<QWidget>(arrowForm, "BArrowColor").isEnabled());
}

TEST(SeriesFormsTest, RadarHidesRotationAndAngleIncrement)
{
  TFormOnChart fixture;
  TPolarSeries polar;
  TRadarSeries radar;
  fixture.AddSeries(polar);
  fixture.AddSeries(radar);
  // Each edit is checked with its up-down control, since both are hidden for a radar series.
  const char* const names[] = {"SERotation", "UDRotation", "SEAngleInc", "UDAngleInc"};
  auto& polarForm = fixture.Open<TPolarSeriesEditor>({&polar, nullptr});
  for (const char* name : names)
    EXPECT_TRUE(Find<QWidget>(polarForm, name).isVisible()) << name;
  auto& radarForm = fixture.Open<TPolarSeriesEditor>({&radar, nullptr});
  for (const char* name : names)
    EXPECT_FALSE(Find<QWidget>(radarForm, name).isVisible()) << name;
  // The labels have no names to look up, so they are found by their captions, and none of them may
  // stay visible.
  for (QLabel* label : radarForm.findChildren<QLabel*>())
    EXPECT_FALSE(label->isVisible() && (label->text() == "&Rotation:" || label->text() == "&Increment:"));
  // The radius increment stays visible for a radar series.
  EXPECT_TRUE(Find<QWidget>(radarForm, "SERadiusInc").isVisible());

  Retype(Find<QLineEdit>(polarForm, "SEAngleInc"), QStringLiteral("45"));
  EXPECT_EQ(polar.AngleIncrement(), 45);
  ClickBox(Find<QCheckBox>(polarForm, "CheckBox1"));
  // The box's starting state is not fixed, so the test compares CloseCircle with the box after the
  // click.
  EXPECT_EQ(polar.CloseCircle(), Find<QCheckBox>(polarForm, "CheckBox1").isChecked());
}

}  // namespace
}  // namespace chart::testing
