/*
 * Forwards the 2-D calls to whichever platform canvas is the current target, and can draw a whole
 * picture into an off-screen bitmap the size of the user rectangle. BeginDrawing starts the
 * projection and makes either the destination or that bitmap the target. EndDrawing copies the
 * bitmap to the destination at the rectangle's corner, then points the target at the default
 * canvas. RepaintFromBuffer redraws the last copied picture without drawing again, until a
 * monochrome change or turning buffering off discards the bitmap and marks it dirty.
 */
#include "chart/canvas/TeeCanvas3D.h"

#include "chart/canvas/View3DOptions.h"
#include "platform/Bitmap.h"

namespace chart {

TTeeCanvas3D::TTeeCanvas3D() = default;
TTeeCanvas3D::~TTeeCanvas3D() = default;

TColor TTeeCanvas3D::GetBackgroundColor() const { return target_->BkColor(); }
platform::TBkMode TTeeCanvas3D::GetBackgroundMode() const { return target_->BkMode(); }
unsigned TTeeCanvas3D::GetTextAlignment() const { return target_->TextAlign(); }
void TTeeCanvas3D::SetBackgroundColor(TColor color) { target_->SetBkColor(color); }
void TTeeCanvas3D::SetBackgroundMode(platform::TBkMode mode) { target_->SetBkMode(mode); }
void TTeeCanvas3D::SetTextAlignment(unsigned flags) { target_->SetTextAlign(flags); }

void TTeeCanvas3D::SetMonochromeFlag(bool on)
{
  if (on == monochrome_)
    return;
  monochrome_ = on;
  // A bitmap built under the old monochrome setting is dropped and the picture marked dirty, so
  // RepaintFromBuffer refuses until the next EndDrawing. The view is asked to redraw only when
  // options with an Invalidate are set.
  buffer_.reset();
  dirty_ = true;
  if (options_ && options_->Invalidate)
    options_->Invalidate();
}

void TTeeCanvas3D::SetBuffered(bool on)
{
  // Turning buffering on creates nothing here; the bitmap is made at the next BeginDrawing.
  buffered_ = on;
  if (!on && buffer_) {
    buffer_.reset();
    dirty_ = true;
  }
}

TRect TTeeCanvas3D::BeginDrawing(platform::TCanvas& dest, const TView3DOptions* options, TColor /*backColor*/,
                                 bool is3D, const TRect& userRect)
{
  bounds_ = userRect;
  options_ = options;
  // The projection receives the options only for 3-D; 2-D pictures get none.
  projection_.Begin(is3D ? options : nullptr, is3D);
  orthogonal_ = projection_.Orthogonal();
  // Outside 3-D, or without options, the previous zoomText_ value stays.
  zoomText_ = is3D && options ? options->ZoomText() : zoomText_;
  if (!buffered_) {
    target_ = &dest;
    return userRect;
  }
  // An inverted rectangle gives size 0: Left 10 and Right 5 give width 0, not -5.
  const int width = std::max(0, userRect.Width());
  const int height = std::max(0, userRect.Height());
  // The bitmap is reused only at the same size; going from 400 by 300 to 401 by 300 builds a new
  // one.
  if (buffer_ && (buffer_->Width() != width || buffer_->Height() != height))
    buffer_.reset();
  if (!buffer_) {
    buffer_ = std::make_unique<platform::TBitmap>(width, height);
    buffer_->SetMonochrome(monochrome_);
  }
  target_ = &buffer_->Canvas();
  // Drawing into the bitmap uses its own origin. EndDrawing places it back at userRect.Left and
  // userRect.Top.
  return {0, 0, width, height};
}

void TTeeCanvas3D::SetProjection(int maxDepth, const TRect& /*bounds*/, const TRect& rect)
{
  // The bounds argument is unused; only the options, depth and rect reach the projection.
  projection_.SetProjection(options_, maxDepth, rect);
}

void TTeeCanvas3D::EndDrawing(platform::TCanvas& dest, platform::TCanvas& defaultCanvas, const TRect& userRect)
{
  // Only a buffered picture with a bitmap is copied and counted as clean. Unbuffered drawing
  // leaves dirty_ as it was.
  if (buffered_ && buffer_) {
    dest.Draw(userRect.Left, userRect.Top, *buffer_);
    dirty_ = false;
  }
  // The target moves to defaultCanvas in both cases, so later calls no longer draw into the
  // bitmap.
  target_ = &defaultCanvas;
}

bool TTeeCanvas3D::RepaintFromBuffer()
{
  // False tells the caller to draw the picture anew. Otherwise the bitmap is drawn at 0, 0 on the
  // current target.
  if (dirty_ || !buffer_)
    return false;
  target_->Draw(0, 0, *buffer_);
  return true;
}

void TTeeCanvas3D::PutPixel(int x, int y, TColor color) { target_->SetPixel(x, y, color); }
void TTeeCanvas3D::DrawArc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
  target_->Arc(x1, y1, x2, y2, x3, y3, x4, y4);
}
void TTeeCanvas3D::DrawGraphic(int x, int y, const platform::TGraphic& graphic) { target_->Draw(x, y, graphic); }
void TTeeCanvas3D::DrawEllipse(int x1, int y1, int x2, int y2) { target_->Ellipse(x1, y1, x2, y2); }
void TTeeCanvas3D::FillRectangle(const TRect& r) { target_->FillRect(r); }
void TTeeCanvas3D::LineToPoint(int x, int y) { target_->LineTo(x, y); }
void TTeeCanvas3D::MoveToPoint(int x, int y) { target_->MoveTo(x, y); }
void TTeeCanvas3D::DrawPie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
  target_->Pie(x1, y1, x2, y2, x3, y3, x4, y4);
}
void TTeeCanvas3D::DrawRectangle(int x0, int y0, int x1, int y1) { target_->Rectangle(x0, y0, x1, y1); }
void TTeeCanvas3D::DrawRoundRect(int x1, int y1, int x2, int y2, int x3, int y3)
{
  target_->RoundRect(x1, y1, x2, y2, x3, y3);
}
void TTeeCanvas3D::StretchGraphic(const TRect& r, const platform::TGraphic& graphic) { target_->StretchDraw(r, graphic); }
void TTeeCanvas3D::WriteText(int x, int y, const QString& text) { target_->TextOut(x, y, text); }
void TTeeCanvas3D::ClipToRectangle(const TRect& r) { target_->SetClipRect(r); }
void TTeeCanvas3D::HorizontalLine(int x0, int x1, int y)
{
  target_->MoveTo(x0, y);
  target_->LineTo(x1, y);
}
void TTeeCanvas3D::DrawRect(const TRect& r) { target_->Rectangle(r); }
void TTeeCanvas3D::VerticalLine(int x, int y0, int y1)
{
  target_->MoveTo(x, y0);
  target_->LineTo(x, y1);
}
// Erasing fills with the target's current brush, exactly as FillRectangle does.
void TTeeCanvas3D::EraseRectangle(const TRect& r) { target_->FillRect(r); }
void TTeeCanvas3D::DrawLine(int x0, int y0, int x1, int y1)
{
  target_->MoveTo(x0, y0);
  target_->LineTo(x1, y1);
}
void TTeeCanvas3D::DrawPolygon(std::span<const TPoint> points) { target_->Polygon(points); }
// Each ring is drawn one pixel thick. After the call the target's pen keeps width 1 and, if width
// is above zero, the colour bottomColor.
void TTeeCanvas3D::DrawPolygons(const platform::TPolygonBatch& batch) { target_->Polygons(batch); }
void TTeeCanvas3D::RemoveClipping() { target_->RemoveClipping(); }

void TTeeCanvas3D::DrawFrame3D(TRect r, TColor topColor, TColor bottomColor, int width)
{
  platform::TPen& pen = target_->Pen();
  pen.SetWidth(1);
  --r.Right;
  // Right and Bottom are pulled in first so every ring lies inside r. With r = (0, 0, 10, 10) and
  // width 2, the first ring runs along x = 0 and 9 and y = 0 and 9, the second along 1 and 8.
  --r.Bottom;
  for (int i = 0; i < width; ++i) {
    pen.SetColor(topColor);
    const TPoint topLeft[] = {{r.Left, r.Bottom}, {r.Left, r.Top}, {r.Right, r.Top}};
    target_->Polyline(topLeft);
    pen.SetColor(bottomColor);
    // The bottom line ends one past Left, at x = -1 in the example above.
    const TPoint bottomRight[] = {{r.Right, r.Top}, {r.Right, r.Bottom}, {r.Left - 1, r.Bottom}};
    target_->Polyline(bottomRight);
    ++r.Left;
    ++r.Top;
    --r.Right;
    --r.Bottom;
  }
}

}  // namespace chart
