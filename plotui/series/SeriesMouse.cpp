// The series under the mouse: the point or segment hit in each style, the cursor it shows, the
// select, delete, hide and info gestures, the popup menu on a right click, and point dragging with
// not-xor feedback lines.
#include "plotui/series/Series.h"

#include "plot/graph/Graph.h"
#include "plot/parts/InfoBubble.h"
#include "plot/support/PixelGeometry.h"
#include "plot/support/Polygons.h"

#include "platform/CanvasRounding.h"
#include "platform/Menus.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace plotui {

namespace {

// Fraction of the plot's size used as a tolerance: of the world Y range for thin bars, and of the
// plot rectangle in pixels elsewhere; e.g. a 500 px wide plot gives tx = 5.
constexpr double kHitTolerance = 0.01;
// Pixel reaches: the distance to a segment, to a step's level, and to a volume bar's line that
// still count as a hit.
constexpr int kSegmentReach = 5;
constexpr int kStepReach = 4;
constexpr int kVolumeReach = 5;
// Bits of Pick.DragState: kDragArmed lets a plain left press start a drag, and kDragging routes
// every move to DragTo.
constexpr std::uint8_t kDragArmed = 0x10;
constexpr std::uint8_t kDragging = 0x04;
// Cursor ids passed to SetCursor for the delete, select and info gestures.
constexpr platform::TCursor kDeleteCursor = 103;
constexpr platform::TCursor kSelectCursor = 104;
constexpr platform::TCursor kInfoCursor = 109;

// Keeps only Shift, Alt and Ctrl, so held mouse buttons never spoil an exact comparison with a
// rule's key set.
platform::TShiftState Keys(platform::TShiftState shift)
{
  return shift & (platform::ssShift | platform::ssAlt | platform::ssCtrl);
}

// True when shift holds every key of the set.
bool Holds(platform::TShiftState shift, std::uint8_t set) { return (shift & set) == set; }

// Inclusive, and the order of a and b does not matter.
bool Between(int v, int a, int b) { return v >= std::min(a, b) && v <= std::max(a, b); }

}  // namespace

// A depth offset moves the point diagonally, adding it to the screen X and subtracting it from the
// screen Y.
platform::TPoint TSeries::PixelOf(double x, double y, int offset) const
{
  return {Graph->XToScreen(x) + offset, Graph->YToScreen(y) - offset};
}

// Tests the mouse against bar rectangles in world units, undoing the log10 that
// ScreenToX/ScreenToY give on log axes; the scan runs from the last bar down, so where bars
// overlap the highest index wins.
bool TSeries::HitBar(int x, int y)
{
  const plot::TFloatRect range = Graph->GetDrawRange();
  double wx = Graph->ScreenToX(x), wy = Graph->ScreenToY(y);
  if (Graph->IsXLog())
    wx = std::pow(10.0, wx);
  if (Graph->IsYLog())
    wy = std::pow(10.0, wy);
  const bool stacked = Graph->GetBarStyle() == plot::bsStacked || Graph->GetBarStyle() == plot::bs100Stacked;
  const int layer = Graph->IndexOfLayer(this);
  for (int i = GetCount() - 1; i >= 0; --i) {
    plot::TFloatRect r = stacked ? GetStackedBarRect(i, layer) : GetData(i).BarRect;
    const double height = std::abs(range.Bottom - range.Top);
    // On a linear Y axis, a bar thinner than 1% of the range has its top set 1% beyond its larger
    // edge, so a flat bar can still be hit; e.g. a range 200 high and a bar 1 high get a top 2
    // above max(Top, Bottom).
    if (!Graph->IsYLog() && std::abs(r.Bottom - r.Top) < height * kHitTolerance)
      r.Top = std::max(r.Top, r.Bottom) + height * kHitTolerance;
    const double left = std::min(r.Left, r.Right), right = std::max(r.Left, r.Right);
    const double low = std::min(r.Top, r.Bottom), high = std::max(r.Top, r.Bottom);
    if (wx >= left && wx <= right && wy >= low && wy <= high) {
      Pick.HitPoint = i;
      return true;
    }
  }
  return false;
}

