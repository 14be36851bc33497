// Dragging a legend box with the mouse: an outline follows the pointer, taking the shape of the
// place it would land in; on release the box takes the nearest side of the image, or, for the
// series legend, the place inside the plot.
#include "plot/graph/Graph.h"
#include "plot/parts/Legend.h"
#include "plot/parts/LegendFont.h"

#include "platform/CanvasRounding.h"
#include "platform/Cursors.h"

#include <array>

namespace plot {

using platform::SafeRound;
using platform::TPoint;
using platform::TRect;

namespace {

// The outline is drawn in not-xor mode, so drawing the same outline a second time restores the
// pixels beneath it.
constexpr platform::TColor kOutlineColor = 0xC0C0C0;

bool RectInPixelRect(const TRect& inner, const TRect& outer)
{
  // Only the top-left and bottom-right corners are tested; with inclusive edges, both corners
  // inside means the whole rectangle is inside.
  return PointInPixelRect(outer, {inner.Left, inner.Top}) && PointInPixelRect(outer, {inner.Right, inner.Bottom});
}

void Offset(TRect& r, int dx, int dy)
{
  r.Left += dx;
  r.Right += dx;
  r.Top += dy;
  r.Bottom += dy;
}

// A candidate of size (Right, Bottom) centred on x with its top 10 pixels above y.
void PlaceCandidate(TRect& r, int x, int y)
{
  // The rectangle comes in at the origin, so Right is its width and Bottom its height; a 60 by 30
  // rectangle placed at (100, 200) becomes Left 70, Right 130, Top 190, Bottom 220.
  const int halfWidth = r.Right / 2;
  r.Left = x - halfWidth;
  r.Right = x + halfWidth;
  r.Top = y - 10;
  r.Bottom += y - 10;
}

}  // namespace

TRect TAbstractLegend::GetHorizontalRect(int, int) const
{
  TLegendFontScope font(*Graph, Font, true);
  const TRect& image = Graph->ImageRect;
  // The width is 90% of the image width and the height twice the text height of "(", which is
  // halved in the print preview.
  return {0, 0, SafeRound(0.9 * (image.Right - image.Left)), 2 * font.Canvas.TextHeight(QStringLiteral("("))};
}

TRect TAbstractLegend::GetVerticalRect(int, int) const
{
  TLegendFontScope font(*Graph, Font, true);
  const TRect& image = Graph->ImageRect;
  return {0, 0, 2 * font.Canvas.TextHeight(QStringLiteral("(")), SafeRound(0.9 * (image.Bottom - image.Top))};
}

TRect TAbstractLegend::GetDefaultRect(int, int) const
{
  // The size is a tenth of the image's right and bottom coordinates.
  return {0, 0, Graph->ImageRect.Right / 10, Graph->ImageRect.Bottom / 10};
}

TRect TWLegend::GetDefaultRect(int, int) const
{
  const int lineHeight = GetLineHeight();
  // A quarter line of padding, plus one line for each shown entry.
  int height = SafeRound(0.25 * lineHeight);
  for (const auto& entry : Entries)
    if (Shown(*entry))
      height += lineHeight;
  return {0, 0, GetMaxEntryWidth(), height};
}

TRect TColorLegend::GetDefaultRect(int x, int y) const
{
  // The colour legend takes a tall or a wide shape according to the image side nearest the
  // pointer.
  const TLegendStyle side = NearestSide(x, y);
  return side == lsLeft || side == lsRight ? GetVerticalRect(x, y) : GetHorizontalRect(x, y);
}

TLegendStyle TAbstractLegend::NearestSide(int x, int y) const
{
  // These are the distances from the pointer to each image edge. Only a strictly smaller distance
  // replaces the current one, so ties go to the earlier side in this list.
  const std::array<std::pair<TLegendStyle, int>, 4> sides = {{{lsRight, Graph->Image->Width() - x},
                                                              {lsLeft, x},
                                                              {lsTop, y},
                                                              {lsBottom, Graph->Image->Height() - y}}};
  auto nearest = sides[0];
  for (const auto& side : sides)
    if (side.second < nearest.second)
      nearest = side;
  return nearest.first;
}

void TAbstractLegend::DrawOutline(const TRect& r, int width, platform::TColor color, platform::TPenMode mode)
{
  // Nothing is drawn while the graph is painting.
  if (Graph->IsPainting())
    return;
  platform::TCanvas& canvas = Graph->Image->Canvas();
  platform::TPen& pen = canvas.Pen();
  // The pen is saved here and restored at the end, so the outline leaves the later drawing
  // unchanged.
  const platform::TPenData saved = pen.Data();
  pen.SetWidth(width);
  pen.SetColor(color);
  pen.SetMode(mode);
  pen.SetStyle(platform::TPenStyle::psSolid);
  const std::array<TPoint, 5> outline = {TPoint{r.Left, r.Top}, TPoint{r.Left, r.Bottom}, TPoint{r.Right, r.Bottom},
                                         TPoint{r.Right, r.Top}, TPoint{r.Left, r.Top}};
  canvas.Polyline(outline);
  pen.SetData(saved);
}

void TAbstractLegend::EraseOutline() { DrawOutline(OutlineRect, 2, kOutlineColor, platform::TPenMode::pmNotXor); }

void TAbstractLegend::DragStart(int x, int y)
{
  DragX = x;
  DragY = y;
  // The outline starts on the box's current place.
  OutlineRect = BoxRect;
  Graph->ResetClip();
  // The legend is hidden before the plot rectangle is recalculated, so the plot takes the box's
  // space during the drag.
  SetVisible(false);
  Graph->CalculatePlotRect();
  EraseOutline();  // drawn: the second drawing erases it
  Dragging = true;
  Graph->Image->SetCursor(platform::crDrag);
  // Each candidate is built at the origin and then centred on the pointer by PlaceCandidate.
  InsideRect = GetDefaultRect(x, y);
  HorizontalRect = GetHorizontalRect(x, y);
  VerticalRect = GetVerticalRect(x, y);
  for (TRect* r : {&InsideRect, &HorizontalRect, &VerticalRect})
    PlaceCandidate(*r, x, y);
  Graph->CalculatePlotRect();
  Graph->ResetClip();
}

void TAbstractLegend::MoveCandidates(int x, int y)
{
  // Moves are relative to the last pointer position, so all four rectangles move together.
  const int dx = x - DragX;
  const int dy = y - DragY;
  for (TRect* r : {&OutlineRect, &InsideRect, &HorizontalRect, &VerticalRect})
    Offset(*r, dx, dy);
  DragX = x;
  DragY = y;
}

void TAbstractLegend::DragMove(int x, int y)
{
  // (-1, -1) is treated as having no position, and a legend with no entries is not dragged.
  if ((x == -1 && y == -1) || Graph->IsPainting() || GetCount() == 0)
    return;
  // Drawing again over the old outline erases it, and the last line of this method then draws the
  // new one.
  EraseOutline();
  MoveCandidates(x, y);
  const TRect& plot = Graph->PlotRect;
  // The inside candidate wins when it fits in the plot. A pointer above or below the plot selects
  // the wide shape. When no test matches, the outline keeps its last shape.
  if (RectInPixelRect(InsideRect, plot))
    OutlineRect = InsideRect;
  else if (y < plot.Top || y > plot.Bottom)
    OutlineRect = HorizontalRect;
  else if (x < plot.Left || x > plot.Right)
    OutlineRect = InsideRect;
  EraseOutline();
}

void TColorLegend::DragMove(int x, int y)
{
  if ((x == -1 && y == -1) || Graph->IsPainting())
    return;
  Graph->ResetClip();
  Graph->Image->SetCursor(platform::crDrag);
  EraseOutline();
  // Style changes during the move, so the outline switches between tall and wide as the pointer
  // crosses toward another side.
  Style = NearestSide(x, y);
  MoveCandidates(x, y);
  OutlineRect = Style == lsRight || Style == lsLeft ? VerticalRect : HorizontalRect;
  EraseOutline();
}

void TAbstractLegend::DragEnd(int x, int y)
{
  if (x == -1 && y == -1)
    return;
  // A final move brings the outline to the release point before EraseOutline removes it.
  DragMove(x, y);
  Graph->Image->SetCursor(platform::crDefault);
  EraseOutline();
  Dragging = false;
  // Style becomes the nearest side, and the series legend may then override it with lsInside.
  Style = NearestSide(x, y);
}

void TWLegend::DragEnd(int x, int y)
{
  // An empty legend skips all of the end handling.
  if (Entries.empty())
    return;
  TAbstractLegend::DragEnd(x, y);
  // The anchor is stored in world coordinates, so PlaceInside can map it back to pixels after the
  // axes change.
  if (RectInPixelRect(InsideRect, Graph->PlotRect)) {
    Style = lsInside;
    BoxRect = OutlineRect;
    InsideX = Graph->ScreenToX(BoxRect.Left);
    InsideY = Graph->ScreenToY(BoxRect.Top);
  }
  // Visible is set directly rather than through SetVisible, and a paint follows every time.
  Visible = true;
  Graph->Paint();
}

void TColorLegend::DragEnd(int x, int y)
{
  TAbstractLegend::DragEnd(x, y);
  Visible = true;
  Graph->Paint();
}

}  // namespace plot
