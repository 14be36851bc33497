/*
 * Checks how a graph handles the mouse and its popup menu. A press goes to the layers first. Only
 * when no layer takes it does a right click inside the plot area open the menu, whose items are
 * built from PopupMenuItems in a fixed order and call back into the host. Moving the mouse writes
 * world coordinates or contour values to the status bar, and sets the cursor for zoom mode, legend
 * boxes and painting. A zoom band released outside the plot ends at its edge. Menus and messages
 * are answered by a ModalScript, and the help test swaps the program folder and URL opener, then
 * restores them.
 */
#include "tests/plot/contour/ContourFixtures.h"
#include "GraphDoubles.h"
#include "GraphImageWidget.h"

#include "platform/Application.h"
#include "platform/ClipboardPicture.h"
#include "platform/Shell.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "platform/ModalRun.h"

#include <gtest/gtest.h>
#include "platform/Menus.h"

namespace plot::test {
namespace graph_mouse_test {

using platform::mbLeft;
using platform::mbRight;

// A series that takes a press (or not) and counts what reaches it.
class TPressSeries : public TTestSeries {
public:
  // Both points span 0..10, so the series gives a non-empty extent to paint.
  TPressSeries(TGraph& graph, bool takes) : TTestSeries(graph, "press", PointsXY({{0, 0}, {10, 10}})), Takes(takes) {}
  // Takes decides whether HitIndex reports the series as hit (0) or missed (-1).
  void MouseMoveActive(platform::TShiftState, int, int) override { HitIndex = Takes ? 0 : -1; }
  void MouseDown(platform::TMouseButton, platform::TShiftState, int, int) override
  {
    ++Downs;
    HitIndex = Takes ? 0 : -1;
  }
  void MouseUp(platform::TMouseButton, platform::TShiftState, int, int) override { ++Ups; }
  bool Takes;
  int Downs = 0;
  int Ups = 0;
};

// Keeps the last cursor the graph set, so tests can read it.
class TCursorImage : public TRecordingGraphImage {
public:
  void SetCursor(platform::TCursor cursor) override { Cursor = cursor; }
  platform::TCursor Cursor = platform::crDefault;
};

struct TMouseFixture {
  TCursorImage image;
  TTestStatusBar statusBar;
  TGraph graph{nullptr, image, &statusBar};
  TPressSeries* series = nullptr;

