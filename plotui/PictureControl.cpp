/*
 * Shows a bitmap in a self-drawn control. A change to the bitmap's canvas asks for at most one
 * repaint until Paint runs, and Paint copies the bitmap. Mouse events go on to whichever handlers
 * are set.
 */
#include "plotui/PictureControl.h"

#include "platform/Canvas.h"

namespace plotui {

TPictureControl::TPictureControl(QWidget* parent) : platform::CustomControl(parent), Picture(1, 1)
{
  setMouseTracking(true);
  // Every drawing on the picture's canvas reaches PictureChanged through OnChange.
  Picture.Canvas().OnChange = [this] { PictureChanged(); };
}

void TPictureControl::PictureChanged()
{
  // A hidden control is painted whole when it is shown.
  if (repaintAsked_ || !isVisible())
    return;
  repaintAsked_ = true;
  Invalidate();
}

void TPictureControl::Paint(platform::TCanvas& canvas)
{
  // Cleared before drawing so that a change after this paint asks for a repaint again.
  repaintAsked_ = false;
  canvas.Draw(0, 0, Picture);
}

const QImage* TPictureControl::FinishedPicture()
{
  // A keyed or translucent picture needs the back buffer's blend.
  const QImage& image = Picture.Image();
  if (Picture.Transparent() || image.format() != QImage::Format_RGB32)
    return nullptr;
  // Handing the image out counts as the repaint, so the pending flag is cleared as in Paint.
  repaintAsked_ = false;
  return &image;
}

void TPictureControl::MouseDown(platform::TMouseButton button, platform::TShiftState shift, int x, int y)
{
  if (OnMouseDown)
    OnMouseDown(button, shift, x, y);
}

void TPictureControl::MouseMove(platform::TShiftState shift, int x, int y)
{
  if (OnMouseMove)
    OnMouseMove(shift, x, y);
}

void TPictureControl::MouseUp(platform::TMouseButton button, platform::TShiftState shift, int x, int y)
{
  if (OnMouseUp)
    OnMouseUp(button, shift, x, y);
}

}  // namespace plotui