// Tests the mouse against each bar's pixel outline, highest index first; an outline with fewer
// than three corners encloses nothing and is skipped.
bool TSeries::HitDepthBar(int x, int y)
{
  for (int i = GetCount() - 1; i >= 0; --i) {
    const std::vector<platform::TPoint> outline = GetZBarOutline(i);
    if (outline.size() < 3)
      continue;
    plot::TPoly poly;
    for (const platform::TPoint& p : outline)
      poly.Add(p.X, p.Y);
    if (poly.PointInside(x, y)) {
      Pick.HitPoint = i;
      return true;
    }
  }
  return false;
}

// Tries markers first, then each record's segment in the way its style draws it, from the last
// record down. Hits store their index in Pick.HitPoint.
bool TSeries::HitPointOrSegment(int x, int y)
{
  const TPointList& points = Points;  // reading counts no revision
  const platform::TRect plot = Graph->GetPlotRect();
  const int tx = platform::SafeRound((plot.Right - plot.Left) * kHitTolerance);
  const int ty = platform::SafeRound((plot.Bottom - plot.Top) * kHitTolerance);
  int o = 0, o2 = 0;
  const int count = Graph->GetDepthCount();
  // o is the 3-D depth shift, and o2 this series' share of Depth; e.g. Depth 30, index 1 of 2
  // gives round(30*1/3) = 10.
  if (Graph->Depth != 0 && count > 0) {
    const int index = Graph->GetDepthIndex(this);
    if (Graph->View3D != 0)
      o = Graph->GetDepthShift(index, count);
    o2 = platform::SafeRound(double(Graph->Depth) * index / (count + 1));
  }
  // Preset for a points-only series.
  Pick.MarkerHit = Style == plot::kStylePoints;
  if (Style == plot::kStylePoints || Style == plot::kStyleLineAndPoint)
    for (int i = GetCount() - 1; i >= 0; --i) {
      const TGraphData& d = points[std::size_t(i)];
      if (!d.Marker || !d.HitEnabled || !ShowMarkers || !HasMarkerAt(i))
        continue;
      const plot::TFloatPoint p = GetPoint(i);
      const platform::TPoint c = PixelOf(p.X, p.Y, o);
      const int s = d.Marker->Size / 2 + 1;
      if (std::abs(x - c.X) <= s && std::abs(y - c.Y) <= s) {
        Pick.HitPoint = i;
        Pick.MarkerHit = true;
        return true;
      }
    }
  const platform::TPoint mouse{x, y};
  // On linear flat axes a record wholly outside the mouse's reach in world units is passed over
  // without converting it to pixels.
  const bool lines = Style != plot::kStyleArea && Style != plot::kStyleVolume;
  const bool quick = lines && !Graph->IsXLog() && !Graph->IsYLog() && o == 0 && o2 == 0;
  // The reach rectangle is the tolerance plus the segment reach plus one pixel, converted to world
  // units and put in order, since a screen axis can run against its world axis.
  const int rx = tx + kSegmentReach + 1, ry = ty + kSegmentReach + 1;
  const double wx0 = std::min(Graph->ScreenToX(x - rx), Graph->ScreenToX(x + rx));
  const double wx1 = std::max(Graph->ScreenToX(x - rx), Graph->ScreenToX(x + rx));
  const double wy0 = std::min(Graph->ScreenToY(y - ry), Graph->ScreenToY(y + ry));
  const double wy1 = std::max(Graph->ScreenToY(y - ry), Graph->ScreenToY(y + ry));
  // The block bounds are refreshed from the current points before any block is tested.
  if (quick)
    hitBlocks_.Update(points);
  const int records = GetCount();
  for (int i = records - 1; i >= 0; --i) {
    // A block is tested once, at its last index or at the last record; when the whole block misses
    // the reach rectangle, i drops to the block's first index and the loop's --i lands in the
    // block before.
    if (quick && (i == records - 1 || (i + 1) % THitBlocks::kBlock == 0) &&
        hitBlocks_.Misses(i / THitBlocks::kBlock, wx0, wx1, wy0, wy1)) {
      i -= i % THitBlocks::kBlock;  // the loop steps on to the block before
      continue;
    }
    const TGraphData& d = points[std::size_t(i)];
    // A record whose world bounding box misses the reach rectangle cannot be within reach, so it
    // is skipped without pixel work.
    if (quick && (std::max(d.X1, d.X2) < wx0 || std::min(d.X1, d.X2) > wx1 || std::max(d.Y1, d.Y2) < wy0 ||
                  std::min(d.Y1, d.Y2) > wy1))
      continue;
    const platform::TPoint a = PixelOf(d.X1, d.Y1, o), b = PixelOf(d.X2, d.Y2, o);
    // Area: the quadrilateral from the segment down to the plot bottom, shifted by o; a
    // zero-length segment encloses nothing and never hits.
    if (Style == plot::kStyleArea) {
      plot::TPoly poly;
      poly.Add(a.X, a.Y);
      poly.Add(b.X, b.Y);
      poly.Add(b.X, plot.Bottom - o);
      poly.Add(a.X, plot.Bottom - o);
      if (a != b && poly.PointInside(x, y)) {
        Pick.HitPoint = i;
        return true;
      }
      continue;
    }
    // Volume: a vertical line from the point down to the zero level (1 on a log Y axis), both
    // shifted by o2, hit within kVolumeReach px horizontally.
    if (Style == plot::kStyleVolume) {
      const plot::TFloatPoint p = GetPoint(i);
      const platform::TPoint top = PixelOf(p.X, p.Y, 0);
      const int zero = Graph->YToScreen(Graph->IsYLog() ? 1 : 0) - o2;
      if (std::abs(x - (top.X + o2)) < kVolumeReach && Between(y, top.Y - o2, zero)) {
        Pick.HitPoint = i;
        return true;
      }
      continue;
    }
    // Records whose pixel box, grown by the tolerance, misses the mouse are skipped before the
    // finer tests.
    const bool inBox = x >= std::min(a.X, b.X) - tx && x <= std::max(a.X, b.X) + tx &&
                       y >= std::min(a.Y, b.Y) - ty && y <= std::max(a.Y, b.Y) + ty;
    if (!inBox)
      continue;
    // A step is hit on its horizontal level at Y1 strictly between its ends; the hit names the
    // record before, and record 0 is never hit this way.
    if (Style == plot::kStylePiecewiseConstant) {
      const int x1 = Graph->XToScreen(d.X1) + o2, x2 = Graph->XToScreen(d.X2) + o2;
      const int level = Graph->YToScreen(d.Y1) - o2;
      if (i > 0 && x > std::min(x1, x2) && x < std::max(x1, x2) && std::abs(y - level) <= kStepReach) {
        Pick.HitPoint = i - 1;
        Pick.HitDistance = std::abs(y - level);
        return true;
      }
    }
    if (Style == plot::kStyleLine || Style == plot::kStyleLineAndPoint || Style == plot::kStyleArrow ||
        Style == plot::kStylePiecewiseConstant) {
      // A zero-length segment measures the larger of the X and Y gaps to its point.
      const int distance = a == b ? std::max(std::abs(x - a.X), std::abs(y - a.Y)) : plot::DistanceToSegment(a, b, mouse);
      if (distance <= kSegmentReach) {
        const int toStart = std::abs(x - a.X) + std::abs(y - a.Y);
        const int toEnd = std::abs(x - b.X) + std::abs(y - b.Y);
        // The hit names the nearer end's point: e.g. a=(100,50), b=(140,50), mouse (105,52) gives
        // toStart 7 and toEnd 37, so i-1 is chosen.
        Pick.HitPoint = i > 0 && toStart < toEnd ? i - 1 : i;
        Pick.HitDistance = distance;
        return true;
      }
    }
    // Reached when a record is in reach but no style test hit; the cursor resets unless a drag is
    // armed, and the scan goes on.
    Pick.HitDistance = INT_MAX;
    if ((Pick.DragState & kDragArmed) == 0)
      Graph->Image->SetCursor(platform::crDefault);
  }
  return false;
}

