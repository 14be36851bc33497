// The general, 3-D and paging pages of the chart editor, each on its own over a chart.
#include "tests/chart/editor/PageFixture.h"

#include "chart/editor/pages/GeneralPage.h"
#include "chart/editor/pages/PagingPage.h"
#include "chart/editor/pages/ThreeDPage.h"
#include "chart/output/ChartPreview.h"
#include "chart/output/PreviewPage.h"
#include "chart/series/LineSeries.h"
#include "chart/series/PieSeries.h"
#include "platform/ModalRun.h"
#include "platform/RadioGroup.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace chart {
namespace chart_settings_pages_test {

using testing::PageTest;

// Fixture for the general page, built over the whole chart.
class GeneralPageTest : public PageTest {
 public:
  TFormTeeGeneral& OpenPage()
  {
    return Open<TFormTeeGeneral>([this](QWidget* owner) { return new TFormTeeGeneral(owner, chart); });
  }
};

TEST_F(GeneralPageTest, ShowsTheChartsSettingsAndShowingChangesNothing)
{
  chart.SetAllowPanning(TPanningMode::pmVertical);
  chart.SetMarginLeft(10);
  chart.SetMarginTop(20);
  chart.SetMarginRight(30);
  chart.SetMarginBottom(40);
  chart.SetAllowZoom(false);
  chart.SetAnimatedZoom(true);
  chart.SetAnimatedZoomSteps(12);
  chart.SetClipPoints(false);
  OpenPage();
  // ItemIndex 2 for pmVertical, with 1 for pmHorizontal and 0 for pmNone in a later test, puts the
  // items in the order none, horizontal, vertical.
  EXPECT_EQ(Find<platform::RadioGroup>("RGPanning").ItemIndex(), 2);
  EXPECT_EQ(Find<QLineEdit>("SELeftMa").text(), "10");
  EXPECT_EQ(Find<QLineEdit>("SETopMa").text(), "20");
  EXPECT_EQ(Find<QLineEdit>("SERightMa").text(), "30");
  EXPECT_EQ(Find<QLineEdit>("SEBotMa").text(), "40");
  EXPECT_FALSE(Find<QCheckBox>("CBAllowZoom").isChecked());
  EXPECT_TRUE(Find<QCheckBox>("CBAnimatedZoom").isChecked());
  EXPECT_EQ(Find<QLineEdit>("SEAniZoomSteps").text(), "12");
  EXPECT_FALSE(Find<QCheckBox>("CBClipPoints").isChecked());
  // Shown again (the tab left and taken again) the page writes the same values back.
  window.hide();
  window.show();
  Settle();
  // Matching values after the new show mean that refilling the page wrote back exactly what it
  // read.
  EXPECT_EQ(chart.MarginLeft(), 10);
  EXPECT_EQ(chart.MarginBottom(), 40);
  EXPECT_EQ(chart.AnimatedZoomSteps(), 12);
  EXPECT_EQ(chart.AllowPanning(), TPanningMode::pmVertical);
}

// An Up press on a margin is kept only while that margin plus its opposite stays below 100;
// otherwise both the edit and the margin go back to the value before the press.
TEST_F(GeneralPageTest, AMarginThatWouldMeetItsOppositeAtHundredSnapsBack)
{
  struct Case {
    const char* edit;
    // The indices follow the edits used in the cases: 0 left, 1 top, 2 right, 3 bottom.
    int side, opposite;  // chart margin indices
    int start, oppositeValue;
    // Each press steps by 5, so 50 with one press gives 55, and 50 with two presses gives 55 and
    // then 60, which is refused.
    int upPresses;
    int expected;
  };
  const Case cases[] = {
      {"SELeftMa", 0, 2, 50, 40, 1, 55},    // 55 + 40 is below 100: kept
      {"SELeftMa", 0, 2, 55, 40, 1, 55},    // 60 + 40 snaps back
      {"SERightMa", 2, 0, 50, 40, 2, 55},   // 55 kept, then 60 refused
      {"SEBotMa", 3, 1, 80, 15, 1, 80},     // 85 + 15 snaps back
      {"SETopMa", 1, 3, 0, 95, 1, 0},       // 5 + 95 snaps back
  };
  OpenPage();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit + std::to_string(c.start));
    // All four margins are reset to 3 first, so no earlier case's values carry over; then the side
    // and its opposite are set.
    for (int side = 0; side < 4; ++side) chart.SetMargin(side, 3);
    chart.SetMargin(c.side, c.start);
    chart.SetMargin(c.opposite, c.oppositeValue);
    window.hide();
    window.show();  // the page fills again
    Settle();
    auto& edit = Find<QLineEdit>(c.edit);
    for (int i = 0; i < c.upPresses; ++i) testing_support::PressKey(edit, Qt::Key_Up);
    EXPECT_EQ(chart.Margin(c.side), c.expected);
    // The edit's text must agree with the margin, which shows that a refused step is undone on
    // screen as well.
    EXPECT_EQ(edit.text(), QString::number(c.expected));
    EXPECT_EQ(chart.Margin(c.opposite), c.oppositeValue);
  }
}

