/*
 * Drives the series pointer editor form on a chart fixture, through its controls found by object
 * name, and checks both the controls and the pointer model they write to. Each test opens the form
 * for a series or a bare pointer; the fixture's Open takes that pair, and the last test passes
 * only a line's pointer to show the form edits that one. The 3-D view and the chosen style
 * together decide whether the 3-D boxes are enabled. The visibility box enables or disables the
 * rest of the form, and a bubble series hides the size controls.
 */
#include "chart/editor/forms/SeriesPointerEditor.h"

#include "chart/series/BubbleSeries.h"
#include "chart/series/LineSeries.h"
#include "chart/series/PointSeries.h"
#include "tests/chart/editor/FormOnChart.h"

#include <QLabel>
#include <QPushButton>

namespace chart::testing {
namespace {

class PointerEditorTest : public ::testing::Test {
protected:
  // The point series joins the fixture's chart once per test, before any form is opened on it.
  PointerEditorTest() { fixture.AddSeries(points); }

  TSeriesPointerEditor& Open(bool view3D)
  {
    // The view is set before Open, so the form sees it while loading.
    fixture.SetView3D(view3D);
    return fixture.Open<TSeriesPointerEditor>({&points, nullptr});
  }

  TFormOnChart fixture;
  TPointSeries points;
};

struct StyleCase {
  const char* style;
  bool view3D;
  bool threeDEnabled;
};

TEST_F(PointerEditorTest, StyleAndViewDecideTheThreeDBoxes)
{
  // In 3-D only Triangle, Down Triangle and Square enable the boxes; Circle and Star do not, and
  // in a flat view none does.
  const StyleCase cases[] = {
      {"Circle", true, false},  {"Triangle", true, true},  {"Down Triangle", true, true}, {"Square", true, true},
      {"Star", true, false},    {"Triangle", false, false}, {"Square", false, false},
  };
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(std::string(c.style) + (c.view3D ? " in 3-D" : " flat"));
    TSeriesPointerEditor& form = Open(c.view3D);
    auto& style = Find<QComboBox>(form, "CBPointStyle");
    // Away from the style first, so choosing it runs the rule.
    ChooseItem(style, QString::fromLatin1(c.style) == "Circle" ? QStringLiteral("Square") : QStringLiteral("Circle"));
    ChooseItem(style, QString::fromLatin1(c.style));
    // The pointer style equals the combo's item index, so the combo order must follow
    // TSeriesPointerStyle.
    EXPECT_EQ(points.Pointer().Style(), TSeriesPointerStyle(style.findText(QString::fromLatin1(c.style))));
    EXPECT_EQ(Find<QCheckBox>(form, "CB3dPoint").isEnabled(), c.threeDEnabled);
    EXPECT_EQ(Find<QCheckBox>(form, "CBPoDark").isEnabled(), c.threeDEnabled);
    // Each case opens a fresh form, deleted here before the next one is opened.
    delete &form;
  }
}

TEST_F(PointerEditorTest, HidingThePointerDisablesEveryOtherControl)
{
  TSeriesPointerEditor& form = Open(true);
  auto& visible = Find<QCheckBox>(form, "CBDrawPoint");
  ASSERT_TRUE(visible.isChecked());

  ClickBox(visible);
  EXPECT_FALSE(points.Pointer().Visible());
  int disabled = 0;
  for (QWidget* control : form.findChildren<QWidget*>()) {
    // Labels and unnamed widgets are skipped; only the named editing controls must go disabled.
    if (control == &visible || qobject_cast<QLabel*>(control) || control->objectName().isEmpty()) continue;
    EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    ++disabled;
  }
  // At least ten controls must have been checked, so an empty or renamed form cannot pass by
  // checking nothing.
  EXPECT_GE(disabled, 10);

  ClickBox(visible);
  EXPECT_TRUE(points.Pointer().Visible());
  // Turning the pointer back on re-enables these; the list is a sample, not every control.
  for (const char* name : {"CB3dPoint", "CBPoDark", "CBInflate", "SEPointHorizSize", "CBPointStyle", "BPoinPenCol",
                           "BPointFillColor", "CBDefBrushColor"})
    EXPECT_TRUE(Find<QWidget>(form, name).isEnabled()) << name;
}

TEST_F(PointerEditorTest, ShowsAndSetsThePointerSettings)
{
  points.Pointer().SetHorizSize(7);
  points.Pointer().SetDraw3D(false);
  points.Pointer().Brush().SetColor(platform::clRed);
  TSeriesPointerEditor& form = Open(true);
  EXPECT_EQ(Find<QLineEdit>(form, "SEPointHorizSize").text(), "7");
  EXPECT_FALSE(Find<QCheckBox>(form, "CB3dPoint").isChecked());
  // A red brush is not the default, so the default-brush box starts cleared.
  EXPECT_FALSE(Find<QCheckBox>(form, "CBDefBrushColor").isChecked());

  Retype(Find<QLineEdit>(form, "SEPointHorizSize"), QStringLiteral("12"));
  Retype(Find<QLineEdit>(form, "SEPointVertSize"), QStringLiteral("9"));
  ClickBox(Find<QCheckBox>(form, "CBInflate"));
  ClickBox(Find<QCheckBox>(form, "CBDefBrushColor"));
  EXPECT_EQ(points.Pointer().HorizSize(), 12);
  EXPECT_EQ(points.Pointer().VertSize(), 9);
  // Inflate started ticked, so the one click leaves InflateMargins false.
  EXPECT_FALSE(points.Pointer().InflateMargins());
  EXPECT_EQ(points.Pointer().Brush().Color(), platform::clDefault);
}

TEST_F(PointerEditorTest, BubbleShowsNoSizes)
{
  TBubbleSeries bubbles;
  fixture.AddSeries(bubbles);
  auto& form = fixture.Open<TSeriesPointerEditor>({&bubbles, nullptr});
  // For a bubble series the width and height edits and their up-down buttons are hidden, while the
  // style combo stays visible.
  for (const char* name : {"SEPointHorizSize", "UDPointHorizSize", "SEPointVertSize", "UDPointVertSize"})
    EXPECT_FALSE(Find<QWidget>(form, name).isVisible()) << name;
  for (QLabel* label : form.findChildren<QLabel*>())
    EXPECT_FALSE(label->isVisible() && (label->text() == "&Width:" || label->text() == "&Height:"));
  EXPECT_TRUE(Find<QWidget>(form, "CBPointStyle").isVisible());
}

TEST_F(PointerEditorTest, PointTabEditsThePointerItIsGiven)
{
  TLineSeries line;
  line.Pointer().SetVisible(true);  // a line hides its pointer at first, and the editor its controls
  fixture.AddSeries(line);
  // The series slot is null; the form gets only the line's pointer, and the point series' pointer
  // must keep psRectangle.
  auto& form = fixture.Open<TSeriesPointerEditor>({nullptr, &line.Pointer()});
  ChooseItem(Find<QComboBox>(form, "CBPointStyle"), QStringLiteral("Diamond"));
  EXPECT_EQ(line.Pointer().Style(), TSeriesPointerStyle::psDiamond);
  EXPECT_EQ(points.Pointer().Style(), TSeriesPointerStyle::psRectangle);
}

}  // namespace
}  // namespace chart::testing