// Hit state is cleared on every move, so a miss leaves HitIndex and Pick.HitPoint at -1; a running
// drag takes the move and skips hit testing.
void TSeries::MouseMoveActive(platform::TShiftState shift, int x, int y)
{
  HitIndex = -1;
  Pick.HitPoint = -1;
  Pick.MarkerHit = false;
  if (!Interactive || !GetVisible())
    return;
  if (Pick.DragState & kDragging) {
    DragTo(x, y);
    return;
  }
  if (Points.empty())
    return;
  bool hit = false;
  if (Style == plot::kStyleBar)
    hit = HitBar(x, y);
  else if (Style == plot::kStyleDepthBar)
    hit = HitDepthBar(x, y);
  else if (Style != plot::kStyleMatrix)
    hit = HitPointOrSegment(x, y);
  if (!hit) {
    Pick.HitPoint = -1;
    Graph->Image->SetCursor(platform::crDefault);
    return;
  }
  HitIndex = Pick.HitPoint;
  if (MouseRules.HoverEnabled)
    UpdateCursor(shift);
}

// Chooses the cursor by priority: no keys and no drag, then drag state, then the info, delete and
// select key sets in that order; an empty optional leaves the current cursor.
void TSeries::UpdateCursor(platform::TShiftState shift)
{
  const bool infoShown = Graph->Info && Graph->Info->GetVisible();
  const platform::TShiftState keys = Keys(shift);
  std::optional<platform::TCursor> cursor;
  // With no keys, info wins when it needs no keys and the bubble shows, then select when it needs
  // no keys; delete shows only when it needs no keys and something may be deleted or hidden.
  if (shift == 0 && Pick.DragState == 0) {
    if (MouseRules.InfoShift == 0 && infoShown)
      cursor = kInfoCursor;
    else if (MouseRules.SelectShift == 0)
      cursor = kSelectCursor;
    else if (MouseRules.DeleteShift != 0 || (!MouseRules.AllowDelete && !MouseRules.AllowHide))
      cursor = platform::crDefault;
    else
      cursor = kDeleteCursor;
  } else if (Pick.DragState != 0) {
    // A held left button counts as plain, since it is the button that presses.
    const bool plain = shift == 0 || shift == platform::ssLeft;
    // During a drag only piecewise-constant series change the cursor; other styles keep theirs.
    if (((Pick.DragState & kDragArmed) && plain) || (Pick.DragState & kDragging)) {
      if (Style == plot::kStylePiecewiseConstant)
        cursor = platform::crSizeNS;
    } else {
      cursor = platform::crDefault;
    }
  } else if (MouseRules.InfoShift != 0 && Holds(keys, MouseRules.InfoShift) && infoShown && MouseRules.InfoEnabled) {
    cursor = kInfoCursor;
  } else if (MouseRules.DeleteShift != 0 && Holds(keys, MouseRules.DeleteShift)) {
    if (MouseRules.AllowDelete || MouseRules.AllowHide)
      cursor = kDeleteCursor;
  } else if (MouseRules.SelectShift != 0 && Holds(keys, MouseRules.SelectShift) && (MouseRules.AllowPointSelect || MouseRules.AllowSelect)) {
    cursor = kSelectCursor;
  } else {
    cursor = platform::crDefault;
  }
  if (cursor)
    Graph->Image->SetCursor(*cursor);
}

