/*
 * Implements the annotation figures. Each one keeps its geometry in world units and converts it to
 * pixels through Graph on every draw and hit test. While a figure is active or being created it
 * draws in not-XOR mode: MouseMove draws it once to erase it, shifts its coordinates by the pixel
 * delta from LastX/LastY, and then draws it again. A wide dashed pen is drawn as solid dash pieces
 * along the pixel path. TFigureDrawScope sets the plot clip around each draw.
 */
#include "plotui/annotate/GraphFigs.h"

#include "plotui/annotate/DashedStroke.h"

#include "plot/graph/Graph.h"
#include "plot/support/PixelGeometry.h"

#include "platform/CanvasRounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace plotui {

using platform::TPenMode;

namespace {

// Pixel tolerance for grabbing a line end, a corner or a stroke point, or for a point near a line.
constexpr int kNear = 5;

platform::TCanvas& CanvasOf(const plot::TGraph& graph) { return *graph.Canvas; }

}  // namespace

// Base.

bool TFig::HitTest(int, int) { return false; }

// Activates without a hit test and always returns false; subclasses replace this with PressAt.
bool TFig::MouseDown(int x, int y)
{
  Active = true;
  LastX = x;
  LastY = y;
  return false;
}

void TFig::MouseUp(int x, int y)
{
  // The last move is applied while the figure is still Active, since the subclasses' MouseMove
  // ignores calls on a figure that isn't active.
  MouseMove(x, y);
  Active = false;
  Creating = false;
  Part = -1;
}

void TFig::SetupFill()
{
  platform::TCanvas& canvas = CanvasOf(*Graph);
  // An Appearance outside the three values leaves the pen mode and brush as they were.
  switch (Appearance) {
  case faClear:
    canvas.Pen().SetMode(TPenMode::pmCopy);
    canvas.Brush().SetStyle(platform::TBrushStyle::bsClear);
    break;
  case faSemiTransparent:
    canvas.Pen().SetMode(TPenMode::pmMask);
    canvas.Brush().SetStyle(platform::TBrushStyle::bsSolid);
    break;
  case faSolid:
    canvas.Pen().SetMode(TPenMode::pmCopy);
    canvas.Brush().SetStyle(platform::TBrushStyle::bsSolid);
    break;
  default:
    break;
  }
  // Comes after the mode is set and overrides the pen colour that the figure chose.
  if (Graph->PaintContext().BlackAndWhiteApplies())
    canvas.Pen().SetColor(platform::clBlack);
}

bool TFig::PressAt(int x, int y)
{
  // Active only on a hit, but LastX/LastY take the press point either way, so the first move's
  // delta is measured from the press.
  Active = false;
  const bool hit = HitTest(x, y);
  if (hit)
    Active = true;
  LastX = x;
  LastY = y;
  return hit;
}

// Goes there and back through pixels, so a pixel drag moves the value by whatever that distance
// means at that spot on the axis: a value at pixel 100 dragged by 5 becomes the world value of
// pixel 105.
double TFig::MovedX(double v, int dx) const { return Graph->ScreenToX(Graph->XToScreen(v) + dx); }
double TFig::MovedY(double v, int dy) const { return Graph->ScreenToY(Graph->YToScreen(v) + dy); }

void TFig::DrawHandle(int x, int y) const
{
  platform::TCanvas& canvas = CanvasOf(*Graph);
  // The outline of a square 10 pixels wide, centred on the point, drawn with the current pen.
  canvas.MoveTo(x - 5, y - 5);
  canvas.LineTo(x + 5, y - 5);
  canvas.LineTo(x + 5, y + 5);
  canvas.LineTo(x - 5, y + 5);
  canvas.LineTo(x - 5, y - 5);
}

void TFig::SetXorPen() const
{
  platform::TCanvas& canvas = CanvasOf(*Graph);
  canvas.Pen().SetColor(Color);
  canvas.Pen().SetWidth(1);
  // With not-XOR, drawing the same shape twice gives back the pixels under it; this is how
  // previews are erased.
  canvas.Pen().SetMode(TPenMode::pmNotXor);
}

