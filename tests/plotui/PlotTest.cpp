// The plot component: a new plot, repaints by the live flag, the 3-D view's ticks, zoom and
// layers, and the checked writes of pictures.
#include "PlotFixture.h"

#include "plotui/annotate/GraphAnnotate.h"

#include "platform/ClipboardPicture.h"
#include "platform/DragDrop.h"
#include "platform/Exceptions.h"
#include "platform/FileDialogs.h"
#include "platform/Form.h"
#include "platform/Menus.h"
#include "platform/ModalRun.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace plotui::test {
namespace {

// The section name joins the window's and the plot's object names ("fmPlot2D" and "Chart"), and
// the load-error prefix joins them with a dot.
TEST(Plot, NewPlotHasTheSettingsFileLiveFlagHiddenSecondAxesAndStatusTexts)
{
  TPlotFixture f;
  EXPECT_TRUE(f.chart->IniFileName().endsWith(".INI"));
  EXPECT_EQ(f.chart->Graph->GetIniFileName(), f.chart->IniFileName());
  EXPECT_FALSE(f.chart->LiveUpdate());
  EXPECT_FALSE(f.chart->XAxis2->Visible());
  EXPECT_FALSE(f.chart->YAxis2->Visible());
  EXPECT_TRUE(f.chart->XAxis->Visible());
  EXPECT_EQ(f.chart->StatusBar->Panel(0).Text, "X=n/a");
  EXPECT_EQ(f.chart->StatusBar->Panel(1).Text, "Y=n/a");
  EXPECT_EQ(f.chart->SectionName(), "fmPlot2DChart");
  EXPECT_EQ(f.chart->LoadErrorPrefix(), "fmPlot2D.Chart: ");
}

// Without live update, a colour change is stored in the graph but paints nothing until Redraw.
// With live update each change paints once, and setting the same colour again leaves the count at
// 2.
TEST(Plot, AColourChangePaintsOnlyAfterRedrawUnlessLive)
{
  TPlotFixture f;
  f.paints = 0;
  f.chart->SetPlotColor(platform::clYellow);
  EXPECT_EQ(f.paints, 0);
  EXPECT_EQ(f.chart->Graph->Color, platform::clYellow);
  f.chart->Redraw();
  EXPECT_EQ(f.paints, 1);

  f.chart->SetLiveUpdate(true);
  f.chart->SetPlotColor(platform::clAqua);
  EXPECT_EQ(f.paints, 2);
  f.chart->SetPlotColor(platform::clAqua);  // equal: nothing
  EXPECT_EQ(f.paints, 2);
}

// The plot keeps the value given, 8, while the graph holds it as a fraction, 0.04 here. A depth
// turns the X and Y ticks inward, drops minor ticks and major lines, and makes the major ticks as
// long as the frame is wide; depth 0 restores outward ticks of lengths 4 and 2 on all four axes.
TEST(Plot, View3DStoresTheDepthFractionAndSwitchesTheTicks)
{
  TPlotFixture f;
  f.paints = 0;
  f.chart->SetView3D(0);  // equal to the current value: nothing
  EXPECT_EQ(f.paints, 0);
  f.chart->SetView3D(8);
  EXPECT_DOUBLE_EQ(f.chart->Graph->View3D, 0.04);
  EXPECT_DOUBLE_EQ(f.chart->View3D(), 8);
  for (TPlotAxis* axis : {f.chart->XAxis.get(), f.chart->YAxis.get()}) {
    EXPECT_EQ(axis->Ticks().Direction(), plot::tdIN);
    EXPECT_FALSE(axis->Ticks().MinorVisible());
    EXPECT_EQ(axis->Ticks().MajorLength(), f.chart->Frame->Width());
    EXPECT_FALSE(axis->MajorLineVisible());
  }
  f.chart->SetView3D(0);
  for (TPlotAxis* axis : {f.chart->XAxis.get(), f.chart->YAxis.get(), f.chart->XAxis2.get(), f.chart->YAxis2.get()}) {
    EXPECT_EQ(axis->Ticks().Direction(), plot::tdOut);
    EXPECT_TRUE(axis->Ticks().MinorVisible());
    EXPECT_EQ(axis->Ticks().MajorLength(), 4);
    EXPECT_EQ(axis->Ticks().MinorLength(), 2);
    EXPECT_TRUE(axis->MajorLineVisible());
  }
}

// ZoomOut returns false when there is no step to undo, and ZoomReset turns the zoom off again.
// AddLayer returns the new layer's index, so three layers added to an empty plot get 0, 1 and 2.
TEST(Plot, ZoomOutWithoutAStepAndLayerIndices)
{
  TPlotFixture f;
  EXPECT_FALSE(f.chart->ZoomOut());
  f.chart->ZoomIn();
  EXPECT_TRUE(f.chart->Zoom->Enabled());
  EXPECT_FALSE(f.chart->Graph->IsAnimatedZoom());
  f.chart->AnimatedZoomIn();
  EXPECT_TRUE(f.chart->Graph->IsAnimatedZoom());
  f.chart->ZoomReset();
  EXPECT_FALSE(f.chart->Zoom->Enabled());

  EXPECT_EQ(f.chart->AddLayer(std::make_unique<plot::TLayer>(*f.chart->Graph)), 0);
  f.chart->AddLayer(std::make_unique<plot::TLayer>(*f.chart->Graph));
  EXPECT_EQ(f.chart->AddLayer(std::make_unique<plot::TLayer>(*f.chart->Graph)), 2);
}

// Each '#' ends a line. "A##B" gives A, an empty line and B, and reads back with a closing '#'
// added; "#" gives one empty line; empty text gives no lines. The same fixture serves all cases
// because each SetText replaces the lines.
TEST(Plot, TitleTextSplitsAtEveryHash)
{
  TPlotFixture f;
  const struct {
    QString text;
    QStringList lines;
    QString readBack;
  } cases[] = {{"A#B#", {"A", "B"}, "A#B#"},
               {"A##B", {"A", "", "B"}, "A##B#"},
               {"#", {""}, "#"},
               {"Sin(x)", {"Sin(x)"}, "Sin(x)#"},
               {"", {}, ""}};
  for (const auto& c : cases) {
    f.chart->Title->SetText(c.text);
    EXPECT_EQ(f.chart->Graph->Title->Lines, c.lines) << c.text.toStdString();
    EXPECT_EQ(f.chart->Title->Text(), c.readBack) << c.text.toStdString();
  }
}

TEST(Plot, PicturesAreSavedAndAFileThatCantBeWrittenIsReportedWithItsPath)
{
  TPlotFixture f;
  f.AddSeries("s", plot::kStyleLine, platform::clRed, {{0, 0}, {1, 1}});
  f.chart->Redraw();
  QTemporaryDir dir;
  const QString bmp = dir.filePath("plot.bmp");
  f.chart->SaveBitmap(bmp);
  EXPECT_TRUE(QFile::exists(bmp));
  const QString emf = dir.filePath("plot.emf");
  f.chart->SaveMetafile(emf, true);
  EXPECT_TRUE(QFile::exists(emf));

  // The folder does not exist, so the file cannot be created, and the error message must start
  // with the fixed text and contain the path.
  const QString bad = dir.filePath("no-such-folder/plot.bmp");
  try {
    f.chart->SaveBitmap(bad);
    FAIL() << "no error";
  } catch (const std::exception& e) {
    const QString message = QString::fromUtf8(e.what());
    EXPECT_TRUE(message.startsWith("Can't create file ")) << e.what();
    EXPECT_TRUE(message.contains("no-such-folder")) << e.what();
  }
  EXPECT_THROW(f.chart->SaveMetafile(dir.filePath("no-such-folder/plot.emf"), true), std::exception);
}

// The pasted bitmap must be as wide as the plot's picture. With the picture resized to 0×0 the
// copy throws, so the earlier clipboard picture is never taken for a new one.
TEST(Plot, TheClipboardCopyReportsAPictureItDidNotTake)
{
  TPlotFixture f;
  f.AddSeries("s", plot::kStyleLine, platform::clRed, {{0, 0}, {1, 1}});
  f.chart->Redraw();
  f.chart->CopyToClipboard();
  platform::TBitmap pasted(1, 1);
  ASSERT_TRUE(platform::PasteBitmapFromClipboard(pasted));
  EXPECT_EQ(pasted.Width(), f.chart->Image->Picture.Width());
  // The earlier picture still on the clipboard does not pass for this one.
  f.chart->Image->Picture.SetSize(0, 0);
  EXPECT_THROW(f.chart->CopyToClipboard(), platform::Exception);
}

TEST(Plot, ClicksAndDropsOnThePictureRaiseThePlotsEvents)
{
  TPlotFixture f;
  f.AddSeries("s", plot::kStyleLine, platform::clRed, {{0, 0}, {1, 1}});
  f.chart->Redraw();
  std::vector<QString> events;
  f.chart->OnMouseDown = [&](platform::TMouseButton, platform::TShiftState, int, int) { events.push_back("down"); };
  f.chart->OnMouseUp = [&](platform::TMouseButton, platform::TShiftState, int, int) { events.push_back("up"); };
  f.chart->OnClick = [&] { events.push_back("click"); };
  f.chart->OnDblClick = [&] { events.push_back("double"); };
  QWidget& image = *f.chart->Image;
  const QPoint at(40, 40);
  const auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), image.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&image, &event);
  };
  // Press, release, double-click and release must give "down", "up" and "click" first; "double"
  // only has to appear somewhere after them.
  send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
  send(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
  ASSERT_GE(events.size(), 4u);
  EXPECT_EQ((std::vector<QString>(events.begin(), events.begin() + 3)), (std::vector<QString>{"down", "up", "click"}));
  EXPECT_NE(std::find(events.begin(), events.end(), "double"), events.end());

  // A drop: refused while the plot has no OnDragOver, taken at the point in the plot's pixels after.
  QWidget source(&f.window);
  source.setGeometry(0, 0, 10, 10);
  int dropX = -1, dropY = -1;
  f.chart->OnDragDrop = [&](QWidget*, int x, int y) {
    dropX = x;
    dropY = y;
  };
  const auto dragTo = [&](QPoint local) {
    platform::BeginDrag(source);
    platform::DragMouseMove(image.mapToGlobal(local));
    platform::DragMouseUp(image.mapToGlobal(local));
  };
  // The first drag is refused because no OnDragOver exists yet, so dropX stays -1. Once OnDragOver
  // accepts, OnDragDrop receives the drop point in the picture's own pixels, 50 and 60.
  dragTo({50, 60});
  EXPECT_EQ(dropX, -1);
  f.chart->OnDragOver = [](QWidget*, int, int, platform::TDragState, bool& accept) { accept = true; };
  dragTo({50, 60});
  EXPECT_EQ(dropX, 50);
  EXPECT_EQ(dropY, 60);

  int changed = 0;
  // One is added only when the graph passed is the plot's own graph.
  f.chart->OnAfterChangeProperties = [&](plot::TGraph& graph) { changed += &graph == f.chart->Graph.get(); };
  f.chart->AfterChangeProperties();
  EXPECT_EQ(changed, 1);
}