// The press itself runs the hit test, so the gesture acts on the record under the mouse, or on
// nothing.
void TSeries::MouseDown(platform::TMouseButton button, platform::TShiftState shift, int x, int y)
{
  Pick.DownX = x;
  Pick.DownY = y;
  MouseMoveActive(shift, x, y);
  if (Pick.HitPoint < 0 || Pick.HitPoint >= GetCount())
    return;
  if (button == platform::mbRight) {
    // The items follow the switches as they are now.
    platform::TMenuItem& items = PopupMenu->Items();
    // Visibility follows the rules at this press; items not named here keep theirs, and any of
    // them counts below.
    items.Find(QStringLiteral("miSelectOnOff"))->SetVisible(MouseRules.AllowPointSelect || MouseRules.AllowSelect);
    items.Find(QStringLiteral("miInfo"))->SetVisible(MouseRules.InfoEnabled);
    items.Find(QStringLiteral("miEdit"))->SetVisible(Style == plot::kStylePiecewiseConstant);
    items.Find(QStringLiteral("miErase"))->SetVisible(MouseRules.AllowDelete || MouseRules.AllowHide);
    items.Find(QStringLiteral("miUnvisible"))->SetVisible(MouseRules.AllowDelete || MouseRules.AllowHide);
    bool any = false;
    for (int i = 0; i < items.Count(); ++i)
      any = any || items.Item(i).Visible();
    // A menu with nothing visible is not shown, and the hit is dropped.
    if (!any) {
      Pick.HitPoint = -1;
      return;
    }
    const platform::TPoint at = Graph->Image->ClientToScreen({x, y});
    PopupMenu->Popup(at.X, at.Y);
    return;
  }
  if (!MouseRules.ClickEnabled || button != platform::mbLeft)
    return;
  const platform::TShiftState keys = Keys(shift);
  if ((Pick.DragState & kDragArmed) && keys == 0) {
    StartDrag(false);
    return;
  }
  // Keys must equal a rule's set exactly; e.g. with SelectShift 0 a plain press selects.
  if (keys == MouseRules.SelectShift && (MouseRules.AllowSelect || MouseRules.AllowPointSelect)) {
    SelectClick();
  } else if (keys == MouseRules.DeleteShift && (MouseRules.AllowDelete || MouseRules.AllowHide)) {
    if (MouseRules.AllowDelete) {
      DeleteClick();
    } else if (TGraphData& d = GetData(Pick.HitPoint); d.Marker) {
      RecordMarkerHide(Pick.HitPoint);
      d.Marker->Visible = false;
      d.HitEnabled = false;
    }
    Graph->Paint();
  } else if (keys == MouseRules.InfoShift && MouseRules.InfoEnabled) {
    InfoClick();
  }
}