// Draws between the graph's plot clip set and removed, the pen back to width 1 and copy mode.
class TFigureDrawScope {
public:
  explicit TFigureDrawScope(plot::TGraph& graph) : graph_(graph)
  {
    // ResetClip runs first, so any clip left from earlier is dropped before the plot clip is set.
    graph.ResetClip();
    graph.SetClip();
  }
  ~TFigureDrawScope()
  {
    // Only the width and mode are restored; the style, colour and brush stay as the figure left
    // them.
    graph_.Canvas->Pen().SetWidth(1);
    graph_.Canvas->Pen().SetMode(TPenMode::pmCopy);
    graph_.ResetClip();
  }
  TFigureDrawScope(const TFigureDrawScope&) = delete;
  TFigureDrawScope& operator=(const TFigureDrawScope&) = delete;

private:
  plot::TGraph& graph_;
};

// Symbols.

TShape::TShape(plot::TGraph& graph) : TFig(graph), Marker(plot::TMarker::CreateBlank(graph))
{
  Marker->Visible = true;
}

int TShape::HalfSize() const
{
  platform::TCanvas& canvas = CanvasOf(*Graph);
  canvas.Font().SetSize(SymbolSize);
  // Half the height of "(" at SymbolSize is the half-side of the symbol's box; the canvas font is
  // left at that size.
  return canvas.TextHeight(QStringLiteral("(")) / 2;
}

void TShape::Draw()
{
  const TFigureDrawScope scope(*Graph);
  // An inactive symbol draws as its marker; an active one draws only a not-XOR box, which
  // MouseMove erases by drawing it again.
  if (!Active) {
    Marker->Draw(X, Y);
    return;
  }
  SetXorPen();
  const int h = HalfSize();
  const int sx = Graph->XToScreen(X), sy = Graph->YToScreen(Y);
  platform::TCanvas& canvas = CanvasOf(*Graph);
  canvas.MoveTo(sx - h, sy - h);
  canvas.LineTo(sx + h, sy - h);
  canvas.LineTo(sx + h, sy + h);
  canvas.LineTo(sx - h, sy + h);
  canvas.LineTo(sx - h, sy - h);
}

bool TShape::HitTest(int x, int y)
{
  const int h = HalfSize();
  // A hit falls inside the same box that Draw outlines while the symbol is active, h pixels to
  // each side of the centre.
  const bool hit = std::abs(x - Graph->XToScreen(X)) <= h && std::abs(y - Graph->YToScreen(Y)) <= h;
  Part = hit ? 0 : -1;
  return hit;
}

bool TShape::MouseDown(int x, int y)
{
  const bool hit = PressAt(x, y);
  if (hit)
    Part = 0;
  return hit;
}

void TShape::MouseMove(int x, int y)
{
  if (!Active)
    return;
  // Erase at the old place, move, then draw at the new one.
  Draw();
  X = MovedX(X, x - LastX);
  Y = MovedY(Y, y - LastY);
  Draw();
  LastX = x;
  LastY = y;
}

// Lines.

void TMonoLine::SetLinePen() const
{
  platform::TCanvas& canvas = CanvasOf(*Graph);
  // Styles above 4 are drawn as 4.
  canvas.Pen().SetStyle(static_cast<platform::TPenStyle>(std::min<int>(LineStyle, 4)));
  canvas.Pen().SetColor(Color);
  // An active line gets the thin not-XOR pen whatever its width; a line being created keeps its
  // width but still previews in not-XOR.
  if (Active) {
    SetXorPen();
    return;
  }
  canvas.Pen().SetWidth(LineWidth);
  canvas.Pen().SetMode(Creating ? TPenMode::pmNotXor : TPenMode::pmCopy);
}

void TMonoLine::Draw()
{
  const TFigureDrawScope scope(*Graph);
  SetLinePen();
  // An active line is drawn as one straight pixel segment with its handles; its dashes wait for
  // the final draw.
  if (Active) {
    platform::TCanvas& canvas = CanvasOf(*Graph);
    canvas.MoveTo(Graph->XToScreen(X1), Graph->YToScreen(Y1));
    canvas.LineTo(Graph->XToScreen(X2), Graph->YToScreen(Y2));
    DrawHandles();
    return;
  }
  const plot::TFloatPoint ends[] = {{X1, Y1}, {X2, Y2}};
  DrawPath(ends);
}

