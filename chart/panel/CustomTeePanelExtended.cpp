/*
 * Paints a chart panel's background as an optional gradient or solid colour, then an optional back
 * image that is stretched, tiled or centred, and finally the bevels. The image and gradient are
 * owned objects whose change callbacks trigger a repaint. PaintPanel drives the sequence:
 * DrawBackground, then DrawBackImage, which hands off to DrawBackImageRect, where the rectangle
 * can be projected to a 3D depth and clipped. The setters and Assign carry the image mode,
 * panning, zoom and animated-zoom settings, and UndoZoom clears the zoomed flag after its
 * callback.
 */
#include "chart/panel/CustomTeePanelExtended.h"
#include "platform/ChangeTo.h"

#include "platform/Picture.h"

namespace chart {

TCustomTeePanelExtended::TCustomTeePanelExtended(QWidget* parent)
    : TCustomTeePanel(parent),
      backImage_(std::make_unique<platform::TPicture>()),
      gradient_(std::make_unique<TChartGradient>([this] { Invalidate(); }))
{
  // Swapping in a new picture goes through CanvasChanged, while any gradient change just
  // invalidates the panel.
  backImage_->OnChange = [this] { CanvasChanged(); };
}

TCustomTeePanelExtended::~TCustomTeePanelExtended() = default;

// ChangeTo reports whether the value really changed, so setting the current value again causes no
// repaint.
void TCustomTeePanelExtended::SetAnimatedZoom(bool value) { if (platform::ChangeTo(animatedZoom_, value)) Invalidate(); }

void TCustomTeePanelExtended::SetAnimatedZoomSteps(int value)
{
  if (platform::ChangeTo(animatedZoomSteps_, value)) Invalidate();
}

void TCustomTeePanelExtended::SetBackImage(const platform::TPicture& picture) { backImage_->Assign(picture); }

void TCustomTeePanelExtended::SetBackImageMode(TTeeBackImageMode value)
{
  if (platform::ChangeTo(backImageMode_, value)) Invalidate();
}

void TCustomTeePanelExtended::Assign(const TCustomTeePanel& source)
{
  // The extended fields are copied only from another extended panel, but the base fields are
  // always copied afterwards.
  if (const auto* extended = dynamic_cast<const TCustomTeePanelExtended*>(&source)) {
    backImage_->Assign(*extended->backImage_);
    backImageMode_ = extended->backImageMode_;
    gradient_->Assign(*extended->gradient_);
    allowPanning_ = extended->allowPanning_;
    allowZoom_ = extended->allowZoom_;
    animatedZoom_ = extended->animatedZoom_;
    animatedZoomSteps_ = extended->animatedZoomSteps_;
  }
  TCustomTeePanel::Assign(source);
}

void TCustomTeePanelExtended::DrawBackImage(const TRect& r)
{
  if (!backImage_->Empty())
    DrawBackImageRect(r, 0);
}

void TCustomTeePanelExtended::DrawBackImageRect(const TRect& rect, int depth)
{
  const platform::TGraphic* picture = backImage_->Graphic();
  if (!picture || picture->Empty())
    return;
  // A non-zero depth in a perspective 3D view is skipped entirely, because the rectangle could not
  // be projected as a flat box.
  if (depth != 0 && View3D() && !View3DOptions().Orthogonal())
    return;
  TTeeCanvas3D& canvas = Canvas();
  TRect r = rect;
  // Depth 0 or less leaves the rectangle as given. Otherwise both corners are mapped to the screen
  // at that depth, and in 2D the top edge moves down one pixel.
  const auto project = [&] {
    if (depth <= 0)
      return;
    const TPoint topLeft = canvas.ChartToScreen(rect.Left, rect.Top, depth);
    const TPoint bottomRight = canvas.ChartToScreen(rect.Right, rect.Bottom, depth);
    r = {topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y};
    if (!View3D())
      ++r.Top;
  };
  // Stretch mode draws without clipping, since the picture is scaled to fit the rectangle exactly.
  if (backImageMode_ == TTeeBackImageMode::pbmStretch) {
    project();
    canvas.StretchGraphic(r, *picture);
    return;
  }
  const bool clipped = CanClip();
  if (clipped) {
    if (depth != 0)
      canvas.ClipBox3D(rect, 0, Width3D());
    else
      canvas.ClipToRectangle(rect);
  }
  // Clipping uses the unprojected rectangle, with the 3D box when there is a depth, and it is set
  // before the projection.
  project();
  const int pictureWidth = picture->Width();
  const int pictureHeight = picture->Height();
  if (backImageMode_ == TTeeBackImageMode::pbmTile) {
    // Tiles start at the top-left corner and step by the picture size until the width and height
    // are covered. With a width of 100 and a picture 30 wide, tiles go at x = 0, 30, 60 and 90,
    // and the last one overhangs. The size check prevents an endless loop on a zero-sized picture.
    if (pictureWidth > 0 && pictureHeight > 0)
      for (int y = r.Top; y - r.Top < r.Height(); y += pictureHeight)
        for (int x = r.Left; x - r.Left < r.Width(); x += pictureWidth)
          canvas.DrawGraphic(x, y, *picture);
  } else {
    // Centre mode first fills the background, then places the picture centrally; a 200-wide
    // rectangle with a 50-wide picture puts it at x = 75.
    DrawBackground(r);
    canvas.DrawGraphic((r.Width() - pictureWidth) / 2 + r.Left, (r.Height() - pictureHeight) / 2 + r.Top, *picture);
  }
  if (clipped)
    canvas.RemoveClipping();
}

void TCustomTeePanelExtended::DrawBackground(const TRect& r)
{
  TTeeCanvas3D& canvas = Canvas();
  if (gradient_->Visible()) {
    const TGradientDirection direction = gradient_->Direction();
    const bool straight =
        direction == TGradientDirection::gdTopBottom || direction == TGradientDirection::gdLeftRight;
    // For any direction other than top-to-bottom or left-to-right, the start and end colours are
    // swapped before filling.
    const TColor start = straight ? gradient_->StartColor() : gradient_->EndColor();
    const TColor end = straight ? gradient_->EndColor() : gradient_->StartColor();
    canvas.GradientFill(r, start, end, direction);
    return;
  }
  // The gradient is drawn even when printing, but the solid colour is left out when printing with
  // PrintBackground off.
  if (IsPrinting() && !PrintBackground)
    return;
  canvas.Brush().SetColor(Color());
  canvas.Brush().SetStyle(platform::TBrushStyle::bsSolid);
  canvas.EraseRectangle(r);
}

void TCustomTeePanelExtended::PaintPanel(const TRect& r)
{
  DrawBackground(r);
  DrawBackImage(r);
  // When printing without a background, the bevels are skipped as well.
  if (IsPrinting() && !PrintBackground)
    return;
  TTeeCanvas3D& canvas = Canvas();
  // The pen and brush are reset so the bevels are drawn as one-pixel solid outlines that do not
  // fill over the background and image.
  canvas.Pen().SetStyle(platform::TPenStyle::psSolid);
  canvas.Pen().SetWidth(1);
  canvas.Pen().SetMode(platform::TPenMode::pmCopy);
  canvas.Brush().SetStyle(platform::TBrushStyle::bsClear);
  DrawPanelBevels(r);
}

void TCustomTeePanelExtended::UndoZoom()
{
  // The callback runs before the repaint is queued and before the zoomed flag is cleared.
  if (OnUndoZoom)
    OnUndoZoom();
  Invalidate();
  zoomed_ = false;
}

}  // namespace chart
