// "Undo" of the 2-D plot window takes back the point and series edits made with the mouse: the
// picture on the screen is the one from before the edit, newest edit first.
#include "tools/plots/ContourPlotWindow.h"
#include "tools/plots/Plot2DWindow.h"

#include "plotui/series/Series.h"

#include "platform/Menus.h"
#include "platform/ModalRun.h"
#include "tests/support/MouseInput.h"
#include "tests/support/ScreenPixels.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace tools {
namespace plot_undo_window_test {

using testing_support::OnScreen;

// A shown 2-D plot window with one red series of the given points, blue markers of size 8 and a
// range of -1..11 on both axes. folder is declared before form, so the INI path exists when form
// is built and form is destroyed before folder.
struct TUndoWindow {
  QTemporaryDir folder;
  TfmPlot2D form{folder.filePath("Vexal.INI"), platform::TFormPlacement{}};
  // A non-owning pointer to the layer handed to the chart, valid while the chart keeps that layer.
  plotui::TSeries* series = nullptr;

  explicit TUndoWindow(plot::TSeriesStyle style, std::initializer_list<std::pair<double, double>> points)
  {
    form.setGeometry(80, 80, 620, 460);
    form.show();
    QApplication::setActiveWindow(&form);
    auto layer = std::make_unique<plotui::TSeries>(*form.Chart->Graph, QStringLiteral("s"), style, platform::clRed);
    // The pointer is taken before the move, because layer is empty once AddLayer has it.
    series = layer.get();
    // Markers are switched on so each point has a marker to hit, and so the "marker hidden" case
    // has one to hide.
    series->SetMarkerStyle(1);
    series->SetMarkerSize(8);
    series->SetMarkerColor(platform::clBlue);
    for (const auto& [x, y] : points)
      series->AddPoint(x, y, platform::clRed, QString());
    form.Chart->AddLayer(std::move(layer));
    // The range reaches one unit past the data's 0..10, so the end points (0, 0) and (10, 0) fall
    // inside the image rather than on its border.
    form.Chart->Graph->SetRange({-1, 11, 11, -1});
    form.Chart->Redraw();
  }
  // Converts graph coordinates to pixels on the image. For example, At(5, 5) is where the middle
  // point of the usual three points is drawn.
  QPointF At(double x, double y) const
  {
    return QPointF(form.Chart->Graph->XToScreen(x), form.Chart->Graph->YToScreen(y));
  }
  // Builds one mouse event with both local and global positions and sends it synchronously, so the
  // image's handler has run when this returns.
  void Mouse(QEvent::Type type, QPointF at, Qt::KeyboardModifiers keys, Qt::MouseButton button, Qt::MouseButtons held)
  {
    QWidget& image = *form.Chart->Image;
    QMouseEvent event(type, at, image.mapToGlobal(at), button, held, keys);
    QApplication::sendEvent(&image, &event);
  }
  // Moves first so the pointer rests over the point, then presses and releases. The held buttons
  // are those after each event: LeftButton during the press and none after the release.
  void ClickWith(QPointF at, Qt::KeyboardModifiers keys)
  {
    Mouse(QEvent::MouseMove, at, keys, Qt::NoButton, Qt::NoButton);
    Mouse(QEvent::MouseButtonPress, at, keys, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, at, keys, Qt::LeftButton, Qt::NoButton);
  }
  // The script picks item, a component name such as "miEdit", in the popup that the right press
  // opens. No steps left shows the popup appeared and held the item.
  void ChooseFromPopup(QPointF at, const char* item)
  {
    platform::ModalScript script;
    script.ChooseItem(item);
    Mouse(QEvent::MouseMove, at, Qt::NoModifier, Qt::NoButton, Qt::NoButton);
    testing_support::PressAt(*form.Chart->Image, at, Qt::RightButton);
    EXPECT_EQ(script.StepsLeft(), 0) << item;
  }
  // "&Edit" from the point's popup, then the click that drops it at `to`.
  void DragStep(QPointF from, QPointF to)
  {
    ChooseFromPopup(from, "miEdit");
    Mouse(QEvent::MouseMove, to, Qt::NoModifier, Qt::NoButton, Qt::NoButton);
    ClickWith(to, Qt::NoModifier);
  }
  // Ctrl+Z is sent straight to the chart's image widget.
  void PressUndoKey() { QTest::keyClick(form.Chart->Image, Qt::Key_Z, Qt::ControlModifier); }
};

// The edit deleting the point at (x, y) by Ctrl+click, deleting allowed.
std::function<void(TUndoWindow&)> CtrlClickDeletes(double x, double y)
{
  // x and y are captured by value, because the returned function runs after this call has ended.
  return [x, y](TUndoWindow& w) {
    // Ctrl+click deletes only when the series allows deleting.
    w.series->MouseRules.AllowDelete = true;
    w.ClickWith(w.At(x, y), Qt::ControlModifier);
  };
}

TEST(PlotUndoWindow, UndoPutsBackThePictureFromBeforeEachMouseEdit)
{
  // Each case gives the starting style and points, the mouse edit, and the point count that edit
  // must leave.
  const struct {
    const char* name;
    plot::TSeriesStyle style;
    std::initializer_list<std::pair<double, double>> points;
    std::function<void(TUndoWindow&)> edit;
    int countAfter;
  } cases[] = {
      {"middle point deleted", plot::kStyleLineAndPoint, {{0, 0}, {5, 5}, {10, 0}}, CtrlClickDeletes(5, 5), 2},
      {"first point deleted", plot::kStyleLineAndPoint, {{0, 0}, {5, 5}, {10, 0}}, CtrlClickDeletes(0, 0), 2},
      {"only point deleted", plot::kStylePoints, {{5, 5}}, CtrlClickDeletes(5, 5), 0},
      {"marker hidden", plot::kStylePoints, {{0, 0}, {5, 5}, {10, 0}},
       [](TUndoWindow& w) {
         w.series->MouseRules.AllowHide = true;
         w.ClickWith(w.At(5, 5), Qt::ControlModifier);
         EXPECT_FALSE(w.series->GetData(1).Marker->Visible);
       },
       3},
      {"series hidden from its popup", plot::kStyleLineAndPoint, {{0, 0}, {5, 5}, {10, 0}},
       [](TUndoWindow& w) {
         w.series->MouseRules.AllowHide = true;
         w.ChooseFromPopup(w.At(5, 5), "miUnvisible");
         EXPECT_FALSE(w.series->GetVisible());
       },
       3},
      {"step dragged", plot::kStylePiecewiseConstant, {{0, 1}, {5, 8}, {10, 2}},
       [](TUndoWindow& w) { w.DragStep(w.At(7, 8), w.At(7, 4)); }, 3},
  };
  for (const auto& c : cases) {
    // A fresh window for each case, so no undo entries carry over between cases.
    TUndoWindow w(c.style, c.points);
    ASSERT_NE(w.form.miUndo, nullptr);
    EXPECT_FALSE(w.form.miUndo->isEnabled()) << c.name;
    // The picture from before the edit; after the undo the screen must match it exactly.
    const QImage before = OnScreen(*w.form.Chart->Image);
    c.edit(w);
    // Redrawn so the screen shows the edit before it is compared.
    w.form.Chart->Redraw();
    EXPECT_EQ(w.series->GetCount(), c.countAfter) << c.name;
    // The edit must change the picture, or the final equality would prove nothing.
    EXPECT_NE(OnScreen(*w.form.Chart->Image), before) << c.name;
    ASSERT_TRUE(w.form.miUndo->isEnabled()) << c.name;
    w.PressUndoKey();
    // The count goes back to the starting size: 3, or 1 for the only-point case.
    EXPECT_EQ(w.series->GetCount(), int(c.points.size())) << c.name;
    EXPECT_TRUE(w.series->GetVisible()) << c.name;
    for (int i = 0; i < w.series->GetCount(); ++i) {
      const plotui::TGraphData& d = w.series->GetData(i);
      // Each point must be back at its own index. For example, the first point (0, 0), once
      // deleted and restored, is at index 0 again.
      EXPECT_EQ(plot::TFloatPoint({d.X2, d.Y2}), plot::TFloatPoint({std::data(c.points)[i].first, std::data(c.points)[i].second})) << c.name;
      // Only points with a marker are checked for visibility, which covers the "marker hidden"
      // case.
      if (d.Marker) {
        EXPECT_TRUE(d.Marker->Visible) << c.name;
      }
    }
    EXPECT_TRUE(OnScreen(*w.form.Chart->Image) == before) << c.name;
    // One edit and one undo leave the undo list empty again.
    EXPECT_FALSE(w.form.miUndo->isEnabled()) << c.name;
  }
}

TEST(PlotUndoWindow, EditsAreTakenBackNewestFirstAndSelectionToo)
{
  TUndoWindow w(plot::kStyleLineAndPoint, {{0, 0}, {5, 5}, {10, 0}});
  plotui::TSeries& s = *w.series;
  s.MouseRules.AllowDelete = true;
  s.MouseRules.AllowSelect = true;
  w.ClickWith(w.At(5, 5), Qt::ControlModifier);  // delete the middle point
  // Selecting the series is itself an undo step, so it is the first one taken back.
  w.ClickWith(w.At(10, 0), Qt::ShiftModifier);   // select the series
  ASSERT_TRUE(s.GetSelected());
  ASSERT_EQ(s.GetCount(), 2);
  // The first undo comes from the menu. It takes back only the selection: two points remain and
  // undo stays enabled.
  w.form.miUndo->trigger();  // from the menu
  EXPECT_FALSE(s.GetSelected());
  EXPECT_EQ(s.GetCount(), 2);
  EXPECT_TRUE(w.form.miUndo->isEnabled());
  // The second undo, by Ctrl+Z, puts back the deleted point.
  w.PressUndoKey();
  ASSERT_EQ(s.GetCount(), 3);
  EXPECT_EQ(s.GetPoint(1), plot::TFloatPoint({5, 5}));
  // The point after it starts at the restored point again.
  EXPECT_EQ(s.GetData(2).X1, 5);
  EXPECT_EQ(s.GetData(2).Y1, 5);
  EXPECT_FALSE(w.form.miUndo->isEnabled());
  w.PressUndoKey();  // nothing left: nothing changes
  EXPECT_EQ(s.GetCount(), 3);
}

TEST(PlotUndoWindow, ASeriesLeavingThePlotEmptiesTheUndoList)
{
  TUndoWindow w(plot::kStyleLineAndPoint, {{0, 0}, {5, 5}, {10, 0}});
  w.series->MouseRules.AllowDelete = true;
  w.ClickWith(w.At(5, 5), Qt::ControlModifier);
  ASSERT_TRUE(w.form.miUndo->isEnabled());
  // Removes the only layer, so the undo entry's series is no longer on the plot and the list is
  // emptied.
  w.form.Chart->Graph->DeleteLayer(0);
  EXPECT_FALSE(w.form.miUndo->isEnabled());
  w.PressUndoKey();  // refers to no freed series
  EXPECT_EQ(w.form.Chart->Graph->GetLayerCount(), 0);
}

// Built inline rather than with TUndoWindow, because that helper holds a TfmPlot2D and this test
// needs the contour window.
TEST(PlotUndoWindow, TheContourWindowTakesBackAPointDeletedOverItsMap)
{
  QTemporaryDir folder;
  TfmContourPlot form(folder.filePath("Vexal.INI"), platform::TFormPlacement{});
  form.setGeometry(80, 80, 620, 460);
  form.show();
  QApplication::setActiveWindow(&form);
  auto layer = std::make_unique<plotui::TSeries>(*form.Chart->Graph, QStringLiteral("s"), plot::kStyleLineAndPoint,
                                                 platform::clRed);
  plotui::TSeries& s = *layer;
  s.MouseRules.AllowDelete = true;
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, {5.0, 5.0}, {10.0, 0.0}})
    s.AddPoint(x, y, platform::clRed, QString());
  form.Chart->AddLayer(std::move(layer));
  form.Chart->Graph->SetRange({-1, 11, 11, -1});
  form.Chart->Redraw();
  ASSERT_NE(form.miUndo, nullptr);
  EXPECT_FALSE(form.miUndo->isEnabled());

  QWidget& image = *form.Chart->Image;
  const QPointF at(form.Chart->Graph->XToScreen(5), form.Chart->Graph->YToScreen(5));
  // The same move, press and release sequence as ClickWith, with Ctrl held throughout.
  for (const auto& [type, button, held] : {std::tuple{QEvent::MouseMove, Qt::NoButton, Qt::NoButton},
                                            {QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton},
                                            {QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton}}) {
    QMouseEvent event(type, at, image.mapToGlobal(at), button, held, Qt::ControlModifier);
    QApplication::sendEvent(&image, &event);
  }
  ASSERT_EQ(s.GetCount(), 2);
  ASSERT_TRUE(form.miUndo->isEnabled());
  // Ctrl+Z goes straight to the image, as in PressUndoKey.
  QTest::keyClick(&image, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(s.GetCount(), 3);
  EXPECT_EQ(s.GetPoint(1), plot::TFloatPoint({5, 5}));
  EXPECT_FALSE(form.miUndo->isEnabled());
}

}  // namespace plot_undo_window_test
}  // namespace tools