TEST(Plot, SaveAsWritesTheFileTypeChosenWithItsExtension)
{
  TPlotFixture f;
  f.AddSeries("s", plot::kStyleLine, platform::clRed, {{0, 0}, {1, 1}});
  f.chart->Redraw();
  QTemporaryDir dir;
  // Saves under the name typed with the file type chosen; the bytes of the file written.
  const auto savedAs = [&](int filter, const char* name, const char* written) {
    // Each save queues a file name and a filter index, runs the dialog, and returns the bytes of
    // the file that should have been written, so the test can compare their leading bytes with
    // those expected for the type.
    platform::ModalScript script;
    script.Choose(dir.filePath(name), filter);
    f.chart->SavePictureAs();
    QFile file(dir.filePath(written));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << written;
    return file.readAll();
  };
  const struct {
    int filter;
    const char* name;
    const char* written;
    QByteArray start;
  } cases[] = {{3, "picture", "picture.EMF", QByteArray::fromHex("01000000")},
               {2, "drawing", "drawing.WMF", QByteArray::fromHex("d7cdc69a")},
               {1, "image", "image.BMP", QByteArray("BM")}};
  // With no extension typed, the chosen type adds its extension in upper case: 3 gives .EMF, 2
  // gives .WMF and 1 gives .BMP.
  for (const auto& c : cases)
    EXPECT_TRUE(savedAs(c.filter, c.name, c.written).startsWith(c.start)) << c.written;
  // The extension typed, in either case, wins over the file type chosen.
  const struct {
    int filter;
    const char* name;
    QByteArray start;
  } typed[] = {{1, "typed.wmf", QByteArray::fromHex("d7cdc69a")},
               {2, "typed.Emf", QByteArray::fromHex("01000000")},
               {3, "typed.bmp", QByteArray("BM")},
               {1, "typed.png", QByteArray("\x89PNG")},
               {2, "typed.pic", QByteArray::fromHex("d7cdc69a")}};
  // A typed extension decides the format in any letter case; .pic, which is not a picture
  // extension, keeps its name but is written as the chosen filter's type, WMF for filter 2.
  for (const auto& c : typed)
    EXPECT_TRUE(savedAs(c.filter, c.name, c.name).startsWith(c.start)) << c.name;
  // Cancelling the dialog must consume its step and return without an error.
  platform::ModalScript cancel;
  cancel.Dismiss(platform::ModalKind::SaveDialog);
  f.chart->SavePictureAs();
  EXPECT_EQ(cancel.StepsLeft(), 0);
}