bool TMonoLine::PenDrawsDashes() const
{
  const platform::TPen& pen = CanvasOf(*Graph).Pen();
  return DrawsAsDashes(pen.Style(), pen.Width());
}

void TMonoLine::DrawPath(std::span<const plot::TFloatPoint> points) const
{
  // A pen that isn't a wide dashed one draws each segment directly in world units; with fewer than
  // two points nothing is drawn.
  if (!PenDrawsDashes()) {
    for (std::size_t i = 1; i < points.size(); ++i)
      Graph->DrawLine(points[i - 1].X, points[i - 1].Y, points[i].X, points[i].Y);
    return;
  }
  // For a wide dashed pen the path goes to pixels, so that the dash pattern is measured in pixels
  // along the whole path.
  std::vector<plot::TFloatPoint> pixels;
  pixels.reserve(points.size());
  for (const plot::TFloatPoint& p : points)
    pixels.push_back({double(Graph->XToScreen(p.X)), double(Graph->YToScreen(p.Y))});
  DrawDashes(pixels);
}

void TMonoLine::DrawDashes(std::span<const plot::TFloatPoint> pixels) const
{
  platform::TPen& pen = CanvasOf(*Graph).Pen();
  const platform::TPenStyle style = pen.Style();
  // Each dash piece is drawn solid, and the pen's style is put back afterwards.
  pen.SetStyle(platform::TPenStyle::psSolid);
  // Dash pieces end on fractional pixels; they are rounded and turned back into world units, which
  // is what Graph->DrawLine takes here.
  const auto x = [this](double px) { return Graph->ScreenToX(platform::SafeRound(px)); };
  const auto y = [this](double py) { return Graph->ScreenToY(platform::SafeRound(py)); };
  for (const TDashPiece& piece : DashPieces(pixels, style, pen.Width()))
    Graph->DrawLine(x(piece.From.X), y(piece.From.Y), x(piece.To.X), y(piece.To.Y));
  pen.SetStyle(style);
}

void TMonoLine::DrawHandles()
{
  DrawHandle(Graph->XToScreen(X1), Graph->YToScreen(Y1));
  DrawHandle(Graph->XToScreen(X2), Graph->YToScreen(Y2));
}

bool TMonoLine::Near(double wx, double wy, int x, int y) const
{
  // The tolerance is a square: within kNear pixels on both axes, inclusive.
  return std::abs(Graph->XToScreen(wx) - x) <= kNear && std::abs(Graph->YToScreen(wy) - y) <= kNear;
}

bool TMonoLine::HitTest(int x, int y)
{
  // While the line is being created any point counts, and Part 2 makes the drag move the second
  // end.
  if (Creating) {
    Part = 2;
    return true;
  }
  // The ends win over the segment, and the first end wins over the second when both are near, as
  // on a very short line.
  if (Near(X1, Y1, x, y))
    Part = 1;
  else if (Near(X2, Y2, x, y))
    Part = 2;
  else if (plot::DistanceToSegment({Graph->XToScreen(X1), Graph->YToScreen(Y1)},
                                   {Graph->XToScreen(X2), Graph->YToScreen(Y2)}, {x, y}) < kNear)
    Part = 0;
  else
    Part = -1;
  // The segment test is strict, so a point exactly kNear pixels away misses the segment.
  return Part != -1;
}

void TMonoLine::MouseMove(int x, int y)
{
  if (!Active)
    return;
  Draw();
  const int dx = x - LastX, dy = y - LastY;
  // Part 0 moves both ends, which is the whole line; Part 1 moves only the first end and Part 2
  // only the second.
  if (Part == 0 || Part == 1) {
    X1 = MovedX(X1, dx);
    Y1 = MovedY(Y1, dy);
  }
  if (Part == 0 || Part == 2) {
    X2 = MovedX(X2, dx);
    Y2 = MovedY(Y2, dy);
  }
  Draw();
  LastX = x;
  LastY = y;
}