  explicit TMouseFixture(bool seriesTakes = false)
  {
    // Does nothing, so painting does not pump events.
    graph.ProcessMessages = [] {};
    auto s = std::make_unique<TPressSeries>(graph, seriesTakes);
    series = s.get();
    graph.AddLayer(std::move(s));
    // Painting lays out PlotRect, which Middle and the mouse handlers depend on.
    graph.Paint();
  }
  platform::TPoint Middle() const
  {
    const platform::TRect p = graph.PlotRect;
    // Centre of the plot area; for example, a plot of 40..360 by 20..180 gives (200, 100).
    return {(p.Left + p.Right) / 2, (p.Top + p.Bottom) / 2};
  }
};

QStringList Captions(platform::TPopupMenu& menu)
{
  QStringList captions;
  for (int i = 0; i < menu.Items().Count(); ++i)
    captions << menu.Items().Item(i).Caption();
  return captions;
}

TEST(GraphPopupMenu, ItemsFollowThePopupMenuItems)
{
  struct TCase {
    TPopupMenuItems items;
    QStringList captions;
  };
  // Items appear in a fixed order whatever order they are given in. Properties comes last, behind
  // a "-" separator only when another item is shown, and no items give an empty menu.
  const TCase cases[] = {
      {{piProperties}, {"Properties"}},
      {{piProperties, piPrint}, {"Print", "-", "Properties"}},
      {{piPrint}, {"Print"}},
      {{},  {}},
      {{piProperties, piCopyToClipboard, piPrint, piSaveAs, piHelp, piZoomIn, piZoomOut},
       {"Copy to Clipboard", "Save As...", "Print", "Help", "Zoom In", "Zoom Out", "-", "Properties"}},
  };
  for (const TCase& c : cases) {
    TGraphFixture f;
    f.graph.PopupMenuItems = c.items;
    f.graph.CreatePopupMenu();
    EXPECT_EQ(Captions(*f.graph.PopupMenu), c.captions);
  }
  TGraphFixture f;
  // The graph makes its menu when constructed, with Properties alone and no separator.
  EXPECT_EQ(Captions(*f.graph.PopupMenu), QStringList{"Properties"});  // made with the graph
  EXPECT_EQ(f.graph.PopupItems.Properties->Name(), "miPropertiesGraph");
  EXPECT_EQ(f.graph.PopupItems.Separator, nullptr);
}

TEST(GraphPopupMenu, RightClickOnAnEmptyPartOfThePlotOpensIt)
{
  TMouseFixture f;
  f.graph.PopupMenuItems = {piZoomIn, piZoomOut, piProperties};
  f.graph.CreatePopupMenu();
  platform::ModalScript script;
  // Choosing the Zoom In item turns zoom mode on and switches animated zoom off.
  script.ChooseItem(QStringLiteral("miZoomInGraph"));
  f.graph.SetAnimatedZoom(true);
  const platform::TPoint at = f.Middle();
  f.graph.MouseDown(mbRight, {}, at.X, at.Y);
  EXPECT_EQ(script.StepsLeft(), 0);
  EXPECT_TRUE(f.graph.Zoom.Enabled);
  EXPECT_FALSE(f.graph.IsAnimatedZoom());
  // The right click went to the series first; the series did not take it, so the menu opened.
  EXPECT_EQ(f.series->Downs, 1);  // the layer was asked first

  // Zoom in with a band, then "Zoom Out" from the menu undoes every step and leaves zoom mode.
  f.graph.Zoom.ZoomAutoStop = false;
  f.graph.MouseDown(mbLeft, {}, at.X - 50, at.Y - 50);
  f.graph.MouseMove({}, at.X + 50, at.Y + 50);
  f.graph.MouseUp(mbLeft, {}, at.X + 50, at.Y + 50);
  ASSERT_EQ(f.graph.Zoom.GetCount(), 1);
  script.ChooseItem(QStringLiteral("Zoom Out"));
  f.graph.MouseDown(mbRight, {}, at.X, at.Y);
  // Zoom Out pops every zoom step and turns zoom mode off.
  EXPECT_EQ(f.graph.Zoom.GetCount(), 0);
  EXPECT_FALSE(f.graph.Zoom.Enabled);
}

TEST(GraphPopupMenu, RightClickTakenByASeriesOpensNothing)
{
  TMouseFixture f(true);
  std::vector<QString> problems;
  platform::ModalScript script([&](const QString& message) { problems.push_back(message); });
  const platform::TPoint at = f.Middle();
  // The series takes the press, so no menu is shown and no message appears.
  f.graph.MouseDown(mbRight, {}, at.X, at.Y);
  EXPECT_TRUE(script.Answered().isEmpty());
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(f.series->Downs, 1);

  // Nor does a right click outside the plot area, or one with no items.
  f.series->Takes = false;
  // (1,1) lies outside the plot area, so no menu opens.
  f.graph.MouseDown(mbRight, {}, 1, 1);
  f.graph.PopupMenuItems = {};
  f.graph.CreatePopupMenu();
  // With no items the menu is empty, and the click opens nothing.
  f.graph.MouseDown(mbRight, {}, at.X, at.Y);
  EXPECT_TRUE(script.Answered().isEmpty());
}

TEST(GraphPopupMenu, HandlersReachTheHost)
{
  struct THost : TPlotHost {
    bool LiveUpdate() const override { return false; }
    QString LoadErrorPrefix() const override { return {}; }
    QWidget* OwnerWindow() const override { return nullptr; }
    void SavePictureAs() override { calls << "save"; }
    void ShowProperties() override { calls << "properties"; }
    void RunPrintDialog(TGraph&) override { calls << "print"; }
    QStringList calls;
  } host;
  TRecordingGraphImage image;
  TGraph graph(&host, image, nullptr);
  graph.PopupMenuItems = {piSaveAs, piPrint, piProperties};
  graph.CreatePopupMenu();
  for (const char* name : {"miSaveAsGraph", "miPrintGraph", "miPropertiesGraph"})
    graph.PopupMenu->Items().Find(QString::fromLatin1(name))->Click();
  EXPECT_EQ(host.calls, (QStringList{"save", "print", "properties"}));
}

TEST(GraphMouse, StatusBarShowsTheWorldPositionOrNothingOutside)
{
  TMouseFixture f;
  const platform::TPoint at = f.Middle();
  f.graph.MouseMove({}, at.X, at.Y);
  EXPECT_TRUE(f.statusBar.Panels[0].startsWith("X=")) << f.statusBar.Panels[0].toStdString();
  EXPECT_TRUE(f.statusBar.Panels[1].startsWith("Y="));
  const double x = f.statusBar.Panels[0].mid(2).toDouble();
  // The value after "X=" matches the world x of the pixel to one more decimal than the axis shows.
  EXPECT_NEAR(x, f.graph.ScreenToX(at.X), std::pow(10.0, -f.graph.XAxis->Decimals - 1));

  f.graph.XAxis->Name = QStringLiteral("Time");
  f.graph.MouseMove({}, at.X, at.Y);
  // A named axis replaces "X" in the panel text.
  EXPECT_TRUE(f.statusBar.Panels[0].startsWith("Time=")) << f.statusBar.Panels[0].toStdString();

  f.graph.XAxis->Name.clear();
  f.graph.MouseMove({}, 0, 0);
  // Outside the plot area both panels read n/a.
  EXPECT_EQ(f.statusBar.Panels[0], "X=n/a");
  EXPECT_EQ(f.statusBar.Panels[1], "Y=n/a");

  f.statusBar.History.clear();
  f.graph.MouseMove({}, -1, -1);  // no position
  // (-1,-1) writes no panel at all.
  EXPECT_TRUE(f.statusBar.History.empty());

  // Over a legend box the cursor says it can be moved.
  f.graph.Legend->BoxRect = {300, 100, 380, 140};
  f.graph.MouseMove({}, 310, 110);
  // Over the legend box the move cursor shows, and the status bar is left alone.
  EXPECT_EQ(f.image.Cursor, kMoveItCursor);
  EXPECT_TRUE(f.statusBar.History.empty());
}

TEST(GraphMouse, ZoomModeCursorsAndTheHourglassDuringAPaint)
{
  TMouseFixture f;
  const platform::TPoint at = f.Middle();
  f.graph.Zoom.Enabled = true;
  f.graph.MouseMove({}, at.X, at.Y);
  EXPECT_EQ(f.image.Cursor, kZoomInCursor);
  f.graph.SetAnimatedZoom(true);
  f.graph.MouseMove({}, at.X, at.Y);
  // With animated zoom on, the zoom cursor changes to its animated form.
  EXPECT_EQ(f.image.Cursor, kAnimatedZoomCursor);

  f.graph.Zoom.Enabled = false;
  f.series->OnDraw = [&] {
    f.graph.MouseDown(mbLeft, {}, at.X, at.Y);
    // Inside a paint, a press shows the hourglass and reaches no layer.
    EXPECT_EQ(f.image.Cursor, platform::crHourGlass);
  };
  f.graph.Paint();
  EXPECT_EQ(f.series->Downs, 0);  // a press during the paint reaches nobody
}

TEST(GraphMouse, ReleaseGoesToTheSeriesAndABandReleasedOutsideEndsAtTheEdge)
{
  TMouseFixture f;
  const platform::TPoint at = f.Middle();
  f.graph.MouseUp(mbLeft, {}, at.X, at.Y);
  // Without zoom mode a release reaches the series.
  EXPECT_EQ(f.series->Ups, 1);

  f.graph.Zoom.Enabled = true;
  f.graph.MouseDown(mbLeft, {}, at.X, at.Y);
  f.graph.MouseMove({}, f.graph.PlotRect.Right - 1, f.graph.PlotRect.Bottom - 1);
  // The release is right of and below the plot, so the band is cut at the plot edge. The new
  // range's right side and its y minimum (Top) equal the range stored for the first zoom step.
  f.graph.MouseUp(mbLeft, {}, f.graph.PlotRect.Right + 30, 5000);
  EXPECT_FALSE(f.graph.Zoom.Dragging);
  ASSERT_EQ(f.graph.Zoom.GetCount(), 1);
  EXPECT_NEAR(f.graph.Range.Right, f.graph.Zoom.Stack[0].Range.Right, 1e-9);
  EXPECT_NEAR(f.graph.Range.Top, f.graph.Zoom.Stack[0].Range.Top, 1e-9);
  // In zoom mode the release goes to the band, not to the series, so Ups stays 1.
  EXPECT_EQ(f.series->Ups, 1);
}

TEST(GraphPopupMenu, CopyToClipboardPutsThePictureThere)
{
  TGraphImageWidget widget(200, 150);
  TGraph graph(nullptr, widget, nullptr);
  graph.ProcessMessages = [] {};
  graph.SetBackColor(platform::clYellow);
  graph.Paint();
  graph.PopupMenuItems = {piCopyToClipboard};
  graph.CreatePopupMenu();
  graph.PopupItems.CopyToClipboard->Click();
  platform::TBitmap pasted;
  ASSERT_TRUE(platform::PasteBitmapFromClipboard(pasted));
  EXPECT_EQ(pasted.Width(), 200);
  // Masking with 0xFFFFFF compares only the red, green and blue of the pixel, leaving alpha out.
  EXPECT_EQ(pasted.Image().pixel(1, 1) & 0xFFFFFFu, widget.Image().pixel(1, 1) & 0xFFFFFFu);
}

TEST(GraphPopupMenu, HelpOpensThePlotHelpOnlyWhenItsFileIsThere)
{
  QTemporaryDir dir;
  platform::SetProgramFolder(dir.path());
  QList<QUrl> opened;
  platform::SetUrlOpener([&](const QUrl& url) {
    opened.append(url);
    return true;
  });
  TGraphFixture f;
  // HelpClick looks for Plot.HLP in the program folder; with none there it does nothing, not even
  // a message.
  f.graph.HelpClick();  // no "Plot.HLP": nothing, not even a message
  EXPECT_TRUE(opened.isEmpty());
  for (const char* name : {"Plot.HLP", "Plot.html"}) {
    QFile file(dir.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  f.graph.HelpClick();
  ASSERT_EQ(opened.size(), 1);
  // With both files present, the HTML file is the one opened.
  EXPECT_TRUE(opened.front().toLocalFile().endsWith("Plot.html"));
  // Restores the URL opener and program folder, so later tests see the defaults.
  platform::SetUrlOpener({});
  platform::SetProgramFolder(QString());
}

TEST(GraphMouse, StatusBarShowsTheValueOfTheFirstContour)
{
  TPlaneContour plane;  // z = x over [0, 1] x [0, 1]
  plane.contour->Name = QStringLiteral("Depth");
  plane.Paint();
  TGraph& graph = plane.f.graph;
  graph.MouseMove({}, graph.X1ToScreen(0.5), graph.Y1ToScreen(0.5));
  const QString panel = plane.f.statusBar.Panels[2];
  ASSERT_TRUE(panel.startsWith("Depth=")) << panel.toStdString();
  // The panel shows the contour value z = x at the cursor; comparing with ScreenToX of the same
  // pixel absorbs the rounding to whole pixels.
  EXPECT_NEAR(panel.mid(6).toDouble(), graph.ScreenToX(graph.X1ToScreen(0.5)), 1e-4);
  plane.contour->Name.clear();
  graph.MouseMove({}, graph.X1ToScreen(0.25), graph.Y1ToScreen(0.5));
  // Without a name the panel falls back to "Z=".
  EXPECT_TRUE(plane.f.statusBar.Panels[2].startsWith("Z="));
}

}  // namespace graph_mouse_test
}  // namespace plot::test