// Only the left release ends a drag; kDragArmed stays set.
void TSeries::MouseUp(platform::TMouseButton button, platform::TShiftState, int, int)
{
  // A drag from the popup ends at the next left click, not at the release that closed the menu.
  if (!MouseRules.MouseUpEnabled || button != platform::mbLeft || (Pick.DragState & kDragging) == 0)
    return;
  // The pen goes back to copy mode before the repaint.
  EndDragFeedback();
  Pick.DragState &= std::uint8_t(~kDragging);
  Graph->Paint();
}

// Each record holds the segment from (X1,Y1) to (X2,Y2), and deletion keeps the chain joined; e.g.
// with 0:a→b, 1:b→c, 2:c→d, deleting 1 makes record 2 run b→d.
void TSeries::DeleteClick()
{
  if (Pick.HitPoint < 0 || Pick.HitPoint >= GetCount())
    return;
  RecordPointDelete(Pick.HitPoint);
  const std::size_t i = std::size_t(Pick.HitPoint);
  const std::size_t last = Points.size() - 1;
  // The new first record starts at its own end; an emptied series is hidden.
  if (i == 0) {
    Points.erase(0);
    if (Points.empty()) {
      SetVisible(false);
    } else {
      Points[0].X1 = Points[0].X2;
      Points[0].Y1 = Points[0].Y2;
    }
  } else if (i < last) {
    Points[i + 1].X1 = Points[i - 1].X2;
    Points[i + 1].Y1 = Points[i - 1].Y2;
    Points.erase(i);
    Graph->Paint();
  } else {
    Points.erase(i);
  }
  Pick.HitPoint = -1;
  HitIndex = -1;
}

void TSeries::HideClick()
{
  RecordVisibility();
  SetVisible(false);
  Graph->Paint();
}

