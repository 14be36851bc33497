#pragma once
// A bitmap the graph paints on, shown by a self-drawn control. Every drawing on the picture repaints
// the control; its mouse events go to the handlers set.

#include "plot/graph/GraphHost.h"

#include "platform/Bitmap.h"
#include "platform/CustomControl.h"

#include <functional>

namespace plotui {

class TPictureControl : public platform::CustomControl, public plot::TGraphImage {
public:
  explicit TPictureControl(QWidget* parent = nullptr);

  platform::TCanvas& Canvas() override { return Picture.Canvas(); }
  int Width() const override { return Picture.Width(); }
  int Height() const override { return Picture.Height(); }
  void SetCursor(platform::TCursor cursor) override { SetCursorNumber(cursor); }

  platform::TBitmap Picture;
  std::function<void(platform::TMouseButton, platform::TShiftState, int, int)> OnMouseDown, OnMouseUp;
  std::function<void(platform::TShiftState, int, int)> OnMouseMove;

protected:
  void Paint(platform::TCanvas& canvas) override;
  const QImage* FinishedPicture() override;
  void MouseDown(platform::TMouseButton button, platform::TShiftState shift, int x, int y) override;
  void MouseMove(platform::TShiftState shift, int x, int y) override;
  void MouseUp(platform::TMouseButton button, platform::TShiftState shift, int x, int y) override;

private:
  // Whatever draws on the picture (a paint, the rubber band, a bubble, an edit) shows at the next
  // chance; one repaint is asked for until it has run.
  void PictureChanged();

  bool repaintAsked_ = false;
};

}  // namespace plotui
