// Picking and editing series points with the mouse on the plot's picture: the hit test of each
// style, cursors, the delete, hide and select gestures, the popup's items and point dragging.
#include "PlotFixture.h"
#include "tests/support/ScreenPixels.h"

#include "platform/Menus.h"
#include "platform/ModalRun.h"
#include "tests/support/MouseInput.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>

#include <cmath>

namespace plotui::test {
namespace series_pick_test {

using testing_support::OnScreen;

using testing_support::MoveHeldTo;
using testing_support::PressAt;
using testing_support::ReleaseAt;

struct TPickFixture : TPlotFixture {
  // Converts a world point to the graph's screen pixels, where the mouse events are sent.
  QPointF At(double x, double y) const
  {
    return QPointF(chart->Graph->XToScreen(x), chart->Graph->YToScreen(y));
  }
  // A move of the free mouse over the picture.
  void Hover(QPointF at, Qt::KeyboardModifiers keys = Qt::NoModifier)
  {
    // The event carries both the widget position and the global position, with no button pressed.
    QMouseEvent move(QEvent::MouseMove, at, chart->Image->mapToGlobal(at), Qt::NoButton, Qt::NoButton, keys);
    QApplication::sendEvent(chart->Image, &move);
  }
  // Hovering first runs the hit test with the same keys, so the press acts on the point found
  // there. The release reports no buttons still held.
  void ClickWith(QPointF at, Qt::KeyboardModifiers keys, Qt::MouseButton button = Qt::LeftButton)
  {
    Hover(at, keys);
    QMouseEvent press(QEvent::MouseButtonPress, at, chart->Image->mapToGlobal(at), button, button, keys);
    QApplication::sendEvent(chart->Image, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, chart->Image->mapToGlobal(at), button, Qt::NoButton, keys);
    QApplication::sendEvent(chart->Image, &release);
  }
};

TEST(SeriesPick, EachStyleFindsItsPointOrSegment)
{
  const struct {
    plot::TSeriesStyle style;
    double x, y;  // the mouse, in world units
    int hit;
  } cases[] = {
      {plot::kStylePoints, 5, 5, 1},          // on the marker
      {plot::kStylePoints, 3, 3, -1},         // between markers: no line to hit
      {plot::kStyleLine, 1, 1, 0},            // nearer the segment's start
      {plot::kStyleLine, 4, 4, 1},            // nearer its end
      {plot::kStyleLine, 6, 4, 1},
      {plot::kStyleLine, 9, 1, 2},
      {plot::kStyleLine, 6, 2, -1},
      {plot::kStyleLineAndPoint, 10, 0, 2},
      {plot::kStyleArea, 7, 2, 2},            // inside the filled area
      {plot::kStyleArea, 2, 8, -1},           // above it
      {plot::kStyleVolume, 5, 2, 1},          // on the volume bar below the point
      {plot::kStylePiecewiseConstant, 3, 0, 0},  // on the first level
      {plot::kStyleMatrix, 5, 5, -1},
  };
  // A new fixture for each case keeps hit state from carrying over. On a line, the hit is the
  // nearer end of the segment: (6, 4) lies on the segment from (5, 5) to (10, 0) and is nearer (5,
  // 5), so index 1.
  for (const auto& c : cases) {
    TPickFixture f;
    TSeries& s = f.AddSeries("s", c.style, platform::clRed, {{0, 0}, {5, 5}, {10, 0}});
    // x and y both run from -1 to 11, so all three points are on the picture with a margin.
    f.chart->Graph->SetRange({-1, 11, 11, -1});
    f.chart->Redraw();
    f.Hover(f.At(c.x, c.y));
    EXPECT_EQ(s.HitIndex, c.hit) << int(c.style) << " at " << c.x << ", " << c.y;
  }
}

TEST(SeriesPick, PointsChangedAfterAHitTestAreFoundWhereTheyNowAre)
{
  // Long enough for the hit test to pass over whole runs of records outside the mouse's reach.
  TPickFixture f;
  TSeries& s = f.AddSeries("s", plot::kStyleLine, platform::clRed);
  // 2000 points along y 0, at x 0 to 1999.
  for (int i = 0; i < 2000; ++i)
    s.AddPoint(i, 0, platform::clRed, QString());
  f.chart->Graph->SetRange({-10, 10, 2010, -10});
  f.chart->Redraw();
  f.Hover(f.At(1000, 0));
  EXPECT_GE(s.HitIndex, 0);
  f.Hover(f.At(1000, 8));
  EXPECT_EQ(s.HitIndex, -1);

  for (int i = 950; i <= 1050; ++i) {
    // Each record holds its segment's start (X1, Y1) and end (X2, Y2). Setting point i's own Y2
    // and the next record's Y1 lifts points 950 to 1050 to y 8 in both records that share them.
    s.Points[std::size_t(i)].Y2 = 8;
    s.Points[std::size_t(i + 1)].Y1 = 8;
  }
  f.chart->Redraw();
  f.Hover(f.At(1000, 0));
  EXPECT_EQ(s.HitIndex, -1);
  f.Hover(f.At(1000, 8));
  EXPECT_GE(s.HitIndex, 0);

  // The new record's segment runs from (1999, 0) to (2000, 8), and hovering on its end must find
  // index 2000.
  s.AddPoint(2000, 8, platform::clRed, QString());  // a new last record, rising to (2000, 8)
  f.chart->Redraw();
  f.Hover(f.At(2000, 8));
  EXPECT_EQ(s.HitIndex, 2000);
}

TEST(SeriesPick, CursorsFollowTheKeysAndTheSwitches)
{
  TPickFixture f;
  TSeries& s = f.AddSeries("s", plot::kStyleLineAndPoint, platform::clRed, {{0, 0}, {5, 5}, {10, 0}});
  f.chart->Redraw();
  // Each gesture gets its own modifier: Shift selects, Ctrl deletes and Alt shows info.
  s.MouseRules.SelectShift = kModShift;
  s.MouseRules.DeleteShift = kModCtrl;
  s.MouseRules.InfoShift = kModAlt;
  const struct {
    bool allowDelete;
    bool allowSelect;
    Qt::KeyboardModifiers keys;
    platform::TCursor cursor;
  } cases[] = {
      {false, false, Qt::NoModifier, platform::crDefault},
      {true, false, Qt::ControlModifier, 103},
      {false, false, Qt::ControlModifier, platform::crDefault},
      {false, true, Qt::ShiftModifier, 104},
      {false, false, Qt::ShiftModifier, platform::crDefault},
      {false, false, Qt::AltModifier, 109},
  };
  for (const auto& c : cases) {
    s.MouseRules.AllowDelete = c.allowDelete;
    s.MouseRules.AllowSelect = c.allowSelect;
    // -100 is a value no case expects, so each check proves that the hover itself set the cursor.
    f.chart->Image->SetCursorNumber(-100);
    f.Hover(f.At(5, 5), c.keys);
    EXPECT_EQ(f.chart->Image->CursorNumber(), c.cursor) << int(c.keys);
  }
  // Away from the series the cursor falls back to the default.
  f.Hover(f.At(9, 9));
  EXPECT_EQ(f.chart->Image->CursorNumber(), platform::crDefault);
}

TEST(SeriesPick, CtrlClickDeletesAMiddlePointJoiningItsNeighboursAndTheLastLeavesTheSeriesHidden)
{
  TPickFixture f;
  TSeries& s = f.AddSeries("s", plot::kStyleLineAndPoint, platform::clRed, {{0, 0}, {5, 5}, {10, 0}});
  f.chart->Graph->SetRange({-1, 11, 11, -1});
  f.chart->Redraw();
  f.ClickWith(f.At(5, 5), Qt::ControlModifier);
  // AllowDelete is off by default, so the Ctrl click changes nothing.
  EXPECT_EQ(s.GetCount(), 3);  // deleting is not allowed
  s.MouseRules.AllowDelete = true;
  f.ClickWith(f.At(5, 5), Qt::ControlModifier);
  ASSERT_EQ(s.GetCount(), 2);
  // After the middle point goes, the last record's segment starts at (0, 0), so the neighbours are
  // joined.
  EXPECT_EQ(s.GetData(1).X1, 0);
  EXPECT_EQ(s.GetData(1).Y1, 0);
  EXPECT_EQ(s.GetPoint(1), plot::TFloatPoint({10, 0}));
  f.ClickWith(f.At(0, 0), Qt::ControlModifier);
  ASSERT_EQ(s.GetCount(), 1);
  EXPECT_EQ(s.GetPoint(0), plot::TFloatPoint({10, 0}));
  // When the first point is deleted, the remaining record starts at its own x, 10.
  EXPECT_EQ(s.GetData(0).X1, 10);
  f.ClickWith(f.At(10, 0), Qt::ControlModifier);
  EXPECT_EQ(s.GetCount(), 0);
  // Deleting the only point left empties the series and hides it.
  EXPECT_FALSE(s.GetVisible());
  // A stale hit point from before the change is refused.
  s.Pick.HitPoint = 5;
  s.DeleteClick();
  EXPECT_EQ(s.GetCount(), 0);
}

TEST(SeriesPick, HideAndSelectGestures)
{
  TPickFixture f;
  TSeries& s = f.AddSeries("s", plot::kStylePoints, platform::clRed, {{0, 0}, {5, 5}, {10, 0}});
  f.chart->Graph->SetRange({-1, 11, 11, -1});
  f.chart->Redraw();
  s.MouseRules.AllowHide = true;
  // With AllowHide on and AllowDelete off, the Ctrl click keeps the point but hides its marker.
  f.ClickWith(f.At(5, 5), Qt::ControlModifier);
  EXPECT_EQ(s.GetCount(), 3);
  EXPECT_FALSE(s.GetData(1).Marker->Visible);
  f.Hover(f.At(5, 5));
  EXPECT_EQ(s.HitIndex, -1);  // a hidden marker is no longer found
  s.MouseRules.AllowSelect = true;
  // Shift clicks toggle the selection: the first selects and the second clears it.
  f.ClickWith(f.At(10, 0), Qt::ShiftModifier);
  EXPECT_TRUE(s.GetSelected());
  f.ClickWith(f.At(10, 0), Qt::ShiftModifier);
  EXPECT_FALSE(s.GetSelected());
}

TEST(SeriesPick, WithoutAllowSwitchesThePopupOffersInfoAlone)
{
  TPickFixture f;
  TSeries& s = f.AddSeries("s", plot::kStyleLine, platform::clRed, {{0, 0}, {10, 10}});
  f.chart->Redraw();
  QStringList shown;
  platform::ModalScript script;
  // When the popup opens, the script records the captions of its visible items and cancels, so no
  // item runs.
  script.Then([&](platform::ModalSubject& subject) {
    auto& menu = dynamic_cast<platform::TPopupMenu&>(subject);
    for (int i = 0; i < menu.Items().Count(); ++i)
      if (menu.Items().Item(i).Visible())
        shown.append(menu.Items().Item(i).Caption());
    return platform::mrCancel;
  });
  f.ClickWith(f.At(5, 5), Qt::NoModifier, Qt::RightButton);
  // No steps left means the popup really did open.
  EXPECT_EQ(script.StepsLeft(), 0);
  EXPECT_EQ(shown, QStringList({"&Info"}));
  EXPECT_EQ(s.GetCount(), 2);
}

TEST(SeriesPick, DraggingAStepMovesThePointAndTheNextStartOnALogAxisToo)
{
  // The same drag runs once on a linear y axis and once on a log y axis.
  for (const bool log : {false, true}) {
    TPickFixture f;
    TSeries& s = f.AddSeries("s", plot::kStylePiecewiseConstant, platform::clRed,
                             {{0, 1}, {5, 10}, {10, 100}, {15, 20}});
    f.chart->Graph->YAxis->Log = log;
    // On the log axis the range is given in powers of ten, -1 to 3, meaning 0.1 to 1000.
    f.chart->Graph->SetRange(log ? plot::TFloatRect{-1, 3, 16, -1} : plot::TFloatRect{-1, 110, 16, -10});
    f.chart->Redraw();
    plot::TGraph& g = *f.chart->Graph;
    // "&Edit" on the second step (the level from x 5 to 10 at y 10) starts the drag.
    platform::ModalScript script;
    // When the popup opens, the script chooses the item named miEdit.
    script.ChooseItem("miEdit");
    const QPointF step = f.At(7, 10);
    f.Hover(step);
    PressAt(*f.chart->Image, step, Qt::RightButton);  // the menu takes the release
    ASSERT_EQ(script.StepsLeft(), 0);
    EXPECT_EQ(s.Pick.DragPoint, 1);
    // The drop point is 40 pixels above the step.
    const QPointF to(step.x(), step.y() - 40);
    f.Hover(to);
    EXPECT_EQ(f.chart->Image->CursorNumber(), platform::crSizeNS);
    f.ClickWith(to, Qt::NoModifier);
    // On the log axis ScreenToY gives a power of ten, so the stored value is 10 raised to it.
    const double expected = log ? std::pow(10.0, g.ScreenToY(int(to.y()))) : g.ScreenToY(int(to.y()));
    // The dragged level moves both point 1's end and the start of record 2. The other levels must
    // stay as they were.
    EXPECT_DOUBLE_EQ(s.GetData(1).Y2, expected) << log;
    EXPECT_DOUBLE_EQ(s.GetData(2).Y1, expected) << log;
    EXPECT_EQ(s.GetData(0).Y2, 1);
    EXPECT_EQ(s.GetData(2).Y2, 100);
    // After the drop DragState holds 0x10, the armed value the next steps rely on, and the
    // feedback pen is back to copy mode.
    EXPECT_EQ(s.Pick.DragState, 0x10);
    EXPECT_EQ(g.Canvas->Pen().Mode(), platform::TPenMode::pmCopy);
    // Armed: a plain press on the last point drags only that point.
    const QPointF last = f.At(15, 20);
    f.Hover(last);
    EXPECT_EQ(s.HitIndex, 3);
    PressAt(*f.chart->Image, last);
    // The press on the last point turns the armed state into 0x14 for the drag.
    EXPECT_EQ(s.Pick.DragState, 0x14);
    MoveHeldTo(*f.chart->Image, QPointF(last.x(), last.y() - 20));
    ReleaseAt(*f.chart->Image, QPointF(last.x(), last.y() - 20));
    EXPECT_GT(s.GetData(3).Y2, 20);
    EXPECT_EQ(s.Pick.DragState, 0x10);
    // Only the last point moved, so its record still starts at record 2's level.
    EXPECT_EQ(s.GetData(3).Y1, s.GetData(2).Y2);
  }
}

// Searches the 5 by 5 square centred on at, comparing only the low 24 bits.
bool RedNear(const QImage& image, QPoint at)
{
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx)
      if ((image.pixel(at + QPoint(dx, dy)) & 0xFFFFFF) == 0xFF0000)
        return true;
  return false;
}

TEST(SeriesPick, TheDragFeedbackFollowsTheMouseOnTheScreen)
{
  TPickFixture f;
  TSeries& s = f.AddSeries("s", plot::kStyleLine, platform::clRed, {{0, 0}, {5, 5}, {10, 0}});
  f.chart->Redraw();
  // Setting the armed state directly lets a plain press start the drag.
  s.Pick.DragState = 0x10;  // armed by an earlier drag
  const QPointF start = f.At(0, 0), middle = f.At(5, 5), end = f.At(10, 0);
  const QPointF to(middle.x(), middle.y() + 60);
  // Midpoint of the segment from the first point to the dragged middle point, which is red only
  // while the feedback is drawn.
  const QPoint newLeft = ((start + to) / 2).toPoint();
  EXPECT_FALSE(RedNear(OnScreen(*f.chart->Image), newLeft));
  f.Hover(middle);
  PressAt(*f.chart->Image, middle);
  // The screen is read while the button is still held, so it shows the drag feedback rather than a
  // repaint.
  MoveHeldTo(*f.chart->Image, to);
  QImage shown = OnScreen(*f.chart->Image);
  EXPECT_TRUE(RedNear(shown, newLeft));
  EXPECT_TRUE(RedNear(shown, ((end + to) / 2).toPoint()));
  // The drop value is read before the release, from the same pixel row as the release.
  const double dropped = f.chart->Graph->ScreenToY(int(to.y()));
  const int paints = f.paints;
  ReleaseAt(*f.chart->Image, to);
  EXPECT_EQ(s.GetData(1).Y2, dropped);
  EXPECT_EQ(s.GetData(2).Y1, dropped);
  // The release repaints the series where it now lies (the axes follow the new extent).
  EXPECT_EQ(f.paints, paints + 1);
  shown = OnScreen(*f.chart->Image);
  // After the repaint, both new segments, now meeting at (5, dropped), show red at their
  // midpoints.
  EXPECT_TRUE(RedNear(shown, ((f.At(0, 0) + f.At(5, dropped)) / 2).toPoint()));
  EXPECT_TRUE(RedNear(shown, ((f.At(10, 0) + f.At(5, dropped)) / 2).toPoint()));
  EXPECT_EQ(f.chart->Graph->Canvas->Pen().Mode(), platform::TPenMode::pmCopy);
}

}  // namespace series_pick_test
}  // namespace plotui::test
