#pragma once
// The plot's picture control: the graph's picture, whose mouse events go to the graph first and then
// to the plot's own handlers.

#include "plotui/PictureControl.h"

#include <functional>

namespace plot {
class TGraph;
}

namespace plotui {

class TPlotImage : public TPictureControl {
public:
  explicit TPlotImage(QWidget* parent = nullptr) : TPictureControl(parent) {}

  platform::TPoint ClientToScreen(platform::TPoint p) const override;
  // A new picture of the control's size.
  void NewPicture();

  plot::TGraph* Graph = nullptr;  // not owned
  // A left press and release on the picture; a double click.
  std::function<void()> OnClick, OnDblClick;

protected:
  // Each hands the event to the graph, then to the handler set.
  void MouseDown(platform::TMouseButton button, platform::TShiftState shift, int x, int y) override;
  void MouseMove(platform::TShiftState shift, int x, int y) override;
  void MouseUp(platform::TMouseButton button, platform::TShiftState shift, int x, int y) override;
  void DblClick() override;

private:
  bool leftDown_ = false;
};

}  // namespace plotui