// Arrows: the head is computed in world units and follows the axes' scales.

void TArrow::Draw()
{
  // The shaft is drawn by the base class, and its scope ends before the head's scope begins.
  TMonoLine::Draw();
  const TFigureDrawScope scope(*Graph);
  SetLinePen();
  // The head is shaped in pixels: in world units it would stretch with the axes' scales, a
  // 30-pixel head turning into a spike across the plot when x and y differ in range.
  const int tipX = Graph->XToScreen(X2), tipY = Graph->YToScreen(Y2);
  const double dx = tipX - Graph->XToScreen(X1), dy = tipY - Graph->YToScreen(Y1);
  const auto worldX = [&](double px) { return Graph->ScreenToX(platform::SafeRound(px)); };
  const auto worldY = [&](double py) { return Graph->ScreenToY(platform::SafeRound(py)); };
  // The barbs sit 30% of the way back along the shaft and 5% of its length to either side. For a
  // shaft from pixel (0,0) to (100,0): a = (70,-5) and b = (70,5).
  const double ax = worldX(tipX - (0.3 * dx - 0.05 * dy)), ay = worldY(tipY - (0.3 * dy + 0.05 * dx));
  const double bx = worldX(tipX - (0.3 * dx + 0.05 * dy)), by = worldY(tipY - (0.3 * dy - 0.05 * dx));
  // Tip, barb, barb and back to the tip: a closed triangle. A zero-length line collapses it onto
  // the tip.
  const plot::TFloatPoint head[] = {{X2, Y2}, {ax, ay}, {bx, by}, {X2, Y2}};
  DrawPath(head);
}

// Freehand.

TPencil::TPencil(plot::TGraph& graph, int lineWidth, platform::TColor color) : TMonoLine(graph)
{
  LineWidth = lineWidth;
  Color = color;
}

void TPencil::Draw()
{
  const TFigureDrawScope scope(*Graph);
  platform::TCanvas& canvas = CanvasOf(*Graph);
  // No pen mode is set here, so the not-XOR mode that MouseMove sets carries into this draw.
  canvas.Pen().SetColor(Color);
  canvas.Pen().SetWidth(LineWidth);
  canvas.Pen().SetStyle(static_cast<platform::TPenStyle>(std::min<int>(LineStyle, 4)));
  std::vector<plot::TFloatPoint> stroke;
  stroke.reserve(std::size_t(StrokePoints.Count() / 2));
  // Points are read in pairs from the flat list; an odd last value is ignored.
  for (int i = 0; i + 1 < StrokePoints.Count(); i += 2)
    stroke.push_back({StrokePoints.GetItem(i), StrokePoints.GetItem(i + 1)});
  // The pattern runs on along the whole stroke.
  DrawPath(stroke);
}

bool TPencil::PreviewedThin() const
{
  // Runs the test that DrawPath uses for dashes, on the stroke's own style and width.
  return DrawsAsDashes(static_cast<platform::TPenStyle>(std::min<int>(LineStyle, 4)), LineWidth);
}

bool TPencil::HitTest(int x, int y)
{
  // While it is being created the stroke is always hit, and Part stays as StartFigure left it.
  if (Creating)
    return true;
  // Only the stored points are tested, not the segments between them; any hit sets Part 1.
  for (int i = 0; i + 1 < StrokePoints.Count(); i += 2)
    if (Near(StrokePoints.GetItem(i), StrokePoints.GetItem(i + 1), x, y)) {
      Part = 1;
      return true;
    }
  Part = -1;
  return false;
}

