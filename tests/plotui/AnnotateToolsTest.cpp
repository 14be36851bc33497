// The annotation palette driven with the mouse: its tools, switches and commands on the plot's layer,
// one palette at a time, freed when closed.
#include "PlotFixture.h"

#include "plotui/annotate/AnnotateTools.h"

#include "platform/Hints.h"
#include "tests/support/MouseInput.h"

#include <QApplication>
#include <QCheckBox>
#include <gtest/gtest.h>

namespace plotui::test {
namespace {

using testing_support::Click;

// A click on a check box's square.
void Tick(QCheckBox& box) { testing_support::ClickAt(box, QPointF(8, box.height() / 2.0)); }

// A plot with one series and its annotation layer; heard records each show (true) and hide (false)
// that the palette reports to this plot.
struct TPaletteFixture : TPlotFixture {
  TGraphAnnotate& layer;
  std::vector<bool> heard;  // what the plot heard of the palette
  TPaletteFixture() : layer(dynamic_cast<TGraphAnnotate&>(chart->Graph->GetAnnotations()))
  {
    AddSeries("s", plot::kStylePoints, platform::clBlue, {{0, 0}, {10, 10}});
    chart->Redraw();
    chart->OnAnnotateTools = [this](bool shown) { heard.push_back(shown); };
  }
  ~TPaletteFixture()
  {
    // Closing any open palette and freeing it stops a palette from outliving this fixture's chart.
    if (TfmAnnotateTools* palette = CurrentAnnotateTools())
      palette->close();
    FreeClosedPalettes();
  }
  void AddLine()
  {
    layer.AddFigure(CreateAt<TMonoLine>(*chart->Graph, 1, platform::clRed, {2, 2}, {8, 8}));
  }
  // Sending the pending DeferredDelete events frees closed palettes that are waiting to be
  // deleted.
  static void FreeClosedPalettes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  // Counts the TfmAnnotateTools widgets still alive, so a test can tell whether closed palettes
  // were freed.
  static int PaletteObjects()
  {
    int n = 0;
    for (QWidget* w : QApplication::allWidgets())
      n += dynamic_cast<TfmAnnotateTools*>(w) != nullptr;
    return n;
  }
};

TEST(AnnotateTools, EachToolButtonSetsTheLayersToolAndCursorAndLeavesZoomMode)
{
  TPaletteFixture f;
  TfmAnnotateTools& palette = ShowAnnotateTools(*f.chart);
  EXPECT_EQ(palette.windowTitle(), "Annotate Tools");
  EXPECT_TRUE(palette.windowFlags() & Qt::WindowStaysOnTopHint);
  const struct {
    platform::TSpeedButton* button;
    const char* hint;
    TAnnotateTool tool;
    platform::TCursor cursor;
  } cases[] = {{palette.sbShap, "Draw symbol", atSymbol, 118},  {palette.sbLine, "Draw line", atLine, 115},
               {palette.sbArrow, "Draw arrow", atArrow, 114},   {palette.sbRect, "Draw rectangle", atRectangle, 116},
               {palette.sbText, "Draw text", atText, 113},      {palette.sbCircle, "Draw circle", atCircle, 117},
               {palette.sbPencil, "Pencil", atPencil, 119},
               {palette.sbNone, "Select (right button click)", atNone, platform::crDefault}};
  for (const auto& c : cases) {
    // Zoom mode and animated zoom are switched on before each click, so each check shows that
    // every button, Select included, switches them off again.
    f.chart->ZoomIn();
    f.chart->Graph->SetAnimatedZoom(true);
    Click(*c.button);
    EXPECT_EQ(platform::Hint(*c.button), c.hint);
    EXPECT_TRUE(platform::ShowsHint(*c.button)) << c.hint;
    EXPECT_EQ(f.layer.Tool, c.tool) << c.hint;
    EXPECT_EQ(f.chart->Image->CursorNumber(), c.cursor) << c.hint;
    EXPECT_FALSE(f.chart->Zoom->Enabled()) << c.hint;
    EXPECT_FALSE(f.chart->Graph->Zoom.Enabled) << c.hint;
    EXPECT_FALSE(f.chart->Graph->IsAnimatedZoom()) << c.hint;
    int down = 0;
    for (platform::TSpeedButton* b : palette.ToolButtons)
      down += b->Down();
    // Exactly one tool button may be down, and it must be the one just clicked.
    EXPECT_EQ(down, 1) << c.hint;
    EXPECT_TRUE(c.button->Down()) << c.hint;
  }
}

TEST(AnnotateTools, ClosingEndsTheEditingAndFreesThePaletteAndReopeningStartsOnSelect)
{
  TPaletteFixture f;
  f.AddLine();
  // In each of five open-close cycles, opening starts on Select with editing on (Dragging 1).
  // Closing resets the tool to none, ends editing, restores the default cursor and clears the
  // current palette.
  for (int cycle = 0; cycle < 5; ++cycle) {
    TfmAnnotateTools& palette = ShowAnnotateTools(*f.chart);
    EXPECT_TRUE(palette.isVisible());
    EXPECT_TRUE(palette.sbNone->Down()) << cycle;
    EXPECT_EQ(f.layer.GetFigure(0)->Dragging, 1);
    Click(*palette.sbRect);
    ASSERT_EQ(f.layer.Tool, atRectangle);
    palette.close();
    EXPECT_EQ(f.layer.Tool, atNone);
    EXPECT_EQ(f.layer.GetFigure(0)->Dragging, 0);
    EXPECT_EQ(f.chart->Image->CursorNumber(), platform::crDefault);
    EXPECT_EQ(CurrentAnnotateTools(), nullptr);
    f.FreeClosedPalettes();
  }
  ShowAnnotateTools(*f.chart);
  f.FreeClosedPalettes();
  // After freeing, only the palette open now is alive, so the five closed ones are gone.
  EXPECT_EQ(TPaletteFixture::PaletteObjects(), 1);
  // Six shows and five hides, alternating: the last palette is still open.
  EXPECT_EQ(f.heard, (std::vector<bool>{true, false, true, false, true, false, true, false, true, false, true}));
}

TEST(AnnotateTools, ASecondPlotTakesThePaletteFromTheFirst)
{
  TPaletteFixture first;
  TPaletteFixture second;
  first.AddLine();
  TfmAnnotateTools& palette = ShowAnnotateTools(*first.chart);
  Click(*palette.sbPencil);
  ASSERT_EQ(first.layer.Tool, atPencil);
  // Showing for the second chart returns the same palette. It ends the first chart's session as a
  // close would and starts again on Select.
  EXPECT_EQ(&ShowAnnotateTools(*second.chart), &palette);
  EXPECT_EQ(first.layer.Tool, atNone);
  EXPECT_EQ(first.layer.GetFigure(0)->Dragging, 0);
  EXPECT_EQ(first.heard, (std::vector<bool>{true, false}));
  EXPECT_EQ(second.heard, (std::vector<bool>{true}));
  EXPECT_TRUE(palette.sbNone->Down());
  Click(*palette.sbLine);
  // The palette now drives only the second chart's layer.
  EXPECT_EQ(second.layer.Tool, atLine);
  EXPECT_EQ(first.layer.Tool, atNone);
}

TEST(AnnotateTools, AutorefreshRefreshDeleteAllAndAllVisible)
{
  TPaletteFixture f;
  f.layer.AutoRefresh = true;
  TfmAnnotateTools& palette = ShowAnnotateTools(*f.chart);
  // The box mirrors AutoRefresh when shown, and Refresh is enabled only while automatic refresh is
  // off.
  EXPECT_TRUE(palette.chbAuto->isChecked());
  EXPECT_FALSE(palette.sbtRefresh->Enabled());
  Tick(*palette.chbAuto);
  EXPECT_FALSE(f.layer.AutoRefresh);
  EXPECT_TRUE(palette.sbtRefresh->Enabled());
  Tick(*palette.chbAuto);
  EXPECT_TRUE(f.layer.AutoRefresh);
  EXPECT_FALSE(palette.sbtRefresh->Enabled());
  // A third tick leaves AutoRefresh off, so the Refresh button can be clicked below.
  Tick(*palette.chbAuto);

  f.paints = 0;
  Click(*palette.sbtRefresh);
  EXPECT_EQ(f.paints, 1);
  // On an empty layer "Delete all" only repaints.
  Click(*palette.SpeedButton2);
  EXPECT_EQ(f.paints, 2);
  EXPECT_EQ(f.layer.GetCount(), 0);
  f.AddLine();
  f.AddLine();
  // With figures present, Delete all empties the layer and still repaints just once.
  Click(*palette.SpeedButton2);
  EXPECT_EQ(f.layer.GetCount(), 0);
  EXPECT_EQ(f.paints, 3);

  EXPECT_TRUE(palette.cbVisible->isChecked());
  // Unticking Visible hides the layer and repaints.
  Tick(*palette.cbVisible);
  EXPECT_FALSE(f.layer.GetVisible());
  EXPECT_EQ(f.paints, 4);
  Tick(*palette.cbVisible);
  EXPECT_TRUE(f.layer.GetVisible());
}

}  // namespace
}  // namespace plotui::test