TEST_F(GeneralPageTest, TypedMarginsAndStepsReachTheChart)
{
  OpenPage();
  Retype("SETopMa", "25");
  EXPECT_EQ(chart.MarginTop(), 25);
  Retype("SEAniZoomSteps", "30");
  EXPECT_EQ(chart.AnimatedZoomSteps(), 30);
  // An emptied edit leaves the margin as it was.
  Retype("SETopMa", "");
  EXPECT_EQ(chart.MarginTop(), 25);
}

// One click each must turn zoom and point clipping off and animated zoom on; panning starts at
// pmBoth, so both radio clicks below are changes.
TEST_F(GeneralPageTest, CheckBoxesAndScrollChoiceWriteTheChart)
{
  chart.SetAllowPanning(TPanningMode::pmBoth);
  OpenPage();
  Click("CBAllowZoom");
  Click("CBAnimatedZoom");
  Click("CBClipPoints");
  EXPECT_FALSE(chart.AllowZoom());
  EXPECT_TRUE(chart.AnimatedZoom());
  EXPECT_FALSE(chart.ClipPoints());
  auto& panning = Find<platform::RadioGroup>("RGPanning");
  // Item 1 comes before item 0, so each click changes the mode.
  for (const auto& [item, mode] : {std::pair{1, TPanningMode::pmHorizontal}, std::pair{0, TPanningMode::pmNone}}) {
    ClickOn(*panning.Button(item));
    EXPECT_EQ(chart.AllowPanning(), mode);
  }
}

