/*
 * Drives the surface and grid 3D editor forms through their controls on a window beside a chart,
 * and checks the series state that each change reaches. It also checks which series editor class
 * names the registration resolves to a factory. Each fixture test starts from a new surface with
 * 3×3 stored values that has joined the fixture's chart.
 */
#include "chart/editor/forms/Grid3DSeriesEditor.h"
#include "chart/editor/forms/RegisterSeriesEditorForms.h"
#include "chart/editor/forms/SurfaceSeriesEditor.h"
#include "chart/series/ContourSeries.h"
#include "chart/series/SurfaceSeries.h"
#include "platform/RadioGroup.h"
#include "tests/chart/editor/FormOnChart.h"

namespace chart::testing {
namespace {

class GridFormsTest : public ::testing::Test {
protected:
  GridFormsTest()
  {
    // Nine stored cells, x and z from 0 to 2, with y = x * z, so x=1, z=2 gives y 2.
    for (int x = 0; x < 3; ++x)
      for (int z = 0; z < 3; ++z)
        surface.AddXYZ(x, x * z, z);
    fixture.AddSeries(surface);
  }

  TFormOnChart fixture;
  TSurfaceSeries surface;
};

TEST_F(GridFormsTest, DrawingModeAndGridTab)
{
  TRecordingTabs tabs;
  // The recording page captures the one extra "Grid 3D" tab that the surface form asks for over
  // the same series.
  auto& form = fixture.Open<TSurfaceSeriesEditor>({&surface, nullptr}, &tabs);
  ASSERT_EQ(tabs.Tabs.size(), 1u);
  EXPECT_EQ(tabs.Tabs[0].FormClass, "TGrid3DSeriesEditor");
  EXPECT_EQ(tabs.Tabs[0].Caption, "Grid 3D");
  EXPECT_EQ(tabs.Tabs[0].PageIndex, 1);
  EXPECT_EQ(tabs.Tabs[0].Tag.Series(), &surface);

  auto& mode = Find<platform::RadioGroup>(form, "RadioGroup1");
  EXPECT_EQ(mode.ItemIndex(), 0);
  // The drawing modes are exclusive: dot clears wire, and the first item clears both.
  ClickBox(*mode.Button(1));
  EXPECT_TRUE(surface.WireFrame());
  ClickBox(*mode.Button(2));
  EXPECT_TRUE(surface.DotFrame());
  EXPECT_FALSE(surface.WireFrame());
  ClickBox(*mode.Button(0));
  EXPECT_FALSE(surface.DotFrame());
  EXPECT_FALSE(surface.WireFrame());

  // A newly opened form reads the mode back from the series, so a dot frame selects the third
  // item.
  surface.SetDotFrame(true);
  auto& again = fixture.Open<TSurfaceSeriesEditor>({&surface, nullptr});
  EXPECT_EQ(Find<platform::RadioGroup>(again, "RadioGroup1").ItemIndex(), 2);
}

TEST_F(GridFormsTest, PaletteStepsGiveThatManyLevels)
{
  auto& form = fixture.Open<TGrid3DSeriesEditor>({&surface, nullptr});
  ClickBox(Find<QRadioButton>(form, "RGPalette"));
  EXPECT_TRUE(surface.UsePalette());
  EXPECT_FALSE(surface.UseColorRange());
  // Typing 50 steps is expected to rebuild the palette to exactly 50 colours.
  Retype(Find<QLineEdit>(form, "SEPalette"), QStringLiteral("50"));
  EXPECT_EQ(surface.PaletteSteps(), 50);
  EXPECT_EQ(surface.Palette().size(), 50u);

  ClickBox(Find<QRadioButton>(form, "RGRange"));
  EXPECT_TRUE(surface.UseColorRange());
  EXPECT_FALSE(surface.UsePalette());
}

TEST_F(GridFormsTest, SeriesColourClearsPointColoursButKeepsNullCells)
{
  // Cell 1 is null (clNone) and cell 2 red; a single series colour resets cell 2 to default while
  // cell 1 stays null.
  surface.SetColorEachPoint(true);
  surface.SetValueColor(1, platform::clNone);
  surface.SetValueColor(2, platform::clRed);
  surface.SetUseColorRange(true);
  auto& form = fixture.Open<TGrid3DSeriesEditor>({&surface, nullptr});
  EXPECT_TRUE(Find<QRadioButton>(form, "RGRange").isChecked());
  ClickBox(Find<QRadioButton>(form, "RGColor"));
  EXPECT_FALSE(surface.UseColorRange());
  EXPECT_FALSE(surface.UsePalette());
  EXPECT_FALSE(surface.ColorEachPoint());
  EXPECT_TRUE(surface.IsNull(1));
  EXPECT_EQ(surface.PointColors()[1], platform::clNone);
  EXPECT_EQ(surface.PointColors()[2], platform::clDefault);
}

TEST_F(GridFormsTest, GridSizeOnlyForComputedSurfaces)
{
  // With stored values the grid size edits and up-downs stay disabled, while depth still edits.
  auto& stored = fixture.Open<TGrid3DSeriesEditor>({&surface, nullptr});
  for (const char* name : {"SEXGrid", "UDXGrid", "SEZGrid", "UDZGrid"})
    EXPECT_FALSE(Find<QWidget>(stored, name).isEnabled()) << name;
  EXPECT_TRUE(Find<QWidget>(stored, "EDepth").isEnabled());
  Retype(Find<QLineEdit>(stored, "EDepth"), QStringLiteral("4"));
  EXPECT_EQ(surface.TimesZOrder(), 4);

  TSurfaceSeries computed;
  computed.OnGetYValue = [](TChartSeries&, int x, int z) { return double(x + z); };
  // 5 × 5 computed cells; retyping the x size to 8 regenerates 8 × 5 = 40 points.
  computed.CreateValues(5, 5);
  fixture.AddSeries(computed);
  auto& form = fixture.Open<TGrid3DSeriesEditor>({&computed, nullptr});
  auto& x = Find<QLineEdit>(form, "SEXGrid");
  EXPECT_TRUE(x.isEnabled());
  EXPECT_EQ(x.text(), "5");
  Retype(x, QStringLiteral("8"));
  EXPECT_EQ(computed.NumXValues(), 8);
  EXPECT_EQ(computed.NumZValues(), 5);
  EXPECT_EQ(computed.Count(), 40);
}

TEST(RegisterSeriesEditorFormsTest, EveryKindFindsItsFormButContour)
{
  // A separate list, so registration is checked without the shared one.
  TEditorFormClasses list;
  RegisterSeriesEditorForms(list);
  QWidget owner;
  for (const char* name : {"TCustomSeriesEditor", "TSeriesPointerEditor", "TAreaSeriesEditor", "TBarSeriesEditor",
                           "TPieSeriesEditor", "TFastLineSeriesEditor", "TChartShapeEditor", "TGanttSeriesEditor",
                           "TArrowSeriesEditor", "TSurfaceSeriesEditor", "TGrid3DSeriesEditor",
                           "TPolarSeriesEditor"}) {
    const TEditorFormFactory* factory = list.Find(QString::fromLatin1(name));
    ASSERT_NE(factory, nullptr) << name;
    TSeriesEditorForm* form = (*factory)(&owner);
    ASSERT_NE(form, nullptr) << name;
    EXPECT_EQ(form->parent(), &owner) << name;
  }
  // Contour's editor class name finds no factory.
  TContourSeries contour;
  EXPECT_EQ(list.Find(contour.GetEditorClassName()), nullptr);
}

}  // namespace
}  // namespace chart::testing