void TPencil::MouseMove(int x, int y)
{
  if (!Active)
    return;
  platform::TCanvas& canvas = CanvasOf(*Graph);
  if (Creating) {
    const double wx = Graph->ScreenToX(x), wy = Graph->ScreenToY(y);
    const int n = StrokePoints.Count();
    // The same world point twice in a row is dropped, so a mouse that hasn't moved adds nothing.
    if (n >= 2 && StrokePoints.GetItem(n - 2) == wx && StrokePoints.GetItem(n - 1) == wy)
      return;
    StrokePoints.Add(wx);
    StrokePoints.Add(wy);
    // With no earlier point there is nothing to join yet.
    if (n < 2)
      return;
    const TFigureDrawScope scope(*Graph);
    canvas.Pen().SetColor(Color);
    canvas.Pen().SetStyle(static_cast<platform::TPenStyle>(std::min<int>(LineStyle, 4)));
    // Only the new segment is drawn, in copy mode; a wide dashed stroke shows at width 1 here
    // because its dashes need the whole path.
    canvas.Pen().SetWidth(PreviewedThin() ? 1 : LineWidth);
    canvas.Pen().SetMode(TPenMode::pmCopy);
    Graph->DrawLine(StrokePoints.GetItem(n - 2), StrokePoints.GetItem(n - 1), wx, wy);
    return;
  }
  // Set before each Draw: Draw chooses no mode, and its scope puts the pen back to copy mode on
  // exit, so the second draw needs not-XOR set again.
  canvas.Pen().SetMode(TPenMode::pmNotXor);
  Draw();
  for (int i = 0; i + 1 < StrokePoints.Count(); i += 2) {
    // Every point moves by the same pixel delta.
    StrokePoints.SetItem(i, MovedX(StrokePoints.GetItem(i), x - LastX));
    StrokePoints.SetItem(i + 1, MovedY(StrokePoints.GetItem(i + 1), y - LastY));
  }
  LastX = x;
  LastY = y;
  canvas.Pen().SetMode(TPenMode::pmNotXor);
  Draw();
}

// Rectangles and circles.

void TRectangle::DrawShape(const plot::TFloatRect& r) { Graph->DrawRectangle(r); }

void TCircle::DrawShape(const plot::TFloatRect& r) { Graph->DrawEllipse(r); }

void TRectangle::Draw()
{
  const TFigureDrawScope scope(*Graph);
  platform::TCanvas& canvas = CanvasOf(*Graph);
  canvas.Pen().SetStyle(static_cast<platform::TPenStyle>(std::min<int>(LineStyle, 4)));
  canvas.Pen().SetColor(Color);
  const plot::TFloatRect r{X1, Y1, X2, Y2};
  // While active, the shape is drawn as a thin not-XOR outline with a clear brush and its handles.
  if (Active) {
    SetXorPen();
    canvas.Brush().SetStyle(platform::TBrushStyle::bsClear);
    DrawShape(r);
    DrawHandles();
    return;
  }
  // While being created, it is drawn at full width in not-XOR without fill, so each drag step can
  // erase the last one.
  if (Creating) {
    canvas.Pen().SetWidth(LineWidth);
    canvas.Pen().SetMode(TPenMode::pmNotXor);
    canvas.Brush().SetStyle(platform::TBrushStyle::bsClear);
    DrawOutlined(r);
    return;
  }
  // The final draw: fill colour, and then the pen mode and brush from Appearance.
  canvas.Brush().SetColor(FillColor);
  SetupFill();
  canvas.Pen().SetWidth(LineWidth);
  DrawOutlined(r);
}

void TRectangle::DrawOutlined(const plot::TFloatRect& r)
{
  if (!PenDrawsDashes()) {
    DrawShape(r);
    return;
  }
  platform::TPen& pen = CanvasOf(*Graph).Pen();
  const platform::TPenStyle style = pen.Style();
  // A filled shape gets its fill first with an invisible pen and then the dashes on top; with a
  // clear brush only the dashes are drawn.
  if (CanvasOf(*Graph).Brush().Style() != platform::TBrushStyle::bsClear) {
    pen.SetStyle(platform::TPenStyle::psClear);
    DrawShape(r);
    pen.SetStyle(style);
  }
  DrawDashes(OutlinePixels(r));
}