// BPrint opens a modal preview; the script's Act step records its caption and presses its BClose
// button.
TEST_F(GeneralPageTest, PrintPreviewOpensOnTheChart)
{
  OpenPage();
  platform::ModalScript script([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
  QString caption;
  script.Act([&](platform::Form& form) {
    caption = form.windowTitle();
    form.findChild<QAbstractButton*>(QStringLiteral("BClose"))->click();
  });
  Click("BPrint");
  EXPECT_EQ(script.StepsLeft(), 0);
  EXPECT_EQ(caption, kPreviewCaption);
}

// Fixture for the 3-D page over the whole chart.
class ThreeDPageTest : public PageTest {
 public:
  TFormTee3D& OpenPage()
  {
    return Open<TFormTee3D>([this](QWidget* owner) { return new TFormTee3D(owner, chart); });
  }
  bool Enabled(const char* name) { return Find<QWidget>(name).isEnabled(); }
};

TEST_F(ThreeDPageTest, ShowsTheViewAndItsBarsWriteIt)
{
  TView3DOptions& view = chart.View3DOptions();
  view.SetZoom(120);
  view.SetRotation(300);
  view.SetElevation(330);
  view.SetHorizOffset(-40);
  view.SetVertOffset(25);
  view.SetPerspective(60);
  view.SetOrthogonal(false);
  view.SetZoomText(false);
  chart.SetChart3DPercent(35);
  OpenPage();
  struct Bar {
    const char* bar;
    const char* label;
    int value;
    const char* shown;
  };
  // Each bar pairs with a label showing its value: zoom's label adds a percent sign, and the
  // others show the bare number, with -40 keeping its sign.
  const Bar bars[] = {{"SBZoom", "LZoom", 120, "120%"},        {"SBRotation", "LRotation", 300, "300"},
                      {"SBElevation", "LElevation", 330, "330"}, {"SBHOffset", "LHOffset", -40, "-40"},
                      {"SBVOffset", "LVOffset", 25, "25"},      {"SBPerspec", "LPerspec", 60, "60"}};
  for (const Bar& b : bars) {
    SCOPED_TRACE(b.bar);
    EXPECT_EQ(Find<QScrollBar>(b.bar).value(), b.value);
    EXPECT_EQ(Find<QLabel>(b.label).text(), b.shown);
  }
  EXPECT_EQ(Find<QLineEdit>("SE3d").text(), "35");
  EXPECT_FALSE(Find<QCheckBox>("CBOrthogonal").isChecked());
  EXPECT_FALSE(Find<QCheckBox>("CBZoomText").isChecked());
  // The keys on a bar move it by one, Page Up by twenty; the option and the label follow.
  auto& zoom = Find<QScrollBar>("SBZoom");
  // Right on a zoom of 120 gives 121, and the label must read 121%.
  testing_support::PressKey(zoom, Qt::Key_Right);
  EXPECT_EQ(view.Zoom(), 121);
  EXPECT_EQ(Find<QLabel>("LZoom").text(), "121%");
  auto& rotation = Find<QScrollBar>("SBRotation");
  testing_support::PressKey(rotation, Qt::Key_PageUp);
  EXPECT_EQ(view.Rotation(), 320);
  EXPECT_EQ(Find<QLabel>("LRotation").text(), "320");
  Retype("SE3d", "50");
  EXPECT_EQ(chart.Chart3DPercent(), 50);
  // Out of range is held to the edit's range instead of reaching the chart's refusal.
  Retype("SE3d", "0");
  // Typing 0 gives 1, the lowest value the edit allows.
  EXPECT_EQ(chart.Chart3DPercent(), 1);
}

// Orthogonal is enabled only in 3-D with rotation allowed; rotation also needs orthogonal off.
// Case by case: the first gives both enabled, orthogonal on disables rotation only, and no
// allowance or no 3-D disables both.
TEST_F(ThreeDPageTest, RotationAndOrthogonalFollowThe3DSwitchAndTheAllowance)
{
  struct Case {
    bool view3D, allowRotation, orthogonal;
    bool orthogonalEnabled, rotationEnabled;
  };
  const Case cases[] = {
      {true, true, false, true, true},   {true, true, true, true, false},
      {true, false, false, false, false},  // a pie first on a canvas that can't rotate freely
      {false, true, false, false, false},
  };
  auto& page = OpenPage();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.view3D << c.allowRotation << c.orthogonal);
    chart.SetView3D(c.view3D);
    chart.View3DOptions().SetOrthogonal(c.orthogonal);
    // AllowRotation is set directly on the page, and EnableRotationControls applies it to the
    // controls.
    page.AllowRotation = c.allowRotation;
    page.EnableRotationControls();
    EXPECT_EQ(Enabled("CBOrthogonal"), c.orthogonalEnabled);
    EXPECT_EQ(Enabled("SBRotation"), c.rotationEnabled);
    // A new show must work out the same enabled states from the chart and the allowance.
    window.hide();
    window.show();  // a show gives the same
    Settle();
    EXPECT_EQ(Enabled("CBOrthogonal"), c.orthogonalEnabled);
    EXPECT_EQ(Enabled("SBRotation"), c.rotationEnabled);
  }
}

TEST_F(ThreeDPageTest, APieFirstLocksRotationOnTheShownPage)
{
  TPieSeries pie;
  chart.AddSeries(pie);
  chart.View3DOptions().SetOrthogonal(false);
  auto& page = OpenPage();
  // The canvas's CanRotateFreely answer is taken as the allowance here.
  page.AllowRotation = chart.Canvas().CanRotateFreely();  // what the editor gives for a pie first
  page.EnableRotationControls();
  EXPECT_FALSE(Enabled("CBOrthogonal"));
  EXPECT_FALSE(Enabled("SBRotation"));
  // The 3-D switch keeps them locked.
  Click("CBView3d");
  Click("CBView3d");
  EXPECT_FALSE(Enabled("CBOrthogonal"));
  EXPECT_FALSE(Enabled("SBRotation"));
  EXPECT_TRUE(Enabled("SBElevation"));
}

