#pragma once
// A framed rectangle filled with a colour (grey while disabled); releasing the left button over it runs
// OnClick (the dialogs and pages open the colour dialog from there). The hand cursor shows over it.

#include "platform/Color.h"

#include <QWidget>
#include <functional>

namespace chart {

class TColorSwatch : public QWidget {
public:
  explicit TColorSwatch(QWidget* parent = nullptr);  // a dialog's swatch, 40 x 22
  TColorSwatch(QWidget* parent, const char* name);    // a page's swatch, 26 x 18, named

  platform::TColor Color() const { return color_; }
  void SetColor(platform::TColor color);

  std::function<void()> OnClick;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  platform::TColor color_ = platform::clBlack;
};

}  // namespace chart