std::vector<plot::TFloatPoint> TRectangle::OutlinePixels(const plot::TFloatRect& r) const
{
  const double left = Graph->XToScreen(r.Left), right = Graph->XToScreen(r.Right);
  const double top = Graph->YToScreen(r.Top), bottom = Graph->YToScreen(r.Bottom);
  // Closed: the first corner comes again at the end.
  return {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
}

std::vector<plot::TFloatPoint> TCircle::OutlinePixels(const plot::TFloatRect& r) const
{
  const platform::TRect box = Graph->WorldRectToPixels(r);
  const double cx = (box.Left + box.Right) / 2.0, cy = (box.Top + box.Bottom) / 2.0;
  const double rx = (box.Right - box.Left) / 2.0, ry = (box.Bottom - box.Top) / 2.0;
  // About one corner every three pixels of the perimeter.
  const int corners = std::clamp(int(std::numbers::pi * (rx + ry) / 3), 16, 2048);
  std::vector<plot::TFloatPoint> outline;
  outline.reserve(std::size_t(corners) + 1);
  // k runs up to corners inclusive, so the last point equals the first and the outline closes.
  for (int k = 0; k <= corners; ++k) {
    const double angle = 2 * std::numbers::pi * k / corners;
    outline.push_back({cx + rx * std::cos(angle), cy + ry * std::sin(angle)});
  }
  return outline;
}

void TRectangle::DrawHandles()
{
  // The handles are in the order HitTest numbers them, 1 to 4.
  for (const auto& [x, y] : {std::pair{X1, Y1}, {X2, Y2}, {X2, Y1}, {X1, Y2}})
    DrawHandle(Graph->XToScreen(x), Graph->YToScreen(y));
}

bool TRectangle::HitTest(int x, int y)
{
  if (Creating) {
    Part = 2;
    return true;
  }
  const std::pair<double, double> corners[] = {{X1, Y1}, {X2, Y2}, {X2, Y1}, {X1, Y2}};
  for (int k = 0; k < 4; ++k)
    if (Near(corners[k].first, corners[k].second, x, y)) {
      // The corners count before the inside, so grabbing a corner resizes instead of moving.
      Part = k + 1;
      return true;
    }
  // With min and max the test holds whichever way the corners were dragged and whichever way the
  // axes run; the whole inside counts, filled or clear.
  const int left = std::min(Graph->XToScreen(X1), Graph->XToScreen(X2));
  const int right = std::max(Graph->XToScreen(X1), Graph->XToScreen(X2));
  const int top = std::min(Graph->YToScreen(Y1), Graph->YToScreen(Y2));
  const int bottom = std::max(Graph->YToScreen(Y1), Graph->YToScreen(Y2));
  Part = left <= x && x <= right && top <= y && y <= bottom ? 0 : -1;
  return Part != -1;
}

void TRectangle::MouseMove(int x, int y)
{
  if (!Active)
    return;
  Draw();
  const int dx = x - LastX, dy = y - LastY;
  // Part 3 is the corner (X2,Y1), so it moves X2 and Y1; Part 4 is (X1,Y2), so it moves X1 and Y2.
  const bool moveX1 = Part == 0 || Part == 1 || Part == 4;
  const bool moveY1 = Part == 0 || Part == 1 || Part == 3;
  const bool moveX2 = Part == 0 || Part == 2 || Part == 3;
  const bool moveY2 = Part == 0 || Part == 2 || Part == 4;
  if (moveX1)
    X1 = MovedX(X1, dx);
  if (moveY1)
    Y1 = MovedY(Y1, dy);
  if (moveX2)
    X2 = MovedX(X2, dx);
  if (moveY2)
    Y2 = MovedY(Y2, dy);
  Draw();
  LastX = x;
  LastY = y;
}

// Text notes.

TNoteText::TNoteText(plot::TGraph& graph) : TFig(graph)
{
  for (int i = 0; i < 6; ++i)
    Box.Add(0, 0);
  Font.SetName(QStringLiteral("Arial"));
  Font.SetCharset(graph.Charset);
  Font.SetSize(10);
  Font.SetColor(platform::clBlack);
}

int TNoteText::GetDrawSize() const
{
  const int size = Font.Size();
  // The size is unscaled when Scaled is off or there is no zoom history.
  if (!Scaled || Graph->Zoom.GetCount() == 0)
    return size;
  const plot::TFloatRect now = Graph->GetDrawRange();
  // The first zoom range is the reference. If its height is 10 and the height now is 5, k is 0.5
  // and size 10 draws as 20; with Exaggerate 2 it draws as 40.
  const plot::TFloatRect first = Graph->Zoom.Stack.front().Range;
  const double firstHeight = first.Bottom - first.Top;
  const double k = firstHeight != 0 ? std::abs((now.Bottom - now.Top) / firstHeight) : 0;
  // k is 0 when the first height is 0, and !(k > 0) also catches NaN; both keep the plain size.
  if (!(k > 0))
    return size;
  const double scaled = Graph->GetExaggerate() != 0 ? size * Graph->GetExaggerate() / k : size / k;
  return platform::SafeRound(scaled);
}

void TNoteText::UpdateBox()
{
  platform::TCanvas& canvas = CanvasOf(*Graph);
  // The canvas font is saved and then restored, so measuring leaves the canvas as it was.
  const platform::TFontData saved = canvas.Font().Data();
  canvas.Font().Assign(Font);
  canvas.Font().SetSize(GetDrawSize());
  const int w = canvas.TextWidth(Text);
  // The height of one line of text.
  const int h = canvas.TextHeight(QStringLiteral("("));
  canvas.Font().SetData(saved);
  const int sx = Graph->XToScreen(X), sy = Graph->YToScreen(Y);
  // The box reaches w pixels to the right of and h pixels below the top-left corner, but it is
  // stored in world units.
  const double right = Graph->ScreenToX(sx + w), below = Graph->ScreenToY(sy + h);
  // Rebuilt from empty as a closed polygon of five points.
  Box = plot::TPoly();
  Box.Add(X, Y);
  Box.Add(right, Y);
  Box.Add(right, below);
  Box.Add(X, below);
  Box.Add(X, Y);
}

void TNoteText::Draw()
{
  // An empty note draws nothing.
  if (Text.isEmpty())
    return;
  const TFigureDrawScope scope(*Graph);
  platform::TCanvas& canvas = CanvasOf(*Graph);
  const platform::TFontData saved = canvas.Font().Data();
  canvas.Font().Assign(Font);
  // On black-and-white output the text is black, whatever the font's colour.
  if (Graph->PaintContext().BlackAndWhiteApplies())
    canvas.Font().SetColor(platform::clBlack);
  SetupFill();
  canvas.Font().SetSize(GetDrawSize());
  canvas.SetTextAlign(platform::TA_LEFT | platform::TA_TOP);
  canvas.TextOut(Graph->XToScreen(X), Graph->YToScreen(Y), Text);
  canvas.Font().SetData(saved);
}

bool TNoteText::HitTest(int x, int y)
{
  Part = -1;
  // A note that is being created is never hit.
  if (Creating)
    return false;
  // The pixel is turned into world units and tested against Box as UpdateBox last computed it.
  if (Box.PointInside(Graph->ScreenToX(x), Graph->ScreenToY(y)))
    Part = 0;
  return Part == 0;
}

void TNoteText::MouseMove(int x, int y)
{
  // A note being created is not moved.
  if (!Active || Creating)
    return;
  platform::TCanvas& canvas = CanvasOf(*Graph);
  canvas.Pen().SetMode(TPenMode::pmNotXor);
  canvas.Pen().SetColor(Font.Color());
  canvas.Brush().SetStyle(platform::TBrushStyle::bsClear);
  // Only the box outline follows the mouse: the old outline is erased by drawing it again in
  // not-XOR, the note moves and its box is recomputed, then the new outline is drawn.
  Graph->DrawPolygon(Box);
  X = MovedX(X, x - LastX);
  Y = MovedY(Y, y - LastY);
  LastX = x;
  LastY = y;
  UpdateBox();
  canvas.Pen().SetMode(TPenMode::pmNotXor);
  Graph->DrawPolygon(Box);
  // The canvas is left in copy mode for whatever draws next.
  canvas.Pen().SetMode(TPenMode::pmCopy);
}

}  // namespace plotui
