/*
 * Implements the root chart control: most setters invalidate only on an actual change, Draw lays
 * out the chart rectangle from percent margins and calls InternalDraw, and Paint and
 * FinishedPicture choose between redrawing and reusing the canvas's buffer. The 3-D canvas
 * normally targets ownCanvas_; it is pointed at another canvas only for a draw and pointed back
 * afterwards, also when an exception passes. Invalidate always bumps revision_ but reaches the
 * canvas and the control only once the constructor has set ready_. Helpers prepare brush and pen
 * for patterned fills, zoom rectangles and printing, and measure multi-line text.
 */
#include "chart/panel/CustomTeePanel.h"

#include "chart/support/ChartExceptions.h"
#include "chart/support/Messages.h"
#include "chart/support/TextLines.h"
#include "platform/ChangeTo.h"
#include "platform/Bitmap.h"
#include "platform/CanvasEdge.h"
#include "platform/CanvasRounding.h"

#include <algorithm>

namespace chart {

using platform::MulDiv;

TCustomTeePanel::TCustomTeePanel(QWidget* parent)
    : platform::CustomControl(parent), ownCanvas_(std::make_unique<platform::TBitmap>(1, 1))
{
  // Default size 400 by 250.
  resize(400, 250);
  // The 3-D options get a callback into Invalidate, so any change to them redraws the chart.
  view3DOptions_ = std::make_unique<TView3DOptions>([this] { Invalidate(); });
  canvas_ = std::make_unique<TTeeCanvas3D>();
  canvas_->SetTargetCanvas(ownCanvas_->Canvas());
  // The cursor taken here is what MouseLeave and RemoveSeries restore; Loaded takes it again.
  originalCursor_ = CursorNumber();
  zoom_ = std::make_unique<TZoomPanningRecord>();
  panning_ = std::make_unique<TZoomPanningRecord>();
  SetColor(platform::clBtnFace);
  // Set last: Invalidate calls made above, such as SetColor's, only count revisions.
  ready_ = true;
}

TCustomTeePanel::~TCustomTeePanel() = default;

void TCustomTeePanel::SetView3D(bool value) { if (platform::ChangeTo(view3D_, value)) Invalidate(); }

void TCustomTeePanel::SetChart3DPercent(int value)
{
  constexpr int kMin = 1;
  constexpr int kMax = 100;
  // Out of range throws and keeps the old value: 0 and 101 fail, 1 and 100 pass.
  if (value < kMin || value > kMax)
    throw ChartException(FormatMessage(msg::Chart3DPercent, {kMin, kMax}));
  if (platform::ChangeTo(chart3DPercent_, value))
    Invalidate();
}

// index is not checked and must be 0 to 3.
void TCustomTeePanel::SetMargin(int index, int value) { if (platform::ChangeTo(margins_[index], value)) Invalidate(); }

// Does not invalidate by itself.
void TCustomTeePanel::SetMonochrome(bool value) { canvas_->SetMonochromeFlag(value); }

void TCustomTeePanel::SetColor(TColor color)
{
  // The same colour returns early, so no redraw is requested.
  if (Color() == color)
    return;
  CustomControl::SetColor(color);
  Invalidate();
}

void TCustomTeePanel::SetBevelInner(TPanelBevel value) { if (platform::ChangeTo(bevelInner_, value)) Invalidate(); }

void TCustomTeePanel::SetBevelOuter(TPanelBevel value) { if (platform::ChangeTo(bevelOuter_, value)) Invalidate(); }

void TCustomTeePanel::SetBevelWidth(int value) { if (platform::ChangeTo(bevelWidth_, value)) Invalidate(); }

void TCustomTeePanel::SetBorderWidth(int value) { if (platform::ChangeTo(borderWidth_, value)) Invalidate(); }

void TCustomTeePanel::Assign(const TCustomTeePanel& source)
{
  // Fields are copied directly, not through the setters, and one Invalidate at the end covers them
  // all; bevels, border width, print margins and cursor are not copied.
  canvas_->SetBuffered(source.canvas_->IsBuffered());
  printProportional_ = source.printProportional_;
  printResolution_ = source.printResolution_;
  std::copy(std::begin(source.margins_), std::end(source.margins_), std::begin(margins_));
  SetMonochrome(source.Monochrome());
  view3D_ = source.view3D_;
  view3DOptions_->Assign(*source.view3DOptions_);
  chart3DPercent_ = source.chart3DPercent_;
  CustomControl::SetColor(source.Color());
  Invalidate();
}

void TCustomTeePanel::Loaded() { originalCursor_ = CursorNumber(); }

void TCustomTeePanel::Invalidate()
{
  // Counted before the ready check, so even changes made during construction advance the revision.
  ++revision_;
  if (!ready_)
    return;
  canvas_->MarkDirty();
  CustomControl::Invalidate();
}

void TCustomTeePanel::CanvasChanged() { Invalidate(); }

void TCustomTeePanel::Resized() { Invalidate(); }

TRect TCustomTeePanel::GetRectangle() const { return {0, 0, ClientWidth(), ClientHeight()}; }

void TCustomTeePanel::Draw(platform::TCanvas& dest, const TRect& userRect)
{
  // Margins are percents of the bounds' size: width 400 with a 3 percent left margin puts the
  // chart rectangle 12 pixels in, plus borderWidth_.
  const TRect r = canvas_->BeginDrawing(dest, view3DOptions_.get(), Color(), view3D_, userRect);
  chartBounds_ = r;
  const int w = r.Width();
  const int h = r.Height();
  chartRect_ = {r.Left + MulDiv(MarginLeft(), w, 100) + borderWidth_,
                r.Top + MulDiv(MarginTop(), h, 100) + borderWidth_,
                r.Right - borderWidth_ - MulDiv(MarginRight(), w, 100),
                r.Bottom - borderWidth_ - MulDiv(MarginBottom(), h, 100)};
  // Repairs an empty or inverted chart rectangle before drawing.
  RecalcWidthHeight();
  try {
    InternalDraw(chartBounds_);
  } catch (...) {
    // The destination may not outlive the failure: the canvas rests on the control's own again.
    canvas_->SetTargetCanvas(ownCanvas_->Canvas());
    throw;
  }
  canvas_->EndDrawing(dest, ownCanvas_->Canvas(), userRect);
}

void TCustomTeePanel::RecalcWidthHeight()
{
  // Left and top are kept inside the bounds.
  chartRect_.Left = std::max(chartRect_.Left, chartBounds_.Left);
  chartRect_.Top = std::max(chartRect_.Top, chartBounds_.Top);
  // An inverted width becomes 1 pixel, and a zero width becomes the whole control width: Left 50
  // and Right 50 on a 400-wide control gives Right 450. Height follows the same rule.
  if (chartRect_.Right < chartRect_.Left)
    chartRect_.Right = chartRect_.Left + 1;
  else if (chartRect_.Right == chartRect_.Left)
    chartRect_.Right = chartRect_.Left + width();
  if (chartRect_.Bottom < chartRect_.Top)
    chartRect_.Bottom = chartRect_.Top + 1;
  else if (chartRect_.Bottom == chartRect_.Top)
    chartRect_.Bottom = chartRect_.Top + height();
  chartWidth_ = chartRect_.Width();
  chartHeight_ = chartRect_.Height();
  // Centres use integer division: Left 10, Right 21 gives 15.
  chartXCenter_ = (chartRect_.Left + chartRect_.Right) / 2;
  chartYCenter_ = (chartRect_.Top + chartRect_.Bottom) / 2;
}

void TCustomTeePanel::Paint(platform::TCanvas& canvas)
{
  // While printing, screen paints are skipped.
  if (printing_)
    return;
  canvas_->SetTargetCanvas(canvas);
  // A current buffer is copied to the screen without drawing, and the target goes back to
  // ownCanvas_ at once.
  if (canvas_->RepaintFromBuffer()) {
    canvas_->SetTargetCanvas(ownCanvas_->Canvas());
    return;
  }
  Draw(canvas, GetRectangle());
}

// A buffered chart hands its buffer to the screen as it stands; a picture is drawn only after an
// invalidation or a size change.
const QImage* TCustomTeePanel::FinishedPicture()
{
  // An unbuffered chart returns null and leaves the screen to Paint.
  if (!canvas_->IsBuffered())
    return nullptr;
  const platform::TBitmap* buffer = canvas_->Buffer();
  // While printing, whatever buffer exists is shown and never redrawn.
  if (printing_)
    return buffer ? &buffer->Image() : nullptr;
  const TRect client = GetRectangle();
  // A redraw is needed when the canvas is dirty, there is no buffer yet, or the client size
  // differs from the buffer's, as after a resize.
  if (canvas_->IsDirty() || !buffer || buffer->Width() != client.Width() || buffer->Height() != client.Height()) {
    try {
      Draw(ownCanvas_->Canvas(), client);
    } catch (...) {
      return nullptr;  // Paint draws again and shows the error
    }
    buffer = canvas_->Buffer();
  }
  return buffer ? &buffer->Image() : nullptr;
}

void TCustomTeePanel::MouseLeave()
{
  SetCursorNumber(originalCursor_);
  // Leaving the control also ends any panning in progress.
  panning_->Active = false;
}

void TCustomTeePanel::DrawPanelBevels(const TRect& rect)
{
  platform::TCanvas& canvas = canvas_->ReferenceCanvas();
  TRect r = rect;
  const auto bevel = [&](TPanelBevel kind) {
    if (kind == TPanelBevel::bvNone)
      return;
    TColor top = platform::clBtnHighlight;
    TColor bottom = platform::clBtnHighlight;
    // Lowered: shadow on top, highlight below; raised: the reverse; bvSpace: highlight on both
    // edges.
    if (kind == TPanelBevel::bvLowered)
      top = platform::clBtnShadow;
    else if (kind == TPanelBevel::bvRaised)
      bottom = platform::clBtnShadow;
    platform::Frame3D(canvas, r, top, bottom, bevelWidth_);
  };
  bevel(bevelOuter_);
  // The border is a frame in the control colour, drawn only when borderWidth_ is positive.
  if (borderWidth_ > 0)
    platform::Frame3D(canvas, r, Color(), Color(), borderWidth_);
  bevel(bevelInner_);
}

void TCustomTeePanel::AssignFont(platform::TFont& font)
{
  font.SetPixelsPerInch(canvas_->Font().PixelsPerInch());
  canvas_->Font().Assign(font);
}

void TCustomTeePanel::SetBrushCanvas(TColor color, platform::TBrushStyle style, TColor backColor)
{
  const bool solid = style == platform::TBrushStyle::bsSolid;
  // A patterned brush in the background colour would not show, so it becomes black, or white when
  // the background is black.
  if (!solid && color == backColor)
    color = backColor == platform::clBlack ? platform::clWhite : platform::clBlack;
  canvas_->Brush().SetColor(color);
  canvas_->Brush().SetStyle(style);
  // Solid brushes draw with a transparent background; patterned ones fill their gaps opaquely with
  // the background colour.
  if (solid) {
    canvas_->SetBackgroundMode(platform::TBkMode::bmTransparent);
    return;
  }
  canvas_->SetBackgroundMode(platform::TBkMode::bmOpaque);
  canvas_->SetBackgroundColor(platform::ColorToRGB(backColor));
}

int TCustomTeePanel::MultiLineTextWidth(const QString& text, int& numLines) const
{
  // Single-line text is measured once; otherwise each line is measured and the widest wins, while
  // numLines comes from CountTextLines, not from the split.
  if (!text.contains(QChar(kLineSeparator))) {
    numLines = 1;
    return canvas_->TextWidthOf(text);
  }
  const QStringList lines = text.split(QChar(kLineSeparator));
  numLines = CountTextLines(text);
  int widest = 0;
  for (const QString& line : lines)
    widest = std::max(widest, canvas_->TextWidthOf(line));
  return widest;
}

void TCustomTeePanel::DrawZoomRectangle()
{
  TColor color = platform::ColorToRGB(Color());
  // White becomes black so the rectangle shows on a white chart; with the notXor pen, drawing the
  // same rectangle twice restores the pixels underneath.
  if (color == platform::clWhite)
    color = platform::clBlack;
  platform::TPen& pen = canvas_->Pen();
  pen.SetColor(color);
  pen.SetMode(platform::TPenMode::pmNotXor);
  pen.SetStyle(platform::TPenStyle::psSolid);
  pen.SetWidth(1);
  canvas_->Brush().SetStyle(platform::TBrushStyle::bsClear);
  canvas_->DrawRectangle(zoom_->X0, zoom_->Y0, zoom_->X1, zoom_->Y1);
}

bool TCustomTeePanel::DrawOnShownPicture(const std::function<void()>& draw)
{
  platform::TBitmap* buffer = canvas_->Buffer();
  const TRect client = GetRectangle();
  // Only a buffered, clean picture of the current client size, outside printing, can be drawn on;
  // any other case returns false and draws nothing.
  if (!canvas_->IsBuffered() || canvas_->IsDirty() || printing_ || buffer == nullptr ||
      buffer->Width() != client.Width() || buffer->Height() != client.Height())
    return false;
  // The target returns to ownCanvas_ even if draw throws; the control's own Invalidate repaints
  // without marking the canvas dirty or counting a revision, so the next paint shows the buffer.
  canvas_->SetTargetCanvas(buffer->Canvas());
  try {
    draw();
  } catch (...) {
    canvas_->SetTargetCanvas(ownCanvas_->Canvas());
    throw;
  }
  canvas_->SetTargetCanvas(ownCanvas_->Canvas());
  CustomControl::Invalidate();
  return true;
}

void TCustomTeePanel::CheckPenWidth(platform::TPen& pen) const
{
  // While printing, a one-pixel pen that is not solid is set to width 0.
  if (printing_ && pen.Width() == 1 && pen.Style() != platform::TPenStyle::psSolid)
    pen.SetWidth(0);
}

bool TCustomTeePanel::CanClip() const
{
  // Clipping is off while printing unless ClipWhenPrinting, and off while metafiling unless
  // ClipWhenMetafiling.
  if (printing_ && !ClipWhenPrinting)
    return false;
  return !(canvas_->Metafiling() && !ClipWhenMetafiling);
}

bool TCustomTeePanel::IsScreenHighColor() const
{
  const platform::TCanvas& device = canvas_->ReferenceCanvas();
  // Bits per pixel times planes must exceed 14: 16-bit and deeper displays count, 8-bit does not.
  return device.DeviceCaps(platform::TDeviceCap::BitsPixel) * device.DeviceCaps(platform::TDeviceCap::Planes) > 14;
}

}  // namespace chart