TEST_F(ThreeDPageTest, The3DSwitchAndOrthogonalEnableTheirControls)
{
  chart.View3DOptions().SetOrthogonal(false);
  OpenPage();
  Click("CBView3d");
  EXPECT_FALSE(chart.View3D());
  // With 3-D off, all nine view controls must be disabled.
  for (const char* name : {"SE3d", "SBHOffset", "SBVOffset", "SBZoom", "CBZoomText", "CBOrthogonal", "SBElevation",
                           "SBPerspec", "SBRotation"})
    EXPECT_FALSE(Enabled(name)) << name;
  Click("CBView3d");
  EXPECT_TRUE(chart.View3D());
  // Turning 3-D back on must enable these six; SBVOffset, CBZoomText and SBPerspec are not checked
  // here.
  for (const char* name : {"SE3d", "SBHOffset", "SBZoom", "CBOrthogonal", "SBElevation", "SBRotation"})
    EXPECT_TRUE(Enabled(name)) << name;
  Click("CBOrthogonal");
  EXPECT_TRUE(chart.View3DOptions().Orthogonal());
  // Orthogonal disables elevation, perspective and rotation but leaves zoom enabled.
  for (const char* name : {"SBElevation", "SBPerspec", "SBRotation"}) EXPECT_FALSE(Enabled(name)) << name;
  EXPECT_TRUE(Enabled("SBZoom"));
}

class PagingPageTest : public PageTest {
 public:
  TFormTeePage& OpenPage()
  {
    return Open<TFormTeePage>([this](QWidget* owner) { return new TFormTeePage(owner, chart); });
  }
  // The label and which of first, previous, next and last are enabled.
  std::string State()
  {
    // The label, a space, then one digit per button: "1/3 0011" means page 1 of 3 with first and
    // previous disabled.
    std::string state = Find<QLabel>("LabelPages").text().toStdString() + " ";
    for (const char* name : {"BFirstPage", "ButtonPrevious", "ButtonNext", "BLastPage"})
      state += Find<QWidget>(name).isEnabled() ? '1' : '0';
    return state;
  }
  // Kept as a fixture member so that it outlives AddPoints.
  TLineSeries line;
  // Adds count points at (i, i*i) to the series and then adds the series to the chart.
  void AddPoints(int count)
  {
    for (int i = 0; i < count; ++i) line.AddXY(i, i * i);
    chart.AddSeries(line);
  }
};

TEST_F(PagingPageTest, NoPagingShowsOneOfOneWithNoMoves)
{
  // With no points-per-page limit set, 25 points make one page, with every move disabled and the
  // edit showing 0.
  AddPoints(25);
  OpenPage();
  EXPECT_EQ(State(), "1/1 0000");
  EXPECT_EQ(Find<QLineEdit>("SEPointsPerPage").text(), "0");
}

TEST_F(PagingPageTest, TheFourMovesWalkThePages)
{
  // 25 points at 10 per page make 3 pages: 10, 10 and 5.
  AddPoints(25);
  chart.SetMaxPointsPerPage(10);
  OpenPage();
  EXPECT_EQ(State(), "1/3 0011");
  struct Step {
    const char* button;
    const char* state;
  };
  // The steps run in order, each state being what the move leaves from the page before it.
  const Step steps[] = {{"ButtonNext", "2/3 1111"}, {"ButtonNext", "3/3 1100"}, {"ButtonPrevious", "2/3 1111"},
                        {"BFirstPage", "1/3 0011"}, {"BLastPage", "3/3 1100"}};
  for (const Step& s : steps) {
    Click(s.button);
    EXPECT_EQ(State(), s.state) << s.button;
  }
  // After BLastPage, Page() must be 3, so pages count from 1.
  EXPECT_EQ(chart.Page(), 3);
}

TEST_F(PagingPageTest, PointsPerPageTypedOrEmptiedReachTheChart)
{
  AddPoints(25);
  chart.SetMaxPointsPerPage(10);
  chart.SetScaleLastPage(false);
  OpenPage();
  EXPECT_FALSE(Find<QCheckBox>("CBScaleLast").isChecked());
  // At 5 per page, the 25 points make 5 pages; emptying the edit then sets 0, which turns paging
  // off.
  Retype("SEPointsPerPage", "5");
  EXPECT_EQ(chart.MaxPointsPerPage(), 5);
  EXPECT_EQ(State(), "1/5 0011");
  Retype("SEPointsPerPage", "");
  EXPECT_EQ(chart.MaxPointsPerPage(), 0);
  EXPECT_EQ(State(), "1/1 0000");
  Click("CBScaleLast");
  EXPECT_TRUE(chart.ScaleLastPage());
}

}  // namespace chart_settings_pages_test
}  // namespace chart