// fromMenu skips the armed check; the point's values are recorded once per drag of that point.
void TSeries::StartDrag(bool fromMenu)
{
  if (!fromMenu && (Pick.DragState & kDragArmed) == 0)
    return;
  if (Pick.HitPoint < 0 || Pick.HitPoint >= GetCount())
    return;
  // A press during a drag goes on with it: the point's values from before it are kept already.
  if ((Pick.DragState & kDragging) == 0 || Pick.DragPoint != Pick.HitPoint)
    RecordPointMove(Pick.HitPoint);
  Pick.DragPoint = Pick.HitPoint;
  Pick.DragState |= kDragArmed | kDragging;
  // Not-xor drawing makes a second drawing of the same lines restore the pixels under them, which
  // is how DragTo erases.
  Graph->Canvas->Pen().SetMode(platform::TPenMode::pmNotXor);
  // The first feedback: nothing to erase yet.
  DrawDragLines(Pick.DragPoint);
  // DrawDragLines(i) draws the segment leaving point i, so with i-1 both segments meeting the
  // dragged point are drawn.
  if (Pick.DragPoint > 0)
    DrawDragLines(Pick.DragPoint - 1);
  if (Style == plot::kStylePiecewiseConstant)
    Graph->Image->SetCursor(platform::crSizeNS);
}

// Only Y follows the mouse: the old lines are drawn again to erase them, the point's values
// change, and the new lines are drawn.
void TSeries::DragTo(int x, int y)
{
  if (Pick.DragPoint < 0 || Pick.DragPoint >= GetCount())
    return;
  if (Style == plot::kStylePiecewiseConstant)
    Graph->Image->SetCursor(platform::crSizeNS);
  platform::TCanvas& canvas = *Graph->Canvas;
  canvas.Pen().SetMode(platform::TPenMode::pmNotXor);
  DrawDragLines(Pick.DragPoint);
  if (Pick.DragPoint > 0)
    DrawDragLines(Pick.DragPoint - 1);
  (void)x;
  double wy = Graph->ScreenToY(y);
  if (Graph->IsYLog())
    wy = std::pow(10.0, wy);
  const std::size_t i = std::size_t(Pick.DragPoint);
  // Record i ends at the point and record i+1 starts there; record 0 is a zero-length start, so
  // its Y1 moves too.
  Points[i].Y2 = wy;
  if (i == 0)
    Points[i].Y1 = wy;
  if (i + 1 < Points.size())
    Points[i + 1].Y1 = wy;
  canvas.Pen().SetMode(platform::TPenMode::pmNotXor);
  DrawDragLines(Pick.DragPoint);
  if (Pick.DragPoint > 0)
    DrawDragLines(Pick.DragPoint - 1);
  // The hit stays on the dragged point for the gestures that follow.
  Pick.HitPoint = Pick.DragPoint;
}

// Draws the segment leaving point i, that is record i+1, in the series' pen; nothing is drawn when
// no record i+1 exists, or in other styles.
void TSeries::DrawDragLines(int i)
{
  if (i < 0 || i + 1 >= GetCount())
    return;
  platform::TCanvas& canvas = *Graph->Canvas;
  canvas.Pen().SetStyle(static_cast<platform::TPenStyle>(LineStyle));
  canvas.Pen().SetWidth(GetLineWidthPixels());
  canvas.Pen().SetColor(GetColor());
  canvas.Brush().SetStyle(platform::TBrushStyle::bsClear);
  const TGraphData& d = Points[std::size_t(i)];
  const TGraphData& next = Points[std::size_t(i) + 1];
  // A step: horizontal at the next record's level from this point's X to the next X, then vertical
  // to the next Y2, except when the next record is the last.
  if (Style == plot::kStylePiecewiseConstant) {
    const int y = Graph->YToScreen(next.Y1);
    canvas.MoveTo(Graph->XToScreen(d.X2), y);
    canvas.LineTo(Graph->XToScreen(next.X2), y);
    if (std::size_t(i) + 2 < Points.size())
      canvas.LineTo(Graph->XToScreen(next.X2), Graph->YToScreen(next.Y2));
  } else if (Style == plot::kStyleLine) {
    canvas.MoveTo(Graph->XToScreen(next.X1), Graph->YToScreen(next.Y1));
    canvas.LineTo(Graph->XToScreen(next.X2), Graph->YToScreen(next.Y2));
  }
}

// Restores copy mode so later painting overwrites rather than inverts.
void TSeries::EndDragFeedback()
{
  Graph->Canvas->Pen().SetMode(platform::TPenMode::pmCopy);
}

}  // namespace plotui