// Each file type of the dialog lists the files of its extension in upper and lower case.
TEST(Plot, SaveAsListsPictureFilesInEitherCase)
{
  TPlotFixture f;
  QTemporaryDir dir;
  for (const char* name : {"a.bmp", "B.BMP", "c.wmf", "D.WMF", "e.emf", "F.EMF"}) {
    QFile file(dir.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  // Files are listed in case-sensitive name order, in which the upper-case names come first.
  const QStringList expected[] = {{"B.BMP", "a.bmp"}, {"D.WMF", "c.wmf"}, {"F.EMF", "e.emf"}};
  platform::ModalScript script;
  script.Then([&](platform::ModalSubject& subject) {
    const auto& dialog = dynamic_cast<platform::TFileDialog&>(subject);
    const QStringList filters = dialog.QtNameFilters();
    EXPECT_EQ(filters.size(), 3);
    for (int i = 0; i < filters.size() && i < 3; ++i) {
      // The patterns between the parentheses, matched as the dialog matches them: case-sensitive.
      const QString patterns = filters[i].section(QLatin1Char('('), -1).chopped(1);
      const QStringList listed =
          QDir(dir.path()).entryList(patterns.split(QLatin1Char(' ')), QDir::Files | QDir::CaseSensitive, QDir::Name);
      EXPECT_EQ(listed, expected[i]) << filters[i].toStdString();
    }
    // Cancelling the dialog means nothing is saved.
    return platform::mrCancel;
  });
  f.chart->SavePictureAs();
  EXPECT_EQ(script.StepsLeft(), 0);
}

// Each menu flag gives the graph an enabled popup item. Clicking Properties and then Print opens a
// modal of that title, and each modal is cancelled.
TEST(Plot, PopupPropertiesOpensThePropertiesDialogAndPrintThePrintDialog)
{
  TPlotFixture f;
  plot::TPopupMenuItems items{plot::piProperties, plot::piPrint, plot::piSaveAs};
  f.chart->SetPopupMenuItems(items);
  for (const plot::TGraphPopupItems& popup : {f.chart->Graph->PopupItems}) {
    ASSERT_NE(popup.Properties, nullptr);
    EXPECT_TRUE(popup.Properties->Enabled());
    ASSERT_NE(popup.Print, nullptr);
    EXPECT_TRUE(popup.Print->Enabled());
    ASSERT_NE(popup.SaveAs, nullptr);
    EXPECT_TRUE(popup.SaveAs->Enabled());
  }

  platform::ModalScript script;
  for (const char* title : {"Properties", "Print"})
    script.Then([title](platform::ModalSubject& subject) {
      EXPECT_EQ(dynamic_cast<platform::Form&>(subject).windowTitle(), QString::fromLatin1(title));
      return platform::mrCancel;
    });
  f.chart->Graph->PopupItems.Properties->OnClick();
  f.chart->Graph->PopupItems.Print->OnClick();
  EXPECT_EQ(script.StepsLeft(), 0);
}

TEST(Plot, TheGraphsPopupIsMergedOnceIntoThePlotsOwnMenu)
{
  TPlotFixture f;
  f.AddSeries("s", plot::kStyleLine, platform::clRed, {{0, 0}, {1, 1}});
  f.chart->SetPopupMenuItems({plot::piProperties, plot::piSaveAs, plot::piZoomIn});
  int redraws = 0;
  f.chart->PopupMenu = std::make_unique<platform::TPopupMenu>();
  f.chart->PopupMenu->Items().Add("miRedraw", "Redraw", [&] { ++redraws; });
  // The resize brings about the merge: the plot's own menu is emptied into the graph's popup, and
  // the expected order puts the plot's items before the graph's.
  f.chart->resize(f.chart->width() + 10, f.chart->height());
  ASSERT_EQ(f.chart->PopupMergeCount, 2);
  EXPECT_EQ(f.chart->PopupMenu, nullptr);
  const platform::TMenuItem& merged = f.chart->Graph->PopupMenu->Items();
  std::vector<QString> names;
  for (int i = 0; i < merged.Count(); ++i)
    names.push_back(merged.Item(i).Name());
  EXPECT_EQ(names, (std::vector<QString>{"miRedraw", "miPlotN1", "miSaveAsGraph", "miZoomInGraph", "miGraphN1",
                                         "miPropertiesGraph"}));
  // The graph's handles point at the moved items.
  EXPECT_EQ(f.chart->Graph->PopupItems.SaveAs, &merged.Item(2));
  EXPECT_EQ(f.chart->Graph->PopupItems.Properties, &merged.Item(5));
  EXPECT_TRUE(f.chart->Graph->PopupItems.Properties->Enabled());

  // A right click shows the merged menu; later settings and resizes merge nothing again.
  f.chart->Redraw();
  const platform::TRect r = f.chart->Graph->GetPlotRect();
  // The point is just off the centre of the plot area, so the right click lands on the graph and
  // shows the merged menu, where choosing miRedraw runs the plot's handler once.
  const QPoint at((r.Left + r.Right) / 2 + 7, (r.Top + r.Bottom) / 2 + 11);
  QWidget& image = *f.chart->Image;
  platform::ModalScript script;
  script.ChooseItem("miRedraw");
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), image.mapToGlobal(QPointF(at)), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(&image, &press);
  EXPECT_EQ(redraws, 1);
  f.chart->resize(f.chart->width() + 10, f.chart->height());
  f.chart->SetPopupMenuItems({plot::piProperties});
  // The later resize and menu setting leave the merged menu at its 6 items.
  EXPECT_EQ(f.chart->Graph->PopupMenu->Items().Count(), 6);
}

TEST(Plot, ScrollingTheLegendHidesTheEntriesAboveThePositionAndRepaintsLater)
{
  // A 120-pixel-high plot cannot show 12 legend entries, so the legend's scroll strip appears.
  TPlotFixture f(400, 120);
  for (int i = 0; i < 12; ++i)
    f.AddSeries(QStringLiteral("series %1").arg(i), plot::kStyleLine, platform::clRed, {{0, i}, {1, i}}, true);
  f.chart->Redraw();
  ASSERT_TRUE(f.chart->LegendPanel->StripVisible());
  f.paints = 0;
  // Scrolling to position 2 hides entries 0 and 1 at once, without painting; the repaint comes
  // later from the event loop.
  f.chart->LegendPanel->SetPosition(2);
  EXPECT_FALSE(f.chart->Graph->Legend->Entry(0)->Visible);
  EXPECT_FALSE(f.chart->Graph->Legend->Entry(1)->Visible);
  EXPECT_TRUE(f.chart->Graph->Legend->Entry(2)->Visible);
  EXPECT_EQ(f.paints, 0);
  QElapsedTimer clock;
  clock.start();
  // Events are pumped in 20 ms slices until the first paint or for 2 s at most; the paint must
  // come once and no sooner than 200 ms after the scroll.
  while (f.paints == 0 && clock.elapsed() < 2000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(f.paints, 1);
  EXPECT_GE(clock.elapsed(), 200);
}

TEST(Plot, RemovingASeriesTakesItsLegendEntryAlong)
{
  TPlotFixture f;
  TSeries& a = f.AddSeries("a", plot::kStyleLine, platform::clRed, {{0, 0}, {1, 1}}, true);
  f.AddSeries("b", plot::kStyleLine, platform::clBlue, {{0, 1}, {1, 0}}, true);
  int deleted = 0;
  f.chart->Graph->Events.OnDeleteSeries = [&](plot::TGraph&, plot::TLayer&) { ++deleted; };
  // Removing a series also removes its legend entry, leaving only "b"; Clear then empties the
  // legend.
  a.Remove();
  EXPECT_EQ(f.chart->Graph->GetLayerCount(), 1);
  EXPECT_EQ(f.chart->Legend->Count(), 1);
  EXPECT_EQ(f.chart->Graph->Legend->Entry(0)->Caption, "b");
  f.chart->Clear();
  EXPECT_EQ(f.chart->Legend->Count(), 0);
  (void)deleted;
}

TEST(Plot, ALineIsDrawnWithTheMouseOnThePicture)
{
  TPlotFixture f;
  f.AddSeries("s", plot::kStyleLine, platform::clBlue, {{0, 0}, {10, 10}});
  f.chart->Redraw();
  auto& layer = dynamic_cast<TGraphAnnotate&>(f.chart->Graph->GetAnnotations());
  // Choosing the arrow tool counts as a figure tool being selected, so mouse drags on the picture
  // draw instead of zooming or selecting.
  layer.Tool = atArrow;
  EXPECT_TRUE(f.chart->FigureToolSelected());
  const platform::TRect r = f.chart->Graph->GetPlotRect();
  const QPoint from((r.Left + r.Right) / 2 - 30, (r.Top + r.Bottom) / 2);
  const QPoint to = from + QPoint(60, -20);
  QWidget& image = *f.chart->Image;
  const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), image.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&image, &event);
  };
  // Press, move with the left button held, and release draw one arrow. Its start X and its end
  // maps back to the pixels of the press and the release; the start Y is not checked.
  send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  ASSERT_EQ(layer.GetCount(), 1);
  auto& arrow = dynamic_cast<TArrow&>(*layer.GetFigure(0));
  EXPECT_EQ(f.chart->Graph->XToScreen(arrow.X1), from.x());
  EXPECT_EQ(f.chart->Graph->XToScreen(arrow.X2), to.x());
  EXPECT_EQ(f.chart->Graph->YToScreen(arrow.Y2), to.y());
}

}  // namespace
}  // namespace plotui::test
